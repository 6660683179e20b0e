#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Enum.h"
#include "engine/core/Reflect.h"

namespace Tessarn {

/// Who speaks a line; the name of a value is also the speaker's name key in the sheet Characters.
ENGINE_ENUM(MentorType, std::int32_t, Default = -1, Manager = 0, AnimalService_1 = 1, AnimalService_2 = 2,
            Bedroom_volunteer_1 = 101, Hall_volunteer_1 = 102, Playground_volunteer_1 = 103, WC_volunteer_1 = 104,
            Canteen_volunteer_1 = 105, Bedroom_volunteer_2 = 106, Playground_volunteer_2 = 107, WC_volunteer_2 = 108,
            Canteen_volunteer_2 = 109)

/// The portrait's mood for a line.
ENGINE_ENUM(MentorEmotion, std::int32_t, Neutral = 0, Happy = 1, Confident = 2, Shocked = 3, Facepalm = 4,
            Angry = 5, Discontent = 6)

/// One spoken line of a story scene or a tutorial dialogue.
struct DialogueSpeech {
    Tessarn::MentorType MentorType = MentorType::Default;
    Tessarn::MentorEmotion MentorEmotion = MentorEmotion::Neutral;
    /// The line's key in the sheet Dialogues.
    std::string SpeechKey;
    bool IsRightOrientation = false;

    static void Describe(engine::ClassBuilder<DialogueSpeech>& c) {
        c.Field<&DialogueSpeech::MentorType>("MentorType")
            .Field<&DialogueSpeech::MentorEmotion>("MentorEmotion")
            .Field<&DialogueSpeech::SpeechKey>("SpeechKey")
            .Field<&DialogueSpeech::IsRightOrientation>("IsRightOrientation");
    }
};

/// What one shown line needs: the speaker's name key, the line already localized, the portrait.
struct DialogueWidgetArgs {
    std::string SpeakerNameKey;
    std::string Speech;
    /// An icon under the assets; empty for no portrait.
    std::string SpeakerIcon;
    bool IsRightOrientation = false;
};

}  // namespace Tessarn
