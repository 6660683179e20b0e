#pragma once
#include <glm/vec3.hpp>

#include <functional>

#include "game/framework/values/EventVariable.h"

namespace Tessarn {

/// How every character and vehicle moves. A walk's callback is called at most once: true on
/// arrival, false when the walk is replaced or stopped, the given value on a teleport.
class IMovement {
public:
    using Callback = std::function<void(bool)>;

    virtual ~IMovement() = default;
    /// The position shown to views (smoothed towards the logical one).
    virtual EventVariable<glm::vec3>& CurrentPosition() = 0;
    virtual bool IsMoving() const = 0;
    virtual void Update(float deltaTime) = 0;
    /// Walks along the graph to the node nearest `destination`.
    virtual void GoTo(glm::vec3 destination, Callback callback) = 0;
    /// Walks in a straight line to exactly `destination`.
    virtual void GoToDirect(glm::vec3 destination, Callback callback) = 0;
    virtual void Teleport(glm::vec3 destination, bool callbackSuccess) = 0;
    /// Moves without ending the pending walk's callback.
    virtual void TeleportWithoutInvoke(glm::vec3 destination) = 0;
    virtual void Stop(bool invokeCallback) = 0;
    virtual void SetSpeedCustom(float speed) = 0;
};

}  // namespace Tessarn
