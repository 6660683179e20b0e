#pragma once
#include "game/framework/services/Service.h"

namespace Tessarn {

struct EventBuildingPurchased;

/// The moment a building is bought: the camera flies to where its buy sign stood and the
/// creation effect plays over each of its hitboxes, sized to the hitbox.
class BuildingCreationService : public Service {
public:
    void Init() override;

private:
    void OnBuildingPurchased(const EventBuildingPurchased& e);
};

}  // namespace Tessarn
