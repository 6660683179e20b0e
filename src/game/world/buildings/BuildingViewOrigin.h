#pragma once
#include "game/presentation/views/ViewOrigin.h"

namespace Tessarn {

/// The observable model of one building that its scene view, menus and HUD widgets read.
class BuildingViewOrigin : public ViewOrigin {
public:
    // UNBUILT: the building's observable level, state, upgrades, construction and prices.
};

}  // namespace Tessarn
