#pragma once
#include "game/framework/services/Service.h"

namespace Tessarn {

/// The game speed: the engine time scale is the product of the player's speed factor (the
/// speed-up button, tutorial commands) and a service speed factor (tutorial steps). Each stays
/// within 0..10; whichever of this and the pause service writes last sets the time scale.
class GameSpeedService : public Service {
public:
    static constexpr float kMaxFactor = 10.0f;

    float TimeFactor() const { return _factor; }
    /// An equal value (before clamping) or a non-finite one changes nothing.
    void SetTimeFactor(float value);
    float ServiceSpeedFactor() const { return _serviceSpeedFactor; }
    void SetServiceSpeedFactor(float value);
    void UpdateTimeScale() const;

private:
    float _factor = 1.0f;
    float _serviceSpeedFactor = 1.0f;
};

}  // namespace Tessarn
