#pragma once
#include <map>
#include <string>

#include "engine/core/Ref.h"

namespace Tessarn {
struct GlobalEconomy;
class LocationEconomy;
}  // namespace Tessarn

namespace content {

using GlobalFiles = std::map<std::string, engine::Shared<Tessarn::GlobalEconomy>>;
using LocationFiles = std::map<std::string, engine::Shared<Tessarn::LocationEconomy>>;

/// Every reward of the designer files names what exists: currencies, rarities, tokens and offers by
/// their numbers, cards with a record in the global file of their group, buildings and upgrades of
/// the location (of any location of the group for global rewards). Quests and pass milestones are
/// granted as a whole, where an adoption-pass entry cannot be, so they hold none. Each fault is one
/// line naming the file and the place.
void CheckRewardIds(const GlobalFiles& globals, const LocationFiles& locations);

}  // namespace content
