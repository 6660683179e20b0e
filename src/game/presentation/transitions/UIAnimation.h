#pragma once
#include <cstdint>

#include "engine/core/Enum.h"
#include "engine/tween/Tween.h"
#include "game/presentation/windows/IInitable.h"

namespace Tessarn {

ENGINE_ENUM(UITransitionTrigger, std::int32_t, Open = 0, Close = 1)

/// One part of an element's open or close transition (a fade, a move, a scale change). Its
/// container plays it; the window initialises it once when the window is made, so it captures
/// the element's resting state before the first Open.
class UIAnimation : public PopupSystem::IInitable {
    ENGINE_CLASS(UIAnimation, PopupSystem::IInitable)
public:
    static void Describe(engine::ClassBuilder<UIAnimation>&) {}

    /// Runs VInit once; later calls do nothing.
    void Init() final;
    void Trigger(UITransitionTrigger trigger) { HandleTrigger(trigger); }
    /// Jumps the running animation to its end.
    virtual void EndInstantly();
    virtual void HandleTrigger(UITransitionTrigger trigger) = 0;
    /// Seconds the trigger's animation takes; negative when it has none.
    virtual float GetTriggerDuration(UITransitionTrigger trigger) const;

    bool IsInitialized() const { return _initialized; }
    const engine::Sequence& RunningSequence() const { return _seq; }

protected:
    virtual void VInit() {}
    /// A new sequence that replaces (kills without completing) the running one.
    engine::Sequence& StartSequence();
    void OnDestroy() override;

private:
    void ForgetSequence() { _seq = engine::Sequence(); }
    bool _initialized = false;
    engine::Sequence _seq;
};

/// True for a vector within 1e-5 of zero, the test the randomised stretches use.
bool IsNearlyZero(const glm::vec2& v);
/// A fraction drawn from the process's random source in [min, max].
float RandomBetween(float min, float max);

}  // namespace Tessarn
