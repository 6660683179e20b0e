/*
 * Drives every kind of tutorial action through the factory, with real windows and services, and
 * checks what it changes, what it logs and when it completes. Tests fill in a record, pass it to
 * Start and follow a shared completion counter while frames run. Some kinds complete inside
 * Execute and others need frames, a tap or a window event, so the count is checked at each stage.
 * A repeated end signal must not raise it twice. Records and actions are kept by the fixture until
 * the test is over, because actions go on working after Start returns.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "InterfaceFixture.h"
#include "game/analytics/outlets/FirebaseService.h"
#include "game/economy/wallet/CurrencySystem.h"
#include "game/framework/services/Get.h"
#include "game/framework/time/GameSpeedService.h"
#include "game/framework/time/GameTimeService.h"
#include "game/presentation/hud/IngameHud.h"
#include "game/presentation/input/InputService.h"
#include "game/presentation/windows/PopupQueueService.h"
#include "game/progress/ProgressModel.h"
#include "game/progress/ProgressServiceFactories.h"
#include "game/progress/ProgressStorageService.h"
#include "game/progression/tutorial/TutorialActionsFactory.h"
#include "game/progression/tutorial/TutorialAskClickWindow.h"
#include "game/progression/tutorial/TutorialCommonVars.h"
#include "game/progression/tutorial/TutorialDialogueWindow.h"
#include "game/progression/tutorial/TutorialElement.h"
#include "game/progression/tutorial/TutorialSystem.h"
#include "game/progression/tutorial/actions/TutorialAskActions.h"
#include "game/progression/tutorial/actions/TutorialCharacterActions.h"
#include "game/progression/tutorial/actions/TutorialEconomyActions.h"
#include "game/progression/tutorial/actions/TutorialStateActions.h"
#include "game/progression/tutorial/actions/TutorialWaitActions.h"
#include "game/progression/tutorial/actions/TutorialWorldAskActions.h"

namespace interface_test {
namespace {

using namespace Tessarn;
using Tessarn::PopupSystem::PopupType;

// Storage, clock and currency are included because the tests read them back: the record of a gift,
// the time of day and the balances.
const ServiceRegistration kServices[] = {
    {"FirebaseService", {.Priority = 1000}, &MakeService<FirebaseService>},
    {"ProgressStorageService", {.Priority = 900}, &MakeProgressStorageService},
    {"GameTimeService", {.Priority = 800}, &MakeService<GameTimeService>},
    {"GameSpeedService", {.Priority = 800}, &MakeService<GameSpeedService>},
    {"CurrencySystem", {.Priority = 200}, &MakeService<CurrencySystem>},
    {"InputService", {}, &MakeService<InputService>},
    {"PopupQueueService", {}, &MakeService<PopupQueueService>},
    {"TutorialSystem", {.Priority = -200}, &MakeService<TutorialSystem>},
};

/// Counts the completions of one action.
struct Completions : engine::Lifetime {
    void Hit() { ++Count; }
    // Shared by all actions of a test, so the expected numbers add up from step to step unless a
    // test sets it back to zero.
    int Count = 0;
};

/// The game's windows and the services the actions drive, with every action kind registered:
/// records are made in code and actions through the factory, as a module does.
class TutorialActions : public InterfaceFixture {
protected:
    // The kinds are registered after the base constructor, which has already built the application
    // and its class registry.
    TutorialActions() : InterfaceFixture(kServices) { RegisterTutorialActionKinds(app->Classes()); }

    template <class T>
    T& Record(std::string name = "Step_1") {
        auto record = std::make_unique<T>();
        record->Name = std::move(name);
        // Taken before the move below, which leaves the pointer empty. The record itself stays
        // where it is on the heap, so the reference remains valid as the vector grows.
        T& ref = *record;
        records.push_back(std::move(record));
        return ref;
    }
    /// Makes the record's action and starts it; its completions are counted in `done`.
    ITutorialAction& Start(const TutorialActionData& record) {
        actions.push_back(TutorialActionsFactory::CreateTutorialAction(&record));
        // A null action is reported with the class name of its record, which tells kinds apart
        // when one test starts several.
        EXPECT_NE(actions.back(), nullptr) << record.GetClass().Name;
        actions.back()->Execute(engine::Bind<&Completions::Hit>(&done));
        // The fixture keeps ownership. The reference lets a test cancel the action or apply the
        // cheat later, even after more actions are started.
        return *actions.back();
    }
    Tessarn::PopupSystem::TutorialAskClickWindow& AskWindow() {
        return *Manager().GetPopupByType<Tessarn::PopupSystem::TutorialAskClickWindow>(PopupType::TutorialAskClickWindow);
    }
    Tessarn::PopupSystem::TutorialDialogueWindow& DialogueWindow() {
        return *Manager().GetPopupByType<Tessarn::PopupSystem::TutorialDialogueWindow>(PopupType::TutorialWindow);
    }
    /// An element of the dialogue window's card, registered under its type.
    TutorialElement& Element(TutorialElementType type, const std::string& arg = "") {
        auto& object = core->CreateObject("Target");
        // Inactive until type and argument are set, so the element comes into use with its final
        // key.
        object.SetActive(false);
        auto& element = object.AddComponent<TutorialElement>();
        element._elementType = type;
        element.CollectionArg = arg;
        object.SetActive(true);
        return element;
    }
    float Balance(CurrencyType type) { return Get::Service<CurrencySystem>()->GetCurrency(type); }

    // Members are destroyed in reverse order: first the actions, then the records they were made
    // from, then the counter they report to. Keep this order when adding fields.
    Completions done;
    std::vector<std::unique_ptr<TutorialActionData>> records;
    std::vector<std::unique_ptr<ITutorialAction>> actions;
};

TEST_F(TutorialActions, EveryRecordClassIsRegisteredAndMakesItsOwnKind) {
    const char* names[] = {"TutorialActionData_AskClickInWindow", "TutorialActionData_AskShowInWindow",
                           "TutorialActionData_ScrollToElement", "TutorialActionData_AskSelectBuilding",
                           "TutorialActionData_AskClickAnimalService", "TutorialActionData_ShowDialogue",
                           "TutorialActionData_WaitPopup", "TutorialActionData_WaitShowPopup",
                           "TutorialActionData_CloseEscapableWindows", "TutorialActionData_Delay",
                           "TutorialActionData_ToggleInput", "TutorialActionData_ModifyTime",
                           "TutorialActionData_ModifyCamera", "TutorialActionData_ModifyHud",
                           "TutorialActionData_ModifyBuildingSigns", "TutorialActionData_ToggleSaving",
                           "TutorialActionData_TogglePassiveSpending", "TutorialActionData_BlockPetAutoSpawn",
                           "TutorialActionData_SpawnAnimalService", "TutorialActionData_SpawnPet",
                           "TutorialActionData_PetCommand", "TutorialActionData_ServiceSpeed",
                           "TutorialActionData_ToggleCharacterDecisionAi", "TutorialActionData_ManagerCommand",
                           "TutorialActionData_SetCurrency", "TutorialActionData_FillSafe",
                           "TutorialActionData_SetCards", "TutorialActionData_MiscAction",
                           "TutorialActionData_CallIOSPush", "TutorialCheckVersion"};
    for (const char* name : names) {
        // Looks the class up by its text name, so a kind missing from the registration is caught
        // here before anything is created.
        const engine::ClassInfo* info = app->Classes().Find(name);
        ASSERT_NE(info, nullptr) << name;
        // New hands back a bare pointer to a fresh record, and the unique_ptr takes it over so
        // that it is freed at the end of each pass.
        std::unique_ptr<TutorialActionData> record(static_cast<TutorialActionData*>(info->New()));
        EXPECT_EQ(record->GetClass().Name, name);
        EXPECT_NE(TutorialActionsFactory::CreateTutorialAction(record.get()), nullptr) << name;
    }
    // The timed kind extends the tap kind's record and still gets its own action.
    auto& timed = Record<TutorialActionData_AskShowInWindow>();
    // The factory's temporary lives to the end of the whole expression, so the cast result is
    // compared while the action still exists.
    EXPECT_NE(dynamic_cast<TutorialAction_AskShowInWindow*>(TutorialActionsFactory::CreateTutorialAction(&timed).get()),
              nullptr);
}

TEST_F(TutorialActions, AWindowOfNoneOrOfNoKnownTypeIsLoggedAndCompletesAtOnce) {
    struct Case {
        PopupType Type;
        const char* Line;
    };
    // None is logged by its name, while a value outside the enum is logged as its number.
    const Case cases[] = {
        {PopupType::None, "[Tutorial] Window 'None' not found. AskClickInWindow skipped."},
        {static_cast<PopupType>(9999), "[Tutorial] Window '9999' not found. AskClickInWindow skipped."},
    };
    for (const Case& c : cases) {
        // Both are reset for each case, so the four actions below must account for exactly four
        // errors and four completions.
        errors.clear();
        done.Count = 0;
        auto& ask = Record<TutorialActionData_AskClickInWindow>();
        ask.PopupType = c.Type;
        Start(ask);
        auto& timed = Record<TutorialActionData_AskShowInWindow>();
        timed.PopupType = c.Type;
        Start(timed);
        auto& scroll = Record<TutorialActionData_ScrollToElement>();
        scroll.PopupType = c.Type;
        Start(scroll);
        auto& wait = Record<TutorialActionData_WaitPopup>();
        wait.PopupType = c.Type;
        Start(wait);
        // No frame has run yet, so all four kinds completed inside Execute. A lesson therefore
        // cannot get stuck on a bad window type.
        EXPECT_EQ(done.Count, 4) << c.Line;
        // Stops the test if the count is wrong, since the next lines index into the list.
        ASSERT_EQ(errors.size(), 4u);
        EXPECT_EQ(errors[0], c.Line);
        // Builds the expected text from the first line: 16 is the length of AskClickInWindow,
        // which is swapped for WaitPopup while the rest stays the same.
        EXPECT_EQ(errors[3], std::string(c.Line).replace(std::string(c.Line).find("AskClickInWindow"), 16, "WaitPopup"));
    }
    // Pointers appear a frame after Execute, so a few frames pass before the overlay's absence
    // means anything.
    Frames(3);
    EXPECT_FALSE(Manager().IsPopupShowed(PopupType::TutorialAskClickWindow));
}

TEST_F(TutorialActions, AskClickShowsThePointerOnTheNextFrameAndATapActivatesTheElementAndCompletes) {
    auto& element = Element(TutorialElementType::AskClickContinue, "b");
    int activations = 0;
    element.SetActivationEvent(engine::Delegate<void()>::Unowned([&] { ++activations; }));
    auto& ask = Record<TutorialActionData_AskClickInWindow>();
    ask.PopupType = PopupType::TutorialWindow;
    // Matches the argument given to the element above, which is how one element is picked among
    // those of the same type.
    ask.CollectionArgument = "b";
    Manager().ShowPopup(PopupType::TutorialWindow);
    Start(ask);
    // Execute has returned but the overlay is not up yet; it needs the frame that follows.
    EXPECT_FALSE(Manager().IsPopupShowed(PopupType::TutorialAskClickWindow));
    Frames(1);
    ASSERT_TRUE(Manager().IsPopupShowed(PopupType::TutorialAskClickWindow));
    EXPECT_EQ(done.Count, 0);
    AskWindow().Btn_Continue();
    // The tap does both things within the call: it fires the element's event and completes the
    // action.
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(done.Count, 1);
    // Half a second for the overlay to finish closing.
    Frames(30);
    EXPECT_FALSE(AskWindow().IsShowed());

    // The cheat presses the same button; before the overlay showed it just ends the wait.
    auto& cheated = Record<TutorialActionData_AskClickInWindow>();
    cheated.PopupType = PopupType::TutorialWindow;
    cheated.CollectionArgument = "b";
    // No frame runs between start and cheat, so there is no overlay to press yet. The action
    // completes, but the element is not activated and the count stays at 1.
    Start(cheated).CheatExecute();
    EXPECT_EQ(done.Count, 2);
    Frames(30);
    EXPECT_FALSE(Manager().IsPopupShowed(PopupType::TutorialAskClickWindow)) << "the ended action's routine was cancelled";
    EXPECT_EQ(activations, 1);

    // The hard stop's cancel takes the pointer away and presses nothing.
    auto& stopped = Record<TutorialActionData_AskClickInWindow>();
    stopped.PopupType = PopupType::TutorialWindow;
    stopped.CollectionArgument = "b";
    ITutorialAction& running = Start(stopped);
    Frames(1);
    ASSERT_TRUE(Manager().IsPopupShowed(PopupType::TutorialAskClickWindow));
    // Cancelling with the pointer on screen counts as a completion, taking the total from 2 to 3,
    // but the element's event does not fire.
    running.Cancel();
    EXPECT_EQ(done.Count, 3);
    Frames(30);
    EXPECT_FALSE(Manager().IsPopupShowed(PopupType::TutorialAskClickWindow));
    EXPECT_EQ(activations, 1);
}

TEST_F(TutorialActions, AWindowClosedUnderThePointerTakesItAwayUntilItShowsAgainOrGivesTheAskUp) {
    auto& element = Element(TutorialElementType::AskClickContinue);
    int activations = 0;
    element.SetActivationEvent(engine::Delegate<void()>::Unowned([&] { ++activations; }));
    auto& ask = Record<TutorialActionData_AskClickInWindow>();
    ask.PopupType = PopupType::TutorialWindow;

    // Closed, then opened again by the player: the pointer comes back and the tap still counts.
    Manager().ShowPopup(PopupType::TutorialWindow);
    // The target window is already open, so the pointer comes up within the two frames below.
    Start(ask);
    Frames(2);
    ASSERT_TRUE(AskWindow().IsShowed());
    Manager().HidePopupByType(PopupType::TutorialWindow);
    Frames(30);
    EXPECT_FALSE(Manager().IsPopupShowed(PopupType::TutorialAskClickWindow)) << "no pointer over a closed window";
    // Exactly one warning after 30 frames: the wait is announced once and not repeated on every
    // frame.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "[Tutorial] Window 'TutorialWindow' is not shown; the pointer waits for it");
    Manager().ShowPopup(PopupType::TutorialWindow);
    Frames(30);
    ASSERT_TRUE(Manager().IsPopupShowed(PopupType::TutorialAskClickWindow));
    EXPECT_EQ(done.Count, 0);
    // The same action carries on after the window returns, so this tap is its first and only
    // completion.
    AskWindow().Btn_Continue();
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(done.Count, 1);

    // Closed for good: the ask is given up once, and the lesson goes on without the tap.
    warnings.clear();
    // The same record is used again, and Start makes a new action from it.
    Start(ask);
    Frames(2);
    ASSERT_TRUE(AskWindow().IsShowed());
    Manager().HidePopupByType(PopupType::TutorialWindow);
    // Stops half a second short of the limit. The 60 frames after the next check then carry the
    // wait about half a second past it, so the limit is tested from both sides without fixing its
    // value here.
    Frames(static_cast<int>(kAskWindowReturnSeconds * 60) - 30);
    EXPECT_EQ(done.Count, 1) << "the player still has time to come back";
    Frames(60);
    EXPECT_EQ(done.Count, 2);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_EQ(warnings[1], "[Tutorial] Window 'TutorialWindow' did not come back. AskClickInWindow given up.");
    // Opening the window after the limit must not revive the ask, so neither the pointer nor
    // another completion may appear.
    Manager().ShowPopup(PopupType::TutorialWindow);
    Frames(30);
    EXPECT_FALSE(Manager().IsPopupShowed(PopupType::TutorialAskClickWindow)) << "a given-up ask never points again";
    EXPECT_EQ(done.Count, 2);
    EXPECT_EQ(activations, 1);
    EXPECT_TRUE(errors.empty()) << FirstError();
}

TEST_F(TutorialActions, AskShowEndsByTimerOrTapOnceAndItsTimerNeverTouchesALaterOverlay) {
    Element(TutorialElementType::AskClickContinue);
    auto& timed = Record<TutorialActionData_AskShowInWindow>();
    timed.PopupType = PopupType::TutorialWindow;
    // Half a second is 30 frames. The 2 + 40 frames below pass that point, so the first run ends
    // by its timer without a tap.
    timed.WaitTime = 0.5f;
    Manager().ShowPopup(PopupType::TutorialWindow);
    Start(timed);
    Frames(2);
    ASSERT_TRUE(AskWindow().IsShowed());
    Frames(40);
    EXPECT_EQ(done.Count, 1);
    EXPECT_FALSE(AskWindow().IsShowed());

    // Tapped at once: complete, and the timer left over neither hides the next overlay nor completes.
    Start(timed);
    Frames(2);
    // Tapped about two frames into the half second, which leaves most of the timer still to run.
    AskWindow().Btn_Continue();
    EXPECT_EQ(done.Count, 2);
    auto& next = Record<TutorialActionData_AskClickInWindow>();
    next.PopupType = PopupType::TutorialWindow;
    Start(next);
    // A full second, well past the moment when the tapped action's timer would have fired. The
    // overlay on screen belongs to the new ask, which has no timer, so it must still be there and
    // the count must still be 2.
    Frames(60);
    EXPECT_TRUE(AskWindow().IsShowed());
    EXPECT_EQ(done.Count, 2);
}

TEST_F(TutorialActions, ScrollingCompletesOnTheNextFrameAndOnlyAMissingElementIsLogged) {
    struct Case {
        const char* Argument;
        const char* Error;
    };
    // One element is registered, with the argument "here". The second case asks for an argument
    // that no element has.
    Element(TutorialElementType::AskClickContinue, "here");
    auto& scroll = Record<TutorialActionData_ScrollToElement>();
    scroll.PopupType = PopupType::TutorialWindow;
    scroll.TutorialElementType = TutorialElementType::AskClickContinue;
    int expected = 0;
    for (const Case& c : {Case{"here", ""}, Case{"nowhere", "Can't scroll to null element"}}) {
        // FirstError returns the oldest entry, so an error left from an earlier case would hide
        // the result of this one.
        errors.clear();
        scroll.CollectionArgument = c.Argument;
        Start(scroll);
        EXPECT_EQ(done.Count, expected) << c.Argument << ": never inside Execute";
        Frames(2);
        // Both cases complete on the same schedule. A missing element adds an error but does not
        // hold up the lesson.
        EXPECT_EQ(done.Count, ++expected) << c.Argument << ": without waiting for the scroll";
        EXPECT_EQ(FirstError(), c.Error);
    }
}

TEST_F(TutorialActions, ADialogueEndsByContinueByAnyCloseOrByTheHardStopAndPointsWhenAsked) {
    auto& element = Element(TutorialElementType::AskClickContinue);
    auto& line = Record<TutorialActionData_ShowDialogue>("Tutor_Welcome");
    line.HasPointer = true;
    Start(line);
    // The dialogue is open as soon as Execute returns, unlike the ask-click pointer, which needs a
    // frame.
    ASSERT_TRUE(DialogueWindow().IsShowed());
    Frames(2);
    auto* pointer = DialogueWindow().Owner().Find("Panel/Pointer");
    EXPECT_TRUE(pointer->ActiveSelf());
    // An active pointer alone proves little, so the widget must also hold the very element
    // registered above.
    EXPECT_EQ(pointer->GetComponent<TutorialPointerWidget>()->Element(), &element);
    // Completes within the call, without waiting for the window to finish closing.
    DialogueWindow().Continue();
    EXPECT_EQ(done.Count, 1);

    Start(Record<TutorialActionData_ShowDialogue>("Tutor_Welcome"));
    Frames(2);
    // The player does not press continue here. Closing the window from outside must still complete
    // the action, or the lesson would wait for a window that is gone.
    Manager().CloseAllEscapables();
    EXPECT_EQ(done.Count, 2) << "closing every window counts as continuing";

    // The cheat follows the start directly with no frame in between, and the completion still
    // arrives within the call.
    Start(Record<TutorialActionData_ShowDialogue>("Tutor_Welcome")).CheatExecute();
    EXPECT_EQ(done.Count, 3);
    EXPECT_TRUE(errors.empty()) << FirstError();
}

TEST_F(TutorialActions, TheNextLineShownFromAContinueKeepsTheWindowOpen) {
    // Each line's completion shows the next one while the window is still closing.
    auto& first = Record<TutorialActionData_ShowDialogue>("Tutor_Welcome");
    auto& second = Record<TutorialActionData_ShowDialogue>("Tutor_Welcome");
    Start(first);
    Frames(20);
    // Starts the second line from inside the first one's continue, as a lesson with consecutive
    // lines would do. The window is then closing for one line and opening for the next at the same
    // time.
    DialogueWindow().AddNextContinue(engine::Delegate<void()>::Unowned([&] { Start(second); }));
    DialogueWindow().Continue();
    // A full second gives a close left over from the first line time to take effect, if it were
    // still pending.
    Frames(60);
    EXPECT_TRUE(DialogueWindow().IsShowed()) << "the pending close of the first line was cancelled";
    // The first line has completed and the second is waiting for its own continue.
    EXPECT_EQ(done.Count, 1);
    DialogueWindow().Continue();
    EXPECT_EQ(done.Count, 2);
}

TEST_F(TutorialActions, WindowWaitsHearTheirWindowOnceAndWaitShowOfAShownWindowCompletesInExecute) {
    auto& closed = Record<TutorialActionData_WaitPopup>();
    closed.PopupType = PopupType::TutorialWindow;
    // This wait starts while its window is closed. Opening the window is not enough to complete
    // it; the close that follows is.
    Start(closed);
    Frames(2);
    EXPECT_EQ(done.Count, 0) << "a window that is not open has to open and close first";
    Manager().ShowPopup(PopupType::TutorialWindow);
    auto& shown = Record<TutorialActionData_WaitShowPopup>();
    shown.PopupType = PopupType::TutorialWindow;
    Start(shown);
    // This single completion comes from the second action, whose window was already open. The
    // first one is still waiting.
    EXPECT_EQ(done.Count, 1);
    // Closing now completes the first wait, within the hide call itself.
    Manager().HidePopupByType(PopupType::TutorialWindow);
    EXPECT_EQ(done.Count, 2);
    // A second round of opening and closing, to show that both finished waits have stopped
    // reacting.
    Manager().ShowPopup(PopupType::TutorialWindow);
    Manager().HidePopupByType(PopupType::TutorialWindow);
    EXPECT_EQ(done.Count, 2) << "each wait completes once";

    Start(Record<TutorialActionData_CloseEscapableWindows>());
    // Closing the escapable windows has nothing to wait for and completes inside Execute.
    EXPECT_EQ(done.Count, 3);
}

TEST_F(TutorialActions, ADelayRunsOnScaledTimeNeverInsideExecuteAndTheHardStopEndsIt) {
    auto& zero = Record<TutorialActionData_Delay>();
    zero.Seconds = 0;
    Start(zero);
    EXPECT_EQ(done.Count, 0);
    // Even a delay of zero seconds needs a frame, so code that starts it does not get its
    // completion in the middle of Execute.
    Frames(2);
    EXPECT_EQ(done.Count, 1);

    auto& broken = Record<TutorialActionData_Delay>();
    // Comparisons with NaN are false, so a countdown that tests it carelessly might never end. The
    // action has to finish as a zero delay does.
    broken.Seconds = std::numeric_limits<float>::quiet_NaN();
    Start(broken);
    Frames(2);
    EXPECT_EQ(done.Count, 2) << "a number that is not one waits no time";

    auto& longer = Record<TutorialActionData_Delay>();
    longer.Seconds = 100;
    auto& action = Start(longer);
    // Five frames are far less than the 100 seconds asked for, so the delay is certainly still
    // running.
    Frames(5);
    action.CheatExecute();
    // The second call finds the action already ended, so the total rises from 2 to 3 and not to 4.
    action.CheatExecute();
    EXPECT_EQ(done.Count, 3);
}

TEST_F(TutorialActions, InputAndClockHoldsAreTakenOnceAsTheTutorialAndOneReleaseFreesThem) {
    auto& input = *Get::Service<InputService>();
    auto& lock = Record<TutorialActionData_ToggleInput>();
    Start(lock);
    // Locking twice must leave one hold and not two, or the single unlock below would not free the
    // input.
    Start(lock);
    EXPECT_TRUE(input.IsInputLocked());
    auto& unlock = Record<TutorialActionData_ToggleInput>();
    unlock.InputActive = true;
    Start(unlock);
    EXPECT_FALSE(input.IsInputLocked());

    auto& clock = *Get::Service<GameTimeService>();
    // The clock has to be running before stopping it can show anything, and the check after this
    // call makes sure that it is.
    clock.ApplyLoadedProgress(8, 0);
    ASSERT_TRUE(clock.IsTicking());
    auto& stop = Record<TutorialActionData_ModifyTime>();
    // This flag says that the running state is to be changed. TimeRuns stays at its default here,
    // which stops the clock.
    stop.ToggleTimeRunning = true;
    Start(stop);
    EXPECT_FALSE(clock.IsTicking());
    auto& run = Record<TutorialActionData_ModifyTime>();
    run.ToggleTimeRunning = true;
    run.TimeRuns = true;
    run.SetTime = true;
    run.Time = {.Hour = 9, .Minute = 30};
    Start(run);
    EXPECT_TRUE(clock.IsTicking());
    // The remainder by 24 * 60 drops whole days and leaves the minute of the day: 9 * 60 + 30 =
    // 570.
    EXPECT_EQ(static_cast<long long>(clock.GameTime().TotalMinutes()) % (24 * 60), 9 * 60 + 30);
    // Three input actions and two clock actions, each completed once.
    EXPECT_EQ(done.Count, 5);
}

TEST_F(TutorialActions, TheHudPanelsAreHeldOnceAsTheTutorialAndOneReleaseFreesThem) {
    auto& hud = *Manager().GetPopupByType<Tessarn::PopupSystem::IngameHud>(PopupType::IngameHud);
    auto& block = Record<TutorialActionData_ModifyHud>();
    block.ModifySecondaryPanels = true;
    block.SecondaryPanelsBlocked = true;
    Start(block);
    // Blocks again from a second action. The hold belongs to the tutorial and not to the action,
    // so the count stays at 1.
    Start(block);
    EXPECT_EQ(hud.SecondaryPanelsBlockerCount(), 1u);
    auto& release = Record<TutorialActionData_ModifyHud>();
    // The panels are to be changed, but SecondaryPanelsBlocked keeps its default, which lifts the
    // hold.
    release.ModifySecondaryPanels = true;
    release.ModifyPart = true;
    release.ActiveHudContent = 127;
    Start(release);
    EXPECT_EQ(hud.SecondaryPanelsBlockerCount(), 0u);
    EXPECT_EQ(done.Count, 3);
}

TEST_F(TutorialActions, MissingCharactersManagerHudAndCameraSwitchAreLoggedAndComplete) {
    struct Case {
        // A function rather than a finished record, so each record is made when its case runs. The
        // lambdas spell out the return type to give a reference to the base class; otherwise it
        // would be deduced as a value.
        std::function<TutorialActionData&()> Make;
        const char* Line;
    };
    const Case cases[] = {
        {[&]() -> TutorialActionData& {
             auto& r = Record<TutorialActionData_PetCommand>();
             r.PetId = "Pet1";
             r.Command = PetCommandType::GoTo;
             // Asks to wait for the command's end, yet with no such pet the action must complete
             // at once.
             r.WaitUntilComplete = true;
             return r;
         },
         "[Tutorial] Tutorial character 'Pet1' not found. GuestCommand skipped."},
        {[&]() -> TutorialActionData& {
             auto& r = Record<TutorialActionData_ServiceSpeed>();
             r.GuestId = "Pet2";
             return r;
         },
         "[Tutorial] Tutorial character 'Pet2' not found. GuestCommand skipped."},
        {[&]() -> TutorialActionData& {
             auto& r = Record<TutorialActionData_ToggleCharacterDecisionAi>();
             r.CharacterTutorialId = "Pet3";
             return r;
         },
         "[Tutorial] Tutorial character 'Pet3' not found. ToggleCharacterDecisionAi skipped."},
        {[&]() -> TutorialActionData& { return Record<TutorialActionData_ManagerCommand>(); },
         "[Tutorial] Manager character not found. ManagerCommand skipped."},
        {[&]() -> TutorialActionData& {
             auto& r = Record<TutorialActionData_ModifyCamera>();
             // The camera record carries a flag for each kind of switch. Here the follow switch is
             // set but its character is missing; later cases set the target switch and then
             // neither.
             r.SwitchToFollowState = true;
             r.TargetCharacterId = "Pet4";
             return r;
         },
         "[Tutorial] Character 'Pet4' not found. CameraFollow skipped"},
        {[&]() -> TutorialActionData& {
             auto& r = Record<TutorialActionData_ModifyCamera>();
             r.SwitchToTargetState = true;
             r.TargetId = "Gate";
             return r;
         },
         "[Tutorial] Cam target == null (id 'Gate')"},
        {[&]() -> TutorialActionData& { return Record<TutorialActionData_ModifyCamera>("Cam_None"); },
         "[Tutorial] No camera switch set. ModifyCamera Cam_None skipped"},
        {[&]() -> TutorialActionData& {
             auto& r = Record<TutorialActionData_AskSelectBuilding>();
             r.BuildingId = "Canteen_1";
             return r;
         },
         "[Tutorial] Building 'Canteen_1' not found. AskSelectBuilding skipped"},
        {[&]() -> TutorialActionData& {
             auto& r = Record<TutorialActionData_SetCards>();
             r.Type = CardType::Hall_volunteer_1;
             return r;
         },
         "Card Hall_volunteer_1 not found for Tutorial Set Cards Action"},
    };
    int expected = 0;
    for (const Case& c : cases) {
        errors.clear();
        Start(c.Make());
        // Counts up by one for each case, and no frame runs in the loop, so every one of these
        // actions completes inside Execute.
        EXPECT_EQ(done.Count, ++expected) << c.Line;
        EXPECT_EQ(FirstError(), c.Line);
    }
}

TEST_F(TutorialActions, APetCommandOnADeadPetReportsItMissing) {
    // The cache holds characters weakly; one that left the world is not found.
    Get::TutorialVars().CachedCharacters["Ghost"] = engine::Ref<ICharacter>();
    auto& command = Record<TutorialActionData_PetCommand>();
    command.PetId = "Ghost";
    command.Command = PetCommandType::GoTo;
    Start(command);
    EXPECT_EQ(done.Count, 1);
    EXPECT_EQ(FirstError(), "[Tutorial] Tutorial character 'Ghost' not found. GuestCommand skipped.");
    EXPECT_EQ(Get::TutorialVars().GetCharacter("Ghost"), nullptr);
}

TEST_F(TutorialActions, TheAnimalServiceAskEndsWhenTheCheckInWindowShowsOnceAndStopsListening) {
    auto& ask = Record<TutorialActionData_AskClickAnimalService>();
    Start(ask);
    EXPECT_EQ(done.Count, 0);
    // Unlike the missing characters above, this error does not complete the action, since a worker
    // may still offer a pet later.
    EXPECT_EQ(FirstError(), "[Tutorial] No animal service worker offers a pet. AskClickAnimalService waits");
    auto& checkIn = Manager().GetPopupByType(PopupType::PetCheckInWindow);
    // Taken while the ask is listening, so it includes the ask's own subscription. One less is the
    // count expected once it has ended.
    const std::size_t listeners = checkIn.OnShowPopup().Count();
    // Raises the event directly without opening the window, which keeps the test to the ask's
    // reaction alone.
    checkIn.OnShowPopup().Invoke(PopupType::PetCheckInWindow);
    EXPECT_EQ(done.Count, 1);
    EXPECT_EQ(checkIn.OnShowPopup().Count(), listeners - 1);
    // Raised again after the ask has unsubscribed, so the total stays at 1.
    checkIn.OnShowPopup().Invoke(PopupType::PetCheckInWindow);
    EXPECT_EQ(done.Count, 1);

    // The hard stop asks for the offer and ends the wait.
    Start(ask).CheatExecute();
    EXPECT_EQ(done.Count, 2);
    EXPECT_EQ(checkIn.OnShowPopup().Count(), listeners - 1);
}

TEST_F(TutorialActions, TopUpsAddOnlyBelowTheAmountAndAOneTimeGiftIsNeverGivenTwice) {
    auto& topUp = Record<TutorialActionData_SetCurrency>("Give_Coins");
    topUp.Type = CurrencyType::Soft;
    topUp.Amount = 100;
    // Starts below the threshold of 100. The whole amount is then added, not just the difference:
    // 30 + 100 = 130.
    Get::Service<CurrencySystem>()->ModifyCurrency(CurrencyType::Soft, 30, false);
    Start(topUp);
    EXPECT_EQ(Balance(CurrencyType::Soft), 130.0f);
    // Now 130 is not below 100, so nothing is added, though the action still completes.
    Start(topUp);
    EXPECT_EQ(Balance(CurrencyType::Soft), 130.0f) << "at or above the amount nothing is added";

    auto& gift = Record<TutorialActionData_SetCurrency>("Gift_Gems");
    gift.Type = CurrencyType::Hard;
    // Without the threshold the balance no longer prevents a second gift, so a saved record has
    // to.
    gift.IfBelow = false;
    gift.Amount = 5;
    Start(gift);
    Start(gift);  // the module replayed after a restart
    EXPECT_EQ(Balance(CurrencyType::Hard), 5.0f);
    // The saved key is the prefix TutorialGrant_ followed by the record's name. Renaming such a
    // record would make the gift count as a new one.
    EXPECT_TRUE(Get::Service<ProgressStorageService>()->ProgressData()->ActionEventUnixTime.contains("TutorialGrant_Gift_Gems"));

    auto& bad = Record<TutorialActionData_SetCurrency>("Bad");
    // A number that is used as a currency type without being a valid one. It must be logged and
    // completed without changing a balance.
    bad.Type = static_cast<CurrencyType>(7);
    bad.Amount = 5;
    Start(bad);
    auto& negative = Record<TutorialActionData_SetCurrency>("Negative");
    negative.IfBelow = false;
    negative.Amount = -50;
    Start(negative);
    // One error for the bad type and one for the negative amount. The list was not cleared before,
    // so this also shows that the top-ups and gifts logged none.
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_EQ(Balance(CurrencyType::Soft), 130.0f);
    // Two top-ups, two gifts and two refused records: refused actions complete as well.
    EXPECT_EQ(done.Count, 6);
}

// Needs no application, since the amount depends on the cap and the balance alone.
TEST(FillSafeTopUp, ReachesTheCapInWholeCoinsInDoubleAndNeverForAZeroCap) {
    struct Case {
        double Cap;
        double Balance;
        float Expected;
    };
    // With a cap of 100 and a balance of 10.5 the gap is 89.5, and 90 whole coins bring the
    // balance to 100.5. A balance at or above the cap gets nothing. With a zero cap the answer
    // stays 0 even for a balance of -1, where plain subtraction would give 1, and a NaN balance
    // also gives 0.
    const Case cases[] = {
        {100, 10.5, 90},
        {100, 100, 0},
        {100, 150, 0},
        {0, 0, 0},
        {0, -1, 0},
        {2147483647.0, 0.5, 2147483647.0f},
        {100, std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(FillSafeTopUp(c.Cap, c.Balance), c.Expected) << c.Cap << " " << c.Balance;
}

}  // namespace
}  // namespace interface_test
