#pragma once
#include "engine/routine/RoutineHost.h"

namespace engine {
class GameObject;
}

namespace Tessarn {

/// Restarts an effect object twice in every cycle while its activation runs (bound to animation
/// events and controls).
class DummyHitVfxSpawn : public engine::RoutineHost {
    ENGINE_CLASS(DummyHitVfxSpawn, engine::RoutineHost)
public:
    static void Describe(engine::ClassBuilder<DummyHitVfxSpawn>& c);

    engine::Ref<engine::GameObject> _objectToActivate;
    /// Seconds from the start of a cycle.
    float _firstHitDelay = 0.0f;
    float _secondHitDelay = 0.0f;
    float _afterHitDelay = 0.0f;

    void StartActivation(bool start);

private:
    static engine::Routine Hits(engine::Ref<DummyHitVfxSpawn> self);
    void Restart();

    engine::RoutineHandle _activation;
};

}  // namespace Tessarn
