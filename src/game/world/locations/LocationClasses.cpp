#include "game/world/locations/LocationClasses.h"

#include "game/world/locations/LocationCameraTargetsContainer.h"
#include "game/world/locations/LocationView.h"

namespace Tessarn {

void RegisterLocationClasses(engine::ClassRegistry& classes) {
    classes.Add<LocationView>();
    classes.Add<LocationCameraTargetsContainer>();
}

}  // namespace Tessarn
