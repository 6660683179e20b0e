#include "game/world/locations/LocationLoadService.h"

namespace Tessarn {

bool LocationLoadService::IsLocationBuilt() const {
    return false;  // UNBUILT
}

void LocationLoadService::LoadLocation(const std::string& id, const engine::Shared<LocationModel>& model) {
    (void)id, (void)model;  // UNBUILT
}

void LocationLoadService::UnloadLocation() {
    // UNBUILT
}

}  // namespace Tessarn
