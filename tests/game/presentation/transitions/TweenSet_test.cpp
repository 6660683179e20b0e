/*
 * Plays TweenSet curves, fades and loops on one scene object and reads its transform or image tint
 * back after a counted number of frames. The fixture loads an otherwise empty scene with a single
 * object, and the tests advance time by hand, so the state checked follows from frame count times
 * step. Sets are applied directly through Apply, or indirectly by a component that reacts to Play,
 * to its delay, or to its object being enabled and disabled. The last two tests cover two-state
 * switches and a manager that instantiates copies from JSON templates. Animations advance inside
 * RunFrame, so a test has to run frames between starting something and checking its progress.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/tween/TweenClasses.h"
#include "game/presentation/transitions/TweenAnimationManager.h"
#include "game/presentation/transitions/TweenSet.h"
#include "game/presentation/transitions/TweenSetAnimation.h"
#include "game/presentation/transitions/UISwitchTweenAnimation.h"
#include "game/presentation/windows/RegisterWindowClasses.h"
#include "platform/Platform.h"
#include "support/AssetFolder.h"

namespace {

using Tessarn::TweenSet;

// The badge rests at x = 1 rather than 0, so a set that overwrote the position instead of adding
// to it would show up: an offset of 3 has to end at 4, not 3.
class TweenSets : public ::testing::Test {
protected:
    TweenSets() {
        app.Scenes().Register("Core", 0, [](engine::Scene&) {});
        scene = app.Scenes().Load("Core");
        badge = &scene->CreateObject("Badge");
        badge->GetTransform().SetLocalPosition({1, 2, 0});
    }
    // At the default step ten frames make one second. The tests run a frame or two past a nominal
    // end, so that accumulated rounding cannot leave a tween just short of it.
    void Frames(int n, double seconds = 0.1) {
        for (int i = 0; i < n; ++i) app.RunFrame(seconds, false);
    }
    /// The object's turn about z in (-180, 180].
    float Turn() const {
        // Angles above 180 are brought below zero, so 350 reads as -10. Without this a turn a hair
        // below zero would read as almost 360 and fail the checks for a return to 0.
        const float z = badge->GetTransform().LocalEulerAngles().z;
        return z > 180 ? z - 360 : z;
    }
    // Keys at 0, 0.5 and 1 with flat slopes make the middle key the highest point of the curve, so
    // the peak passed in is also the maximum a test can observe.
    static engine::AnimationCurve UpAndBack(float peak) {
        return engine::AnimationCurve({{0, 0, 0, 0}, {0.5f, peak, 0, 0}, {1, 0, 0, 0}});
    }

    // The device is declared before the application that is built from it. Members are destroyed
    // in reverse order, so the application also goes first.
    platform::Platform device;
    engine::Application app{device};
    engine::Scene* scene = nullptr;
    engine::GameObject* badge = nullptr;
};

TEST_F(TweenSets, ADefaultSetChangesNothingVisibleOverItsSecond) {
    TweenSet set;
    set.Apply(*badge);
    // Eleven frames of 0.1 s run to 1.1 s, so the check covers every step of the set's second and
    // one frame after its end.
    for (int i = 0; i < 11; ++i) {
        Frames(1);
        EXPECT_NEAR(badge->GetTransform().LocalPosition().x, 1.0f, 1e-5f);
        EXPECT_NEAR(badge->GetTransform().LocalScale().x, 1.0f, 1e-5f);
        EXPECT_NEAR(Turn(), 0.0f, 1e-3f);
    }
}

TEST_F(TweenSets, ARotationCurveTurnsAndReturnsAddingToAnotherMotion) {
    TweenSet turn;
    turn.Rotation.Z = UpAndBack(30);
    TweenSet grow;
    grow.Scale.X = UpAndBack(0.5f);
    turn.Apply(*badge);
    grow.Apply(*badge);
    float highestTurn = 0, highestScale = 0;
    // Twenty-four frames of 0.05 s cover 1.2 s, and the finer step puts a sample at 0.5 s, where
    // both curves peak. The scale curve adds to the resting scale: 1 + 0.5 gives the 1.5 expected
    // below.
    for (int i = 0; i < 24; ++i) {
        Frames(1, 0.05);
        highestTurn = std::max(highestTurn, Turn());
        highestScale = std::max(highestScale, badge->GetTransform().LocalScale().x);
    }
    EXPECT_NEAR(highestTurn, 30.0f, 0.5f);
    EXPECT_NEAR(highestScale, 1.5f, 0.01f);
    EXPECT_NEAR(Turn(), 0.0f, 0.1f);
    EXPECT_NEAR(badge->GetTransform().LocalScale().x, 1.0f, 0.01f);
}

TEST_F(TweenSets, LoopsAndFadesFollowTheSet) {
    auto& image = badge->AddComponent<engine::Image>();
    TweenSet set;
    // A loop count of -1 repeats without end, which is why the sequence still plays after 30
    // frames, or 3 s, of a one-second set.
    set.Loops = -1;
    set.SetStartAlpha = true;
    set.StartAlpha = 0.2f;
    TweenSet::Args args;
    args.SetGraphic(&image);
    engine::Sequence endless = set.Apply(*badge, args);
    EXPECT_FLOAT_EQ(image.Tint.A, 1.0f) << "without a target fade the start alpha is not set";
    Frames(30);
    EXPECT_TRUE(endless.IsPlaying());

    set.Loops = 1;
    set.TargetFadeEnabled = true;
    set.TargetFadeAlpha = 0.6f;
    // With a target fade enabled, Apply writes the start alpha before it returns; no frame runs
    // before the check. The 1.2 s that follow let the single loop finish at 0.6.
    engine::Sequence once = set.Apply(*badge, args);
    EXPECT_FLOAT_EQ(image.Tint.A, 0.2f);
    Frames(12);
    EXPECT_FALSE(once.IsActive());
    EXPECT_NEAR(image.Tint.A, 0.6f, 1e-4f);
}

TEST_F(TweenSets, AnAnimationPlaysItsSetOnEnableAndStopsItWhenDisabled) {
    auto& animation = badge->AddComponent<Tessarn::TweenSetAnimation>();
    animation.TweenSet = engine::MakeShared<TweenSet>();
    animation.TweenSet->DirectMove.X = engine::AnimationCurve::Linear(0, 0, 1, 3);
    animation.PlayOnEnable = true;
    // The component was added to an object that was already active, before PlayOnEnable was set.
    // Switching the object off and on gives it an enable that sees the flag.
    badge->SetActive(false);
    badge->SetActive(true);
    // After 0.3 s the linear move is about 0.9 of its 3 units along, so the final x of 4 can come
    // only from the jump to the end, not from normal progress.
    Frames(3);
    EXPECT_TRUE(animation.Running().IsPlaying());
    badge->SetActive(false);
    EXPECT_FALSE(animation.Running().IsActive());
    // A stopped set first jumps to its end.
    EXPECT_NEAR(badge->GetTransform().LocalPosition().x, 4.0f, 1e-4f);
}

TEST_F(TweenSets, TwoDelayedStartsBothRunAndTheLaterIsTheOneKeptAndStopped) {
    auto& animation = badge->AddComponent<Tessarn::TweenSetAnimation>();
    animation.TweenSet = engine::MakeShared<TweenSet>();
    animation.TweenSet->DirectMove.X = engine::AnimationCurve::Linear(0, 0, 1, 3);
    animation.Delay = 0.5f;
    animation.Play();
    // The first start is due at 0.5 s and this call stops at 0.3 s, so the second Play arrives
    // while the first still waits and is itself due at 0.8 s.
    Frames(3);
    animation.Play();  // the first delayed start is still pending and is not cancelled
    Frames(4);
    // Both run; the first has 0.8 s to go, the second 1 s.
    Frames(9);
    // The clock stands at 1.6 s. The first run, from 0.5 to 1.5 s, is over, while the second, from
    // 0.8 to 1.8 s, is still going and has to be the one Running returns.
    EXPECT_TRUE(animation.Running().IsPlaying()) << "the first start ending does not forget the second";
    badge->SetActive(false);
    EXPECT_FALSE(animation.Running().IsActive());
    // Resting x of 1 plus two offsets of 3 gives 7. Had the second Play cancelled the first, the
    // result would be 4.
    EXPECT_NEAR(badge->GetTransform().LocalPosition().x, 7.0f, 1e-4f) << "both offsets added, the second jumped to its end";
}

TEST_F(TweenSets, SwitchesJumpOrAnimateBetweenTheirTwoLooks) {
    auto& rect = badge->AddComponent<engine::RectTransform>();
    auto& image = badge->AddComponent<engine::Image>();
    auto& colour = badge->AddComponent<Tessarn::GraphicColorSwitchAnimation>();
    auto& width = badge->AddComponent<Tessarn::RectTransformExpandAnimation>();

    colour.SwitchState(false, false);
    Frames(1);
    // The first switch has had just one frame, so the colour is still between its two looks. The
    // new switch starts from the finished disabled colour, not from wherever the fade had got to.
    colour.SwitchState(true, false);
    EXPECT_FLOAT_EQ(image.Tint.R, 0.5f) << "the running switch jumps to the disabled colour first";
    Frames(4);
    EXPECT_FLOAT_EQ(image.Tint.R, 1.0f);

    // The second argument asks for the jump, so the width is checked without running a frame.
    width.SwitchState(true, true);
    EXPECT_EQ(rect.SizeDelta.x, 500.0f);
    // New widths take effect at once for the state currently shown: the switch is on, so the rect
    // goes to 600. The 200 is stored for the later switch off.
    width.SetStateWidthValues(600, 200, true);
    EXPECT_EQ(rect.SizeDelta.x, 600.0f);
    width.SwitchState(false, false);
    Frames(4);
    EXPECT_EQ(rect.SizeDelta.x, 200.0f);
}

TEST_F(TweenSets, ABurstManagerMakesItsCopiesOnceAndReusesThem) {
    support::AssetFolder assets;
    assets.Write("Coin.json", R"({"name": "Coin", "components": {"TweenAnimation": {"type": "LocalMove", "endValue": {"x": 0, "y": 5, "z": 0}, "duration": 0.5},
        "TweenAnimationObject": {}}})");
    // Three shots of two copies each, 0.1 s apart, make six, and the coin authored as a child
    // brings the total to seven. Five frames, 0.5 s, leave time for all the shots.
    assets.Write("Shower.json", R"({"name": "Shower", "components": {"TweenAnimationManager": {"_tweenUiElement": "Coin",
        "_tweenUiElementTemplate": "Coin", "_countShot": 3, "_countPerShot": 2, "_delayPerShot": 0.1}},
        "children": [{"name": "Coin", "template": "Coin"}]})");
    // The root has to be set and the classes registered before Instantiate, because the template
    // is found under that root and names its components by class.
    device.AssetsRoot = assets.Root();
    engine::RegisterTweenClasses(app.Classes());
    Tessarn::RegisterWindowClasses(app.Classes());
    engine::GameObject* shower = engine::InstallTemplates(app).Instantiate("Shower", *scene);
    ASSERT_NE(shower, nullptr);
    auto& manager = *shower->GetComponent<Tessarn::TweenAnimationManager>();
    Frames(5);
    EXPECT_EQ(manager.SpawnedItems().size(), 7u) << "the authored coin and six copies";
    EXPECT_EQ(shower->Children().size(), 7u);
    shower->SetActive(false);
    shower->SetActive(true);
    Frames(5);
    EXPECT_EQ(shower->Children().size(), 7u) << "a second run reuses the copies";
    EXPECT_FALSE(manager.SpawnedItems()[0]->Owner().ActiveSelf()) << "the authored coin is never handed out";
}

}  // namespace
