#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "game/economy/CurrencyType.h"
#include "game/presentation/views/ViewPool.h"
#include "game/presentation/windows/AbstractPopupBase.h"

namespace engine {
class Label;
class RectTransform;
}  // namespace engine

namespace Tessarn {

class RewardDataEntity;
class SpriteRewardAnimation;
class UI_RewardVFX_Direction;
class UI_StarVFX;
struct EventAddedToInventoryEffect;
struct EventViewRewardClaimEffect;

/// The "+N" counter of one currency shown when a reward of it is claimed.
struct CurrencyAnimWidget {
    Tessarn::CurrencyType CurrencyType = CurrencyType::Soft;
    engine::Ref<engine::Label> Amount;
    engine::Ref<engine::GameObject> Root;
    float Duration = 3;
    static void Describe(engine::ClassBuilder<CurrencyAnimWidget>& c);
};

/// The layer over the HUD where the claim effects of rewards play, one at a time and half a second
/// apart: a "+N" counter with coins flying to the HUD for currencies, a flying icon for inventory
/// items and manager offers. Shown once at start and kept open; it never takes input.
class RewardClaimEffectsOverlay : public PopupSystem::AbstractPopupBase {
    ENGINE_CLASS(RewardClaimEffectsOverlay, PopupSystem::AbstractPopupBase)
public:
    static constexpr float kEffectSpacingSeconds = 0.5f;
    static constexpr int kCurrencyIconsPerClaim = 3;

    static void Describe(engine::ClassBuilder<RewardClaimEffectsOverlay>& c);
    ~RewardClaimEffectsOverlay() override;

    PopupSystem::PopupType Type() const override { return PopupSystem::PopupType::RewardClaimEffectsOverlay; }
    bool IsTopMost() const override { return true; }
    bool IsLockInput() const override { return false; }

    /// Queues the claim effect of a granted reward; kinds without one still take their slot.
    void ApplyReward(const engine::Shared<RewardDataEntity>& reward);
    /// Queues the flight of an entry that went into the inventory.
    void AddedToInventory(const engine::Shared<RewardDataEntity>& reward);
    void StarEffect();

    std::size_t PendingEffects() const { return _effectActions.size(); }
    /// The counter shown now, or none.
    const CurrencyAnimWidget* ShownCounter() const;
    std::vector<SpriteRewardAnimation*> FlyingIcons() const;

protected:
    void OnShow(const PopupSystem::PopupArgs& args) override;
    void OnHide() override;
    void OnDestroy() override;

private:
    enum class EffectKind { Claim, Inventory };
    struct Effect {
        EffectKind Kind = EffectKind::Claim;
        engine::Shared<RewardDataEntity> Reward;
    };

    void OnClaimEffect(const EventViewRewardClaimEffect& e);
    void OnInventoryEffect(const EventAddedToInventoryEffect& e);
    void Enqueue(Effect effect);
    void Play(const Effect& effect);
    void PlayCurrency(const RewardDataEntity& reward);
    void PlayManager(const RewardDataEntity& reward);
    void PlayInventory(const RewardDataEntity& reward);
    void PointStreamsAtHud();
    void HideCounters();
    void MoveToFront();
    /// An icon from the pool at the overlay's centre, flying to `target`; back in the pool after the flight.
    void Fly(const std::string& sprite, const engine::RectTransform* target, std::int32_t amount);
    void ReleaseIcon(engine::Ref<SpriteRewardAnimation> icon);
    void PulseInventoryTarget();
    const engine::RectTransform* StreamTarget(CurrencyType type) const;

    static engine::Routine PlayQueue(engine::Ref<RewardClaimEffectsOverlay> self);
    static engine::Routine HideCounterAfter(engine::Ref<RewardClaimEffectsOverlay> self, float seconds);
    static engine::Routine ReleaseAfter(engine::Ref<RewardClaimEffectsOverlay> self,
                                        engine::Ref<SpriteRewardAnimation> icon, float seconds);
    static engine::Routine StarAfter(engine::Ref<RewardClaimEffectsOverlay> self);

    std::vector<CurrencyAnimWidget> _widgets;
    float _itemAnimDuration = 1.5f;
    engine::Ref<engine::RectTransform> _itemsRoot;
    engine::Ref<engine::RectTransform> _inventoryTarger;
    engine::Ref<engine::RectTransform> _managerTarger;
    engine::Ref<UI_StarVFX> _starAnimation;
    std::vector<engine::Ref<UI_RewardVFX_Direction>> _directionUtils;

    std::unique_ptr<ViewPool<SpriteRewardAnimation>> _animItemsPool;
    std::vector<Effect> _effectActions;
    engine::RoutineHandle _actionRoutine;
    engine::RoutineHandle _widgetDisableRoutine;
    engine::Tween _keepInFront;
    engine::Sequence _inventoryPulse;
    const CurrencyAnimWidget* _shownCounter = nullptr;
    bool _listening = false;
};

}  // namespace Tessarn
