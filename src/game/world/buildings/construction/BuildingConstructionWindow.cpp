/*
 * Fills a popup from the building handed over in its arguments and keeps the button's price
 * current while the popup is shown. OnShow stores the building, writes pictures, texts and stats,
 * starts the progress view, moves the camera, and last joins the real-time clock, whose ticks call
 * UpdateButton. A press only publishes an event and spends nothing here. Showing, hiding and
 * destroying all pass through StopListening, so the clock and the building timer are let go before
 * the window is filled again or goes away.
 */
#include "game/world/buildings/construction/BuildingConstructionWindow.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/economy/wallet/HardCurrencySkipService.h"
#include "game/framework/events/ViewEventBus.h"
#include "game/framework/services/Get.h"
#include "game/framework/time/GameTimeService.h"
#include "game/presentation/camera/GameCamera.h"
#include "game/presentation/camera/GameCameraTarget.h"
#include "game/world/buildings/BuildingRequestEvents.h"
#include "game/world/buildings/BuildingViewOrigin.h"
#include "game/world/buildings/BuildingsSystem.h"
#include "game/world/buildings/construction/BuildingConstructionArgs.h"
#include "game/world/buildings/construction/BuildingWindowTexts.h"
#include "game/world/buildings/views/BuildingView.h"
#include "game/world/buildings/widgets/BuildingStatsPanel.h"
#include "game/world/buildings/widgets/UpgradeButton.h"
#include "game/world/buildings/widgets/UpgradeProgressView.h"

namespace Tessarn {

void BuildingConstructionWindow::Describe(engine::ClassBuilder<BuildingConstructionWindow>& c) {
    c.Field<&BuildingConstructionWindow::_buildingImage>("_buildingImage")
        .Field<&BuildingConstructionWindow::_buildingName>("_buildingName")
        .Field<&BuildingConstructionWindow::_descriptionText>("_descriptionText")
        .Field<&BuildingConstructionWindow::_upgradeProgress>("_upgradeProgress")
        .Field<&BuildingConstructionWindow::_purchaseButton>("_purchaseButton")
        .Field<&BuildingConstructionWindow::_statsPanel>("_statsPanel");
}

void BuildingConstructionWindow::OnShow(const PopupSystem::PopupArgs& args) {
    // Drops what an earlier show subscribed to, before the stored building is replaced. The early
    // return below then leaves a window that listens to nothing.
    StopListening();
    AbstractPopupBase::OnShow(args);
    _origin = {};
    if (const auto* given = std::any_cast<BuildingConstructionArgs>(&args))
        _origin = given->Origin;
    else if (args.has_value())
        engine::Log::Error("[Popup] BuildingConstructionWindow shown with arguments of another kind");
    // Only a building under construction is shown; otherwise the template stays as it is.
    if (!_origin || !(_origin->ConstructionTimer.Value() > 0)) return;
    BuildingWindowTexts::ShowPicture(_buildingImage.TryGet(), BuildingWindowTexts::BuildingIcon(*_origin));
    BuildingWindowTexts::WriteBuildingName(_buildingName.TryGet(), _descriptionText.TryGet(), *_origin);
    UpdateButton();
    if (auto* progress = _upgradeProgress.TryGet()) {
        // The same whole time goes to the immediate fill and to the timer subscription, so later
        // updates are measured against the length the bar started with.
        const std::int32_t whole = _origin->WholeBuildingConstructionTime();
        progress->SetTimeLeft(static_cast<float>(_origin->ConstructionTimeLeft()), static_cast<float>(whole));
        progress->SubscribeOnBuildingTimer(_origin->BuildingId, whole);
    }
    if (auto* stats = _statsPanel.TryGet()) stats->Set(_origin);
    FocusCamera();
    if (auto* clock = Get::Service<GameTimeService>()) {
        // The flag is set only when the handler was really added. Without a clock service it stays
        // false, the price is not refreshed, and StopListening has nothing to remove.
        clock->OnRealTimeSecond.Add<&BuildingConstructionWindow::OnRealTimeSecond>(this);
        _listensToClock = true;
    }
}

// Runs once from OnShow and then on each clock tick, reading the building's state afresh. When the
// construction ends with the window still open, the next tick moves the button from the hard
// currency price to the soft currency cost with its energy consumption.
void BuildingConstructionWindow::UpdateButton() {
    auto* button = _purchaseButton.TryGet();
    if (!button || !_origin) return;
    if (_origin->IsBuildingUnderConstruction()) {
        const auto* skip = Get::Service<HardCurrencySkipService>();
        // The price follows the time left at this moment, so it has to be worked out again on each
        // call and not kept from the show.
        const float left = static_cast<float>(_origin->ConstructionTimeLeft());
        button->Set(CurrencyType::Hard, skip ? static_cast<float>(skip->GetSkipCost(left)) : 0.0f, 0);
    } else {
        button->Set(CurrencyType::Soft, static_cast<float>(_origin->GetBuildingLevelUpCost()),
                    _origin->BuildingEnergyConsumption());
    }
}

// Needs a stored building: _origin is dereferenced unchecked, so call it only after OnShow's
// guard. Without a camera or a view of the building the camera stays where it is.
void BuildingConstructionWindow::FocusCamera() const {
    auto* camera = GameCamera::Instance();
    const auto* buildings = Get::Service<BuildingsSystem>();
    BuildingView* view = buildings ? buildings->GetBuildingViewById(_origin->BuildingId) : nullptr;
    if (!camera || !view) return;
    // A target set up on the view wins; otherwise the camera goes to the object that carries the
    // view.
    if (GameCameraTarget* target = view->GetCustomCameraTarget())
        camera->SwitchToViewTarget(*target, true);
    else
        camera->SwitchToViewTransform(view->Owner(), true);
}

void BuildingConstructionWindow::MapButtonClickCallbacks() {
    AbstractPopupBase::MapButtonClickCallbacks();
    if (auto* button = _purchaseButton.TryGet())
        MapButton(button->Owner().GetComponent<engine::Button>(), engine::Bind<&BuildingConstructionWindow::Btn_Purchase>(this));
}

void BuildingConstructionWindow::Btn_Purchase() {
    // The construction service prices the skip again and asks before spending.
    if (_origin && _origin->IsBuildingUnderConstruction())
        ViewEventBus::Publish(EventBoostBuildingLevelUpWithHardCurrency{.BuildingId = _origin->BuildingId});
}

// Can be called repeatedly: the flag limits the clock removal to a handler that was added, while
// the progress view is unsubscribed each time.
void BuildingConstructionWindow::StopListening() {
    if (_listensToClock)
        if (auto* clock = Get::Service<GameTimeService>()) clock->OnRealTimeSecond.Remove<&BuildingConstructionWindow::OnRealTimeSecond>(this);
    _listensToClock = false;
    if (auto* progress = _upgradeProgress.TryGet()) progress->UnsubscribeAll();
}

void BuildingConstructionWindow::OnHide() {
    StopListening();
    AbstractPopupBase::OnHide();
}

// Covers a window destroyed without being hidden first. After a hide the flag is already false and
// the clock is not touched again.
void BuildingConstructionWindow::OnDestroy() {
    StopListening();
    AbstractPopupBase::OnDestroy();
}

}  // namespace Tessarn
