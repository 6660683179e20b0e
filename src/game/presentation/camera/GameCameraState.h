#pragma once
#include "engine/core/Enum.h"

namespace Tessarn {

/// Free pan and zoom, looking at a target a menu chose, following a character; Focus is never
/// entered.
ENGINE_ENUM(GameCameraState, int, Default, BuildingView, Following, Focus)

}  // namespace Tessarn
