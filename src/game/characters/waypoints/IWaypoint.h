#pragma once
#include <glm/vec3.hpp>

namespace Tessarn {

/// Anything a character can walk to: a node of the graph or a bare point.
class IWaypoint {
public:
    virtual ~IWaypoint() = default;
    virtual glm::vec3 Position() const = 0;
};

/// A point that is not a graph node: where a walk begins, or the end of a straight walk.
class VirtualWaypoint final : public IWaypoint {
public:
    explicit VirtualWaypoint(glm::vec3 position) : _position(position) {}
    glm::vec3 Position() const override { return _position; }

private:
    glm::vec3 _position;
};

}  // namespace Tessarn
