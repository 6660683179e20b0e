#pragma once
#include <string>

#include "engine/scene/Component.h"

namespace Tessarn {

/// The scene object of one building of the location, linked to its record by `BuildingId`.
class BuildingView : public engine::Component {
    ENGINE_CLASS(BuildingView, engine::Component)
public:
    static void Describe(engine::ClassBuilder<BuildingView>& c) { c.Field<&BuildingView::BuildingId>("BuildingId"); }

    std::string BuildingId;
};

}  // namespace Tessarn
