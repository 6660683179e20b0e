#pragma once
#include "engine/routine/RoutineHost.h"

namespace engine {
class GameObject;
}

namespace Tessarn {

/// Shows its target for a while, hides it for an interval, and so on while enabled.
class PeriodicSceneObjectEnabler : public engine::RoutineHost {
    ENGINE_CLASS(PeriodicSceneObjectEnabler, engine::RoutineHost)
public:
    static void Describe(engine::ClassBuilder<PeriodicSceneObjectEnabler>& c);

    engine::Ref<engine::GameObject> Target;
    float Interval = 10.0f;
    float EnableDuration = 2.0f;
    /// Shows the target at once instead of waiting an interval first.
    bool EnableImmediately = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static engine::Routine Cycle(engine::Ref<PeriodicSceneObjectEnabler> self);
    void Show(bool shown);
};

}  // namespace Tessarn
