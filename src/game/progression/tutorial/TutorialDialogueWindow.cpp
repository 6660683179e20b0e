/*
 * Shows one tutorial line with its speaker and an optional pointer, and reports once when it has
 * been dismissed. Set fills the widgets, AddNextContinue collects listeners, and continuing or
 * closing goes through Hide, which calls them.
 */
#include "game/progression/tutorial/TutorialDialogueWindow.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "game/assembly/SettingsLinker.h"
#include "game/framework/services/Get.h"
#include "game/presentation/localization/Lang.h"
#include "game/progression/story/DialogWidget.h"

namespace Tessarn::PopupSystem {

void TutorialDialogueWindow::Describe(engine::ClassBuilder<TutorialDialogueWindow>& c) {
    c.Field<&TutorialDialogueWindow::_dialogWidget>("_dialogWidget")
        .Field<&TutorialDialogueWindow::_pointerWidget>("_pointerWidget")
        .Operation<&TutorialDialogueWindow::Continue>("Continue");
}

void TutorialDialogueWindow::Set(const TutorialDialogueWindowArgs& args) {
    _args = args;
    const DialogueSpeech& speech = args.DialogueData.Speech;
    if (auto* dialog = _dialogWidget.TryGet()) {
        const SettingsLinker* settings = Get::Settings();
        DialogueWidgetArgs line;
        line.SpeakerNameKey = engine::EnumName(speech.MentorType);
        line.Speech = Lang::Get(args.DialogueData.DialogueKey(), ESheet::Tutorials);
        // Without settings the icon is an empty string, and the line is still shown.
        line.SpeakerIcon = settings ? settings->CharacterVisualSettings.GetIconForSpeech(speech) : std::string();
        line.IsRightOrientation = speech.IsRightOrientation;
        dialog->SetDialogue(line);
    }
    if (auto* pointer = _pointerWidget.TryGet()) {
        // The window is reused between lines, so a plain line after a pointing one must switch the
        // pointer off again.
        pointer->Owner().SetActive(args.PointerData.has_value());
        if (args.PointerData)
            pointer->Init(*args.PointerData);
        else
            pointer->Deinit();
    }
}

void TutorialDialogueWindow::Hide() {
    // Taken before hiding and called after it, so a listener that shows the next line finds the
    // window closing and reopens it.
    auto listeners = std::exchange(_onNextContinue, {});
    AbstractPopupBase::Hide();
    for (const auto& listener : listeners)
        if (listener.IsAlive()) listener();
}

void TutorialDialogueWindow::OnHide() {
    AbstractPopupBase::OnHide();
    if (auto* pointer = _pointerWidget.TryGet()) {
        pointer->Owner().SetActive(false);
        pointer->Deinit();
    }
    // Listeners still held at this point are dropped without being called; Hide has already taken
    // out the ones it will call.
    _onNextContinue.clear();
}

}  // namespace Tessarn::PopupSystem
