#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "game/economy/rewards/RewardArray.h"
#include "game/presentation/icons/IconTypes.h"
#include "game/presentation/views/AbstractBaseView.h"
#include "game/presentation/views/ViewPool.h"
#include "game/presentation/windows/AbstractPopupBase.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Icon;
class Label;
class RectTransform;
}  // namespace engine

namespace Tessarn {

class CardItemWidget;
class RewardDataEntity;

/// What the chest reward window shows: the rewards of one claim and the chest they came out of.
struct ChestRewardWindowArgs {
    RewardArray Rewards;
    /// The chest pictures of the claim's rarity; none when the settings have none.
    std::optional<Tessarn::ChestIcons> ChestIcons;
};

ENGINE_ENUM(ChestRewardWindowState, std::int32_t, Open = 1, Summary = 2)

/// A view of one reward inside a reward container.
class ChestRewardBase : public AbstractBaseViewUI {
    ENGINE_CLASS(ChestRewardBase, AbstractBaseViewUI)
public:
    static void Describe(engine::ClassBuilder<ChestRewardBase>&) {}
    virtual Tessarn::RewardType RewardType() const = 0;
    virtual void Initialize(const RewardDataEntity& data) = 0;
};

/// A card's shards: the count and the card as it stands after the shards were added.
class ChestReward_Card : public ChestRewardBase {
    ENGINE_CLASS(ChestReward_Card, ChestRewardBase)
public:
    static void Describe(engine::ClassBuilder<ChestReward_Card>& c);
    Tessarn::RewardType RewardType() const override { return RewardType::Card; }
    void Initialize(const RewardDataEntity& data) override;
    CardItemWidget* Card() const;

private:
    engine::Ref<engine::Label> _shardsText;
    engine::Ref<CardItemWidget> _card;
};

/// A currency amount with the currency's icon.
class ChestReward_Currency : public ChestRewardBase {
    ENGINE_CLASS(ChestReward_Currency, ChestRewardBase)
public:
    static void Describe(engine::ClassBuilder<ChestReward_Currency>& c);
    Tessarn::RewardType RewardType() const override { return RewardType::Currency; }
    void Initialize(const RewardDataEntity& data) override;

private:
    engine::Ref<engine::Label> _amountText;
    engine::Ref<engine::Icon> _icon;
};

/// Holds one reward through the child view of its kind.
class ChestRewardContainer : public AbstractBaseViewUI {
    ENGINE_CLASS(ChestRewardContainer, AbstractBaseViewUI)
public:
    static void Describe(engine::ClassBuilder<ChestRewardContainer>& c);
    /// Shows the reward (none: shows nothing).
    void SetReward(const engine::Shared<RewardDataEntity>& reward);
    ChestRewardBase* Child() const { return _child; }
    engine::CanvasGroup* Group() const;
    void SwitchOff() override;

private:
    void ReturnChild();

    engine::Ref<engine::CanvasGroup> _canvasGroup;
    ChestRewardBase* _child = nullptr;
};

/// The chest of a claim tapped open: the rewards fly out one by one with a counter of those still
/// inside, then a grid sums them up. Continue skips to the grid, and closes from there.
class ChestRewardWindow : public PopupSystem::AbstractPopupBase {
    ENGINE_CLASS(ChestRewardWindow, PopupSystem::AbstractPopupBase)
public:
    static void Describe(engine::ClassBuilder<ChestRewardWindow>& c);
    ~ChestRewardWindow() override;

    PopupSystem::PopupType Type() const override { return PopupSystem::PopupType::ChestRewardWindow; }
    bool IsTopMost() const override { return true; }

    ChestRewardWindowState WindowState() const { return _state; }
    const ChestRewardWindowArgs& Args() const { return _args; }
    /// The rewards in the order they come out: currencies first, then the cards.
    const std::vector<engine::Shared<RewardDataEntity>>& Rewards() const { return _rewards; }
    std::vector<ChestRewardContainer*> SummaryViews() const;
    ChestRewardContainer* FlyingReward() const { return _rewardContainer.TryGet(); }

    void SetState(ChestRewardWindowState state);
    void SetOpenState();
    void SetChestVfxsActive(bool active);

protected:
    void OnShow(const PopupSystem::PopupArgs& args) override;
    void OnHide() override;
    void MapButtonClickCallbacks() override;

private:
    void OnOpenNowClicked();
    void OnContinueClicked();
    engine::Routine Opening();
    void ShowSummary();
    void SetChestPicture(bool open);
    void SetCounter(std::size_t left);
    /// Each reward's effect plays only while it arrives.
    void SetRewardEffectsOff();
    /// Where `from`'s centre lies as seen from `to`'s centre, in canvas units.
    static glm::vec3 OffsetBetween(const engine::RectTransform* from, const engine::RectTransform* to);

    engine::Ref<engine::GameObject> _openStateHolder;
    engine::Ref<engine::Button> _openNowButton;
    engine::Ref<engine::Icon> _chestImage;
    engine::Ref<engine::RectTransform> _chestContainer;
    engine::Ref<engine::GameObject> _rewardsCounterHolder;
    engine::Ref<engine::Label> _rewardsCounterText;
    engine::Ref<ChestRewardContainer> _rewardContainer;
    engine::Ref<engine::GameObject> _summaryStateHolder;
    engine::Ref<engine::RectTransform> _summaryGrid;
    engine::Ref<engine::Button> _continueButton;
    engine::Ref<engine::RectTransform> _animationOrigin;
    engine::Ref<engine::RectTransform> _chestTarget;
    engine::Ref<engine::RectTransform> _rewardTarget;
    float _flyDuration = 0.5f;
    float _visibleDuration = 0.5f;
    engine::Ref<engine::GameObject> _rewardEffect;
    engine::Ref<engine::GameObject> _currencyRewardEffect;
    std::vector<engine::Ref<engine::GameObject>> _chestVfxs;
    std::string _chestOpenSound;
    std::string _rewardAppearSound;

    ChestRewardWindowArgs _args;
    std::vector<engine::Shared<RewardDataEntity>> _rewards;
    ChestRewardWindowState _state = ChestRewardWindowState::Open;
    std::unique_ptr<ViewPool<ChestRewardContainer>> _summaryPool;
    engine::Sequence _sequence;
    engine::RoutineHandle _opening;
};

}  // namespace Tessarn
