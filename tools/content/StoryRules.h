#pragma once
#include <string>

#include "tools/content/CardRules.h"

namespace Tessarn {
struct CharacterVisualSettings;
}

namespace content {

/// The story scenes of each location economy file: ids present and each once in its location, at
/// least one line each, every line spoken by a mentor and its text key in the sheet Dialogues.
/// With the settings asset read (`looks` not none): every mentor has its name in the sheet
/// Characters and a portrait, and each portrait named exists under `assetsRoot`. Each fault is one
/// line naming the file and the place.
void CheckStories(const LocationFiles& locations, const Tessarn::CharacterVisualSettings* looks,
                  const std::string& assetsRoot, const TextLookup& hasText);

}  // namespace content
