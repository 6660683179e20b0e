#pragma once
#include <cstdint>

#include <tsl/ordered_map.h>

#include "engine/core/Enum.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace Tessarn {

/// The kind of a sign over a building, and the key of its anchor on the building's view.
ENGINE_ENUM(BuildingSignType, std::int32_t, Default = 0, NeedEmployee = 1, UnconstructedBuilding = 2, SelectionArrow = 4)

/// Where a building's signs sit, by kind. An entry without an object means the building never
/// shows that sign.
using BuildingSignsDictionary = tsl::ordered_map<BuildingSignType, engine::Ref<engine::GameObject>>;

}  // namespace Tessarn
