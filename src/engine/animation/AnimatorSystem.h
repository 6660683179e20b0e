#pragma once
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/core/Ref.h"

namespace engine {

class Animator;
class Application;

/// Advances the enabled animators in FramePhase::Animate, in the order they were enabled.
class AnimatorSystem : public Lifetime {
public:
    explicit AnimatorSystem(Application& app);
    static AnimatorSystem& Of(Application& app);

    void Add(Animator& animator);
    void Remove(Animator& animator);

private:
    void OnAnimate();
    Application& _app;
    std::vector<Ref<Animator>> _animators;
    int _depth = 0;
    bool _needsCompaction = false;
};

}  // namespace engine
