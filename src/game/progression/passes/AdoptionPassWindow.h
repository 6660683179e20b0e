#pragma once
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "game/framework/time/TimeSpan.h"
#include "game/presentation/views/AbstractBaseView.h"
#include "game/presentation/views/ViewPool.h"
#include "game/presentation/windows/AbstractPopupBase.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Label;
class Transform;
}  // namespace engine

namespace Tessarn {

struct EventPassIapPurchased;
struct EventPassRewardClaimed;
struct IAPItemInfo;
struct PassMilestone;
class ProgressBarView;

/// What the pass window is shown with: the open catalogue item of the pass, none when the
/// catalogue does not offer it.
struct AdoptionPassWindowArgs {
    engine::Shared<IAPItemInfo> IapInfo;
};

/// One milestone of the pass window: its gems, how far the adoptions have come and its claim button.
class PassRewardItem : public AbstractBaseViewUI {
    ENGINE_CLASS(PassRewardItem, AbstractBaseViewUI)
public:
    PassRewardItem() { WantsUpdates(engine::kLateUpdate); }
    static void Describe(engine::ClassBuilder<PassRewardItem>& c);

    void Fill(const PassMilestone& milestone);
    void Refresh();
    std::int32_t MilestoneId() const { return _milestoneId; }

    void SwitchOff() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate(float deltaTime) override;

private:
    void ShowBar();
    void OnClaimed(const EventPassRewardClaimed&);
    void OnClick();

    engine::Ref<ProgressBarView> _progressBar;
    engine::Ref<engine::Label> _progressText;
    engine::Ref<engine::Label> _rewardValueText;
    engine::Ref<engine::Button> _claimButton;
    engine::Ref<engine::Image> _claimButtonImage;
    engine::Color _activeColor{0.96f, 0.49f, 0.42f, 1};
    engine::Color _inactiveColor{0.8f, 0.76f, 0.72f, 1};
    engine::Ref<engine::Label> _claimButtonText;
    engine::Color _activeTextColor{1, 1, 1, 1};
    engine::Color _inactiveTextColor{0.6f, 0.55f, 0.5f, 1};
    engine::Ref<engine::GameObject> _doneTick;

    // The bar's share, shown again once the list has laid the item out; below 0 when shown.
    float _barShare = -1;
    std::int32_t _milestoneId = 0;
    std::int32_t _goal = 0;
    bool _filled = false;
    bool _subscribed = false;
};

/// The adoption pass: its milestones, the time left, the gems it is worth and its price, or the
/// tick once it is bought.
class AdoptionPassWindow : public PopupSystem::AbstractPopupBase {
    ENGINE_CLASS(AdoptionPassWindow, PopupSystem::AbstractPopupBase)
public:
    static void Describe(engine::ClassBuilder<AdoptionPassWindow>& c);
    PopupSystem::PopupType Type() const override { return PopupSystem::PopupType::AdoptionPassWindow; }
    bool IsBackButtonAvailable() const override { return true; }

    void Refresh();
    std::vector<PassRewardItem*> Items() const { return _pool ? _pool->SpawnedList() : std::vector<PassRewardItem*>{}; }

protected:
    void OnShow(const PopupSystem::PopupArgs& args) override;
    void OnHide() override;
    void MapButtonClickCallbacks() override;
    void OnDestroy() override;

private:
    void OnRealSecond(TimeSpan);
    void OnPurchased(const EventPassIapPurchased&);
    void OnBuyClicked();
    void RefreshTime();
    void StopClock();

    engine::Ref<engine::GameObject> _rewardsRoot;
    engine::Ref<engine::Label> _timeLeftText;
    engine::Ref<engine::Label> _allCrystalsText;
    engine::Ref<engine::Label> _valueMultiplierText;
    engine::Ref<engine::Button> _buyButton;
    engine::Ref<engine::Label> _priceText;
    engine::Ref<engine::GameObject> _boughtTick;

    std::unique_ptr<ViewPool<PassRewardItem>> _pool;
    AdoptionPassWindowArgs _args;
    bool _clockAttached = false;
};

}  // namespace Tessarn
