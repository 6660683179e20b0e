#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
}

namespace Tessarn {

/// Throws the catapult's lever a moment after its place's use begins.
class CatapultLeverAnimatorController : public engine::Component {
    ENGINE_CLASS(CatapultLeverAnimatorController, engine::Component)
public:
    static void Describe(engine::ClassBuilder<CatapultLeverAnimatorController>& c);

    /// Fires the trigger after `delay` seconds; a push still pending is replaced.
    void PushLever(float delay);

    engine::Ref<engine::Animator> _animator;
    std::string _triggerKey;

protected:
    void OnDisable() override;

private:
    void PushLeverNow() { PushLever(0.0f); }
    engine::Routine PushAfter(float delay);

    engine::RoutineHandle _push;
};

}  // namespace Tessarn
