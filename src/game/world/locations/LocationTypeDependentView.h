#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/world/locations/LocationInfo.h"

namespace Tessarn {

/// The scene objects that belong to one type of location.
struct LocationTypeDependentData {
    static void Describe(engine::ClassBuilder<LocationTypeDependentData>& c);
    Tessarn::LocationType LocationType = LocationType::Regular;
    std::vector<engine::Ref<engine::GameObject>> ObjectsToEnable;
};

/// Shows each entry's objects exactly while the current location is of the entry's type.
class LocationTypeDependentView : public engine::Component {
    ENGINE_CLASS(LocationTypeDependentView, engine::Component)
public:
    static void Describe(engine::ClassBuilder<LocationTypeDependentView>& c);

    std::vector<LocationTypeDependentData> Entries;
    void Apply(Tessarn::LocationType current);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Tessarn
