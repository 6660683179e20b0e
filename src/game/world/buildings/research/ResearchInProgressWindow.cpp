/*
 * Shows a running research with its countdown, bar, description and skip button. OnShow lets the
 * base class unpack the arguments, then listens to the shared timer, and each change redraws the
 * bar and the text. LateUpdate only repeats the bar for the first frames. The skip goes through
 * the callback in the arguments, so the window needs no link to the service. Both hiding and
 * destroying drop the timer listener.
 */
#include "game/world/buildings/research/ResearchInProgressWindow.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/presentation/localization/LocalizationPair.h"
#include "game/presentation/localization/LocalizationUtils.h"
#include "game/presentation/widgets/ProgressBarView.h"
#include "game/shop/managers/PaidOfferEvents.h"
#include "game/shop/managers/ShopManagerView.h"
#include "game/world/buildings/BuildingViewOrigin.h"
#include "game/world/buildings/construction/BuildingWindowTexts.h"
#include "game/world/buildings/research/ResearchTimer.h"
#include "game/world/buildings/widgets/UpgradeButton.h"

namespace Tessarn {

void ResearchInProgressWindow::Describe(engine::ClassBuilder<ResearchInProgressWindow>& c) {
    c.Field<&ResearchInProgressWindow::_boostBtn>("_boostBtn")
        .Field<&ResearchInProgressWindow::_progress>("_progress")
        .Field<&ResearchInProgressWindow::_progressText>("_progressText")
        .Field<&ResearchInProgressWindow::_mainDescriptionText>("_mainDescriptionText")
        .Field<&ResearchInProgressWindow::_managerOfferView>("_managerOfferView");
}

// LateUpdate has to be asked for; the bar's repeated drawing depends on it.
ResearchInProgressWindow::ResearchInProgressWindow() { WantsUpdates(engine::kLateUpdate); }

void ResearchInProgressWindow::LateUpdate(float) {
    // OnShow sets the count to 2, so the bar is drawn in two late updates and the later ones
    // return here.
    if (_barRedraws <= 0) return;
    --_barRedraws;
    // With no timer in the arguments the bar is drawn as if no time were left.
    const std::int32_t left = _listened ? _listened->Value() : 0;
    BuildingWindowTexts::FillBar(_progress.TryGet(), left, _upgradeTime);
}

void ResearchInProgressWindow::OnShow(const PopupSystem::PopupArgs& args) {
    // A window shown again without being hidden would otherwise stay on the old research's timer.
    // This also comes before the base class replaces the arguments.
    StopListening();
    ResearchWindow::OnShow(args);
    if (!_args.Origin) return;
    // Has to be set before the timer is listened to, since the full time is the bar's scale.
    _upgradeTime = _args.Origin->GetUpgradeTime(_args.ResearchId);
    // Buying an offer while the window is open can change which description applies, so the text
    // is drawn again.
    Subscribe<EventPaidOfferPurchased>(engine::Bind<&ResearchInProgressWindow::OnPaidOfferPurchased>(this), true);
    // The price of the moment the window opened; the skip itself prices the time left at the tap.
    if (auto* boost = _boostBtn.TryGet()) boost->Set(CurrencyType::Hard, static_cast<float>(_args.SkipCost), 0);
    DrawDescription();
    _barRedraws = 2;
    BuildingWindowTexts::ShowManagerOffer(_managerOfferView.TryGet());
    if (_args.Timer) {
        _listened = _args.Timer;
        _listened->AddListener(engine::Bind<&ResearchInProgressWindow::OnTimerChanged>(this), true);
    }
}

// The text depends on whether the player owns the ExtraResearch manager.
void ResearchInProgressWindow::DrawDescription() {
    if (auto* text = _mainDescriptionText.TryGet())
        text->SetText(LocalizationUtils::ApplyText(
            {.Key = BuildingWindowTexts::IsManagerOwned(ManagerOfferType::ExtraResearch)
                        ? TextKey(ESheet::Interface, "ResearchInProgress.BoughtManagerDescription")
                        : TextKey(ESheet::Interface, "ResearchInProgress.Description"),
             .ESheet = ESheet::Interface}));
}

void ResearchInProgressWindow::OnTimerChanged(std::int32_t secondsLeft) {
    // No close at zero: the research's finish closes the window.
    BuildingWindowTexts::FillBar(_progress.TryGet(), secondsLeft, _upgradeTime);
    BuildingWindowTexts::WriteCountdown(_progressText.TryGet(), secondsLeft);
}

void ResearchInProgressWindow::MapButtonClickCallbacks() {
    ResearchWindow::MapButtonClickCallbacks();
    // The clickable button sits on the same object as the price view.
    if (auto* boost = _boostBtn.TryGet())
        MapButton(boost->Owner().GetComponent<engine::Button>(), engine::Bind<&ResearchInProgressWindow::Btn_Boost>(this));
}

// Only asks for the skip. The window stays open until the research really finishes, as the player
// may still refuse the price.
void ResearchInProgressWindow::Btn_Boost() {
    if (_args.SkipTimerCallback && _args.Origin) _args.SkipTimerCallback(_args.Origin->BuildingId, _args.ResearchId);
}

// Removal works by binding the same method and object as in OnShow. The emptied pointer makes a
// second call, such as a destroy after a hide, do nothing.
void ResearchInProgressWindow::StopListening() {
    if (_listened) _listened->RemoveListener(engine::Bind<&ResearchInProgressWindow::OnTimerChanged>(this));
    _listened = {};
}

void ResearchInProgressWindow::OnHide() {
    StopListening();
    ResearchWindow::OnHide();
}

void ResearchInProgressWindow::OnDestroy() {
    StopListening();
    ResearchWindow::OnDestroy();
}

}  // namespace Tessarn
