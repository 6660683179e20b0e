#pragma once
#include "game/framework/services/Service.h"

namespace Tessarn {

/// The reward chest of each location: lights up a fixed time after entering or collecting and
/// pays an hour of the location's base income.
class PeriodicSoftCurrencyRewardSystem : public Service {
public:
    void Update(float deltaTime, float totalTime) override {
        (void)deltaTime, (void)totalTime;  // UNBUILT
    }
    /// The engine's scaled time now plus the reward interval.
    float GetNextRewardTime() const { return 0; }  // UNBUILT
};

}  // namespace Tessarn
