#pragma once
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "game/framework/services/Service.h"

namespace Tessarn {

class Building;
struct EventLocationLoaded;

/// The registry of room buildings. No location's economy describes a room, so it holds none;
/// it copies the location's switching direction for the building menus.
class RoomBuildingsSystem : public Service {
public:
    void Init() override;

    /// Calls `action` for every room (there are none).
    void ForeachBuilding(const std::function<void(const std::string&, Building&)>& action) const { (void)action; }
    /// The first open room meeting `condition`; none, as no location has rooms.
    engine::Shared<Building> GetRoomByCondition(const std::function<bool(const Building&)>& condition) const {
        (void)condition;
        return {};
    }

private:
    void OnLocationLoaded(const EventLocationLoaded& loaded);
};

}  // namespace Tessarn
