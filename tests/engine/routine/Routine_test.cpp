/*
 * Runs coroutine routines inside a real Application and compares the order of their steps with an
 * expected trace. Routines, the frame marker and destructors all append to gTrace, so one list
 * shows in which frame something resumed and when its coroutine frame was freed. StartRoutine runs
 * a routine at once up to its first wait that suspends; after that it moves on when Frame() runs
 * the application or when a routine it awaits ends. The fixture loads a scene with one host
 * object, Kennel, and collects logged errors.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/routine/RoutineHost.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/SceneManager.h"
#include "platform/Platform.h"

namespace {

using engine::Routine;
using engine::RoutineHandle;

// Shared by every routine and helper here. The fixture clears it in SetUp, and a test without the
// fixture has to do so itself.
std::vector<std::string> gTrace;

/// Records each frame phase so that a test can see in which phase a routine resumed.
class PhaseMarker : public engine::Lifetime {
public:
    explicit PhaseMarker(engine::Application& app) : _app(app) {
        // The Input phase comes before the resumes checked here, so "frame N" heads the entries of
        // frame N.
        app.AddFrameStep(engine::FramePhase::Input, engine::Bind<&PhaseMarker::Frame>(this));
    }
    void Frame() { gTrace.push_back("frame " + std::to_string(_app.Clock().FrameCount)); }

private:
    engine::Application& _app;
};

/// Destroys the frame marker's counterpart: its locals log their end so a test sees frames die.
struct Witness {
    std::string Name;
    // Runs when the coroutine frame that holds it is destroyed, even while suspended. Build it in
    // place, since the destructor of a copy would add a second entry.
    ~Witness() { gTrace.push_back(Name + " freed"); }
};

// Passes through four kinds of wait in turn, with a trace entry after each, so the position of an
// entry among the frame markers shows where that wait resumed.
Routine Waits() {
    gTrace.push_back("start");
    co_await engine::NextFrame();
    gTrace.push_back("next frame");
    co_await engine::EndOfFrame();
    gTrace.push_back("end of frame");
    co_await engine::NextFixedStep();
    gTrace.push_back("fixed step");
    co_await engine::Seconds(0.05f);
    gTrace.push_back("seconds");
}

// The name is taken by value so that the coroutine frame owns it; a reference could dangle once
// the caller's temporary is gone after the first wait.
Routine Forever(std::string name) {
    Witness witness{name};
    for (;;) {
        gTrace.push_back(name + " step");
        co_await engine::NextFrame();
    }
}

// Takes a pointer because the caller's handle is assigned only after StartRoutine returns, which
// is after the first step. The pointer is read no earlier than the second step.
Routine StopsItself(RoutineHandle* self) {
    Witness witness{"self"};
    gTrace.push_back("before stop");
    co_await engine::NextFrame();
    engine::StopRoutine(*self);
    gTrace.push_back("after stop");
    co_await engine::NextFrame();
    gTrace.push_back("never");
}

Routine Throws() {
    // Waiting first makes the exception leave from a resume within a frame and not from the
    // StartRoutine call.
    co_await engine::NextFrame();
    throw std::runtime_error("out of biscuits");
}

// With 0 frames it ends without suspending, and a parent awaiting it goes on in the same step.
Routine Child(std::string name, int frames) {
    for (int i = 0; i < frames; ++i) co_await engine::NextFrame();
    gTrace.push_back(name + " done");
}

Routine Parent() {
    gTrace.push_back("parent start");
    co_await Child("child", 2);
    gTrace.push_back("parent after child");
    co_await Child("instant", 0);
    gTrace.push_back("parent end");
}

Routine WaitsOn(RoutineHandle other) {
    // A handle that is empty or whose routine is over does not suspend the caller.
    co_await other;
    gTrace.push_back("other ended");
}

Routine WaitsForFlag(const bool* flag) {
    // The predicate reads through the pointer in later frames, so the flag must outlive the
    // routine.
    co_await engine::WaitUntil([flag] { return *flag; });
    gTrace.push_back("flag seen");
}

class RoutineTest : public ::testing::Test {
protected:
    void SetUp() override {
        gTrace.clear();
        // The listener captures this, so TearDown must remove it before the fixture is destroyed.
        _logListener = engine::Log::AddListener([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) errors.emplace_back(line);
        });
        app.Scenes().Register("Yard", 0, [](engine::Scene& s) { s.CreateObject("Kennel").AddComponent<engine::RoutineHost>(); });
        app.Scenes().Load("Yard");
        // A plain pointer into the loaded scene, valid only as long as that scene and its Kennel
        // exist.
        host = app.Scenes().Active()->Find("Kennel")->GetComponent<engine::RoutineHost>();
    }
    void TearDown() override { engine::Log::RemoveListener(_logListener); }
    void Frame(double seconds = 1.0 / 60) { app.RunFrame(seconds, false); }

    platform::Platform device;
    engine::Application app{device};
    PhaseMarker marker{app};
    engine::RoutineHost* host = nullptr;
    std::vector<std::string> errors;

private:
    int _logListener = 0;
};

TEST_F(RoutineTest, EachWaitResumesInItsPhase) {
    // The fixed step is longer than a frame, so the fixed wait takes a frame of its own to come.
    app.Clock().FixedDeltaTime = 0.025f;
    RoutineHandle handle = host->StartRoutine(Waits());
    EXPECT_TRUE(handle.IsRunning());
    // The limit of 8 frames keeps a routine that does not finish from hanging the test; 5 are
    // enough.
    for (int i = 0; i < 8 && handle.IsRunning(); ++i) Frame(0.02);
    EXPECT_FALSE(handle.IsRunning());
    // Frame 1: next frame (Update) then end of frame. Frame 2 has a fixed step (0.04 >= 0.025).
    // The 0.05 s wait begins in frame 2 at t=0.04 and ends in frame 5 (t=0.10 >= 0.09).
    EXPECT_EQ(gTrace, (std::vector<std::string>{"start", "frame 1", "next frame", "end of frame", "frame 2", "fixed step",
                                                 "frame 3", "frame 4", "frame 5", "seconds"}));
}

/// Starts a routine from its own Update, as game components do.
class Starter : public engine::RoutineHost {
    ENGINE_CLASS(Starter, engine::RoutineHost)
public:
    static void Describe(engine::ClassBuilder<Starter>&) {}
    Starter() { WantsUpdates(engine::kUpdate); }
    void Update(float) override {
        // Update runs every frame, so the flag is what keeps the trace down to a single routine.
        if (!_started) StartRoutine(Waits());
        _started = true;
    }

private:
    bool _started = false;
};

// The routine starts in the middle of frame 1, and its NextFrame must not be satisfied by that
// same frame. "next frame" therefore has to come after "frame 2".
TEST_F(RoutineTest, ARoutineStartedInAnUpdateWaitsForTheNextFrame) {
    host->Owner().AddComponent<Starter>();
    Frame();
    Frame();
    EXPECT_EQ(gTrace, (std::vector<std::string>{"frame 1", "start", "frame 2", "next frame", "end of frame"}));
}

TEST_F(RoutineTest, SecondsFollowTheTimeScaleAndRealSecondsDoNot) {
    struct Local {
        static Routine Scaled() {
            co_await engine::Seconds(0.1f);
            gTrace.push_back("scaled");
        }
        static Routine Real() {
            co_await engine::RealSeconds(0.1f);
            gTrace.push_back("real");
        }
    };
    // With a scale of 0 game time stands still, while ten frames of 0.02 s add up to 0.2 s of real
    // time, twice the wait.
    app.Clock().TimeScale = 0;
    host->StartRoutine(Local::Scaled());
    host->StartRoutine(Local::Real());
    for (int i = 0; i < 10; ++i) Frame(0.02);
    EXPECT_EQ(std::count(gTrace.begin(), gTrace.end(), "real"), 1);
    EXPECT_EQ(std::count(gTrace.begin(), gTrace.end(), "scaled"), 0);
}

TEST_F(RoutineTest, DisablingOrDestroyingTheHostEndsItsRoutines) {
    RoutineHandle first = host->StartRoutine(Forever("a"));
    Frame();
    host->SetEnabled(false);
    // Disabling frees the routine at once, without waiting for a frame.
    EXPECT_FALSE(first.IsRunning());
    EXPECT_EQ(gTrace.back(), "a freed");
    host->SetEnabled(true);
    Frame();
    // One step ran on starting and one in the first frame. Enabling the host again does not bring
    // the routine back.
    EXPECT_EQ(std::count(gTrace.begin(), gTrace.end(), "a step"), 2) << "a stopped routine never resumes";

    // A plain component (no host mix-in) is checked before each resume.
    auto& object = app.Scenes().Active()->CreateObject("Shed");
    auto& plain = object.AddComponent<engine::Component>();
    RoutineHandle second = engine::StartRoutine(plain, Forever("b"));
    Frame();
    object.Destroy();
    // Cleared after Destroy, so "b freed" in the next trace proves that the routine was let go
    // during frame 4 and not by the Destroy call.
    gTrace.clear();
    Frame();
    EXPECT_FALSE(second.IsRunning());
    EXPECT_EQ(gTrace, (std::vector<std::string>{"frame 4", "b freed"}));

    // An inactive host starts nothing.
    host->Owner().SetActive(false);
    EXPECT_FALSE(host->StartRoutine(Forever("c")).IsRunning());
}

TEST_F(RoutineTest, StoppingFromInsideEndsAfterTheCurrentStep) {
    RoutineHandle handle;
    // The address is passed while the handle is still empty; it is filled before Frame() lets the
    // routine use it.
    handle = host->StartRoutine(StopsItself(&handle));
    Frame();
    EXPECT_FALSE(handle.IsRunning());
    Frame();
    // Stopping does not cut the running step short: "after stop" is still recorded, and the frame
    // is freed at the next wait.
    EXPECT_EQ(gTrace, (std::vector<std::string>{"before stop", "frame 1", "after stop", "self freed", "frame 2"}));
}

TEST_F(RoutineTest, DestroyingTheHostFromInsideARoutineIsSafe) {
    struct Local {
        static Routine DestroysHost(engine::Ref<engine::GameObject> object) {
            Witness witness{"destroyer"};
            co_await engine::NextFrame();
            // The coroutine is running on the host it destroys, so its own frame must survive
            // until the next wait. The sibling on the same host has to end as well.
            object->Destroy();
            gTrace.push_back("still in step");
            co_await engine::NextFrame();
            gTrace.push_back("never");
        }
    };
    host->StartRoutine(Local::DestroysHost(host->OwnerRef()));
    host->StartRoutine(Forever("sibling"));
    Frame();
    Frame();
    EXPECT_EQ(std::count(gTrace.begin(), gTrace.end(), "never"), 0);
    EXPECT_EQ(std::count(gTrace.begin(), gTrace.end(), "destroyer freed"), 1);
    EXPECT_EQ(std::count(gTrace.begin(), gTrace.end(), "sibling freed"), 1);
    // No entry may stay behind in the scheduler, which the trace alone would not show.
    EXPECT_EQ(engine::RoutineScheduler::Of(app).Count(), 0u);
}

TEST_F(RoutineTest, AnExceptionIsLoggedWithTheHostAndEndsOnlyThatRoutine) {
    RoutineHandle failing = host->StartRoutine(Throws());
    RoutineHandle other = host->StartRoutine(Forever("other"));
    Frame();
    EXPECT_FALSE(failing.IsRunning());
    EXPECT_TRUE(other.IsRunning());
    // Exactly one error is expected, carrying both the name of the host's object and the text of
    // the exception.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Kennel"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("out of biscuits"), std::string::npos) << errors[0];
}

TEST_F(RoutineTest, NestedRoutinesAndWaitsOnOtherRoutines) {
    RoutineHandle parent = host->StartRoutine(Parent());
    RoutineHandle worker = host->StartRoutine(Child("worker", 1));
    RoutineHandle watcher = host->StartRoutine(WaitsOn(worker));
    RoutineHandle stopped = host->StartRoutine(Forever("stopped"));
    RoutineHandle watcherOfStopped = host->StartRoutine(WaitsOn(stopped));
    host->StartRoutine(WaitsOn(RoutineHandle()));  // an empty handle is over already
    for (int i = 0; i < 4; ++i) Frame();
    // Called between frames: the stopped routine is freed and its watcher finishes immediately,
    // which is why the last two trace entries follow without a "frame 5".
    host->StopRoutine(stopped);
    EXPECT_FALSE(parent.IsRunning());
    EXPECT_FALSE(watcher.IsRunning());
    EXPECT_FALSE(watcherOfStopped.IsRunning());
    // A watcher goes on in the frame in which its target ends: "worker done" and "other ended"
    // both belong to frame 1. The first "other ended" comes from the empty handle, before any
    // frame.
    std::vector<std::string> expected{"parent start", "stopped step", "other ended", "frame 1", "worker done",
                                      "other ended", "stopped step", "frame 2", "child done", "parent after child",
                                      "instant done", "parent end", "stopped step", "frame 3", "stopped step", "frame 4",
                                      "stopped step", "stopped freed", "other ended"};
    EXPECT_EQ(gTrace, expected);
}

TEST_F(RoutineTest, WaitUntilChecksOncePerFrame) {
    bool flag = false;
    host->StartRoutine(WaitsForFlag(&flag));
    Frame();
    flag = true;
    // Setting the flag resumes nothing by itself; the predicate is looked at again only in the
    // next frame.
    EXPECT_EQ(gTrace.back(), "frame 1");
    Frame();
    EXPECT_EQ(gTrace.back(), "flag seen");
}

TEST_F(RoutineTest, TheGlobalHostSurvivesSceneLoads) {
    RoutineHandle handle = engine::RoutineHost::Global().StartRoutine(Forever("global"));
    // Loads the fixture's scene anew, so the host pointer is not used from here on.
    app.Scenes().Load("Yard");
    Frame();
    EXPECT_TRUE(handle.IsRunning());
    EXPECT_EQ(&engine::RoutineHost::Global(), &engine::RoutineHost::Global());
}

TEST(RoutineLifetime, FramesEndWithTheApplication) {
    gTrace.clear();
    {
        // The inner block ends the application before the trace is compared, so entries made
        // during its shutdown are included.
        platform::Platform device;
        engine::Application app{device};
        engine::RoutineHost::Global().StartRoutine(Forever("orphan"));
        // Creating a Routine runs none of its body. No Witness is built, so neither a step nor a
        // "freed" entry appears for it.
        Routine neverStarted = Forever("unstarted");
    }
    EXPECT_EQ(gTrace, (std::vector<std::string>{"orphan step", "orphan freed"}));
}

}  // namespace
