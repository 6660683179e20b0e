#pragma once
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Component.h"
#include "engine/scene3d/MeshRenderer.h"
#include "game/world/buildings/BuildingTypes.h"
#include "game/world/buildings/views/BuildingView.h"

namespace Tessarn {

/// The tap target of a sign over a building: it knows the building the sign belongs to.
class BaseSignHitbox : public engine::Component {
    ENGINE_CLASS(BaseSignHitbox, engine::Component)
public:
    static void Describe(engine::ClassBuilder<BaseSignHitbox>& c) { c.Field<&BaseSignHitbox::View>("View"); }

    engine::Ref<BuildingView> View;

    virtual bool IsEnabled() const { return true; }
    virtual void SetBuilding(BuildingView* view) { View = view; }
};

/// Tap target on the sign of a building not yet built.
class BuildingUnconstructedBuildingHitbox : public BaseSignHitbox {
    ENGINE_CLASS(BuildingUnconstructedBuildingHitbox, BaseSignHitbox)
public:
    static void Describe(engine::ClassBuilder<BuildingUnconstructedBuildingHitbox>& c) {
        c.Field<&BuildingUnconstructedBuildingHitbox::_icon>("_icon");
    }

    /// Whether the coins in hand pay for the building's next level.
    bool IsEnabled() const override;

private:
    engine::Ref<engine::MeshRenderer> _icon;
};

/// The volunteer glyph's colour over one kind of building.
struct ColorByBuildingType {
    BuildingType buildingType = BuildingType::Reception;
    engine::Color color;
    static void Describe(engine::ClassBuilder<ColorByBuildingType>& c) {
        c.Field<&ColorByBuildingType::buildingType>("buildingType").Field<&ColorByBuildingType::color>("color");
    }
};

/// Tap target on the sign of a building without a volunteer; its glyph takes the colour of the
/// building's kind, so a player tells the signs of neighbouring rooms apart.
class NoVolunteerSignHitbox : public BaseSignHitbox {
    ENGINE_CLASS(NoVolunteerSignHitbox, BaseSignHitbox)
public:
    static void Describe(engine::ClassBuilder<NoVolunteerSignHitbox>& c) {
        c.Field<&NoVolunteerSignHitbox::VolunteerIcon>("VolunteerIcon")
            .Field<&NoVolunteerSignHitbox::_colorByBuildingType>("_colorByBuildingType");
    }

    engine::Ref<engine::MeshRenderer> VolunteerIcon;

    /// Stores the view, then colours the glyph by the first entry of the building's kind; a kind
    /// without an entry keeps the glyph's colour.
    void SetBuilding(BuildingView* view) override;

private:
    std::vector<ColorByBuildingType> _colorByBuildingType;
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
