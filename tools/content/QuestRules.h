#pragma once
#include "tools/content/CardRules.h"
#include "tools/content/RewardIds.h"

namespace content {

/// The quest books of the location files: every `QuestID` once across all locations; each task kind
/// has the options it needs, naming buildings and upgrades of its own location; a reward whose first
/// entry is not zero and is at most 50 gems, with at most one chest or card entry and no adoption
/// pass; a title in the sheet Quests; every `DialogueID` names a dialogue of the location's
/// `Dialogues` (not checked while a location has none). Each fault is one line naming the file and
/// the place.
void CheckQuests(const LocationFiles& locations, const TextLookup& hasText);

}  // namespace content
