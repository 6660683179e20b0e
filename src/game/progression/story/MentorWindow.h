#pragma once
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/routine/Routine.h"
#include "game/presentation/windows/AbstractPopupBase.h"
#include "game/progression/story/DialogueData.h"

namespace engine {
class Button;
}

namespace Tessarn {
class DialogWidget;
}

namespace Tessarn::PopupSystem {

/// Plays a story scene: its mentors speak one line at a time, each advanced by the player, and the
/// window hides after the last.
class MentorWindow : public AbstractPopupBase {
    ENGINE_CLASS(MentorWindow, AbstractPopupBase)
public:
    static void Describe(engine::ClassBuilder<MentorWindow>& c);

    PopupType Type() const override { return PopupType::MentorWindow; }
    bool IsTopMost() const override { return true; }

    /// Moves on to the next line (or hides after the last); nothing once the window has hidden.
    void Continue();

    const DialogueData& Data() const { return _data; }
    /// The line on screen, counted from 0; -1 when none is.
    int CurrentLine() const { return _currentLine; }

protected:
    /// The argument is the scene, a DialogueData.
    void OnShow(const PopupArgs& args) override;
    void OnHide() override;
    void MapButtonClickCallbacks() override;

private:
    static engine::Routine ShowStory(engine::Ref<MentorWindow> self, std::vector<DialogueSpeech> speeches);
    void ShowLine(const DialogueSpeech& speech);
    void StopStory();
    void LineRead() { _waiting = false; }

    engine::Ref<DialogWidget> _dialogWidget;
    engine::Ref<engine::Button> _continueButton;
    DialogueData _data;
    engine::Delegate<void()> _onContinue;
    engine::RoutineHandle _story;
    bool _waiting = false;
    int _currentLine = -1;
};

}  // namespace Tessarn::PopupSystem
