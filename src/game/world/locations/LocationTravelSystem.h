#pragma once
#include <optional>
#include <string>

#include "engine/routine/Routine.h"
#include "game/framework/services/Service.h"

namespace Tessarn {

class LocationLoadService;
class LocationsSystem;
class ProgressSurfingService;
struct EventRequestLocationTravel;

/// Travel: a request for a location open to visit shows the loading screen, and on the next frame
/// the old location is unloaded, the new one loaded and the move recorded.
class LocationTravelSystem : public Service {
public:
    void Init() override;
    ~LocationTravelSystem() override;

    /// Ignored unless the list shows the location as open to visit and no travel is pending.
    void OnRequestTravel(const EventRequestLocationTravel& e);
    /// The location a pending travel goes to; none when no travel waits for its frame.
    const std::optional<std::string>& PendingTravel() const { return _pending; }

private:
    bool CanTravelTo(const std::string& locationId) const;
    void Travel();

    LocationsSystem* _locations = nullptr;
    LocationLoadService* _loader = nullptr;
    ProgressSurfingService* _surfing = nullptr;
    // A second tap while the first travel waits for its frame must not load twice.
    std::optional<std::string> _pending;
    engine::RoutineHandle _routine;
};

}  // namespace Tessarn
