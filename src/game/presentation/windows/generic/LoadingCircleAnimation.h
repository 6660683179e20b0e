#pragma once
#include "engine/animation/AnimationCurve.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class RectTransform;
}

namespace Tessarn {

/// Spins a loading indicator about its own z axis, one full turn a loop, while it is enabled.
class LoadingCircleAnimation : public engine::Component {
    ENGINE_CLASS(LoadingCircleAnimation, engine::Component)
public:
    static void Describe(engine::ClassBuilder<LoadingCircleAnimation>& c);

    const engine::Tween& Running() const { return _tween; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::RectTransform> _target;
    float _loopDuration = 2;
    bool _clockwise = true;
    bool _useCustomCurve = false;
    engine::AnimationCurve _customCurve;
    engine::Tween _tween;
};

}  // namespace Tessarn
