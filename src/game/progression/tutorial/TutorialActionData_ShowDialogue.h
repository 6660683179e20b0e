#pragma once
#include <string>

#include "engine/core/Reflect.h"
#include "game/progression/story/DialogueSpeech.h"
#include "game/progression/tutorial/TutorialElementType.h"

namespace Tessarn {

/// A tutorial step that has a mentor speak, optionally pointing at an interface part. Its text key
/// is the name of the record's asset.
struct TutorialActionData_ShowDialogue {
    /// The asset name, which is also the line's key in the sheet Tutorials.
    std::string DialogueKey;
    DialogueSpeech Speech;
    bool HasPointer = false;
    Tessarn::TutorialElementType TutorialElementType = TutorialElementType::AskClickContinue;
    bool PointerFlippedHorizontally = false;
    bool PointerFlippedVertically = false;
    bool ShowTapCircle = true;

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
