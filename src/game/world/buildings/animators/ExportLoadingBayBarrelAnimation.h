#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
}

namespace Tessarn {

/// Rolls a barrel out of the export loading bay: hidden until asked, it appears where it was
/// authored, rolls to its target at an even pace and disappears there.
class ExportLoadingBayBarrelAnimation : public engine::Component {
    ENGINE_CLASS(ExportLoadingBayBarrelAnimation, engine::Component)
public:
    static void Describe(engine::ClassBuilder<ExportLoadingBayBarrelAnimation>& c);

    /// Starts a roll after `delay` seconds; a roll under way is dropped and starts over.
    void StartAnimationDelayed(float delay);
    bool IsRolling() const { return _roll.IsRunning(); }

    engine::Ref<engine::GameObject> _barrel;
    engine::Ref<engine::GameObject> _targetForRoll;
    float _moveDuration = 4.0f;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void StartAnimationNow() { StartAnimationDelayed(0.0f); }
    engine::Routine Roll(float delay);
    void Stop();
    void ShowBarrel(bool shown);

    glm::vec3 _startPos{0.0f};
    engine::RoutineHandle _roll;
    engine::Tween _move;
};

}  // namespace Tessarn
