/*
 * Steps one vehicle through its movement and mirrors the result into a shared view origin, which
 * its scene view listens to. Update moves first and copies the position and moving flag
 * afterwards, so listeners see this frame's state. Leaving is a drive whose successful end calls
 * Destroy, which tells the vehicle's own listeners and then those of the view origin.
 */
#include "game/characters/vehicles/Transport.h"

#include <exception>

#include "engine/core/Log.h"
#include "game/characters/vehicles/TransportView.h"
#include "game/characters/waypoints/WaypointMovement.h"

namespace Tessarn {

Transport::Transport(std::int32_t id, glm::vec3 spawnPos, const TransportEconomyData& ecoData, TransportView* view,
                     WaypointSystem* waypoints)
    : _transportId(id),
      _seatsCount(ecoData.SeatsCount),
      _viewOrigin(std::make_shared<TransportViewOrigin>()),
      _movement(std::make_unique<WaypointMovement>(spawnPos, ecoData.MovementSpeed, waypoints)),
      _view(view) {
    _viewOrigin->Id = id;
}

TransportView* Transport::View() const { return _view.TryGet(); }

void Transport::GoTo(glm::vec3 position, Callback callback) {
    _movement->GoTo(position, [callback = std::move(callback)](bool result) {
        if (callback) callback(result);
    });
}

void Transport::LeaveLocation(glm::vec3 exitPosition, Callback callback) {
    // The movement belongs to this vehicle, so its callback never outlives it.
    GoTo(exitPosition, [this, callback = std::move(callback)](bool result) {
        if (result) Destroy();
        if (callback) callback(result);
    });
}

void Transport::TeleportWithoutInvoke(glm::vec3 position) { _movement->TeleportWithoutInvoke(position); }

void Transport::Update(float deltaTime, float) {
    _movement->Update(deltaTime);
    // Writing to the view origin can run view listeners; a std::exception from one is logged here,
    // so the vehicle keeps driving and the caller's loop goes on.
    try {
        UpdateViewOrigin();
    } catch (const std::exception& e) {
        engine::Log::Error("[View] {}", e.what());
    }
}

void Transport::UpdateViewOrigin() {
    _viewOrigin->Position = Position();
    _viewOrigin->IsMoving = IsMoving();
}

void Transport::Destroy() {
    if (_destroyed) return;
    // Set before anyone is told, so a listener that calls Destroy again returns at the check
    // above.
    _destroyed = true;
    if (OnDestroy.Count() > 0) OnDestroy.Invoke();
    _viewOrigin->Destroy();
}

}  // namespace Tessarn
