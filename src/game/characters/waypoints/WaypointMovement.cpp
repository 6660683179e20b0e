/*
 * Moves a logical point along a queue of points and lets the shown position follow it smoothly.
 * GoTo and GoToDirect queue the destination first and the present logical position last, because
 * the back is the next point, and InstallWalk then resets the timers. Update consumes the queue
 * and reports arrival once it is empty. A callback may start a new walk, so it is taken out of its
 * member before it is called.
 */
#include "game/characters/waypoints/WaypointMovement.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "game/characters/waypoints/WaypointSystem.h"
#include "game/framework/services/Get.h"
#include "game/progression/cards/CardBonusService.h"

namespace Tessarn {

namespace {
constexpr float kSnapDistance = 1.0f;
constexpr float kSmoothingRate = 10.0f;

float CheckedSpeed(float speed) {
    // The negated comparison also catches NaN. The value is returned unchanged, since WalkSpeed
    // applies the floor when a segment begins.
    if (!(speed > 0.0f) || !std::isfinite(speed))
        engine::Log::Warning("[Movement] Walk speed {} is not a positive number; a slow walk is used", speed);
    return speed;
}
}  // namespace

WaypointMovement::WaypointMovement(glm::vec3 startPosition, float speed, WaypointSystem* waypoints,
                                   CardBonusService* cardBonus)
    : _currentPosition(startPosition),
      _currentTargetPos(startPosition),
      _defaultSpeed(CheckedSpeed(speed)),
      _cardBonus(cardBonus ? cardBonus : Get::Service<CardBonusService>()),
      _waypoints(waypoints) {
    _currentPath.reserve(32);
}

float WaypointMovement::WalkSpeed() const {
    const float bonus = _cardBonus ? _cardBonus->GetBonusForBonusType(CardBonusType::MovementSpeed) : 0.0f;
    // A speed of 2 with a bonus of 0.25 gives 2.5; a bonus of -1 gives 0, which falls to the floor
    // of 0.05.
    const float speed = _defaultSpeed * (1.0f + bonus);
    // A zero or negative speed would make a segment last forever (or a negative time).
    return std::isfinite(speed) && speed > kMinWalkSpeed ? speed : kMinWalkSpeed;
}

void WaypointMovement::SetSpeedCustom(float speed) { _defaultSpeed = CheckedSpeed(speed); }

const WaypointPath& WaypointMovement::GetPath(glm::vec3 destination) {
    if (!_waypoints) _waypoints = Get::Service<WaypointSystem>();
    if (_waypoints) {
        _waypoints->GetPath(_currentTargetPos, destination, MapWaypointType::Undefined, _path);
    } else {
        // An empty path leaves GoTo with only the present position queued, so the next Update
        // reaches it and reports arrival with true.
        _path.clear();
        engine::Log::Error("[Movement] No waypoint service; the walk ends where it begins");
    }
    return _path;
}

void WaypointMovement::InstallWalk(Callback callback) {
    // The new walk is in place before the old callback runs, so a walk that callback starts wins.
    Callback previous = std::exchange(_movementEndCallback, std::move(callback));
    _moveTimeCurrent = 0.0f;
    _moveTimeTotal = 0.0f;
    if (previous) previous(false);
}

void WaypointMovement::GoTo(glm::vec3 destination, Callback callback) {
    const WaypointPath& path = GetPath(destination);
    std::size_t count = path.size();
    if (count >= 2) {
        // The path runs from end to start, so its first node is at the back. With [C, B, A] while
        // walking from A to B, A is dropped and the walk goes from the present position to B, then
        // C.
        const MapWaypoint* first = path[count - 1];
        const MapWaypoint* second = path[count - 2];
        const MapWaypoint* standOn = CurrentStartMapWaypoint.Value().TryGet();
        const MapWaypoint* heading = _currentEndWaypoint.Node.TryGet();
        // Already on the segment between the first two nodes (or standing on the first): go on
        // to the second instead of turning back.
        if ((first == standOn && second == heading) || (first == heading && second == standOn) ||
            (first == heading && first == standOn))
            --count;
    }
    _currentPath.clear();
    for (std::size_t i = 0; i < count; ++i) _currentPath.push_back({path[i]->Position(), engine::Ref<MapWaypoint>(path[i])});
    _currentPath.push_back({_currentTargetPos, {}});
    // Comes last because the replaced walk's callback runs inside and may call GoTo, which
    // rewrites both the queue and the reused path.
    InstallWalk(std::move(callback));
}

void WaypointMovement::GoToDirect(glm::vec3 destination, Callback callback) {
    _currentPath.clear();
    _currentPath.push_back({destination, {}});
    _currentPath.push_back({_currentTargetPos, {}});
    InstallWalk(std::move(callback));
}

void WaypointMovement::ClearWalk() {
    _currentPath.clear();
    _moveTimeTotal = 0.0f;
    _moveTimeCurrent = 0.0f;
}

void WaypointMovement::Teleport(glm::vec3 destination, bool callbackSuccess) {
    Callback previous = std::exchange(_movementEndCallback, nullptr);
    ClearWalk();
    _currentPosition.SetValue(destination);
    _currentTargetPos = destination;
    if (previous) previous(callbackSuccess);
}

void WaypointMovement::TeleportWithoutInvoke(glm::vec3 destination) {
    _currentPosition.SetValue(destination);
    _currentTargetPos = destination;
}

void WaypointMovement::Stop(bool invokeCallback) {
    ClearWalk();
    // A callback that is not invoked stays stored, so a later walk still ends it with false, or a
    // Teleport with its own value.
    if (!invokeCallback) return;
    Callback previous = std::exchange(_movementEndCallback, nullptr);
    if (previous) previous(false);
}

void WaypointMovement::Reach(const Point& point) {
    _currentTargetPos = point.Position;
    _currentStartWaypoint = point;
    // A bare point leaves the last graph node in place, so a GoTo made in mid-segment can still
    // tell which segment the walker is on.
    if (point.Node.IsAlive()) CurrentStartMapWaypoint.SetValue(point.Node);
}

void WaypointMovement::Update(float deltaTime) {
    if (!_currentPath.empty()) {
        // Both times are zero after InstallWalk, so the first Update takes the other branch and
        // pops the starting point, which begins the first segment.
        if (_moveTimeCurrent < _moveTimeTotal) {
            _moveTimeCurrent = std::min(_moveTimeTotal, _moveTimeCurrent + deltaTime);
            const float t = std::clamp(_moveTimeCurrent / _moveTimeTotal, 0.0f, 1.0f);
            _currentTargetPos = glm::mix(_currentStartWaypoint.Position, _currentPath.back().Position, t);
        } else {
            // The point is copied out before it is popped: Reach keeps it as the segment start.
            const Point reached = _currentPath.back();
            _currentPath.pop_back();
            Reach(reached);
            if (_currentPath.empty()) {
                ClearWalk();
                Callback done = std::exchange(_movementEndCallback, nullptr);
                if (done) done(true);
            } else {
                _currentEndWaypoint = _currentPath.back();
                if (_currentEndWaypoint.Node.IsAlive()) CurrentEndMapWaypoint.SetValue(_currentEndWaypoint.Node);
                _moveTimeCurrent = 0.0f;
                // Six units at speed 2 take 3 seconds. Two points at the same place give a total
                // of 0, so the next Update goes straight to the reached branch and never divides
                // by it.
                _moveTimeTotal = glm::distance(_currentStartWaypoint.Position, _currentEndWaypoint.Position) / WalkSpeed();
            }
        }
    }
    const glm::vec3 shown = _currentPosition.Value();
    if (glm::distance(shown, _currentTargetPos) > kSnapDistance) {
        _currentPosition.SetValue(_currentTargetPos);
    } else {
        // A frame of 0.02 seconds closes a fifth of the gap; from 0.1 seconds on, the clamp closes
        // it fully without overshooting.
        const float fraction = std::clamp(kSmoothingRate * deltaTime, 0.0f, 1.0f);
        _currentPosition.SetValue(shown + (_currentTargetPos - shown) * fraction);
    }
}

}  // namespace Tessarn
