/*
 * Checks how a UIAnimationContainer plays the fade, move and scale animations registered with it,
 * and when it calls back on completion. The fixture builds one element carrying the targets, and
 * its helpers hang each animation on a child object and add it to the container's list. A test
 * then calls Init, which puts the targets into their hidden or starting look, fires a trigger and
 * steps frames of 0.1 s. Completion is observed through a counter bound as the callback, so the
 * checks compare both the visual result and the number of calls so far.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/transitions/UIAnimFade.h"
#include "game/presentation/transitions/UIAnimMove.h"
#include "game/presentation/transitions/UIAnimScale.h"
#include "game/presentation/transitions/UIAnimationContainer.h"
#include "platform/Platform.h"
#include "platform/simulated/SimulatedPlatform.h"
#include "support/HeadlessDevice.h"

namespace {

using Tessarn::UIAnimationContainer;
using Tessarn::UIAnimFade;
using Tessarn::UIAnimMove;
using Tessarn::UIAnimScale;
using Tessarn::UITransitionTrigger;

// Counts completions. The count is not reset between triggers, so a test that triggers twice with
// the same object expects a running total, such as 2 after the second end.
class Calls : public engine::Lifetime {
public:
    void Done() { ++Count; }
    engine::Delegate<void()> Callback() { return engine::Bind<&Calls::Done>(this); }
    int Count = 0;
};

/// An element with a fade, a move and a scale of its own, played by one container.
class Transitions : public support::HeadlessDevice {
protected:
    Transitions() {
        app->Scenes().Register("Core", 0, [](engine::Scene&) {});
        scene = app->Scenes().Load("Core");
        element = &scene->CreateObject("Card");
        rect = &element->AddComponent<engine::RectTransform>();
        rect->AnchoredPosition = {10, 20};
        group = &element->AddComponent<engine::CanvasGroup>();
        image = &element->AddComponent<engine::Image>();
        container = &element->AddComponent<UIAnimationContainer>();
    }
    // The application is held by the base class, which is destroyed after this class's members.
    // Resetting it here ends it while the counter that pending callbacks are bound to still
    // exists.
    ~Transitions() override { app.reset(); }

    // Both the canvas group and the image of the element are faded by the one animation. Init is
    // left to the caller, so that a test can still change the targets or settings that Init reads.
    UIAnimFade& Fade(float in, float out) {
        auto& fade = scene->CreateObject("Fade", element).AddComponent<UIAnimFade>();
        fade.CustomMode = true;
        fade.CustomDurationIn = in;
        fade.CustomDurationOut = out;
        fade.CanvasGroups.emplace_back(group);
        fade.Graphics.emplace_back(image);
        container->Animations.emplace_back(&fade);
        return fade;
    }
    // From is an absolute anchored position, not an offset: the rect starts at (0, -400) and
    // slides to the place it held before, (10, 20). Init is again the caller's to call.
    UIAnimMove& Move(float in) {
        auto& move = scene->CreateObject("Move", element).AddComponent<UIAnimMove>();
        move.RectTransform = rect;
        move.CustomMode = true;
        move.CustomDurationIn = in;
        move.From = {0, -400};
        container->Animations.emplace_back(&move);
        return move;
    }
    void Frames(int n, double seconds = 0.1) {
        for (int i = 0; i < n; ++i) app->RunFrame(seconds, false);
    }

    engine::Scene* scene = nullptr;
    engine::GameObject* element = nullptr;
    engine::RectTransform* rect = nullptr;
    engine::CanvasGroup* group = nullptr;
    engine::Image* image = nullptr;
    UIAnimationContainer* container = nullptr;
    Calls calls;
};

TEST_F(Transitions, AContainerEndsWithItsLongestAnimationAndAtOnceWithoutAny) {
    // With an empty list the callback runs inside Trigger, so the count is already 1 with no frame
    // run. The later expectations in this test build on that 1.
    container->Trigger(UITransitionTrigger::Open, false, calls.Callback());
    EXPECT_EQ(calls.Count, 1) << "nothing to play ends at once";
    EXPECT_EQ(container->GetDuration(UITransitionTrigger::Open), 0.0f);

    Fade(0.5f, 0.3f).Init();
    Move(0.8f).Init();
    // The container takes the longest of its animations, max(0.5, 0.8) = 0.8, not their sum of
    // 1.3.
    EXPECT_FLOAT_EQ(container->GetDuration(UITransitionTrigger::Open), 0.8f);
    container->Trigger(UITransitionTrigger::Open, false, calls.Callback());
    // The checks sit on either side of the 0.8 s end: at 0.7 s the callback must still be pending,
    // and at 0.9 s it must have come exactly once more.
    Frames(7);
    EXPECT_EQ(calls.Count, 1);
    Frames(2);
    EXPECT_EQ(calls.Count, 2);
    EXPECT_FLOAT_EQ(group->Alpha, 1.0f);
    EXPECT_FLOAT_EQ(rect->AnchoredPosition.y, 20.0f);
}

TEST_F(Transitions, AFadeHidesItsTargetsUntilTheFirstOpenAndCloseEndsInstantlyWhenAsked) {
    // The alpha is set before Init because Init remembers it as the resting value and then hides
    // the image. Set afterwards, 0.8 would not be the value the fade returns to.
    image->Tint.A = 0.8f;
    Fade(0.5f, 0.5f).Init();
    EXPECT_EQ(group->Alpha, 0.0f);
    EXPECT_EQ(image->Tint.A, 0.0f);

    container->Trigger(UITransitionTrigger::Open, false, calls.Callback());
    Frames(6);
    EXPECT_FLOAT_EQ(image->Tint.A, 0.8f) << "the resting alpha comes back";

    // The second argument makes the close instant, so alphas and callback are checked without a
    // frame in between. The count of 2 includes the earlier open.
    container->Trigger(UITransitionTrigger::Close, true, calls.Callback());
    EXPECT_EQ(calls.Count, 2) << "an instant close calls back before it returns";
    EXPECT_FLOAT_EQ(group->Alpha, 0.0f);
    EXPECT_FLOAT_EQ(image->Tint.A, 0.0f);
}

TEST_F(Transitions, ANewTriggerReplacesThePendingCompletion) {
    Fade(0.5f, 0.2f).Init();
    Calls opened, closed;
    container->Trigger(UITransitionTrigger::Open, false, opened.Callback());
    // At 0.2 s the 0.5 s open is still under way, so its completion is pending when the close
    // arrives.
    Frames(2);
    container->Trigger(UITransitionTrigger::Close, false, closed.Callback());
    // A full second is past the end of both transitions. The open's callback is dropped rather
    // than delayed, and the final alpha of 0 shows that its fade did not carry on either.
    Frames(10);
    EXPECT_EQ(opened.Count, 0);
    EXPECT_EQ(closed.Count, 1);
    EXPECT_FLOAT_EQ(group->Alpha, 0.0f);
}

TEST_F(Transitions, ADelayedOpenHidesTheElementUntilItStartsAndACustomDurationDecidesTheEnd) {
    Fade(0.5f, 0.5f).Init();
    auto& inner = scene->CreateObject("Inner", element);
    container->ConnectedElement = &inner;
    container->SetDelay(UITransitionTrigger::Open, 0.3f);
    // The delay of 0.3 s and the fade of 0.5 s would together end at 0.8 s, but the last argument
    // puts the callback at 0.25 s. It moves the completion only: the element still waits out its
    // delay.
    container->Trigger(UITransitionTrigger::Open, false, calls.Callback(), 0.25f);
    EXPECT_FALSE(inner.ActiveSelf());
    Frames(3);
    EXPECT_EQ(calls.Count, 1) << "the custom duration replaces the delay and the animations";
    // The fourth frame brings the time to 0.4 s, past the 0.3 s delay, so the connected element is
    // shown again and the fade has begun to raise the alpha.
    Frames(1);
    EXPECT_TRUE(inner.ActiveSelf());
    EXPECT_GT(group->Alpha, 0.0f);
}

TEST_F(Transitions, AMoveSlidesInFromItsStartAndARandomisedDurationStaysInItsRange) {
    auto& move = Move(1.0f);
    // For a base duration of 1 s the factor range of -0.2 to 0.2 allows 0.8 to 1.2 s. The small
    // margins in the loop absorb float rounding at those limits.
    move.CustomDurationInRandomizeFactor = {-0.2f, 0.2f};
    move.Init();
    for (int i = 0; i < 20; ++i) {
        // Triggering the animation directly bypasses the container. Each trigger begins again from
        // the start position and builds a new sequence, so the length has to be read after the
        // call.
        move.HandleTrigger(UITransitionTrigger::Open);
        EXPECT_EQ(rect->AnchoredPosition, glm::vec2(0, -400));
        const float d = move.RunningSequence().Duration();
        EXPECT_GE(d, 0.8f - 1e-4f);
        EXPECT_LE(d, 1.2f + 1e-4f);
    }
    // The reported duration is the plain 1 s without the random part, so it does not tell exactly
    // when a particular run ends.
    EXPECT_FLOAT_EQ(move.GetTriggerDuration(UITransitionTrigger::Open), 1.0f);
    move.EndInstantly();
    EXPECT_EQ(rect->AnchoredPosition, glm::vec2(10, 20));
}

// Init alone applies the starting size, before any trigger. The open then lasts 0.2 s and is given
// 0.3 s, after which the scale is compared exactly because the end value is reached, not
// approached.
TEST_F(Transitions, AScaleStartsAtItsFirstSizeAndReachesTheOpenSize) {
    auto& scale = scene->CreateObject("Scale", element).AddComponent<UIAnimScale>();
    scale.Target = element;
    scale.ScaleFromStart = glm::vec3(0.5f);
    scale.CustomDurationIn = 0.2f;
    scale.CustomScaleIn = glm::vec3(1.0f);
    container->Animations.emplace_back(&scale);
    scale.Init();
    EXPECT_EQ(element->GetTransform().LocalScale(), glm::vec3(0.5f));
    container->Trigger(UITransitionTrigger::Open, false, calls.Callback());
    Frames(3);
    EXPECT_EQ(element->GetTransform().LocalScale(), glm::vec3(1.0f));
    EXPECT_EQ(calls.Count, 1);
}

}  // namespace
