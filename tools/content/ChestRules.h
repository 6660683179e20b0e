#pragma once
#include "tools/content/CardRules.h"

namespace content {

/// The card chests of each global economy file: store ids unique and titled ("<StoreId>_name" in
/// the sheet Interface); every slot has weights and each weight is above 0; each rarity a slot can
/// draw has a shard factor from above 0 to 1 and at least one card of the file. Each fault is one
/// line naming the file and the place.
void CheckChests(const GlobalFiles& globals, const TextLookup& hasText);

}  // namespace content
