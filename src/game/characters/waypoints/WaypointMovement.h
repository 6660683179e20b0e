#pragma once
#include <glm/vec3.hpp>

#include <vector>

#include "engine/core/Ref.h"
#include "game/characters/waypoints/IMovement.h"
#include "game/characters/waypoints/MapWaypoint.h"
#include "game/characters/waypoints/PathFinder.h"

namespace Tessarn {

class CardBonusService;
class WaypointSystem;

/// Walks a path of the graph at a constant speed, one segment at a time. The speed is read when a
/// segment begins; each point reached costs one step without progress. Walks end on the graph
/// node nearest the destination, never on the exact point.
class WaypointMovement : public IMovement {
public:
    /// The services are looked up when not given.
    WaypointMovement(glm::vec3 startPosition, float speed, WaypointSystem* waypoints = nullptr,
                     CardBonusService* cardBonus = nullptr);

    EventVariable<glm::vec3>& CurrentPosition() override { return _currentPosition; }
    bool IsMoving() const override { return !_currentPath.empty(); }
    void Update(float deltaTime) override;
    void GoTo(glm::vec3 destination, Callback callback) override;
    void GoToDirect(glm::vec3 destination, Callback callback) override;
    void Teleport(glm::vec3 destination, bool callbackSuccess) override;
    void TeleportWithoutInvoke(glm::vec3 destination) override;
    void Stop(bool invokeCallback) override;
    void SetSpeedCustom(float speed) override;

    /// Graph nodes from the end back to the start, from the logical position.
    virtual const WaypointPath& GetPath(glm::vec3 destination);

    /// The last graph node reached, and the one being walked to.
    EventVariable<engine::Ref<MapWaypoint>> CurrentStartMapWaypoint;
    EventVariable<engine::Ref<MapWaypoint>> CurrentEndMapWaypoint;

    /// The exact position on the path.
    glm::vec3 LogicalPosition() const { return _currentTargetPos; }
    /// World units per second for the next segment, never below a small positive floor.
    float WalkSpeed() const;

    static constexpr float kMinWalkSpeed = 0.05f;

private:
    /// A point still to reach; `Node` is empty for a point that is not a graph node. The
    /// position is copied so an unloaded graph never leaves the walk pointing at freed nodes.
    struct Point {
        glm::vec3 Position{0.0f};
        engine::Ref<MapWaypoint> Node;
    };

    void InstallWalk(Callback callback);
    void Reach(const Point& point);
    void ClearWalk();

    EventVariable<glm::vec3> _currentPosition;
    std::vector<Point> _currentPath;  // the next point at the back
    Point _currentStartWaypoint;
    Point _currentEndWaypoint;
    glm::vec3 _currentTargetPos;
    float _moveTimeTotal = 0.0f;
    float _moveTimeCurrent = 0.0f;
    Callback _movementEndCallback;
    float _defaultSpeed;
    CardBonusService* _cardBonus;
    WaypointSystem* _waypoints;
    WaypointPath _path;  // reused by every request
};

}  // namespace Tessarn
