/*
 * Creates vehicles, steps them each frame and lets go of the destroyed ones. A vehicle's OnDestroy
 * only notes its raw pointer; the next Update erases it from the shared list before stepping the
 * rest, so a vehicle may be destroyed while others are being stepped. Unloading a location
 * destroys the listed vehicles and empties both lists at once.
 */
#include "game/characters/vehicles/TransportSystem.h"

#include <algorithm>

#include "game/characters/vehicles/TransportView.h"
#include "game/world/locations/LocationEvents.h"

namespace Tessarn {

void TransportSystem::Init() { Subscribe<EventLocationUnloaded>(engine::Bind<&TransportSystem::OnLocationUnloaded>(this)); }

std::shared_ptr<Transport> TransportSystem::SpawnTransport(glm::vec3 spawnPos, const TransportEconomyData& ecoData,
                                                           TransportView* view) {
    const std::int32_t id = _runtimeUniqueId++;
    auto transport = std::make_shared<Transport>(id, spawnPos, ecoData, view);
    if (view) view->SetOrigin(transport->ViewOrigin());
    // A raw pointer, because a shared one held by the vehicle's own OnDestroy would keep the
    // vehicle alive for ever.
    Transport* raw = transport.get();
    transport->OnDestroy.Add(engine::Delegate<void()>::Bound(engine::Ref<TransportSystem>(this),
                                                             [this, raw] { _transportsToRemove.push_back(raw); }));
    _transports.push_back(transport);
    return transport;
}

void TransportSystem::Update(float deltaTime, float totalTime) {
    for (Transport* gone : _transportsToRemove) {
        auto found = std::find_if(_transports.begin(), _transports.end(),
                                  [gone](const std::shared_ptr<Transport>& t) { return t.get() == gone; });
        if (found != _transports.end()) _transports.erase(found);
    }
    _transportsToRemove.clear();
    // A copy, so a vehicle spawned by another's callback starts next frame; one destroyed
    // meanwhile is skipped for the rest of this one.
    const auto transports = _transports;
    for (const auto& transport : transports)
        if (!transport->IsDestroyed()) transport->Update(deltaTime, totalTime);
}

void TransportSystem::OnLocationUnloaded(const EventLocationUnloaded&) {
    const auto transports = _transports;
    for (const auto& transport : transports) transport->Destroy();
    _transports.clear();
    // The Destroy calls above queue raw pointers; left here, one could match a later vehicle made
    // at the same address and remove that one.
    _transportsToRemove.clear();
}

}  // namespace Tessarn
