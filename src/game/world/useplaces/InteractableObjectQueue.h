#pragma once
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include <glm/vec3.hpp>

#include "game/framework/values/ObservableDisposable.h"
#include "game/world/useplaces/IOccupier.h"
#include "game/world/useplaces/InteractableTypes.h"

namespace Tessarn {

/// What a waiting line tells its waiter: the position to walk to and what to do there.
using QueueCallback = std::function<void(const glm::vec3&, InteractableObjectQueueResult)>;

/// One waiting place of a line; free while it has no occupier.
struct QueuePlace {
    glm::vec3 Position{0.0f};
    Tessarn::QueueCallback QueueCallback;
    IOccupier* Occupier = nullptr;
};

/// The waiting line in front of one or more use-places: waiters fill it from the front, move up
/// when someone ahead leaves, and the front one is told to go and use a place.
class InteractableObjectQueue {
public:
    /// The waiting places from the front to the back.
    explicit InteractableObjectQueue(std::vector<glm::vec3> positions);

    /// Unique over the whole run, never reused, not even by a later location.
    const int ID;

    /// Takes the first free waiting place and tells the waiter where it is; false when the line is full.
    bool TryOccupyQueuePlace(IOccupier* occupier, QueueCallback callback);
    /// The occupier leaves the line, its retries end, and the rest move up.
    void FreeQueuePlace(IOccupier* occupier, bool isNeedRiseDenied);
    /// Sends every waiter away (`QueueDenied`) and ends their retries.
    void CloseQueue();
    /// Keeps a retry of `occupier` so that leaving the line ends it.
    void AddSubscriptionFrom(IOccupier* occupier, std::shared_ptr<IDisposable> subscription);
    bool IsAnyPlaceAvailable() const;
    /// The tail of the line, where a newcomer walks first; the origin for a line without places.
    glm::vec3 GetLastQueuePlacePosition() const;
    /// Whether the occupier holds a waiting place here.
    bool Holds(const IOccupier* occupier) const;
    const std::vector<QueuePlace>& Places() const { return _queuePlaces; }
    /// The location unloads: the retries end and every later call does nothing.
    void Retire();

private:
    void DisposeSubscriptions(IOccupier* occupier);
    void RecalculateQueue();

    std::vector<QueuePlace> _queuePlaces;
    std::unordered_map<IOccupier*, std::vector<std::shared_ptr<IDisposable>>> _occupierSubscriptions;
    bool _closingQueue = false;
    bool _retired = false;

    static int GlobalID;
};

}  // namespace Tessarn
