/*
 * Enters the component classes of the management window in the registry it is given, as one flat
 * run of Add calls that keeps no state.
 */
#include "game/world/buildings/management/ManagementClasses.h"

#include "engine/core/Reflect.h"
#include "game/presentation/transitions/ObjectsActiveSwitchAnimation.h"
#include "game/world/buildings/management/ManagementBuildingsPanel.h"
#include "game/world/buildings/management/ManagementServiceStatsPanel.h"
#include "game/world/buildings/management/ManagementStatsPanel.h"
#include "game/world/buildings/management/ManagementWindow.h"

namespace Tessarn {

// Including a header registers nothing: a further row or panel class that should be in the
// registry needs its own Add call.
void RegisterManagementClasses(engine::ClassRegistry& classes) {
    // This one comes from the shared presentation transitions, not from the management folder, and
    // is registered along with the rest.
    classes.Add<ObjectsActiveSwitchAnimation>();
    classes.Add<ManagementWindow>();
    classes.Add<ManagementBuildingsPanel>();
    classes.Add<ManagementDefaultBuildingItem>();
    classes.Add<ManagementDividerLine>();
    classes.Add<ManagementDefaultStatItem>();
    classes.Add<ManagementServiceBuildingStatItem>();
    classes.Add<ManagementServiceBuildingStatsPanel>();
    classes.Add<ManagementStatsInfoLine>();
    classes.Add<ManagementStatsSummaryPanel>();
    classes.Add<ManagementStatsPanel>();
    classes.Add<ManagementStatsItemBuildingWidget>();
    classes.Add<ManagementStatsItemVolunteerWidget>();
}

}  // namespace Tessarn
