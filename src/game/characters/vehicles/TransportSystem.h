#pragma once
#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <vector>

#include "game/characters/vehicles/Transport.h"
#include "game/framework/services/Service.h"

namespace Tessarn {

struct EventLocationUnloaded;

/// The registry of the location's vehicles: it makes them, steps them every frame in spawn order,
/// and drops the destroyed ones at the start of the next step.
class TransportSystem : public Service {
public:
    void Init() override;
    void Update(float deltaTime, float totalTime) override;

    /// A vehicle of the kind `ecoData` at `spawnPos`, bound to `view` when one is given.
    std::shared_ptr<Transport> SpawnTransport(glm::vec3 spawnPos, const TransportEconomyData& ecoData,
                                              TransportView* view);

    const std::vector<std::shared_ptr<Transport>>& Transports() const { return _transports; }

private:
    void OnLocationUnloaded(const EventLocationUnloaded& e);

    std::vector<std::shared_ptr<Transport>> _transports;
    std::vector<Transport*> _transportsToRemove;
    /// Never reset and never saved, apart from the characters' ids.
    static inline std::int32_t _runtimeUniqueId = 0;
};

}  // namespace Tessarn
