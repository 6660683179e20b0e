#pragma once
#include <string>
#include <vector>

#include "engine/core/Reflect.h"
#include "game/progress/ProgressEnums.h"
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

/// The figure and portrait of the volunteer of one card.
struct VolunteerVisualData {
    CardType Type = CardType::None;
    /// The volunteer's character view template.
    std::string Template;
    std::string IconMedium;
    static void Describe(engine::ClassBuilder<VolunteerVisualData>& c) {
        c.Field<&VolunteerVisualData::Type>("Type")
            .Field<&VolunteerVisualData::Template>("Template")
            .Field<&VolunteerVisualData::IconMedium>("IconMedium");
    }
};

/// One adopter figure; an adopter's saved VisualIndex names it by Index.
struct AdopterVisualData {
    int Index = 0;
    bool IsMale = false;
    /// The adopter's character view template.
    std::string Template;
    std::string Icon;
    static void Describe(engine::ClassBuilder<AdopterVisualData>& c) {
        c.Field<&AdopterVisualData::Index>("Index")
            .Field<&AdopterVisualData::IsMale>("IsMale")
            .Field<&AdopterVisualData::Template>("Template")
            .Field<&AdopterVisualData::Icon>("Icon");
    }
};

/// The looks of volunteers and adopters, and the mentors' portraits. Part of the settings asset.
struct CharacterVisualSettings {
    std::vector<VolunteerVisualData> Volunteers;
    std::vector<AdopterVisualData> Adopters;
    std::vector<MentorIconData> MentorIcons;

    /// The portrait of the speech's mentor in its mood, else the mentor's default; empty when the
    /// mentor has no entry.
    std::string GetIconForSpeech(const DialogueSpeech& speech) const;

    static void Describe(engine::ClassBuilder<CharacterVisualSettings>& c) {
        c.Field<&CharacterVisualSettings::Volunteers>("Volunteers")
            .Field<&CharacterVisualSettings::Adopters>("Adopters")
            .Field<&CharacterVisualSettings::MentorIcons>("MentorIcons");
    }
};

}  // namespace Tessarn
