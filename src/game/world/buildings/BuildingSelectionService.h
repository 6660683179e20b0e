#pragma once
#include <optional>

#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "game/framework/services/Service.h"

namespace Tessarn {

class BuildingView;
class BuildingViewOrigin;

/// A game service of a feature still to be built; the locator already makes and ticks it.
class BuildingSelectionService : public Service {
public:
    /// Opens the construction window of a building just bought.
    void ShowConstructionMenu(const engine::Shared<BuildingViewOrigin>& origin) { (void)origin; }  // UNBUILT
    /// Opens the building's menu.
    void ShowBuildingMenu(const engine::Shared<BuildingViewOrigin>& origin, BuildingView* view,
                          std::optional<glm::vec3> tapPosition) {
        (void)origin, (void)view, (void)tapPosition;  // UNBUILT
    }
};

}  // namespace Tessarn
