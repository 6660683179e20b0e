#pragma once
#include <string>
#include <vector>

#include "engine/core/Reflect.h"
#include "game/progression/story/DialogueSpeech.h"

namespace Tessarn {

/// A mentor's portrait for one mood.
struct MentorEmotionIconPair {
    MentorEmotion Type = MentorEmotion::Neutral;
    std::string Icon;
    static void Describe(engine::ClassBuilder<MentorEmotionIconPair>& c) {
        c.Field<&MentorEmotionIconPair::Type>("Type").Field<&MentorEmotionIconPair::Icon>("Icon");
    }
};

/// The portraits of one mentor: a default one and one per mood where drawn.
struct MentorIconData {
    MentorType Type = MentorType::Default;
    std::string DefaultDialogueIcon;
    std::vector<MentorEmotionIconPair> EmotionIcons;
    static void Describe(engine::ClassBuilder<MentorIconData>& c) {
        c.Field<&MentorIconData::Type>("Type")
            .Field<&MentorIconData::DefaultDialogueIcon>("DefaultDialogueIcon")
            .Field<&MentorIconData::EmotionIcons>("EmotionIcons");
    }
};

/// The looks of volunteers and adopters, and the mentors' portraits. Part of the settings asset.
struct CharacterVisualSettings {
    // UNBUILT: the looks of volunteers and adopters come with the characters.
    std::vector<MentorIconData> MentorIcons;

    /// The portrait of the speech's mentor in its mood, else the mentor's default; empty when the
    /// mentor has no entry.
    std::string GetIconForSpeech(const DialogueSpeech& speech) const;

    static void Describe(engine::ClassBuilder<CharacterVisualSettings>& c) {
        c.Field<&CharacterVisualSettings::MentorIcons>("MentorIcons");
    }
};

}  // namespace Tessarn
