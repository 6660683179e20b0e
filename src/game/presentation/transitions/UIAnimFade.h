/*
 * Declares the fade part of a window transition and the settings block that several fades can
 * share. The component reads either that block or its own custom fields, depending on CustomMode,
 * and keeps the alphas found at initialisation as the goal of every Open.
 */
#pragma once
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "game/presentation/transitions/UIAnimation.h"

namespace engine {
class CanvasGroup;
class Graphic;
}  // namespace engine

namespace Tessarn {

/// Durations and eases shared by the fades of many windows.
struct UIAnimFadeData {
    static void Describe(engine::ClassBuilder<UIAnimFadeData>& c);
    engine::AnimationCurve FadeInCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    engine::AnimationCurve FadeOutCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    float FadeInDuration = 0.5f;
    float FadeOutDuration = 0.5f;
};

/// Fades canvas groups and graphics in to their resting alpha on Open and out to 0 on Close.
class UIAnimFade : public UIAnimation {
    ENGINE_CLASS(UIAnimFade, UIAnimation)
public:
    static void Describe(engine::ClassBuilder<UIAnimFade>& c);

    // Ignored in custom mode; when it is empty outside custom mode, triggers do nothing.
    std::optional<UIAnimFadeData> Data;
    // Hides the elements at initialisation, after their alphas are recorded, so that the first
    // Open has something to fade in from.
    bool ZeroAlphaFromStart = true;
    std::vector<engine::Ref<engine::CanvasGroup>> CanvasGroups;
    std::vector<engine::Ref<engine::Graphic>> Graphics;
    bool CustomMode = false;
    float CustomDurationIn = 1;
    float CustomDurationOut = 1;
    engine::AnimationCurve CustomFadeIn = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    engine::AnimationCurve CustomFadeOut = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);

    void HandleTrigger(UITransitionTrigger trigger) override;
    float GetTriggerDuration(UITransitionTrigger trigger) const override;

protected:
    void VInit() override;

private:
    void FadeAll(bool open, float duration, const engine::AnimationCurve& curve);
    // The pointers serve only as lookup keys and are not followed; live access goes through the
    // Ref lists.
    std::unordered_map<const engine::CanvasGroup*, float> _standardCanvasGroupAlphas;
    std::unordered_map<const engine::Graphic*, float> _standardImageAlphas;
};

}  // namespace Tessarn
