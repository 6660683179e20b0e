#pragma once
#include <glm/vec3.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Multicast.h"
#include "game/characters/waypoints/IMovement.h"
#include "game/framework/values/EventVariable.h"
#include "game/presentation/views/ViewOrigin.h"

namespace Tessarn {

class TransportView;
class WaypointSystem;

/// A kind of vehicle: its view template's name, how many ride in it and how fast it drives.
struct TransportEconomyData {
    std::string Name;
    std::int32_t SeatsCount = 1;
    /// World units per second.
    float MovementSpeed = 3;
};

/// The observable state of one vehicle that its scene view follows.
class TransportViewOrigin : public ViewOrigin {
public:
    std::int32_t Id = 0;
    EventVariable<bool> IsMoving{false};
    EventVariable<glm::vec3> Position{glm::vec3(0.0f)};
    engine::Multicast<> OnDestroy;

    void Destroy() {
        if (OnDestroy.Count() > 0) OnDestroy.Invoke();
    }
};

/// A vehicle driving the location's walking graph. It brings characters in and takes them away,
/// and removes itself once it has left.
class Transport {
public:
    using Callback = std::function<void(bool)>;

    /// `waypoints` is looked up when not given.
    Transport(std::int32_t id, glm::vec3 spawnPos, const TransportEconomyData& ecoData, TransportView* view,
              WaypointSystem* waypoints = nullptr);
    virtual ~Transport() = default;
    Transport(const Transport&) = delete;
    Transport& operator=(const Transport&) = delete;

    /// The scene view given at construction; none when it is gone or was never given.
    TransportView* View() const;
    const std::shared_ptr<TransportViewOrigin>& ViewOrigin() const { return _viewOrigin; }
    IMovement& Movement() const { return *_movement; }
    std::int32_t TransportId() const { return _transportId; }
    std::int32_t SeatsCount() const { return _seatsCount; }
    /// Raised once, by the first Destroy.
    engine::Multicast<> OnDestroy;

    glm::vec3 Position() const { return _movement->CurrentPosition().Value(); }
    bool IsMoving() const { return _movement->IsMoving(); }
    bool IsDestroyed() const { return _destroyed; }

    /// Drives along the graph to `position`; `callback` (may be empty) gets the drive's result.
    void GoTo(glm::vec3 position, Callback callback);
    /// Drives to `exitPosition` and, on arrival, destroys itself. A drive replaced or stopped on
    /// the way leaves the vehicle in place; `callback` gets the result in every case.
    void LeaveLocation(glm::vec3 exitPosition, Callback callback);
    void TeleportWithoutInvoke(glm::vec3 position);

    virtual void Update(float deltaTime, float totalTime);
    /// Tells the registry and the view that the vehicle is gone. Later calls do nothing, so a
    /// view already back in its pool is never released a second time.
    virtual void Destroy();
    /// Copies the position and the moving flag into the view origin.
    virtual void UpdateViewOrigin();

private:
    std::int32_t _transportId;
    std::int32_t _seatsCount;
    std::shared_ptr<TransportViewOrigin> _viewOrigin;
    std::unique_ptr<IMovement> _movement;
    engine::Ref<TransportView> _view;
    bool _destroyed = false;
};

}  // namespace Tessarn
