/*
 * Shows one running construction and keeps its bar and countdown in step with the building's
 * ConstructionTimer. OnShow takes the building from the window arguments, remembers it in
 * _listened and attaches OnTimerChanged, which redraws both and hides the window when no time is
 * left. A new OnShow, OnHide and OnDestroy all go through StopListening, so the timer of a former
 * building can't go on driving this window.
 */
#include "game/world/buildings/construction/ConstructionInProgressWindow.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/framework/services/Get.h"
#include "game/presentation/localization/LocalizationPair.h"
#include "game/presentation/localization/LocalizationUtils.h"
#include "game/presentation/widgets/ProgressBarView.h"
#include "game/shop/managers/PaidOfferEvents.h"
#include "game/shop/managers/ShopManagerView.h"
#include "game/world/buildings/BuildingViewOrigin.h"
#include "game/world/buildings/construction/BuildingWindowTexts.h"
#include "game/world/buildings/widgets/UpgradeButton.h"

namespace Tessarn {

void ConstructionInProgressWindow::Describe(engine::ClassBuilder<ConstructionInProgressWindow>& c) {
    c.Field<&ConstructionInProgressWindow::_boostBtn>("_boostBtn")
        .Field<&ConstructionInProgressWindow::_progress>("_progress")
        .Field<&ConstructionInProgressWindow::_progressText>("_progressText")
        .Field<&ConstructionInProgressWindow::_mainDescriptionText>("_mainDescriptionText")
        .Field<&ConstructionInProgressWindow::_managerOfferView>("_managerOfferView");
}

ConstructionInProgressWindow::ConstructionInProgressWindow() { WantsUpdates(engine::kLateUpdate); }

void ConstructionInProgressWindow::LateUpdate(float) {
    // OnShow sets the counter to 2, so the bar is drawn again in two late updates and after that
    // this returns at once.
    if (_barRedraws <= 0) return;
    --_barRedraws;
    // A redraw still pending after StopListening finds no building and draws with 0 seconds left.
    const std::int32_t left = _listened ? _listened->ConstructionTimer.Value() : 0;
    BuildingWindowTexts::FillBar(_progress.TryGet(), left, _upgradeTime);
}

void ConstructionInProgressWindow::OnShow(const PopupSystem::PopupArgs& args) {
    // Must come before _listened is overwritten below, or the former building's timer would keep
    // its listener.
    StopListening();
    ConstructionBuildingWindow::OnShow(args);
    const auto& origin = _windowArgs.Origin;
    if (!origin) return;
    // The price of the moment the window opened; the skip itself prices the time left at the tap.
    if (auto* boost = _boostBtn.TryGet()) boost->Set(CurrencyType::Hard, static_cast<float>(_windowArgs.SkipCost), 0);
    // Needed before the timer listener is attached, because OnTimerChanged fills the bar from the
    // seconds left and this full length.
    _upgradeTime = origin->GetBuildingTime();
    _listened = origin;
    Subscribe<EventPaidOfferPurchased>(engine::Bind<&ConstructionInProgressWindow::OnPaidOfferPurchased>(this), true);
    DrawDescription();
    _barRedraws = 2;
    BuildingWindowTexts::ShowManagerOffer(_managerOfferView.TryGet());
    // Comes last because attaching reports the current value at once: a timer already at 0 hides
    // the window from inside this call.
    origin->ConstructionTimer.AddListener(engine::Bind<&ConstructionInProgressWindow::OnTimerChanged>(this), true);
}

void ConstructionInProgressWindow::SetLevel() {
    // Writes the level being built, not the one reached: a building at level 2 shows 3.
    if (_windowArgs.Origin) WriteLevel(_windowArgs.Origin->CurrentBuildingLevel.Value() + 1);
}

// Runs on opening and again on every paid offer purchase, so the text changes under an open window
// once the extra construction manager is owned.
void ConstructionInProgressWindow::DrawDescription() {
    if (auto* text = _mainDescriptionText.TryGet())
        text->SetText(LocalizationUtils::ApplyText(
            {.Key = BuildingWindowTexts::IsManagerOwned(ManagerOfferType::ExtraConstruction)
                        ? TextKey(ESheet::Interface, "ConstructionInProgress.BoughtManagerDescription")
                        : TextKey(ESheet::Interface, "ConstructionInProgress.Description"),
             .ESheet = ESheet::Interface}));
}

void ConstructionInProgressWindow::OnTimerChanged(std::int32_t secondsLeft) {
    BuildingWindowTexts::FillBar(_progress.TryGet(), secondsLeft, _upgradeTime);
    BuildingWindowTexts::WriteCountdown(_progressText.TryGet(), secondsLeft);
    if (secondsLeft <= 0) Hide();
}

void ConstructionInProgressWindow::MapButtonClickCallbacks() {
    ConstructionBuildingWindow::MapButtonClickCallbacks();
    if (auto* boost = _boostBtn.TryGet())
        MapButton(boost->Owner().GetComponent<engine::Button>(), engine::Bind<&ConstructionInProgressWindow::Btn_Boost>(this));
}

void ConstructionInProgressWindow::Btn_Boost() {
    // The callback looks the construction up again by id and prices it anew.
    if (_windowArgs.SkipTimerCallback && _windowArgs.Origin) _windowArgs.SkipTimerCallback(_windowArgs.Origin->BuildingId);
}

void ConstructionInProgressWindow::StopListening() {
    // The listener is matched by method and object, so an equal binding made here removes the one
    // added in OnShow.
    if (_listened) _listened->ConstructionTimer.RemoveListener(engine::Bind<&ConstructionInProgressWindow::OnTimerChanged>(this));
    // Emptying the reference makes a second call do nothing, as when OnHide is followed by
    // OnDestroy.
    _listened = {};
}

void ConstructionInProgressWindow::OnHide() {
    StopListening();
    ConstructionBuildingWindow::OnHide();
}

void ConstructionInProgressWindow::OnDestroy() {
    StopListening();
    ConstructionBuildingWindow::OnDestroy();
}

}  // namespace Tessarn
