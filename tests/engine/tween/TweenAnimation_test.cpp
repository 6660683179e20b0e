/*
 * Drives a tween component on a scene object in steps of 0.1 seconds and checks when it moves the
 * object and when it lets go. Play is first called through the class registry and then directly,
 * so both routes are covered.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/TweenClasses.h"
#include "platform/Platform.h"

namespace {

class TweenAnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterTweenClasses(app.Classes());
        app.Scenes().Register("Yard", 0, [](engine::Scene& s) { s.CreateObject("Ball"); });
        app.Scenes().Load("Yard");
        ball = app.Scenes().Active()->Find("Ball");
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) app.RunFrame(0.1, false);
    }
    // The application holds on to the device it is given, so device is declared first and
    // destroyed last.
    platform::Platform device;
    engine::Application app{device};
    engine::GameObject* ball = nullptr;
};

TEST_F(TweenAnimationTest, PlaysOnDemandThroughItsListedOperationAndStopsWhenDisabled) {
    const engine::ClassInfo* info = app.Classes().Find("TweenAnimation");
    ASSERT_NE(info, nullptr);
    const engine::OperationInfo* play = info->FindOperation("Play");
    ASSERT_NE(play, nullptr);

    auto& anim = ball->AddComponent<engine::TweenAnimation>();
    anim.Type = engine::TweenAnimationType::LocalMove;
    anim.EndValue = {0, 2, 0};
    anim.Relative = true;
    anim.EaseType = engine::Ease::Linear;
    anim.Delay = 0.2f;
    anim.Loops = 2;
    anim.Loop = engine::LoopType::Yoyo;
    Frames(3);
    EXPECT_FALSE(anim.Current().IsActive()) << "nothing plays before it is asked to";

    play->Call(static_cast<engine::Component*>(&anim));
    Frames(7);  // 0.2 delay, then 0.5 s of the first loop
    EXPECT_NEAR(ball->GetTransform().LocalPosition().y, 1, 1e-3);
    // This makes 2.3 seconds in all, past the delay and two loops of one second (2.2). The second
    // Yoyo loop undoes the first, so the ball ends at its start.
    Frames(16);
    EXPECT_NEAR(ball->GetTransform().LocalPosition().y, 0, 1e-3) << "back again";
    EXPECT_FALSE(anim.Current().IsActive());

    anim.Play();
    // Stops after 0.4 seconds, in mid-move, so disabling has a running tween to end. The height
    // read afterwards must then hold.
    Frames(4);
    anim.SetEnabled(false);
    EXPECT_FALSE(anim.Current().IsActive());
    float y = ball->GetTransform().LocalPosition().y;
    Frames(3);
    EXPECT_FLOAT_EQ(ball->GetTransform().LocalPosition().y, y);

    // Autoplay starts it whenever the component is enabled.
    anim.Autoplay = true;
    anim.SetEnabled(true);
    // Enabling starts the tween immediately, before another frame runs.
    EXPECT_TRUE(anim.Current().IsPlaying());
}

}  // namespace
