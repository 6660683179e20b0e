/*
 * Plays a story scene line by line, holding each line until the player continues. OnShow copies
 * the scene and starts the ShowStory routine, which hands each speech to the dialog widget through
 * ShowLine and then checks _waiting once a frame. The continue button reaches the routine only
 * through _onContinue, which is bound again for each line. After the last line the routine hides
 * the window.
 */
#include "game/progression/story/MentorWindow.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/assembly/SettingsLinker.h"
#include "game/framework/services/Get.h"
#include "game/presentation/localization/Lang.h"
#include "game/progression/story/DialogWidget.h"

namespace Tessarn::PopupSystem {

void MentorWindow::Describe(engine::ClassBuilder<MentorWindow>& c) {
    c.Field<&MentorWindow::_dialogWidget>("_dialogWidget").Field<&MentorWindow::_continueButton>("_continueButton");
}

void MentorWindow::OnShow(const PopupArgs& args) {
    AbstractPopupBase::OnShow(args);
    // A scene shown over one still playing replaces it.
    StopStory();
    if (const auto* scene = std::any_cast<DialogueData>(&args)) {
        _data = *scene;
    } else {
        if (args.has_value()) engine::Log::Error("[Popup] MentorWindow shown with arguments of another kind");
        // With no speeches the routine skips its loop and goes straight to hiding the window.
        _data = DialogueData{};
    }
    _story = engine::StartRoutine(*this, ShowStory(engine::Ref<MentorWindow>(this), _data.Speeches));
}

void MentorWindow::MapButtonClickCallbacks() {
    AbstractPopupBase::MapButtonClickCallbacks();
    MapButton(_continueButton.TryGet(), engine::Bind<&MentorWindow::Continue>(this));
}

void MentorWindow::Continue() {
    if (_onContinue.IsAlive()) _onContinue();
}

void MentorWindow::OnHide() {
    AbstractPopupBase::OnHide();
    // Hidden another way (back key, close-all) the scene ends too, and later taps find nothing to do.
    StopStory();
    _onContinue = {};
}

void MentorWindow::StopStory() {
    engine::StopRoutine(_story);
    _story = {};
    _waiting = false;
    _currentLine = -1;
}

// The lines are taken by value, so the routine keeps its own copy across suspensions. The
// reference self is tested again after each wait because the window may be gone by then.
engine::Routine MentorWindow::ShowStory(engine::Ref<MentorWindow> self, std::vector<DialogueSpeech> speeches) {
    for (std::size_t i = 0; i < speeches.size(); ++i) {
        if (!self) co_return;
        self->_currentLine = static_cast<int>(i);
        self->ShowLine(speeches[i]);
        self->_waiting = true;
        self->_onContinue = engine::Bind<&MentorWindow::LineRead>(self.Get());
        // Taps are read once a frame, so two quick taps move on by one line.
        while (self && self->_waiting) co_await engine::NextFrame{};
    }
    if (!self) co_return;
    self->_onContinue = {};
    self->_currentLine = -1;
    self->Hide();
}

void MentorWindow::ShowLine(const DialogueSpeech& speech) {
    auto* dialog = _dialogWidget.TryGet();
    if (!dialog) return;
    const SettingsLinker* settings = Get::Settings();
    DialogueWidgetArgs line;
    line.SpeakerNameKey = engine::EnumName(speech.MentorType);
    line.Speech = Lang::Get(speech.SpeechKey, ESheet::Dialogues);
    // Without settings the icon stays empty, and the widget then switches the portrait off.
    line.SpeakerIcon = settings ? settings->CharacterVisualSettings.GetIconForSpeech(speech) : std::string();
    line.IsRightOrientation = speech.IsRightOrientation;
    dialog->SetDialogue(line);
}

}  // namespace Tessarn::PopupSystem
