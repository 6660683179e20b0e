#pragma once

namespace Tessarn {

class BuildingsSystem;
class LocationEconomy;
class LocationView;
struct LocationModel;

/// Pairs the buildings of a location's economy file with their scene views and saved records as
/// the building registry creates them. Each fault is logged and loading goes on.
class LocationBuildingsLoader {
public:
    explicit LocationBuildingsLoader(BuildingsSystem& system) : _system(system) {}

    void Load(LocationEconomy& locEco, LocationView& locView, LocationModel& locModel);

private:
    BuildingsSystem& _system;
};

}  // namespace Tessarn
