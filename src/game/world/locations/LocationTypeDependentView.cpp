#include "game/world/locations/LocationTypeDependentView.h"

#include "engine/scene/GameObject.h"
#include "game/framework/services/Get.h"
#include "game/presentation/views/ViewCommonVars.h"

namespace Tessarn {

void LocationTypeDependentData::Describe(engine::ClassBuilder<LocationTypeDependentData>& c) {
    c.Field<&LocationTypeDependentData::LocationType>("LocationType")
        .Field<&LocationTypeDependentData::ObjectsToEnable>("ObjectsToEnable");
}

void LocationTypeDependentView::Describe(engine::ClassBuilder<LocationTypeDependentView>& c) {
    c.Field<&LocationTypeDependentView::Entries>("Entries");
}

void LocationTypeDependentView::Apply(Tessarn::LocationType current) {
    for (const LocationTypeDependentData& entry : Entries)
        for (const auto& ref : entry.ObjectsToEnable)
            if (engine::GameObject* o = ref.TryGet(); o && o->ActiveSelf() != (entry.LocationType == current))
                o->SetActive(entry.LocationType == current);
}

void LocationTypeDependentView::OnEnable() {
    Get::ViewVars().CurrentLocationType.AddListener(engine::Bind<&LocationTypeDependentView::Apply>(this), true);
}

void LocationTypeDependentView::OnDisable() {
    Get::ViewVars().CurrentLocationType.RemoveListener(engine::Bind<&LocationTypeDependentView::Apply>(this));
}

}  // namespace Tessarn
