#pragma once
#include <glm/vec3.hpp>

#include "engine/animation/AnimationCurve.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {

ENGINE_ENUM(TweenAnimationType, int, Move, LocalMove, Rotate, LocalRotate, Scale, BlendLocalMove, BlendRotate,
            BlendScale)

/// An authored tween of its object's transform, played on demand (its Play operation, from a
/// button or an animation event) or whenever it is enabled. Disabling it kills the tween. Other
/// modules derive from it for the values they own (a fade of a UI element) by overriding Build.
class TweenAnimation : public Component {
    ENGINE_CLASS(TweenAnimation, Component)
public:
    static void Describe(ClassBuilder<TweenAnimation>& c);

    TweenAnimationType Type = TweenAnimationType::LocalMove;
    glm::vec3 EndValue{0};
    bool Relative = false;
    float Duration = 1;
    Ease EaseType = Ease::OutQuad;
    /// Replaces the ease when it has keys.
    AnimationCurve Curve;
    float Delay = 0;
    int Loops = 1;
    LoopType Loop = LoopType::Restart;
    bool Autoplay = false;

    /// Starts again from the current values; a running tween of this component is killed first.
    void Play();
    void Stop(bool complete = false);
    const Tween& Current() const { return _tween; }

protected:
    /// Makes the tween; the settings common to all kinds are applied after.
    virtual Tween Build();
    void OnEnable() override;
    void OnDisable() override;

private:
    Tween _tween;
};

}  // namespace engine
