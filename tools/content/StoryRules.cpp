/*
 * Checks the story dialogues of each location and the portraits of the mentors who speak them,
 * logging one error per fault. CheckStories runs the scene check once per location and the
 * portrait check once for the whole game, since the character visuals are shared. The two meet
 * only in the mentor enum: a scene line must name a mentor other than Default, and every such
 * mentor must have a name text and a portrait, whether or not a scene uses it.
 */
#include "tools/content/StoryRules.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "game/characters/framework/CharacterVisualSettings.h"
#include "game/economy/files/LocationEconomy.h"

namespace content {
namespace {

namespace fs = std::filesystem;
using Tessarn::MentorType;

// An empty string counts as blank. The characters are taken as unsigned char because isspace is
// undefined for negative values, which bytes of UTF-8 text can have where char is signed.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char ch) { return std::isspace(ch) != 0; });
}

/// An icon path as the interface loads it: under the assets, ".svg" added when it has none.
bool IconExists(const std::string& assetsRoot, const std::string& icon) {
    // "icons/fox" becomes "icons/fox.svg", while "icons/fox.png" stays as it is. Callers test for
    // an empty icon first, as that would turn into a file named ".svg".
    fs::path path = fs::path(assetsRoot) / icon;
    if (!path.has_extension()) path += ".svg";
    return fs::is_regular_file(path);
}

void CheckScenes(const std::string& file, const Tessarn::LocationEconomy& economy, const TextLookup& hasText) {
    // Scene ids must be unique within one location only. A blank id is never inserted, so it is
    // reported as missing and not as a repeat.
    std::set<std::string> ids;
    for (std::size_t i = 0; i < economy.Dialogues.size(); ++i) {
        const Tessarn::DialogueData& scene = economy.Dialogues[i];
        const std::string place = "Dialogues/" + std::to_string(i);
        if (IsBlank(scene.DialogueId)) engine::Log::Error("{}: {}: the scene has no DialogueId", file, place);
        else if (!ids.insert(scene.DialogueId).second)
            engine::Log::Error("{}: {}: the scene \"{}\" repeats", file, place, scene.DialogueId);
        if (scene.Speeches.empty()) engine::Log::Error("{}: {} \"{}\": the scene has no line", file, place, scene.DialogueId);
        for (std::size_t j = 0; j < scene.Speeches.size(); ++j) {
            const Tessarn::DialogueSpeech& speech = scene.Speeches[j];
            const std::string line = place + "/Speeches/" + std::to_string(j);
            // Default stands for no speaker, which is why the portrait check leaves it out.
            if (speech.MentorType == MentorType::Default) engine::Log::Error("{}: {}: no mentor speaks the line", file, line);
            if (!hasText("Dialogues", speech.SpeechKey))
                engine::Log::Error("{}: {}: the text key \"{}\" is missing from the sheet Dialogues", file, line, speech.SpeechKey);
        }
    }
}

void CheckPortraits(const Tessarn::CharacterVisualSettings& looks, const std::string& assetsRoot, const TextLookup& hasText) {
    const char* file = "assets/SettingsLinker.json";
    // Driven by the enum, so a newly added mentor is reported until its name and portrait exist.
    for (const auto& [memberName, value] : engine::EnumOf<MentorType>().Members) {
        const auto mentor = static_cast<MentorType>(value);
        if (mentor == MentorType::Default) continue;
        // The enum name doubles as the text key in the sheet Characters, so renaming a member also
        // needs a change in the sheet.
        const std::string name = engine::EnumName(mentor);
        if (!hasText("Characters", name)) engine::Log::Error("{}: the mentor name \"{}\" is missing from the sheet Characters", file, name);
        // Takes the first record for the mentor; a second one for the same mentor isn't looked at.
        auto icons = std::find_if(looks.MentorIcons.begin(), looks.MentorIcons.end(),
                                  [&](const Tessarn::MentorIconData& entry) { return entry.Type == mentor; });
        if (icons == looks.MentorIcons.end() || icons->DefaultDialogueIcon.empty()) {
            engine::Log::Error("{}: CharacterVisualSettings/MentorIcons: the mentor {} has no portrait", file, name);
            // Without a default portrait the mentor's mood icons are not checked either.
            continue;
        }
        if (!IconExists(assetsRoot, icons->DefaultDialogueIcon))
            engine::Log::Error("{}: MentorIcons/{}: the portrait {} is missing", file, name, icons->DefaultDialogueIcon);
        // A mood may leave its icon empty; one that is set must exist as a file.
        for (const Tessarn::MentorEmotionIconPair& mood : icons->EmotionIcons)
            if (!mood.Icon.empty() && !IconExists(assetsRoot, mood.Icon))
                engine::Log::Error("{}: MentorIcons/{}/{}: the portrait {} is missing", file, name, engine::EnumName(mood.Type), mood.Icon);
    }
}

}  // namespace

void CheckStories(const LocationFiles& locations, const Tessarn::CharacterVisualSettings* looks,
                  const std::string& assetsRoot, const TextLookup& hasText) {
    for (const auto& [path, economy] : locations) CheckScenes("assets/" + path + ".json", *economy, hasText);
    // Without character visuals the portrait and mentor name checks are skipped, and the scenes
    // are still checked.
    if (looks) CheckPortraits(*looks, assetsRoot, hasText);
}

}  // namespace content
