#pragma once
#include <unordered_set>

#include "game/framework/services/Service.h"

namespace Tessarn {

/// Freezes the engine time scale while any pause source (a video on screen, a social-network
/// screen) is registered. Releasing the last source sets the time scale to 1.
class EngineTimeService : public Service {
public:
    void TogglePause(bool pause, const void* source);
    bool IsPaused() const { return !_pauseSources.empty(); }

private:
    std::unordered_set<const void*> _pauseSources;
};

}  // namespace Tessarn
