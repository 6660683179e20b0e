#pragma once
#include <unordered_set>

#include "game/framework/services/Service.h"

namespace Tessarn {

/// Decides what a tap on the world means and holds the input lock: while any blocker object is
/// registered, character taps, clickable objects and camera gestures are ignored.
class InputService : public Service {
public:
    /// True while at least one blocker is registered.
    bool IsInputLocked() const { return !_inputBlockers.empty(); }
    /// One object is one blocker however often it locks.
    void LockInput(const void* blocker) { _inputBlockers.insert(blocker); }
    void UnlockInput(const void* blocker) { _inputBlockers.erase(blocker); }

    // UNBUILT: tap routing through the world raycast

private:
    std::unordered_set<const void*> _inputBlockers;
};

}  // namespace Tessarn
