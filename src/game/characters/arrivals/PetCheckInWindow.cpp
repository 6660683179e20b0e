/*
 * Presents one offer and turns the player's answer into view events. OnShow copies the timer and
 * pet out of the popup arguments, subscribes to the timer and fills the widgets; each timer change
 * then rewrites the countdown label through OnTimer. Accept and refuse publish their event and
 * hide the window, and PetCheckInService does the rest. The listener holds a raw pointer to the
 * window, so every way out has to pass through StopListening.
 */
#include "game/characters/arrivals/PetCheckInWindow.h"

#include <any>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/characters/arrivals/ArrivalEvents.h"
#include "game/characters/framework/CharacterBiographyPanel.h"
#include "game/characters/framework/CharacterInfoSystem.h"
#include "game/characters/pets/ui/PetAvatarWidget.h"
#include "game/framework/events/ViewEventBus.h"
#include "game/framework/services/Get.h"
#include "game/presentation/localization/LocalizationUtils.h"
#include "game/presentation/localization/LocalizedTimeSpans.h"
#include "game/progress/ProgressModel.h"

namespace Tessarn {

namespace {
const char* const kDepartTimerKey = TextKey(ESheet::Interface, "PetCheckInWindow.DepartTimer");
using TimerListener = EventVariable<int>::Listener;
}  // namespace

void PetCheckInWindow::Describe(engine::ClassBuilder<PetCheckInWindow>& c) {
    c.Field<&PetCheckInWindow::_randomNameButton>("_randomNameButton")
        .Field<&PetCheckInWindow::_refuseButton>("_refuseButton")
        .Field<&PetCheckInWindow::_acceptButton>("_acceptButton")
        .Field<&PetCheckInWindow::_nameText>("_nameText")
        .Field<&PetCheckInWindow::_petBiographyPanel>("_petBiographyPanel")
        .Field<&PetCheckInWindow::_timerText>("_timerText")
        .Field<&PetCheckInWindow::_petAvatarWidget>("_petAvatarWidget")
        .Operation<&PetCheckInWindow::Btn_Accept>("Btn_Accept");
}

void PetCheckInWindow::MapButtonClickCallbacks() {
    AbstractPopupBase::MapButtonClickCallbacks();
    MapButton(_randomNameButton.TryGet(), engine::Bind<&PetCheckInWindow::Btn_RandomName>(this));
    MapButton(_acceptButton.TryGet(), engine::Bind<&PetCheckInWindow::Btn_Accept>(this));
    MapButton(_refuseButton.TryGet(), engine::Bind<&PetCheckInWindow::Btn_Refuse>(this));
}

void PetCheckInWindow::OnShow(const PopupSystem::PopupArgs& args) {
    AbstractPopupBase::OnShow(args);
    // Comes before _args is replaced, so that a second show without a hide between them does not
    // leave the window listening to the earlier timer as well.
    StopListening();
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. Foreign
    // arguments therefore become empty ones and end at the missing-pet check.
    const auto* given = std::any_cast<PetCheckInWindowArgs>(&args);
    _args = given ? *given : PetCheckInWindowArgs{};
    if (!_args.Model) {
        engine::Log::Error("[Popup] PetCheckInWindow shown without a pet");
        return;
    }
    if (auto* timer = _timerText.TryGet()) {
        // A location without a wait shows no countdown.
        timer->Owner().SetActive(static_cast<bool>(_args.Timer));
        if (_args.Timer) {
            _listened = _args.Timer;
            _listened->AddListener(TimerListener::Of<&PetCheckInWindow::OnTimer>(this), true);
        }
    }
    const auto& info = _args.Model->Info;
    if (auto* name = _nameText.TryGet()) name->SetText(info && info->Name ? *info->Name : std::string());
    if (auto* avatar = _petAvatarWidget.TryGet()) avatar->Set({.Model = _args.Model, .AvatartType = PetAvatarType::CheckIn});
    if (auto* panel = _petBiographyPanel.TryGet(); panel && info) panel->FillBiography(info->GetBiographyEntries(), true);
}

void PetCheckInWindow::OnHide() {
    StopListening();
    AbstractPopupBase::OnHide();
}

void PetCheckInWindow::StopListening() {
    // Add and remove build the listener from the same method and object, which is what identifies
    // the entry to take out. The reset makes a second call harmless.
    if (_listened) _listened->RemoveListener(TimerListener::Of<&PetCheckInWindow::OnTimer>(this));
    _listened.reset();
}

void PetCheckInWindow::OnTimer(int seconds) {
    auto* label = _timerText.TryGet();
    if (!label) return;
    // The service's countdown can touch -1 before it is set back to 0 while an open window holds
    // the worker, so negative values are shown as zero.
    const std::string left = Utils::LocalizedTimeSpans::TimeSpanToHhMmLocalized(TimeSpan::FromWholeSeconds(std::max(seconds, 0)));
    LocalizationUtils::Current().SetLocalizeText(
        *label, {.Key = kDepartTimerKey, .ESheet = ESheet::Interface, .SubArray = std::vector<Utils::FormatArg>{left}});
}

void PetCheckInWindow::Btn_RandomName() {
    if (!_args.Model || !_args.Model->Info) return;
    auto* info = Get::Service<CharacterInfoSystem>();
    if (!info) return;
    // The model is shared with the service's pending offer, so the new name stays when the window
    // is reopened and goes with the pet on accept.
    _args.Model->Info->Name = info->GetRandomCatName(_args.Model->Info->IsMale);
    if (auto* name = _nameText.TryGet()) name->SetText(*_args.Model->Info->Name);
}

void PetCheckInWindow::Btn_Accept() {
    // The model travels with the event because the service compares it with its own pending pet
    // and ignores an accept for any other.
    ViewEventBus::Publish(EventRequestAcceptAnimalServiceOffer{{}, _args.Model});
    Hide();
}

void PetCheckInWindow::Btn_Refuse() {
    ViewEventBus::Publish(EventAnimalServiceSkippedByUser{});
    Hide();
}

}  // namespace Tessarn
