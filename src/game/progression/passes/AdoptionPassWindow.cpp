/*
 * Draws the pass window and its milestone items from the service's state and sends taps back as
 * view events. OnShow takes one pooled item for each milestone with a currency reward, then
 * Refresh updates texts, price and items. Nothing here changes the pass: a tap asks for a claim or
 * a purchase, and the service's events about the outcome trigger the redraw. Between those, the
 * clock updates only the time left.
 */
#include "game/progression/passes/AdoptionPassWindow.h"

#include <algorithm>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/events/ViewEventBus.h"
#include "game/framework/services/Get.h"
#include "game/framework/time/DateTimeUtils.h"
#include "game/framework/time/GameTimeService.h"
#include "game/presentation/localization/LocalizationUtils.h"
#include "game/presentation/localization/LocalizedTimeSpans.h"
#include "game/presentation/views/TemplatePath.h"
#include "game/presentation/widgets/ProgressBarView.h"
#include "game/progress/ProgressModel.h"
#include "game/progression/passes/AdoptionPassEvents.h"
#include "game/progression/passes/AdoptionPassService.h"
#include "game/progression/passes/StoreItemPrice.h"
#include "game/progression/tutorial/HintClickService.h"
#include "game/progression/tutorial/TutorialElementType.h"

namespace Tessarn {

namespace {
// An object that is unset or gone is skipped.
void Activate(const engine::Ref<engine::GameObject>& object, bool active) {
    if (auto* o = object.TryGet()) o->SetActive(active);
}
}  // namespace

void PassRewardItem::Describe(engine::ClassBuilder<PassRewardItem>& c) {
    c.Field<&PassRewardItem::_progressBar>("_progressBar")
        .Field<&PassRewardItem::_progressText>("_progressText")
        .Field<&PassRewardItem::_rewardValueText>("_rewardValueText")
        .Field<&PassRewardItem::_claimButton>("_claimButton")
        .Field<&PassRewardItem::_claimButtonImage>("_claimButtonImage")
        .Field<&PassRewardItem::_activeColor>("_activeColor")
        .Field<&PassRewardItem::_inactiveColor>("_inactiveColor")
        .Field<&PassRewardItem::_claimButtonText>("_claimButtonText")
        .Field<&PassRewardItem::_activeTextColor>("_activeTextColor")
        .Field<&PassRewardItem::_inactiveTextColor>("_inactiveTextColor")
        .Field<&PassRewardItem::_doneTick>("_doneTick");
}

// Runs again whenever the pool hands the item out for another milestone, so it overwrites
// everything the previous one left.
void PassRewardItem::Fill(const PassMilestone& milestone) {
    _milestoneId = milestone.MilestoneId;
    _goal = milestone.MilestoneGoal;
    // Has to be set before Refresh, which does nothing on an unfilled item.
    _filled = true;
    const auto* gems = AdoptionPassService::MilestoneGems(milestone);
    if (auto* value = _rewardValueText.TryGet()) value->SetText(gems ? std::to_string((*gems)->Amount()) : std::string("0"));
    Refresh();
    // One subscription serves repeated fills; SwitchOff clears the flag so that the next Fill
    // subscribes anew.
    if (!_subscribed) {
        Subscribe<EventPassRewardClaimed>(engine::Bind<&PassRewardItem::OnClaimed>(this), true);
        _subscribed = true;
    }
}

// Clearing _filled makes Refresh ignore an item that went back to the pool, whose id and goal are
// stale.
void PassRewardItem::SwitchOff() {
    _subscribed = false;
    _filled = false;
    AbstractBaseViewUI::SwitchOff();
}

// The claimed id is not compared: each item looks up its own id in the claimed list, so refreshing
// an item that was not paid changes nothing on it.
void PassRewardItem::OnClaimed(const EventPassRewardClaimed&) { Refresh(); }

void PassRewardItem::Refresh() {
    const auto* service = Get::Service<AdoptionPassService>();
    const AdoptionPassModel* pass = service ? service->ActivePass() : nullptr;
    if (!_filled || !pass) return;
    // Capped at the goal, and the text below also floors it at 0: with a goal of 10, progress 12
    // reads "10/10", 4 reads "4/10" and -3 reads "0/10".
    const std::int32_t shown = std::min(service->AdoptionPassProgress(), _goal);
    if (auto* text = _progressText.TryGet()) text->SetText(std::to_string(std::max(shown, 0)) + "/" + std::to_string(_goal));
    // A goal of 0 is reached at once and never divides.
    _barShare = _goal > 0 ? std::clamp(static_cast<float>(shown) / static_cast<float>(_goal), 0.0f, 1.0f) : 1.0f;
    // Tries at once; if the item has no width yet, LateUpdate repeats it with the stored share.
    ShowBar();
    const auto& claimed = pass->ClaimedRewards;
    const bool done = std::find(claimed.begin(), claimed.end(), _milestoneId) != claimed.end();
    Activate(_doneTick, done);
    auto* button = _claimButton.TryGet();
    // A claimed milestone shows the tick in place of the button, so the button's state and colours
    // below no longer matter.
    if (button) button->Owner().SetActive(!done);
    if (done) return;
    // The cap on shown does not disturb this test, since it cuts only values above the goal.
    const bool reached = shown >= _goal;
    // Stays tappable on an unbought pass as well, because OnClick then points the player to the
    // buy button.
    if (button) button->Interactable = reached;
    if (auto* image = _claimButtonImage.TryGet()) image->Tint = reached ? _activeColor : _inactiveColor;
    if (auto* text = _claimButtonText.TryGet()) text->Tint = reached ? _activeTextColor : _inactiveTextColor;
}

// A share of 0.4 is set again on each call while the bar's width is 0. Once the width is positive
// the share becomes -1, and later calls return at once until Refresh stores a new one.
void PassRewardItem::ShowBar() {
    auto* bar = _progressBar.TryGet();
    if (!bar || _barShare < 0) return;
    bar->SetProgress(_barShare);
    const auto* rect = bar->Owner().GetComponent<engine::RectTransform>();
    if (rect && rect->Rect().Width > 0) _barShare = -1;
}

void PassRewardItem::LateUpdate(float) { ShowBar(); }

void PassRewardItem::OnEnable() {
    if (auto* button = _claimButton.TryGet()) button->OnClick.Add(engine::Bind<&PassRewardItem::OnClick>(this));
}

void PassRewardItem::OnDisable() {
    // The handler is found by an equal binding, so method and object must match those given to Add
    // in OnEnable.
    if (auto* button = _claimButton.TryGet()) button->OnClick.Remove(engine::Bind<&PassRewardItem::OnClick>(this));
}

void PassRewardItem::OnClick() {
    const auto* service = Get::Service<AdoptionPassService>();
    const AdoptionPassModel* pass = service ? service->ActivePass() : nullptr;
    // Checks the current progress again instead of trusting the button's state from the last
    // Refresh.
    if (!pass || service->AdoptionPassProgress() < _goal) return;
    if (pass->IsPurchased) {
        ViewEventBus::Publish(EventPassAskClaimReward{.MilestoneId = _milestoneId});
        return;
    }
    if (auto* hints = Get::Service<HintClickService>())
        hints->ShowClickHint(engine::EnumName(HintClickElementType::BuyAdoptionPass));
}

void AdoptionPassWindow::Describe(engine::ClassBuilder<AdoptionPassWindow>& c) {
    c.Field<&AdoptionPassWindow::_rewardsRoot>("_rewardsRoot")
        .Field<&AdoptionPassWindow::_timeLeftText>("_timeLeftText")
        .Field<&AdoptionPassWindow::_allCrystalsText>("_allCrystalsText")
        .Field<&AdoptionPassWindow::_valueMultiplierText>("_valueMultiplierText")
        .Field<&AdoptionPassWindow::_buyButton>("_buyButton")
        .Field<&AdoptionPassWindow::_priceText>("_priceText")
        .Field<&AdoptionPassWindow::_boughtTick>("_boughtTick");
}

void AdoptionPassWindow::MapButtonClickCallbacks() {
    AbstractPopupBase::MapButtonClickCallbacks();
    MapButton(_buyButton.TryGet(), engine::Bind<&AdoptionPassWindow::OnBuyClicked>(this));
}

void AdoptionPassWindow::OnShow(const PopupSystem::PopupArgs& args) {
    AbstractPopupBase::OnShow(args);
    const auto* service = Get::Service<AdoptionPassService>();
    const AdoptionPassData* record = AdoptionPassService::PassRecord();
    // Without a pass or a record the window is left unfilled, and neither the clock nor the
    // purchase event is hooked up.
    if (!service || !service->ActivePass() || !record) return;
    // The pointer form of any_cast gives null for arguments of another type instead of throwing;
    // the window then has no catalogue item.
    const auto* given = std::any_cast<AdoptionPassWindowArgs>(&args);
    _args = given ? *given : AdoptionPassWindowArgs{};
    if (!_pool) _pool = std::make_unique<ViewPool<PassRewardItem>>(_rewardsRoot, TemplatePath::UI_AdoptionPassRewardItem);
    // The pool outlives a single showing, so the items of the previous one go back first;
    // otherwise the list would grow with each opening.
    _pool->ReleaseAll();
    for (const PassMilestone& milestone : record->Milestones) {
        if (milestone.Rewards.CurrencyRewards.empty()) continue;
        if (auto* item = _pool->GetView(true)) item->Fill(milestone);
    }
    Refresh();
    // The flag prevents a second handler when the window is shown again without having been
    // hidden.
    if (auto* clock = Get::Service<GameTimeService>(); clock && !_clockAttached) {
        clock->OnRealTimeSecond.Add<&AdoptionPassWindow::OnRealSecond>(this);
        _clockAttached = true;
    }
    Subscribe<EventPassIapPurchased>(engine::Bind<&AdoptionPassWindow::OnPurchased>(this), true);
}

void AdoptionPassWindow::Refresh() {
    const auto* service = Get::Service<AdoptionPassService>();
    const AdoptionPassModel* pass = service ? service->ActivePass() : nullptr;
    if (!pass) return;
    RefreshTime();
    if (auto* text = _allCrystalsText.TryGet())
        text->SetText(LocalizationUtils::ApplyText({TextKey(ESheet::Interface, "AdoptionPassWindow.GetCrystalsDescription"), "{0}",
                                                    ESheet::Interface,
                                                    std::vector<Utils::FormatArg>{std::int64_t{service->MilestoneRewardsSum()}}}));
    // Read from the saved pass, which copied it at its start, so a value of 5 shows "x5" even if
    // the economy changes later.
    if (auto* text = _valueMultiplierText.TryGet()) text->SetText("x" + std::to_string(pass->PassDiscountValue));
    Activate(_boughtTick, pass->IsPurchased);
    // The opposite of the tick above: one of the two is shown at a time.
    if (auto* button = _buyButton.TryGet()) button->Owner().SetActive(!pass->IsPurchased);
    // A pass the catalogue does not offer still shows what it costs; its purchase is refused there.
    if (auto* price = _priceText.TryGet(); price && !pass->IsPurchased)
        price->SetText(StoreItemPriceText(_args.IapInfo, AdoptionPassService::StoreId()));
    for (PassRewardItem* item : Items()) item->Refresh();
}

void AdoptionPassWindow::RefreshTime() {
    const auto* service = Get::Service<AdoptionPassService>();
    const AdoptionPassModel* pass = service ? service->ActivePass() : nullptr;
    auto* text = _timeLeftText.TryGet();
    if (!pass || !text) return;
    // Floored at 0, so a pass past its finish time never shows a negative rest.
    const std::int64_t left = std::max<std::int64_t>(pass->TimeLeft(DateTimeUtils::GetCurrentTime()), 0);
    text->SetText(Utils::LocalizedTimeSpans::TimeSpanToHhMmLocalized(TimeSpan::FromSeconds(static_cast<double>(left))));
}

void AdoptionPassWindow::OnRealSecond(TimeSpan) { RefreshTime(); }

// A full refresh, because the purchase swaps the buy button for the tick.
void AdoptionPassWindow::OnPurchased(const EventPassIapPurchased&) { Refresh(); }

// Carries no item id; the service adds the store id when it passes the request on.
void AdoptionPassWindow::OnBuyClicked() { ViewEventBus::Publish(EventPassAskIapPurchase{}); }

// Called on hiding and on destruction; the flag turns the second call into a no-op.
void AdoptionPassWindow::StopClock() {
    if (!_clockAttached) return;
    if (auto* clock = Get::Service<GameTimeService>()) clock->OnRealTimeSecond.Remove<&AdoptionPassWindow::OnRealSecond>(this);
    _clockAttached = false;
}

void AdoptionPassWindow::OnHide() {
    AbstractPopupBase::OnHide();
    StopClock();
}

void AdoptionPassWindow::OnDestroy() {
    // Covers a window destroyed while still open, whose handler would otherwise stay on the clock
    // with a pointer to a dead object.
    StopClock();
    AbstractPopupBase::OnDestroy();
}

}  // namespace Tessarn
