#pragma once
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Graphic;
class RectTransform;
}  // namespace engine

namespace Tessarn {

/// The two-state look of a toggle or a tab, switched at once or animated.
class UISwitchTweenAnimation : public engine::Component {
    ENGINE_CLASS(UISwitchTweenAnimation, engine::Component)
public:
    static void Describe(engine::ClassBuilder<UISwitchTweenAnimation>&) {}
    /// A running switch first jumps to its end.
    virtual void SwitchState(bool active, bool instantly) = 0;

protected:
    /// Completes the running switch and starts a new sequence.
    engine::Sequence& StartSwitch();
    void OnDestroy() override;

private:
    void ForgetSwitch() { _switchSeq = engine::Sequence(); }
    engine::Sequence _switchSeq;
};

/// Cross-fades between the graphic of the disabled state and that of the active state.
class GraphicFadeSwitchAnimation : public UISwitchTweenAnimation {
    ENGINE_CLASS(GraphicFadeSwitchAnimation, UISwitchTweenAnimation)
public:
    static void Describe(engine::ClassBuilder<GraphicFadeSwitchAnimation>& c);
    engine::Ref<engine::Graphic> Disabled;
    engine::Ref<engine::Graphic> Active;
    float TransitionDurationIn = 0.3f;
    float TransitionDurationOut = 0.3f;
    void SwitchState(bool active, bool instantly) override;

private:
    void ApplyInstantly(bool active);
    void ShowActive() { ApplyInstantly(true); }
    void ShowDisabled() { ApplyInstantly(false); }
};

/// Tints a graphic by state.
class GraphicColorSwitchAnimation : public UISwitchTweenAnimation {
    ENGINE_CLASS(GraphicColorSwitchAnimation, UISwitchTweenAnimation)
public:
    static void Describe(engine::ClassBuilder<GraphicColorSwitchAnimation>& c);
    /// Its own graphic when left out.
    engine::Ref<engine::Graphic> Graphic;
    engine::Color DisabledStateColor{0.5f, 0.5f, 0.5f, 1};
    engine::Color ActiveStateColor{1, 1, 1, 1};
    float DurationIn = 0.3f;
    float DurationOut = 0.3f;
    void SwitchState(bool active, bool instantly) override;
};

/// Widens a rectangle by state; the height stays.
class RectTransformExpandAnimation : public UISwitchTweenAnimation {
    ENGINE_CLASS(RectTransformExpandAnimation, UISwitchTweenAnimation)
public:
    static void Describe(engine::ClassBuilder<RectTransformExpandAnimation>& c);
    /// Its own rectangle when left out.
    engine::Ref<engine::RectTransform> RectTransform;
    float DisabledStateWidth = 250;
    float ActiveStateWidth = 500;
    float DurationIn = 0.3f;
    float DurationOut = 0.3f;
    void SwitchState(bool active, bool instantly) override;
    /// Replaces both widths; `applyWidth` sets the current state's width at once.
    void SetStateWidthValues(float activeWidth, float disableWidth, bool applyWidth);

private:
    engine::RectTransform* Target();
    bool _isActive = false;
};

}  // namespace Tessarn
