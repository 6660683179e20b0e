#pragma once
#include "game/framework/services/Service.h"

namespace Tessarn {

class Building;
class BuildingsSystem;
struct EventRequestTryingBuildingLevelUp;

/// Checks a level-up request from a screen (level left, coins, energy) before it goes to the
/// construction, and keeps every building's research lock of its next level current.
class BuildingLevelUpService : public Service {
public:
    void Init() override;

    /// Whether the research that the next level needs is reached.
    bool IsBuildingLevelUpUnlocked(const Building& building) const;
    void RecalculateBuildingLevelUpRequirements();

private:
    void OnTryingLevelUp(const EventRequestTryingBuildingLevelUp& request);

    BuildingsSystem* _buildings = nullptr;
};

}  // namespace Tessarn
