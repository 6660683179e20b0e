/*
 * Plays clips through an Animator on a small object tree and checks poses, transitions,
 * cross-fades, state behaviours and clip events. The fixture loads a scene in which "Pet" has a
 * Wagger and a child "Tail"; a test adds states to the controller, calls Start to attach the
 * animator and then steps time, by default 0.1 s a frame. Many clips hold the tail at one fixed x,
 * so its position tells which state is playing or how far a fade has come. Calls made by events
 * and behaviours are gathered in gTrace, logged errors in the fixture.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationPropertySink.h"
#include "engine/animation/Animator.h"
#include "engine/core/Application.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "platform/Platform.h"

namespace {

using engine::AnimatedProperty;
using engine::AnimationCurve;
using engine::ConditionMode;

// Global because Wagger and Recorder have no link to the fixture. SetUp empties it, so that
// entries of an earlier test are not compared.
std::vector<std::string> gTrace;

/// A component whose operations animation events call, and whose "glow" value a clip drives.
class Wagger : public engine::Component, public engine::AnimationPropertySink {
    ENGINE_CLASS(Wagger, engine::Component)
public:
    // Lists the two methods under the names that clip events use. An event naming anything else,
    // such as "Fly", finds no operation and ends in a logged error.
    static void Describe(engine::ClassBuilder<Wagger>& c) { c.Operation<&Wagger::Bark>("Bark").Operation<&Wagger::Sit>("Sit"); }
    void Bark() { gTrace.push_back("bark"); }
    void Sit() {
        gTrace.push_back("sit");
        // Destroys the object from inside the animator's own event call, the case the end of the
        // events test needs.
        if (DestroyOnSit) Owner().Destroy();
    }
    // The id given for a name here is the one SetAnimatedValue is called with later; -1 stands for
    // a name this component does not have.
    int FindAnimatedValue(std::string_view name) override { return name == "glow" ? 7 : -1; }
    // A single float arrives in the x of the vector.
    void SetAnimatedValue(int id, const glm::vec4& value) override {
        if (id == 7) Glow = value.x;
    }
    // Starts outside the 0 to 1 that the clip produces, so a value that was never driven cannot
    // pass for a driven one.
    float Glow = -1;
    bool DestroyOnSit = false;
};

// Writes the state's name with "enter" or "exit", so one trace shows the order of calls across
// several states.
class Recorder : public engine::StateBehaviour {
public:
    void OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo& state) override {
        gTrace.push_back(std::string(state.Name) + " enter");
    }
    void OnStateExit(engine::Animator&, const engine::AnimatorStateInfo& state) override {
        gTrace.push_back(std::string(state.Name) + " exit");
    }
};

/// A clip moving the child "Tail" along x from `from` to `to` over one second.
engine::Shared<engine::AnimationClip> Slide(std::string name, float from, float to, bool loop) {
    auto clip = engine::MakeShared<engine::AnimationClip>();
    clip->Name = std::move(name);
    clip->Loop = loop;
    engine::CurveBinding binding;
    binding.Path = "Tail";
    // The arguments are start time, start value, end time and end value: with 0 to 10, the tail is
    // at 3 after 0.3 s. Equal values hold it still.
    binding.X = AnimationCurve::Linear(0, from, 1, to);
    clip->Curves.push_back(binding);
    return clip;
}

// Only the target and the conditions are set. Tests that need a fade or an exit time set it on the
// transition after adding it.
engine::AnimatorTransition To(std::string state, std::vector<engine::AnimatorCondition> conditions = {}) {
    engine::AnimatorTransition t;
    t.To = std::move(state);
    t.Conditions = std::move(conditions);
    return t;
}

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        gTrace.clear();
        // The listener captures the fixture, so TearDown has to remove it before the fixture is
        // gone.
        _listener = engine::Log::AddListener([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) errors.emplace_back(line);
        });
        // The function given to Register builds the scene; its local `pet` is not the member,
        // which is looked up once Load has run.
        app.Scenes().Register("Yard", 0, [](engine::Scene& s) {
            auto& pet = s.CreateObject("Pet");
            s.CreateObject("Tail", &pet);
            pet.AddComponent<Wagger>();
        });
        app.Scenes().Load("Yard");
        pet = app.Scenes().Active()->Find("Pet");
        controller = engine::MakeShared<engine::AnimatorController>();
        // One parameter of each type, starting at 0 or unset. No transition with a condition on
        // Happy, Speed or Mood above 0 can fire until a test sets it.
        controller->Parameters = {{"Happy", engine::AnimatorParameterType::Trigger, 0},
                                  {"Speed", engine::AnimatorParameterType::Float, 0},
                                  {"Fed", engine::AnimatorParameterType::Bool, 0},
                                  {"Mood", engine::AnimatorParameterType::Int, 0}};
    }
    void TearDown() override { engine::Log::RemoveListener(_listener); }
    // The reference points into States. Finish the transitions and behaviours of one state before
    // adding the next, since growing the container may move its elements.
    engine::AnimatorState& AddState(std::string name, engine::Shared<engine::AnimationClip> clip) {
        engine::AnimatorState state;
        state.Name = std::move(name);
        state.Clip = std::move(clip);
        controller->States.push_back(std::move(state));
        return controller->States.back();
    }
    // No start state is named: the state added first is the one that plays.
    engine::Animator& Start() {
        auto& animator = pet->AddComponent<engine::Animator>();
        animator.Controller = controller;
        return animator;
    }
    void Frames(int n, double seconds = 0.1) {
        for (int i = 0; i < n; ++i) app.RunFrame(seconds, false);
    }
    float TailX() const { return pet->Find("Tail")->GetTransform().LocalPosition().x; }

    platform::Platform device;
    engine::Application app{device};
    engine::GameObject* pet = nullptr;
    engine::Shared<engine::AnimatorController> controller;
    std::vector<std::string> errors;

private:
    int _listener = 0;
};

TEST_F(AnimatorTest, ClipsDriveChildTransformsAndNamedValuesLoopedOrHeld) {
    auto clip = Slide("wag", 0, 10, true);
    engine::CurveBinding turn;
    turn.Path = "Tail";
    turn.Property = AnimatedProperty::Rotation;
    turn.Z = AnimationCurve::Linear(0, 0, 1, 90);
    clip->Curves.push_back(turn);
    engine::CurveBinding glow;
    // This binding has no Path, so it addresses the animated object itself, where Wagger answers
    // to "glow".
    glow.Property = AnimatedProperty::Float;
    glow.Name = "glow";
    glow.X = AnimationCurve::Linear(0, 0, 1, 1);
    clip->Curves.push_back(glow);
    AddState("Wag", clip);
    AddState("Once", Slide("once", 0, 10, false));
    auto& animator = Start();

    // 0.3 s into clips one second long: 3 of 10 along x, 27 of 90 degrees and 0.3 of the glow.
    Frames(3);
    EXPECT_NEAR(TailX(), 3, 1e-3);
    EXPECT_NEAR(pet->Find("Tail")->GetTransform().LocalEulerAngles().z, 27, 1e-2);
    EXPECT_NEAR(pet->GetComponent<Wagger>()->Glow, 0.3f, 1e-3);
    Frames(9);  // 1.2 s: the second loop
    EXPECT_NEAR(TailX(), 2, 1e-3);
    // The pose wraps round at the end of the loop, but NormalizedTime goes on counting and stands
    // at 1.2.
    EXPECT_NEAR(animator.CurrentStateInfo().NormalizedTime, 1.2f, 1e-3);

    ASSERT_TRUE(animator.Play("Once"));
    Frames(15);
    EXPECT_NEAR(TailX(), 10, 1e-3) << "a clip played once holds its last frame";
    EXPECT_EQ(animator.CurrentStateInfo().Name, "Once");
    // An unknown state makes Play return false and logs one error.
    EXPECT_FALSE(animator.Play("Nowhere"));
    EXPECT_EQ(errors.size(), 1u);
}

// Idle keeps the tail at 0 and Jump at 10, so x is ten times the weight of the fade. Jump leads
// back on the same trigger, which would show at the end if the trigger were still set.
TEST_F(AnimatorTest, ATriggerStartsACrossFadeThatBlendsLinearlyAndIsConsumed) {
    auto& idle = AddState("Idle", Slide("idle", 0, 0, true));
    idle.Transitions.push_back(To("Jump", {{"Happy", ConditionMode::If, 0}}));
    idle.Transitions.back().Duration = 0.5f;
    auto& jump = AddState("Jump", Slide("jump", 10, 10, true));
    jump.Transitions.push_back(To("Idle", {{"Happy", ConditionMode::If, 0}}));
    auto& animator = Start();

    Frames(2);
    EXPECT_EQ(animator.CurrentStateInfo().Name, "Idle");
    animator.SetTrigger("Happy");
    // This frame uses up the trigger and starts the fade at weight 0; its 0.1 s does not count
    // towards the fade.
    Frames(1);
    EXPECT_TRUE(animator.IsInTransition());
    EXPECT_EQ(animator.NextStateInfo().Name, "Jump");
    // 0.2 of 0.5 s is a weight of 0.4, hence x = 4.
    Frames(2);  // 0.2 of 0.5 s into the fade
    EXPECT_NEAR(TailX(), 4, 1e-3);
    Frames(3);
    EXPECT_FALSE(animator.IsInTransition());
    EXPECT_EQ(animator.CurrentStateInfo().Name, "Jump");
    EXPECT_NEAR(TailX(), 10, 1e-3);
    Frames(3);
    EXPECT_EQ(animator.CurrentStateInfo().Name, "Jump") << "the trigger was used up by the first transition";
}

// Exit times are counted in loops, so 1.5 on a looping clip of one second means 1.5 s: still Walk
// after 14 frames, Rest after 16. The any-state transitions need their conditions to hold
// together, and with Mood at 0 neither of them can fire during that time.
TEST_F(AnimatorTest, ExitTimesAndAnyStateConditionsOnNumbersAndBools) {
    auto& walk = AddState("Walk", Slide("walk", 0, 1, true));
    walk.Transitions.push_back(To("Rest"));
    walk.Transitions.back().HasExitTime = true;
    walk.Transitions.back().ExitTime = 1.5f;  // in the second loop
    AddState("Rest", Slide("rest", 5, 5, true));
    AddState("Run", Slide("run", 7, 7, true));
    AddState("Eat", Slide("eat", 9, 9, true));
    controller->AnyStateTransitions.push_back(To("Run", {{"Speed", ConditionMode::Greater, 2}, {"Mood", ConditionMode::NotEqual, 0}}));
    controller->AnyStateTransitions.push_back(To("Eat", {{"Fed", ConditionMode::IfNot, 0}, {"Speed", ConditionMode::Less, 1}, {"Mood", ConditionMode::Equals, 3}}));
    auto& animator = Start();

    Frames(14);
    EXPECT_EQ(animator.CurrentStateInfo().Name, "Walk");
    Frames(2);
    EXPECT_EQ(animator.CurrentStateInfo().Name, "Rest");

    animator.SetFloat("Speed", 3);  // Eat's condition no longer holds in Rest
    Frames(1);
    EXPECT_EQ(animator.CurrentStateInfo().Name, "Rest") << "Mood is still 0";
    // Speed 3 and Mood 3 now satisfy both conditions of Run. Eat stays out because it wants Speed
    // below 1.
    animator.SetInteger("Mood", 3);
    Frames(1);
    EXPECT_EQ(animator.CurrentStateInfo().Name, "Run");
    Frames(1);
    EXPECT_EQ(animator.CurrentStateInfo().Name, "Run") << "an any-state transition does not restart its own target";
    // Run no longer qualifies, and Eat has its three conditions: Fed is false, Speed is below 1
    // and Mood equals 3. No duration is set, so the new pose is complete in the same frame.
    animator.SetFloat("Speed", 0);
    Frames(1);
    EXPECT_EQ(animator.CurrentStateInfo().Name, "Eat");
    EXPECT_NEAR(TailX(), 9, 1e-3);
    // Unlike a trigger, a bool or a number is not used up by the transition it allowed.
    EXPECT_FALSE(animator.GetBool("Fed"));
    EXPECT_EQ(animator.GetInteger("Mood"), 3);
}

// During a fade both states are active: the new one is entered when the fade starts, the old one
// is left when it ends.
TEST_F(AnimatorTest, BehavioursEnterTheNewStateBeforeTheOldOneExits) {
    auto& idle = AddState("Idle", Slide("idle", 0, 0, true));
    idle.Behaviours.push_back(engine::MakeShared<Recorder>());
    idle.Transitions.push_back(To("Play", {{"Happy", ConditionMode::If, 0}}));
    idle.Transitions.back().Duration = 0.25f;
    auto& play = AddState("Play", Slide("play", 0, 0, true));
    play.Behaviours.push_back(engine::MakeShared<Recorder>());
    play.Transitions.push_back(To("Idle", {{"Fed", ConditionMode::If, 0}}));
    auto& animator = Start();

    Frames(1);
    animator.SetTrigger("Happy");
    Frames(1);
    EXPECT_EQ(gTrace, (std::vector<std::string>{"Idle enter", "Play enter"}));
    // 0.3 s is enough to finish the fade of 0.25 s, and only then does Idle exit.
    Frames(3);
    EXPECT_EQ(gTrace.back(), "Idle exit");
    // The way back has no duration, so both calls fall in one frame, still with enter before exit.
    animator.SetBool("Fed", true);
    Frames(1);
    EXPECT_EQ(gTrace, (std::vector<std::string>{"Idle enter", "Play enter", "Idle exit", "Idle enter", "Play exit"}));
}

TEST_F(AnimatorTest, EventsCallOperationsListedOnTheObjectsComponents) {
    auto clip = Slide("wag", 0, 1, true);
    // Time, operation and component. With an empty component the operation is looked for among the
    // object's components; both forms reach Wagger here. The events are set in code and out of
    // time order, so Prepare is called after them.
    clip->Events = {{0.5f, "Sit", ""}, {0, "Bark", "Wagger"}, {0.7f, "Fly", ""}};
    clip->Prepare();
    AddState("Wag", clip);
    Start();
    Frames(12);  // 1.2 s: bark at 0, sit at 0.5, bark again at 1.0
    EXPECT_EQ(gTrace, (std::vector<std::string>{"bark", "sit", "bark"}));
    ASSERT_EQ(errors.size(), 1u) << "an unknown operation is reported once";
    EXPECT_NE(errors[0].find("Fly"), std::string::npos);

    // An event whose operation destroys the animated object ends the walk safely.
    pet->GetComponent<Wagger>()->DestroyOnSit = true;
    // The next five frames run from 1.2 to 1.7 s and pass the Sit at 1.5, which destroys the pet.
    // `pet` must not be used from then on.
    gTrace.clear();
    Frames(5);
    EXPECT_EQ(gTrace, (std::vector<std::string>{"sit"}));
    // Nothing is compared after these: the frames only have to run with the animated object gone.
    Frames(2);
}

// Reading from JSON sorts the events without a call to Prepare: 0.5, 0.2, 0.3 becomes 0.2, 0.3,
// 0.5, which puts Sit last.
TEST(AnimatorData, EventsReadFromDataAreInTimeOrder) {
    engine::AnimatorController controller;
    ASSERT_TRUE(engine::FromJson(R"({"states": [{"name": "Wag", "clip": {"events": [
        {"time": 0.5, "operation": "Sit"}, {"time": 0.2, "operation": "Bark"}, {"time": 0.3, "operation": "Bark"}]}}]})",
                                 controller));
    const auto& events = controller.States[0].Clip->Events;
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].Time, 0.2f);
    EXPECT_EQ(events[2].Operation, "Sit");
}

// Time runs on while the target is missing. Two frames before, one without the old tail and one
// with the new make 0.4 s, so the new tail is put at 4 and not back at the start.
TEST_F(AnimatorTest, ATargetThatDiedIsFoundAgainByItsPath) {
    AddState("Wag", Slide("wag", 0, 10, true));
    Start();
    Frames(2);
    pet->Find("Tail")->Destroy();
    Frames(1);  // the old tail is freed at the end of this frame
    // Same name under the same parent, so the clip's path "Tail" leads to the new object.
    app.Scenes().Active()->CreateObject("Tail", pet);
    Frames(1);
    EXPECT_NEAR(TailX(), 4, 1e-3);
}

}  // namespace
