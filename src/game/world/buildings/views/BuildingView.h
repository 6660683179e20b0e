#pragma once
#include <string>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/world/buildings/BuildingViewOrigin.h"

namespace Tessarn {

/// The scene object of one building of the location, linked to its record by `BuildingId`.
class BuildingView : public engine::Component {
    ENGINE_CLASS(BuildingView, engine::Component)
public:
    static void Describe(engine::ClassBuilder<BuildingView>& c) {
        c.Field<&BuildingView::BuildingId>("BuildingId").Field<&BuildingView::GuestEntrancePoint>("GuestEntrancePoint");
    }

    std::string BuildingId;
    /// Where guests walk in; the building's own position when unset.
    engine::Ref<engine::GameObject> GuestEntrancePoint;

    /// Shows this building's view-model.
    void SetOrigin(engine::Shared<BuildingViewOrigin> origin) {
        _origin = std::move(origin);
        // UNBUILT: follows its upgrades, state, level and construction.
    }
    const engine::Shared<BuildingViewOrigin>& Origin() const { return _origin; }

private:
    engine::Shared<BuildingViewOrigin> _origin;
};

}  // namespace Tessarn
