#pragma once
#include <string>

#include "engine/core/Reflect.h"
#include "game/progression/story/DialogueSpeech.h"
#include "game/progression/tutorial/TutorialAction.h"
#include "game/progression/tutorial/TutorialElementType.h"

namespace Tessarn {

/// A tutorial step that has a mentor speak, optionally pointing at an interface part. Its text key
/// is the record's name.
struct TutorialActionData_ShowDialogue : TutorialActionData {
    ENGINE_CLASS(TutorialActionData_ShowDialogue, TutorialActionData)
public:
    DialogueSpeech Speech;
    bool HasPointer = false;
    Tessarn::TutorialElementType TutorialElementType = TutorialElementType::AskClickContinue;
    bool PointerFlippedHorizontally = false;
    bool PointerFlippedVertically = false;
    bool ShowTapCircle = true;

    /// The line's key in the sheet Tutorials.
    const std::string& DialogueKey() const { return Name; }

    static void Describe(engine::ClassBuilder<TutorialActionData_ShowDialogue>& c) {
        c.Field<&TutorialActionData_ShowDialogue::Speech>("Speech")
            .Field<&TutorialActionData_ShowDialogue::HasPointer>("HasPointer")
            .Field<&TutorialActionData_ShowDialogue::TutorialElementType>("TutorialElementType")
            .Field<&TutorialActionData_ShowDialogue::PointerFlippedHorizontally>("PointerFlippedHorizontally")
            .Field<&TutorialActionData_ShowDialogue::PointerFlippedVertically>("PointerFlippedVertically")
            .Field<&TutorialActionData_ShowDialogue::ShowTapCircle>("ShowTapCircle");
    }
};

}  // namespace Tessarn
