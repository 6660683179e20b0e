/*
 * Keeps waiters in a fixed row of places and tells them by callback where to walk. A waiter enters
 * through TryOccupyQueuePlace; when one leaves, FreeQueuePlace ends its subscriptions and
 * RecalculateQueue moves the rest up. Callbacks may call back into the line, so places are updated
 * before their waiters are told. Retire ends the line without telling anyone.
 */
#include "game/world/useplaces/InteractableObjectQueue.h"

#include <utility>

namespace Tessarn {

int InteractableObjectQueue::GlobalID = 0;

namespace {

struct PendingCall {
    QueueCallback Callback;
    glm::vec3 Position;
    InteractableObjectQueueResult Result;
};

void Run(std::vector<PendingCall>& calls) {
    for (PendingCall& call : calls)
        if (call.Callback) call.Callback(call.Position, call.Result);
}

}  // namespace

InteractableObjectQueue::InteractableObjectQueue(std::vector<glm::vec3> positions) : ID(GlobalID++) {
    _queuePlaces.reserve(positions.size());
    for (const glm::vec3& position : positions) _queuePlaces.push_back(QueuePlace{position, {}, nullptr});
}

bool InteractableObjectQueue::TryOccupyQueuePlace(IOccupier* occupier, QueueCallback callback) {
    if (_retired || !occupier) return false;
    for (std::size_t i = 0; i < _queuePlaces.size(); ++i) {
        QueuePlace& place = _queuePlaces[i];
        if (place.Occupier) continue;
        place.Occupier = occupier;
        place.QueueCallback = callback;
        // With three places, A gets Perform at the front, B and C get MoveNext, and a fourth
        // waiter gets false. The parameter is called, not the stored copy, so a waiter that leaves
        // during the call does not destroy the running function.
        if (callback) callback(place.Position, i == 0 ? InteractableObjectQueueResult::Perform : InteractableObjectQueueResult::MoveNext);
        return true;
    }
    return false;
}

void InteractableObjectQueue::FreeQueuePlace(IOccupier* occupier, bool isNeedRiseDenied) {
    if (_retired || !occupier) return;
    for (QueuePlace& place : _queuePlaces) {
        if (place.Occupier != occupier) continue;
        DisposeSubscriptions(occupier);
        place.Occupier = nullptr;
        // Cleared before the call, so a waiter that leaves again from its callback finds nothing.
        QueueCallback callback = std::move(place.QueueCallback);
        place.QueueCallback = nullptr;
        if (isNeedRiseDenied && callback) callback(place.Position, InteractableObjectQueueResult::QueueDenied);
        // Disposing a subscription inside CloseQueue may lead here; moving waiters up then would
        // disturb its walk over the places.
        if (!_closingQueue) RecalculateQueue();
        return;
    }
}

void InteractableObjectQueue::RecalculateQueue() {
    // Every waiter is moved before anyone is told, so a callback sees the line as it now stands.
    std::vector<PendingCall> calls;
    // Going front to back closes a gap in one pass: empty, B, C becomes B, C, empty. B reaches the
    // front and gets Perform, C gets MoveNext. The pending call takes a copy of the callback
    // because the waiter needs its own for later moves.
    for (std::size_t i = 1; i < _queuePlaces.size(); ++i) {
        QueuePlace& ahead = _queuePlaces[i - 1];
        QueuePlace& place = _queuePlaces[i];
        if (ahead.Occupier || !place.Occupier) continue;
        ahead.Occupier = place.Occupier;
        ahead.QueueCallback = std::move(place.QueueCallback);
        place.Occupier = nullptr;
        place.QueueCallback = nullptr;
        if (ahead.QueueCallback)
            calls.push_back({ahead.QueueCallback, ahead.Position,
                             i == 1 ? InteractableObjectQueueResult::Perform : InteractableObjectQueueResult::MoveNext});
    }
    Run(calls);
}

void InteractableObjectQueue::CloseQueue() {
    if (_retired) return;
    _closingQueue = true;
    std::vector<PendingCall> calls;
    for (QueuePlace& place : _queuePlaces) {
        if (place.Occupier) DisposeSubscriptions(place.Occupier);
        if (place.QueueCallback)
            calls.push_back({std::move(place.QueueCallback), place.Position, InteractableObjectQueueResult::QueueDenied});
        place.QueueCallback = nullptr;
        place.Occupier = nullptr;
    }
    // The line is empty before the first waiter hears of it, so one that queues again from its
    // callback finds a free line instead of its own stale place.
    _closingQueue = false;
    Run(calls);
}

// Subscriptions are keyed by waiter, not by place, so moving up keeps them. A retired line
// disposes a late one at once, as no later call would.
void InteractableObjectQueue::AddSubscriptionFrom(IOccupier* occupier, std::shared_ptr<IDisposable> subscription) {
    if (_retired) {
        if (subscription) subscription->Dispose();
        return;
    }
    _occupierSubscriptions[occupier].push_back(std::move(subscription));
}

void InteractableObjectQueue::DisposeSubscriptions(IOccupier* occupier) {
    auto found = _occupierSubscriptions.find(occupier);
    if (found == _occupierSubscriptions.end()) return;
    // The list leaves the map before Dispose runs, so a disposal that calls back in finds no entry
    // and cannot upset the loop.
    auto subscriptions = std::move(found->second);
    _occupierSubscriptions.erase(found);
    for (auto& subscription : subscriptions)
        if (subscription) subscription->Dispose();
}

// A line without places reports none available.
bool InteractableObjectQueue::IsAnyPlaceAvailable() const {
    for (const QueuePlace& place : _queuePlaces)
        if (!place.Occupier) return true;
    return false;
}

glm::vec3 InteractableObjectQueue::GetLastQueuePlacePosition() const {
    return _queuePlaces.empty() ? glm::vec3(0.0f) : _queuePlaces.back().Position;
}

// A null occupier is never held; without that test it would match a free place.
bool InteractableObjectQueue::Holds(const IOccupier* occupier) const {
    for (const QueuePlace& place : _queuePlaces)
        if (occupier && place.Occupier == occupier) return true;
    return false;
}

// Unlike CloseQueue, this sends no QueueDenied. The places keep their positions, so
// GetLastQueuePlacePosition still answers.
void InteractableObjectQueue::Retire() {
    auto subscriptions = std::move(_occupierSubscriptions);
    _occupierSubscriptions.clear();
    for (auto& [occupier, list] : subscriptions)
        for (auto& subscription : list)
            if (subscription) subscription->Dispose();
    for (QueuePlace& place : _queuePlaces) {
        place.Occupier = nullptr;
        place.QueueCallback = nullptr;
    }
    _retired = true;
}

}  // namespace Tessarn
