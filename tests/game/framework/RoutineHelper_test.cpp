/*
 * Checks delayed and next-frame actions, run either on a shared host object that is made on demand
 * or on a host the caller supplies. Time moves only when a test calls Frames, so each test starts
 * routines, runs a known number of frames and counts the calls. The remaining checks cover
 * stopping, the record of started routines, and what deactivating a host does to its routines.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Application.h"
#include "engine/routine/RoutineHost.h"
#include "engine/scene/SceneManager.h"
#include "game/framework/routines/RoutineHelper.h"
#include "platform/Platform.h"

namespace {

using Tessarn::RoutineExtensions;
using Tessarn::RoutineHelper;
using Tessarn::RoutinePlace;

class Counter : public engine::Lifetime {
public:
    void Tick() { ++Calls; }
    engine::Delegate<void()> Action() { return engine::Bind<&Counter::Tick>(this); }
    int Calls = 0;
};

class RoutineHelperTest : public ::testing::Test {
protected:
    RoutineHelperTest() {
        // The kennel carries its own host for the tests that run routines on a caller's object.
        // The scene must be registered before it can be loaded.
        app.Scenes().Register("Yard", 0, [](engine::Scene& s) { s.CreateObject("Kennel").AddComponent<engine::RoutineHost>(); });
        app.Scenes().Load("Yard");
    }
    // With the default of 0.1 seconds, a delay of 0.1 is over well within three frames.
    void Frames(int n, double seconds = 0.1) {
        for (int i = 0; i < n; ++i) app.RunFrame(seconds, false);
    }
    // Nothing is checked for null here, so the yard has to be the active scene.
    engine::RoutineHost& Kennel() {
        return *app.Scenes().Active()->Find("Kennel")->GetComponent<engine::RoutineHost>();
    }

    platform::Platform device;
    engine::Application app{device};
    Counter counter;
};

TEST_F(RoutineHelperTest, AfterMakesTheHostWhenMissingAndWaitsScaledSeconds) {
    EXPECT_FALSE(RoutineHelper::HasInstance());
    // After two frames at most 0.2 of the 0.25 seconds have passed. Five frames at scale 0 add
    // nothing, and two more at scale 1 complete the wait.
    RoutineHelper::After(0.25f, counter.Action(), RoutinePlace::Undefined);
    ASSERT_TRUE(RoutineHelper::HasInstance());
    EXPECT_EQ(RoutineHelper::Instance()->Owner().Name(), "RoutineHelper");
    Frames(2);
    EXPECT_EQ(counter.Calls, 0);
    // A time scale of 0 holds the wait.
    app.Clock().TimeScale = 0;
    Frames(5);
    EXPECT_EQ(counter.Calls, 0);
    app.Clock().TimeScale = 1;
    Frames(2);
    EXPECT_EQ(counter.Calls, 1);

    // The host survives a scene load.
    app.Scenes().Load("Yard");
    RoutineHelper::NextUpdate(counter.Action());
    Frames(1);
    EXPECT_EQ(counter.Calls, 2);
}

TEST_F(RoutineHelperTest, ADelayOfZeroRunsOnTheNextResumptionNotDuringTheCall) {
    RoutineHelper::After(0, counter.Action());
    // The action must not run inside After, even with nothing to wait for.
    EXPECT_EQ(counter.Calls, 0);
    Frames(1);
    EXPECT_EQ(counter.Calls, 1);
}

TEST_F(RoutineHelperTest, StoppingIsSafeForEndedEmptyAndRunningRoutines) {
    engine::RoutineHandle stopped = RoutineHelper::After(0.1f, counter.Action());
    engine::RoutineHandle ended = RoutineHelper::NextUpdate(counter.Action());
    RoutineHelper::Stop(stopped);
    Frames(3);
    // The one call is from the next-update routine; the delayed one was stopped before its first
    // frame.
    EXPECT_EQ(counter.Calls, 1);
    RoutineHelper::Stop(ended);
    RoutineHelper::Stop(stopped);
    // An empty handle is accepted, as are those of routines already ended or stopped.
    RoutineHelper::Stop(engine::RoutineHandle());
    // Ended handles are dropped when the next routine is recorded.
    RoutineHelper::NextUpdate({});
    EXPECT_EQ(RoutineHelper::Recorded(RoutinePlace::Undefined).size(), 1u);
}

// The routine keeps raw pointers to the handle and the counter, so both must outlive it.
engine::Routine StopsItself(engine::RoutineHandle* self, int* steps) {
    ++*steps;
    co_await engine::NextFrame();
    ++*steps;
    // Called only after a suspension, because the caller's handle is assigned once the start has
    // returned. The stop lets the current step finish and takes effect at the next co_await, so
    // the count ends at 2, not 3.
    RoutineHelper::Stop(*self);
    co_await engine::NextFrame();
    ++*steps;
}

TEST_F(RoutineHelperTest, ARoutineStoppingItselfMidStepEndsAfterThatStep) {
    int steps = 0;
    engine::RoutineHandle self;
    self = RoutineHelper::Routine(StopsItself(&self, &steps));
    Frames(4);
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(self.IsRunning());
    EXPECT_TRUE(RoutineHelper::Recorded(RoutinePlace::Undefined).empty());
}

TEST_F(RoutineHelperTest, StopAllByPlaceEndsEveryRecordedRoutine) {
    RoutineHelper::After(0.1f, counter.Action());
    RoutineHelper::NextUpdate(counter.Action());
    RoutineHelper::StopAllRoutinesByPlace(RoutinePlace::Undefined);
    EXPECT_TRUE(RoutineHelper::Recorded(RoutinePlace::Undefined).empty());
    Frames(3);
    EXPECT_EQ(counter.Calls, 0);
}

TEST_F(RoutineHelperTest, ADeactivatedHostIsSwitchedOnAgainButItsStoppedRoutinesStayStopped) {
    RoutineHelper::After(0.1f, counter.Action());
    // Switching the host off ends its routines for good, so the delayed action is lost.
    RoutineHelper::Instance()->Owner().SetActive(false);
    Frames(2);
    EXPECT_EQ(counter.Calls, 0);
    // Starting another routine reactivates the host. After three more frames the count is 1: had
    // the old delay resumed as well, it would be 2.
    RoutineHelper::NextUpdate(counter.Action());
    EXPECT_TRUE(RoutineHelper::Instance()->Owner().ActiveInHierarchy());
    Frames(3);
    EXPECT_EQ(counter.Calls, 1);
}

TEST_F(RoutineHelperTest, ActionsOnACallersObjectEndWithIt) {
    engine::RoutineHost& kennel = Kennel();
    EXPECT_TRUE(RoutineExtensions::NextUpdate(&kennel, counter.Action()).IsRunning());
    RoutineExtensions::After(&kennel, 0.1f, counter.Action());
    // Both routines end here, before a single frame has run.
    kennel.Owner().SetActive(false);
    Frames(3);
    EXPECT_EQ(counter.Calls, 0);
    // An inactive or missing host starts nothing.
    EXPECT_FALSE(RoutineExtensions::After(&kennel, 0, counter.Action()).IsRunning());
    EXPECT_FALSE(RoutineExtensions::NextUpdate(nullptr, counter.Action()).IsRunning());
    // Reactivating a caller's host does not bring back its routines.
    kennel.Owner().SetActive(true);
    Frames(2);
    EXPECT_EQ(counter.Calls, 0);
}

}  // namespace
