#pragma once
#include <glm/vec3.hpp>

#include <functional>

namespace Tessarn {

class PetCharacterAI;

/// Walks a pet on the location's graph and takes it out of the location.
class PetMovement {
public:
    using Callback = std::function<void(bool)>;

    explicit PetMovement(PetCharacterAI& ai) : _ai(&ai) {}

    /// With `travelState` the pet counts as travelling while it walks. The callback hears the
    /// walk's outcome, unless the pet is gone by then.
    void GoTo(glm::vec3 position, Callback callback, bool travelState);
    /// Walks to the exit and destroys the pet there; a second call on the way does nothing.
    void LeaveLocation();
    bool IsLeaving() const { return _isLeaving; }

private:
    PetCharacterAI* _ai;
    bool _isLeaving = false;
};

}  // namespace Tessarn
