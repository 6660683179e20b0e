/*
 * Finds a portrait in two linear searches, mentor first and then mood; the first matching entry
 * wins over later duplicates.
 */
#include "game/characters/framework/CharacterVisualSettings.h"

#include <algorithm>

namespace Tessarn {

std::string CharacterVisualSettings::GetIconForSpeech(const DialogueSpeech& speech) const {
    auto mentor = std::find_if(MentorIcons.begin(), MentorIcons.end(),
                               [&](const MentorIconData& icons) { return icons.Type == speech.MentorType; });
    if (mentor == MentorIcons.end()) return {};
    auto mood = std::find_if(mentor->EmotionIcons.begin(), mentor->EmotionIcons.end(),
                             [&](const MentorEmotionIconPair& pair) { return pair.Type == speech.MentorEmotion; });
    // A mood entry with an empty icon falls back to the default, just as a missing mood does.
    if (mood != mentor->EmotionIcons.end() && !mood->Icon.empty()) return mood->Icon;
    return mentor->DefaultDialogueIcon;
}

}  // namespace Tessarn
