#pragma once
#include <string_view>
#include <vector>

#include "DriveTarget.h"

namespace drive {

/// A NAME in a script is a label's visible text or the end of an object's path on '/'
/// boundaries: "Upgrade" and "PetWindow/Upgrade" both name "Root/PetWindow/Upgrade".
bool NameMatches(const Thing& thing, std::string_view name);

/// The things that NAME matches, front-most first as Visible() lists them.
std::vector<const Thing*> FindByName(const std::vector<Thing>& things, std::string_view name);

/// True when path is root itself or lies below it.
bool IsWithin(std::string_view path, std::string_view root);

}  // namespace drive
