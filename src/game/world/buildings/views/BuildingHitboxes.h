#pragma once
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Component.h"
#include "game/world/buildings/views/BuildingView.h"

namespace Tessarn {

/// Tap target on the sign of a building not yet built.
class BuildingUnconstructedBuildingHitbox : public engine::Component {
    ENGINE_CLASS(BuildingUnconstructedBuildingHitbox, engine::Component)
public:
    static void Describe(engine::ClassBuilder<BuildingUnconstructedBuildingHitbox>& c) {
        c.Field<&BuildingUnconstructedBuildingHitbox::View>("View");
    }

    engine::Ref<BuildingView> View;

    void SetBuilding(BuildingView& view) { View = &view; }
    /// Whether the coins in hand pay for the building's next level.
    bool IsEnabled() const;
};

/// Tap target on the sign of a building without a volunteer.
class NoVolunteerSignHitbox : public engine::Component {
    ENGINE_CLASS(NoVolunteerSignHitbox, engine::Component)
public:
    static void Describe(engine::ClassBuilder<NoVolunteerSignHitbox>& c) {
        c.Field<&NoVolunteerSignHitbox::View>("View");
    }

    engine::Ref<BuildingView> View;
};

/// Tap target on the building itself.
class BuildingViewHitbox : public engine::Component {
    ENGINE_CLASS(BuildingViewHitbox, engine::Component)
public:
    static void Describe(engine::ClassBuilder<BuildingViewHitbox>& c) {
        c.Field<&BuildingViewHitbox::View>("View").Field<&BuildingViewHitbox::Collider>("Collider");
    }

    engine::Ref<BuildingView> View;
    engine::Ref<engine::BoxCollider> Collider;

protected:
    void Awake() override {
        if (!Collider.IsAlive()) Collider = Owner().GetComponent<engine::BoxCollider>();
    }
};

}  // namespace Tessarn
