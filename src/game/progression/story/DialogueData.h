#pragma once
#include <string>
#include <vector>

#include "engine/core/Reflect.h"
#include "game/progression/story/DialogueSpeech.h"

namespace Tessarn {

/// A story scene of a location: the lines its mentors speak, in order.
struct DialogueData {
    /// Matched against a quest's DialogueID.
    std::string DialogueId;
    std::vector<DialogueSpeech> Speeches;

    static void Describe(engine::ClassBuilder<DialogueData>& c) {
        c.Field<&DialogueData::DialogueId>("DialogueId").Field<&DialogueData::Speeches>("Speeches");
    }
};

}  // namespace Tessarn
