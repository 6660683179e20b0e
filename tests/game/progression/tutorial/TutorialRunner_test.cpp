/*
 * Exercises the whole life of tutorial modules: reading them from JSON, running their steps,
 * chaining to the next module, stopping, saving and starting by trigger. Two test actions stand in
 * for real ones, one finishing at once and one waiting for the test, and both write into a shared
 * journal that shows what ran. The fixture registers them, builds module text from small helpers
 * and listens to the tutorial's events, so a test compares two ordered records: what the actions
 * did and what the system announced. A second fixture sets the location and energy that triggers
 * look at and polls them by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "InterfaceFixture.h"
#include "game/framework/events/EventBuses.h"
#include "game/framework/services/Get.h"
#include "game/presentation/input/InputService.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/presentation/windows/PopupQueueService.h"
#include "game/progress/ProgressEvents.h"
#include "game/progress/ProgressModel.h"
#include "game/progress/ProgressServiceFactories.h"
#include "game/progress/ProgressStorageService.h"
#include "game/progression/tutorial/TutorialActionsFactory.h"
#include "game/progression/tutorial/TutorialCommonVars.h"
#include "game/progression/tutorial/TutorialEvents.h"
#include "game/progression/tutorial/TutorialModule.h"
#include "game/progression/tutorial/TutorialModuleLoader.h"
#include "game/progression/tutorial/TutorialSystem.h"
#include "game/progression/tutorial/triggers/TutorialTriggers.h"
#include "game/framework/events/ViewEventBus.h"
#include "game/world/buildings/BuildingEvents.h"
#include "game/world/locations/LocationEvents.h"
#include "game/world/locations/LocationInfo.h"

namespace tutorial_test {

/// Finishes inside its own start; notes how deep the stack was then.
struct TestActionData_Instant : Tessarn::TutorialActionData {
    ENGINE_CLASS(TestActionData_Instant, Tessarn::TutorialActionData)
public:
    // Adds no field of its own; the name the journal prints belongs to the base record.
    static void Describe(engine::ClassBuilder<TestActionData_Instant>&) {}
};

/// Waits until the test calls its completion; with CallsBack, a hard stop's finish calls it too.
struct TestActionData_Wait : Tessarn::TutorialActionData {
    ENGINE_CLASS(TestActionData_Wait, Tessarn::TutorialActionData)
public:
    bool CallsBack = false;
    static void Describe(engine::ClassBuilder<TestActionData_Wait>& c) {
        // A key must be described here to be read from a module's text. One that is not, such as
        // Speed in a test below, is reported as unknown.
        c.Field<&TestActionData_Wait::CallsBack>("CallsBack");
    }
};

// The system creates the actions itself, so a test cannot reach them and reads their traces here.
// Waiting holds the completions in the order the actions were started, and a test ends a step by
// calling them. The journal outlives a single test, so the fixture clears it first.
struct Journal {
    std::vector<std::string> Lines;
    std::vector<std::uintptr_t> Depths;
    std::vector<engine::Delegate<void()>> Waiting;
    void Clear() { *this = Journal(); }
};
Journal journal;

class InstantAction : public Tessarn::TutorialAction<TestActionData_Instant> {
public:
    using TutorialAction::TutorialAction;
    void Execute(engine::Delegate<void()> onComplete) override {
        // The address of a local tells how deep the stack is at this call; only the spread between
        // calls matters, not the value.
        int marker = 0;
        journal.Depths.push_back(reinterpret_cast<std::uintptr_t>(&marker));
        journal.Lines.push_back("run " + Data.Name);
        onComplete();
    }
};

class WaitAction : public Tessarn::TutorialAction<TestActionData_Wait> {
public:
    using TutorialAction::TutorialAction;
    void Execute(engine::Delegate<void()> onComplete) override {
        journal.Lines.push_back("run " + Data.Name);
        // The completion is kept twice: here for the action's own finish on a hard stop, and in
        // the journal for the test, which may call it even after the run has ended.
        _onComplete = onComplete;
        journal.Waiting.push_back(onComplete);
    }
    void CheatExecute() override {
        journal.Lines.push_back("cheat " + Data.Name);
        // Plays an action that reports completion while it is being stopped, which must not move
        // the module on.
        if (Data.CallsBack) _onComplete();
    }

private:
    engine::Delegate<void()> _onComplete;
};

}  // namespace tutorial_test

namespace interface_test {
namespace {

using namespace tutorial_test;
using Tessarn::Get;

const Tessarn::ServiceRegistration kServices[] = {
    {"ProgressValidationService", {.Priority = 10000}, &Tessarn::MakeProgressValidationService},
    {"ProgressSurfingService", {.Priority = 1000}, &Tessarn::MakeProgressSurfingService},
    {"ProgressWritingService", {.Priority = 1000}, &Tessarn::MakeProgressWritingService},
    {"InputService", {}, &Tessarn::MakeService<Tessarn::InputService>},
    {"PopupQueueService", {}, &Tessarn::MakeService<Tessarn::PopupQueueService>},
    {"ProgressStorageService", {}, &Tessarn::MakeProgressStorageService},
    {"TutorialSystem", {.Priority = -200}, &Tessarn::MakeService<Tessarn::TutorialSystem>},
};

/// What the tutorial announced, in order.
struct Announcements : engine::Lifetime {
    // An empty id marks the end of a chain on either side: "changed >A" is a start from nothing,
    // "changed A>" a stop with nothing to follow.
    void Changed(const Tessarn::EventTutorialModuleChanged& e) {
        Lines.push_back("changed " + e.PrevModuleId + ">" + e.CurrentModuleId);
    }
    void Completed(const Tessarn::EventTutorialModuleCompleted& e) { Lines.push_back("completed " + e.CompletedModuleId); }
    void Step(const Tessarn::EventTutorialStepExecuted& e) {
        Lines.push_back("step " + e.ModuleId + "#" + std::to_string(e.StepNumber));
    }
    // This event comes over the view bus and the others over the service bus. Writing both into
    // one list keeps their order comparable.
    void StepDone(const Tessarn::EventCompleteTutorialStep& e) {
        Lines.push_back("done " + e.Module + "#" + std::to_string(e.Step));
    }
    std::vector<std::string> Lines;
};

class TutorialRunner : public InterfaceFixture {
protected:
    TutorialRunner() : InterfaceFixture(kServices) {
        journal.Clear();
        // Each kind is registered twice: the class table lets the reader create the record from
        // its Class name, and the factory pairs the record with the action that runs it.
        app->Classes().Add<TestActionData_Instant>();
        app->Classes().Add<TestActionData_Wait>();
        Tessarn::TutorialActionsFactory::Register<TestActionData_Instant, InstantAction>();
        Tessarn::TutorialActionsFactory::Register<TestActionData_Wait, WaitAction>();
        auto& bus = Tessarn::EventBuses::Current();
        bus.Service.Subscribe<Tessarn::EventTutorialModuleChanged>(engine::Bind<&Announcements::Changed>(&heard));
        bus.Service.Subscribe<Tessarn::EventTutorialModuleCompleted>(engine::Bind<&Announcements::Completed>(&heard));
        bus.Service.Subscribe<Tessarn::EventTutorialStepExecuted>(engine::Bind<&Announcements::Step>(&heard));
        bus.View.Subscribe<Tessarn::EventCompleteTutorialStep>(engine::Bind<&Announcements::StepDone>(&heard));
        // A module on this list does not start again, so each test begins with none saved.
        Progress().CompletedTutorModules.clear();
    }

    Tessarn::TutorialSystem& Tutorial() { return *Get::Service<Tessarn::TutorialSystem>(); }
    Tessarn::PlayerProgressData& Progress() { return *Get::Service<Tessarn::ProgressStorageService>()->ProgressData(); }

    /// A module file's text read as the game reads it.
    std::unique_ptr<Tessarn::TutorialModuleData> Module(const std::string& id, const std::string& json) {
        auto read = Tessarn::ReadTutorialModule(json, id, "assets/Tutorials/Modules/" + id + ".json", app->Classes());
        // Zero errors are demanded, so a mistake in a test's own JSON shows up here and not as a
        // strange run later.
        EXPECT_EQ(read.Errors, 0) << FirstError();
        return std::move(read.Module);
    }
    static std::string Instant(const std::string& name) {
        // The name is put into the text as it is, so it must not hold quotes or backslashes.
        return R"({"Class": "TestActionData_Instant", "name": ")" + name + R"("})";
    }
    static std::string Wait(const std::string& name, bool callsBack = false) {
        return R"({"Class": "TestActionData_Wait", "name": ")" + name + R"(", "CallsBack": )" +
               (callsBack ? "true" : "false") + "}";
    }
    /// {"Steps": [...]} of one step per given action list, then the next id.
    static std::string Steps(const std::vector<std::string>& steps, const std::string& next = "",
                             const std::string& trigger = "") {
        std::string json = "{";
        if (!trigger.empty()) json += R"("TriggerData": )" + trigger + ", ";
        json += R"("Steps": [)";
        // Each entry is the inside of one Actions array. Two objects joined by a comma make one
        // step with two actions, and an empty string makes a step without any.
        // Steps({Instant("a")}, "B") gives one step with one action and B as the next module.
        for (std::size_t i = 0; i < steps.size(); ++i)
            json += (i ? ", " : "") + std::string(R"({"Actions": [)") + steps[i] + "]}";
        json += "]";
        if (!next.empty()) json += R"(, "NextModuleId": ")" + next + "\"";
        return json + "}";
    }
    void Use(std::vector<std::unique_ptr<Tessarn::TutorialModuleData>> modules) { Tutorial().SetModules(std::move(modules)); }
    template <class... M>
    void Use(M... modules) {
        // The modules are moved in one at a time, because an initializer list would have to copy
        // them and a unique_ptr cannot be copied.
        std::vector<std::unique_ptr<Tessarn::TutorialModuleData>> list;
        (list.push_back(std::move(modules)), ...);
        // For a vector the overload that is not a template is preferred, so this does not call
        // itself.
        Use(std::move(list));
    }
    bool Saved(const std::string& id) {
        const auto& done = Progress().CompletedTutorModules;
        return std::find(done.begin(), done.end(), id) != done.end();
    }
    // Plays the end of a location's loading. The system learns from the event's Info which module
    // the location wants to start.
    void LoadLocation(const std::string& startModule) {
        Tessarn::EventLocationLoaded loaded;
        loaded.Info = engine::MakeShared<Tessarn::LocationInfo>();
        loaded.Info->StartTutorialModuleId = startModule;
        Tessarn::EventBuses::Current().Service.Publish(loaded);
    }
    // Loaded progress is what makes the system stop hard. The same progress object is sent again,
    // so modules saved before the stop stay saved.
    void HardStop() {
        Tessarn::EventProgressLoaded loaded;
        loaded.Progress = Get::Service<Tessarn::ProgressStorageService>()->ProgressData();
        Tessarn::EventBuses::Current().Service.Publish(loaded);
    }

    Announcements heard;
};

TEST_F(TutorialRunner, ModuleFileFaultsNameTheFileAndPlaceAndKeepTheSoundActions) {
    auto read = Tessarn::ReadTutorialModule(
        R"({"Steps": [{"Actions": [{"Class": "TestActionData_Instant", "name": "a"},
                                   {"Class": "NoSuchAction", "name": "b"},
                                   {"Class": "TutorialTriggerData_Energy"},
                                   {"Class": "TestActionData_Wait", "name": "c", "Speed": 2}]}],
            "Next": "X"})",
        "M", "assets/Tutorials/Modules/M.json", app->Classes());
    ASSERT_TRUE(read.Module);
    // The four are the unknown class, the trigger placed among actions, the unknown Speed and the
    // unknown Next. None of them costs the module itself.
    EXPECT_EQ(read.Errors, 4);
    ASSERT_EQ(read.Module->Steps.size(), 1u);
    EXPECT_EQ(read.Module->Steps[0].Actions.size(), 2u);  // the unknown and the wrong class are left out
    const std::string all = [&] {
        std::string text;
        for (const auto& e : errors) text += e + "\n";
        return text;
    }();
    EXPECT_NE(all.find("M.json: /Steps/0/Actions/1/Class: unknown class NoSuchAction"), std::string::npos) << all;
    EXPECT_NE(all.find("M.json: /Steps/0/Actions/2/Class: TutorialTriggerData_Energy is not a kind of"), std::string::npos) << all;
    // The place counts entries in the file, not the ones kept: the waiting action is number 3 here
    // although it is the second of the two that remain.
    EXPECT_NE(all.find("M.json: /Steps/0/Actions/3/Speed: unknown key"), std::string::npos) << all;
    EXPECT_NE(all.find("M.json: /Next: unknown key"), std::string::npos) << all;

    errors.clear();
    // Text that is not whole JSON gives no module at all, unlike the single faults above.
    EXPECT_FALSE(Tessarn::ReadTutorialModule("{\"Steps\": [", "N", "N.json", app->Classes()).Module);
    EXPECT_FALSE(errors.empty());
}

TEST_F(TutorialRunner, AModuleWithoutStepsStartsAndEndsAtOnce) {
    Use(Module("Empty", "{}"));
    EXPECT_TRUE(Tutorial().TryStartModule("Empty"));
    // All three announcements come even without a step. The completion is told before the current
    // id is given up.
    EXPECT_EQ(heard.Lines, (std::vector<std::string>{"changed >Empty", "completed Empty", "changed Empty>"}));
    EXPECT_FALSE(Get::TutorialVars().IsTutorialActive.Value());
    EXPECT_FALSE(Tutorial().IsAnyTutorialActive());
    EXPECT_TRUE(Saved("Empty"));
    EXPECT_FALSE(Tutorial().TryStartModule("Empty"));  // saved: never again
}

TEST_F(TutorialRunner, InstantStepsRunInOneCallWithoutTheStackGrowing) {
    std::vector<std::string> steps;
    // Two actions in each of 300 steps make the 600 runs counted below.
    for (int i = 0; i < 300; ++i) steps.push_back(Instant("s" + std::to_string(i)) + "," + Instant("t" + std::to_string(i)));
    steps.push_back("");  // an empty step completes at once
    Use(Module("Long", Steps(steps)));
    ASSERT_TRUE(Tutorial().TryStartModule("Long"));
    EXPECT_FALSE(Tutorial().IsAnyTutorialActive());
    ASSERT_EQ(journal.Depths.size(), 600u);
    const auto [low, high] = std::minmax_element(journal.Depths.begin(), journal.Depths.end());
    // If each completion started the next step from inside itself, 600 nested calls would spread
    // these addresses far beyond 256 bytes. Staying below it means that the steps run in a loop.
    EXPECT_LT(*high - *low, 256u) << "each step deepened the stack";
    EXPECT_EQ(heard.Lines[1], "step Long#0");
    EXPECT_EQ(heard.Lines[2], "done Long#0");
    // The last two lines are the module's completion and the change to no module, so the third
    // from the end belongs to the last step. That is the empty one, number 300 counted from 0.
    EXPECT_EQ(heard.Lines[heard.Lines.size() - 3], "done Long#300");
}

TEST_F(TutorialRunner, AStepWaitsWhileItsHoldStandsAndStartsInTheFirstFrameAfter) {
    auto data = Module("Held", Steps({Wait("a"), Instant("b")}));
    bool held = true;
    // The module is built without the tutorial system. The second argument is the question it asks
    // before a step: true means wait.
    Tessarn::TutorialModule module(*data, [&] { return held; });
    bool ended = false;
    module.Execute([&] { ended = true; });
    Frames(3);
    EXPECT_TRUE(journal.Lines.empty());
    held = false;
    Frames(1);
    EXPECT_EQ(journal.Lines, (std::vector<std::string>{"run a"}));
    // The hold is back before the first step ends, so the second step has to ask again and cannot
    // rely on the earlier answer.
    held = true;
    journal.Waiting[0]();
    Frames(2);
    EXPECT_EQ(journal.Lines.size(), 1u);  // the second step met the hold again
    EXPECT_FALSE(ended);
    held = false;
    Frames(1);
    EXPECT_EQ(journal.Lines.back(), "run b");
    EXPECT_TRUE(ended);
}

TEST_F(TutorialRunner, AChainSavesEveryModuleAndNamesEachPrevious) {
    Use(Module("A", Steps({Instant("a")}, "B")), Module("B", Steps({Wait("b")}, "C")), Module("C", Steps({Instant("c")})));
    ASSERT_TRUE(Tutorial().TryStartModule("A"));
    // A is instant, so by the time the start returns the chain has passed it and is waiting in B.
    EXPECT_EQ(Tutorial().CurrentModuleId(), "B");
    EXPECT_TRUE(Saved("A"));
    ASSERT_EQ(journal.Waiting.size(), 1u);
    // Ends B, and C runs through inside this same call.
    journal.Waiting[0]();
    std::vector<std::string> modules;
    // Step lines are dropped, so that only the order of the modules is compared.
    for (const auto& line : heard.Lines)
        if (line.rfind("step", 0) != 0 && line.rfind("done", 0) != 0) modules.push_back(line);
    EXPECT_EQ(modules, (std::vector<std::string>{"changed >A", "completed A", "changed A>B", "completed B", "changed B>C",
                                                 "completed C", "changed C>"}));
    EXPECT_TRUE(Saved("B"));
    EXPECT_TRUE(Saved("C"));
    EXPECT_FALSE(Get::TutorialVars().IsTutorialActive.Value());
}

TEST_F(TutorialRunner, AMissingOrRepeatedNextIdEndsTheChainThere) {
    // A names a module that is not in the set, while P and Q name each other in a circle.
    Use(Module("A", Steps({Instant("a")}, "Gone")), Module("P", Steps({Instant("p")}, "Q")),
        Module("Q", Steps({Instant("q")}, "P")));
    ASSERT_TRUE(Tutorial().TryStartModule("A"));
    EXPECT_EQ(FirstError(), "Tutorial module not found: Gone");
    EXPECT_TRUE(Saved("A"));
    EXPECT_FALSE(Tutorial().IsAnyTutorialActive());

    errors.clear();
    ASSERT_TRUE(Tutorial().TryStartModule("P"));
    EXPECT_FALSE(Tutorial().IsAnyTutorialActive());
    EXPECT_EQ(std::count(journal.Lines.begin(), journal.Lines.end(), "run p"), 1);
    EXPECT_NE(FirstError().find("[Tutorial] The module Q leads back to P"), std::string::npos) << FirstError();
    // The circle is cut only after Q has run, so Q counts as played like any other module.
    EXPECT_TRUE(Saved("Q"));
}

TEST_F(TutorialRunner, AHardStopEndsTheRunSilentlyEvenWhenAnActionCallsBack) {
    // The first action calls its completion when stopped and the second does not, so one stop
    // covers both kinds. The later step would betray a run that went on.
    Use(Module("A", Steps({Wait("w1", true) + "," + Wait("w2"), Instant("after")})));
    ASSERT_TRUE(Tutorial().TryStartModule("A"));
    Get::TutorialVars().CachedCharacters["pet"] = engine::Ref<Tessarn::ICharacter>();
    auto* input = Get::Service<Tessarn::InputService>();
    auto* storage = Get::Service<Tessarn::ProgressStorageService>();
    // The input lock, the halted saving and the cached character are set by hand, as a step could
    // have left them in the middle of a run.
    input->LockInput(&Tutorial());
    storage->ToggleSaving(false);
    // Emptied so that the check below sees only what the stop itself announces, which must be
    // nothing.
    heard.Lines.clear();
    HardStop();
    EXPECT_FALSE(input->IsLockedBy(&Tutorial()));
    EXPECT_TRUE(storage->SavingEnabled());
    // Both running actions are told to finish, in the order they started. The call back from w1
    // does not start the step behind them.
    EXPECT_EQ(journal.Lines, (std::vector<std::string>{"run w1", "run w2", "cheat w1", "cheat w2"}));
    EXPECT_TRUE(heard.Lines.empty());
    EXPECT_FALSE(Tutorial().IsAnyTutorialActive());
    EXPECT_FALSE(Get::TutorialVars().IsTutorialActive.Value());
    EXPECT_TRUE(Get::TutorialVars().CachedCharacters.empty());
    EXPECT_FALSE(Saved("A"));

    // A completion left from the stopped run never ends the next run's step.
    auto stale = journal.Waiting;
    // The old completions were copied first, since clearing the journal drops them.
    journal.Clear();
    ASSERT_TRUE(Tutorial().TryStartModule("A"));
    for (auto& call : stale) call();
    // Each of the two stale calls would count as one action done if it were taken for the new run;
    // together they would end the step and run the instant one.
    EXPECT_EQ(journal.Lines, (std::vector<std::string>{"run w1", "run w2"}));
    EXPECT_EQ(Tutorial().CurrentModuleId(), "A");
    // Both actions must complete before the step ends. The step after it is instant and adds
    // nothing to Waiting, so the list does not change while it is walked.
    for (auto& call : journal.Waiting) call();
    EXPECT_FALSE(Tutorial().IsAnyTutorialActive());
    EXPECT_TRUE(Saved("A"));
}

TEST_F(TutorialRunner, ALocationsStartWaitsForTheRunningChain) {
    Use(Module("A", Steps({Wait("a")})), Module("L", Steps({Wait("l")})));
    ASSERT_TRUE(Tutorial().TryStartModule("A"));
    LoadLocation("L");
    EXPECT_EQ(Tutorial().CurrentModuleId(), "A");
    // The location's wish was kept while A ran and is met inside this call, as soon as A's chain
    // ends.
    journal.Waiting[0]();
    EXPECT_EQ(Tutorial().CurrentModuleId(), "L");
    // Entry 0 was A's completion, entry 1 is the one L added when it started.
    journal.Waiting[1]();
    LoadLocation("L");  // saved now
    EXPECT_FALSE(Tutorial().IsAnyTutorialActive());
}

TEST_F(TutorialRunner, ALocationLoadedInTheMiddleOfItsChainGoesOnWithTheFirstUnplayedModule) {
    Use(Module("A", Steps({Instant("a")}, "B")), Module("B", Steps({Wait("b")}, "C")), Module("C", Steps({Wait("c")})));
    ASSERT_TRUE(Tutorial().TryStartModule("A"));
    HardStop();  // the game closed while B ran: A is saved, B is not
    ASSERT_FALSE(Tutorial().IsAnyTutorialActive());
    // The location still names A, which is saved. The start follows the next ids past it and lands
    // on B, so A does not run again.
    LoadLocation("A");
    EXPECT_EQ(Tutorial().CurrentModuleId(), "B");
    EXPECT_EQ(std::count(journal.Lines.begin(), journal.Lines.end(), "run a"), 1);
    // Waiting still holds the completion of the stopped run of B, so the newest entry is taken.
    // The first call ends B and starts C, which adds its own entry for the second call.
    journal.Waiting.back()();
    journal.Waiting.back()();
    EXPECT_TRUE(Saved("C"));
    LoadLocation("A");  // the whole chain is saved: nothing starts
    EXPECT_FALSE(Tutorial().IsAnyTutorialActive());
}

TEST_F(TutorialRunner, TheChainsEndReleasesTheHoldsItLeft) {
    Use(Module("A", Steps({Instant("a")})));
    auto* input = Get::Service<Tessarn::InputService>();
    input->LockInput(&Tutorial());
    // Both holds are set before the start, as if a step had forgotten to give them back. The
    // module's only step touches neither.
    Get::Service<Tessarn::ProgressStorageService>()->ToggleSaving(false);
    ASSERT_TRUE(Tutorial().TryStartModule("A"));
    EXPECT_FALSE(input->IsLockedBy(&Tutorial()));
    EXPECT_TRUE(Get::Service<Tessarn::ProgressStorageService>()->SavingEnabled());
    // Two holds were released and two entries logged, the one about saving first.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("[Tutorial] The chain that ended with A left the saving held"), std::string::npos) << errors[0];
}

// Starts in the location most of the triggers here name, with energy above the threshold of 0, so
// that no trigger is ready until a test changes a value.
class TutorialTriggers : public TutorialRunner {
protected:
    TutorialTriggers() {
        Get::ViewVars().CurrentLocationId = std::optional<std::string>("Location1");
        Get::ViewVars().FreeEnergyLeft = 5;
    }
    static std::string Energy(float threshold) {
        // The threshold is written with decimals, 0 as 0.000000, which JSON reads as the same
        // number.
        return R"({"Class": "TutorialTriggerData_Energy", "LocationId": "Location1", "EnergyThreshold": )" +
               std::to_string(threshold) + "}";
    }
};

TEST_F(TutorialTriggers, EnergyAtTheThresholdIsReadyAndOneAboveIsNot) {
    Use(Module("E", Steps({Instant("e")}, "", Energy(0))));
    // Handing over the modules has already made the trigger. No test of this fixture calls for a
    // start; the poll does it.
    ASSERT_EQ(Tutorial().TriggersCount(), 1u);
    Get::ViewVars().FreeEnergyLeft = 1;
    Tutorial().PollTriggers();
    EXPECT_FALSE(Saved("E"));
    // The comparison includes the threshold: with 0 given, an energy of 1 is too much and 0 is
    // ready.
    Get::ViewVars().FreeEnergyLeft = 0;
    Tutorial().PollTriggers();
    EXPECT_TRUE(Saved("E"));
}

TEST_F(TutorialTriggers, TwoReadyInOneMinuteStartOneAndAReadinessSpentWhileAModuleRunsIsLost) {
    Use(Module("T1", Steps({Wait("one")}, "", Energy(0))), Module("T2", Steps({Instant("two")}, "", Energy(0))));
    Get::ViewVars().FreeEnergyLeft = 0;
    Tutorial().PollTriggers();
    // Both triggers are ready at this poll. The first module in the set is started and the other
    // trigger is left for the next poll.
    EXPECT_EQ(Tutorial().CurrentModuleId(), "T1");
    Tutorial().PollTriggers();  // T2 fires now, while T1 runs: spent
    journal.Waiting[0]();
    // Energy is still 0 and nothing runs, yet T2 does not start: a low value that merely stays low
    // does not make the trigger ready again.
    Tutorial().PollTriggers();
    EXPECT_FALSE(Saved("T2"));
    // Energy has to rise above the threshold and fall back to it, which makes a new readiness.
    Get::ViewVars().FreeEnergyLeft = 1;
    Get::ViewVars().FreeEnergyLeft = 0;
    Tutorial().PollTriggers();
    EXPECT_TRUE(Saved("T2"));
}

TEST_F(TutorialTriggers, TheResearchRequestStartsItsModuleInItsLocationOnly) {
    Use(Module("R", Steps({Instant("r")}, "",
                          R"({"Class": "TutorialTriggerData_Research", "LocationId": "Location2", "ResearchType": "Pets"})")));
    // The request goes out while the player is in Location1, but the trigger names Location2, so
    // the poll after it finds nothing to start.
    Tessarn::ViewEventBus::Publish(Tessarn::EventRequestShowResearchTutorial{});
    Tutorial().PollTriggers();
    EXPECT_FALSE(Saved("R"));
    // The location is changed before the request is sent again, since the trigger needs both to
    // fit.
    Get::ViewVars().CurrentLocationId = std::optional<std::string>("Location2");
    Tessarn::ViewEventBus::Publish(Tessarn::EventRequestShowResearchTutorial{});
    Tutorial().PollTriggers();
    EXPECT_TRUE(Saved("R"));
}

TEST_F(TutorialTriggers, TheSafeFillAndThePurchaseReadyOnlyAtTheirMoment) {
    Use(Module("Safe", Steps({Instant("s")}, "", R"({"Class": "TutorialTriggerData_SafeExpansion", "LocationId": "Location1"})")),
        Module("Buy", Steps({Instant("b")}, "",
                            R"({"Class": "TutorialTriggerData_BuildingPurchase", "LocationId": "Location1", "BuildingId": "Canteen"})")));
    // Just below the fill of 0.8 that the trigger waits for; the purchase of another building is
    // tried in the same poll.
    Get::ViewVars().CurrentSafeFill = 0.79f;
    Tessarn::EventBuildingPurchased purchase;
    purchase.BuildingId = "Toilet";
    Tessarn::EventBuses::Current().Service.Publish(purchase);
    Tutorial().PollTriggers();
    EXPECT_FALSE(Saved("Safe") || Saved("Buy"));

    // The limit itself is enough.
    Get::ViewVars().CurrentSafeFill = 0.8f;
    Tutorial().PollTriggers();
    EXPECT_TRUE(Saved("Safe"));

    Get::ViewVars().CurrentLocationId = std::optional<std::string>("Location2");
    purchase.BuildingId = "Canteen";
    Tessarn::EventBuses::Current().Service.Publish(purchase);  // the right building elsewhere
    Tutorial().PollTriggers();
    EXPECT_FALSE(Saved("Buy"));
    // Coming back is not enough by itself: the purchase is announced once more, this time with
    // building and location both fitting.
    Get::ViewVars().CurrentLocationId = std::optional<std::string>("Location1");
    Tessarn::EventBuses::Current().Service.Publish(purchase);
    Tutorial().PollTriggers();
    EXPECT_TRUE(Saved("Buy"));
}

TEST_F(TutorialTriggers, AReadyTriggerWaitsWhileAWindowIsShownOrQueuedAndFiresAtThePollAfter) {
    using Tessarn::PopupSystem::PopupType;
    struct Case {
        const char* Id;
        void (*MakeReady)();
    };
    // The cases share one set of modules and run one after the other. Each makes its own trigger
    // ready, and the modules of the earlier cases are saved by then, so they cannot start again.
    const Case cases[] = {
        {"Energy", [] { Get::ViewVars().FreeEnergyLeft = 0; }},
        {"Research", [] { Tessarn::ViewEventBus::Publish(Tessarn::EventRequestShowResearchTutorial{}); }},
        {"Safe", [] { Get::ViewVars().CurrentSafeFill = 0.9f; }},
    };
    Use(Module("Energy", Steps({Instant("e")}, "", Energy(0))),
        Module("Research", Steps({Instant("r")}, "",
                                 R"({"Class": "TutorialTriggerData_Research", "LocationId": "Location1", "ResearchType": "Pets"})")),
        Module("Safe", Steps({Instant("s")}, "", R"({"Class": "TutorialTriggerData_SafeExpansion", "LocationId": "Location1"})")));
    auto* queue = Get::Service<Tessarn::PopupQueueService>();
    auto& bus = Tessarn::EventBuses::Current().Service;
    for (const Case& c : cases) {
        // Done once per case and not repeated below. The last poll can therefore fire only on a
        // readiness that was kept through the two polls that were held back, unlike one that comes
        // up while a module runs.
        c.MakeReady();
        Manager().ShowPopup(PopupType::TutorialWindow);
        Tutorial().PollTriggers();
        EXPECT_FALSE(Saved(c.Id)) << c.Id << " fired over a shown window";

        // The window is gone but another waits in the queue.
        queue->RequestPopupShow(PopupType::MentorWindow, {}, engine::Delegate<void()>::Unowned([] {}), 0);
        Manager().HidePopupByType(PopupType::TutorialWindow);
        // Lets the closing transition end, so that the next check is about the queued window
        // alone.
        Frames(30);
        ASSERT_FALSE(Manager().IsPopupShowed(PopupType::TutorialWindow));
        ASSERT_FALSE(queue->CanShowNewPopup());
        Tutorial().PollTriggers();
        EXPECT_FALSE(Saved(c.Id)) << c.Id << " fired over a queued window";

        // In a loaded location the queue moves on at any close, here the HUD's, which never blocks it.
        bus.Publish(Tessarn::EventLocationLoaded{});
        Manager().ShowPopup(PopupType::IngameHud);
        Manager().HidePopupByType(PopupType::IngameHud);
        Frames(30);
        ASSERT_TRUE(queue->CanShowNewPopup());
        Tutorial().PollTriggers();
        EXPECT_TRUE(Saved(c.Id)) << c.Id << " kept its readiness for the first free poll";
        // Undoes the loading above, so that the next case starts outside a loaded location like
        // the first.
        bus.Publish(Tessarn::EventLocationUnloaded{});
    }
}

TEST_F(TutorialTriggers, ASavedModuleGetsNoTriggerAndAnUnknownRecordIsLogged) {
    // Written before the modules are handed over, because that is when triggers are made or left
    // out.
    Progress().CompletedTutorModules.push_back("E");
    Use(Module("E", Steps({Instant("e")}, "", Energy(0))));
    EXPECT_EQ(Tutorial().TriggersCount(), 0u);
    // A null record is answered with null and a log entry.
    EXPECT_EQ(Tessarn::TutorialTriggerFactory::CreateTutorialTrigger("X", nullptr), nullptr);
    EXPECT_EQ(FirstError(), "No Tutorial trigger created for data. data is null");
}

}  // namespace
}  // namespace interface_test
