/*
 * Tests the script runner by playing single script lines against FakeTarget and comparing its call
 * log, frame counts and the outcome's text. The fixture's Run parses a line and executes it on one
 * runner that lasts for the whole test, so the game starts once and later lines carry on from the
 * state earlier ones left. Derived fixtures add a folder of scripts to include, or a game that
 * logs an error on its third frame. Many expectations are exact frame counts, which follow from
 * the step: 60 frames for a second unless a test sets another.
 */
#include "Runner.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "FakeTarget.h"
#include "engine/core/Log.h"

namespace {

using Calls = std::vector<std::string>;

class Drive : public ::testing::Test {
protected:
    drivetest::FakeTarget fake;
    drive::RunOptions options;
    // Declared after the fake so that it is destroyed before it: a runner that goes away still
    // calls Stop on its target.
    std::unique_ptr<drive::Runner> runner;

    drive::Outcome Run(const std::string& line) {
        // Made on the first command, not in the constructor, so that a test can set options
        // beforehand.
        if (!runner) runner = std::make_unique<drive::Runner>(fake, options);
        auto parsed = drive::ParseLine(line, 1);
        EXPECT_TRUE(parsed.Parsed) << parsed.Error;
        return runner->Execute(*parsed.Parsed);
    }
    // A HUD button, a window with a Close button and a labelled button, and a disabled one.
    void Hud() {
        // The order is front to back. The label comes before its button with the same rectangle,
        // but takes no taps, so a hit there still gives the button.
        fake.Add("Window/Close", {440, 100, 60, 60})
            .Add("Window/TakeIn/Label", {120, 400, 300, 80}, false, "Take in")
            .Add("Window/TakeIn", {120, 400, 300, 80})
            .Add("Window/Upgrade", {120, 600, 300, 80})
            .Add("Hud/Shop", {20, 880, 80, 60})
            .Add("Hud/Offscreen", {20, 1000, 80, 60});
        // Index 3 is Window/Upgrade; inserting anything earlier in the chain would disable another
        // thing.
        fake.Things[3].Interactable = false;
    }
};

TEST_F(Drive, TapsANameAtItsCentreWithFramesBetweenDownAndUp) {
    Hud();
    auto outcome = Run("tap \"Take in\"");
    ASSERT_TRUE(outcome.Ok) << outcome.Reason;
    EXPECT_EQ(outcome.Note, "Window/TakeIn");
    // The centre is 120 + 300 / 2 = 270 and 400 + 80 / 2 = 440. The name matched the label's text,
    // yet the note gives the button that takes the tap.
    EXPECT_EQ(fake.Calls, (Calls{"start", "down 270,440", "frame", "frame", "up 270,440", "frame", "frame"}));
}

TEST_F(Drive, RefusesTapsThatAPlayerCouldNotMake) {
    // Position 4 is just before Hud/Shop, so the backdrop covers the HUD but stays behind the
    // window's own controls.
    Hud();
    // The window's backdrop covers the HUD: taps on the HUD reach it instead.
    fake.Things.insert(fake.Things.begin() + 4, {"Window/Backdrop", "", {0, 0, 540, 960}, true, true, false});
    struct Case {
        std::string Line, Reason;
    };
    // The last case is off by one: the screen is 540 wide, so the last column is 539.
    const Case cases[] = {
        {"tap Missing", "Missing is not visible"},
        {"tap Shop", "Hud/Shop is covered by Window/Backdrop"},
        {"tap Upgrade", "Window/Upgrade is disabled"},
        {"tap Offscreen", "Hud/Offscreen is off screen"},
        {"tap 540 10", "off screen"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.Line);
        auto outcome = Run(c.Line);
        EXPECT_FALSE(outcome.Ok);
        EXPECT_NE(outcome.Reason.find(c.Reason), std::string::npos) << outcome.Reason;
    }
    // A refusal must come before any pointer event is sent, so only the start is logged.
    EXPECT_EQ(fake.Inputs(), Calls{"start"});
}

TEST_F(Drive, AmbiguousNamesFailOnlyWhenBothCouldBeTapped) {
    // Both paths end in Feed, so the short name fits both, while B/Feed fits one.
    fake.Add("Rows/A/Feed", {0, 100, 100, 50}).Add("Rows/B/Feed", {0, 300, 100, 50});
    auto outcome = Run("tap Feed");
    EXPECT_FALSE(outcome.Ok);
    EXPECT_NE(outcome.Reason.find("ambiguous: Rows/A/Feed, Rows/B/Feed"), std::string::npos) << outcome.Reason;
    EXPECT_TRUE(Run("tap B/Feed").Ok);

    // Disables Rows/B/Feed, which leaves a single candidate that could take the tap.
    fake.Things[1].Interactable = false;
    outcome = Run("tap Feed");
    EXPECT_TRUE(outcome.Ok) << outcome.Reason;
    EXPECT_EQ(outcome.Note, "Rows/A/Feed");
}

TEST_F(Drive, TapsALabelThroughTheControlItSitsIn) {
    // The label's centre is 60,30, inside the button's 200x100, so the tap lands on Shop/Buy.
    fake.Add("Shop/Buy", {0, 0, 200, 100}).Add("Shop/Buy/Price", {10, 10, 100, 40}, false, "120");
    fake.Add("Shop/Title", {300, 300, 100, 40}, false, "Shop");
    EXPECT_TRUE(Run("tap 120").Ok);
    auto outcome = Run("tap Shop");  // The title text: nothing under it takes taps.
    EXPECT_FALSE(outcome.Ok);
    EXPECT_NE(outcome.Reason.find("nothing takes a tap"), std::string::npos) << outcome.Reason;
}

TEST_F(Drive, SendsDragsPinchesKeysAndText) {
    options.Step = 0.1;
    ASSERT_TRUE(Run("drag 100 200 100 500").Ok);
    // With this step the 300 pixels are covered in three moves of 100, and the pointer is released
    // where the last one ended.
    EXPECT_EQ(fake.Inputs(), (Calls{"start", "down 100,200", "move 100,300", "move 100,400", "move 100,500", "up 100,500"}));

    // Clears only the log; the runner goes on, so no second start appears below.
    fake.Calls.clear();
    ASSERT_TRUE(Run("zoom -2").Ok);
    ASSERT_TRUE(Run("back").Ok);
    ASSERT_TRUE(Run("type \"Rex the 2nd\"").Ok);
    // Zooming by -2 is sent as two pinches of -1 at the middle of the 540x960 screen.
    EXPECT_EQ(fake.Inputs(), (Calls{"pinch -1 at 270,480", "pinch -1 at 270,480", "keydown 1", "keyup 1", "text Rex the 2nd"}));
    // 990 lies below the last row of the screen, 959.
    EXPECT_FALSE(Run("drag 100 200 100 990").Ok);
}

TEST_F(Drive, WaitRunsFramesOfTheStepWithoutDrawing) {
    options.Step = 0.25;
    ASSERT_TRUE(Run("wait 2").Ok);
    EXPECT_EQ(fake.Frames, 8);
    EXPECT_EQ(fake.DrawnFrames, 0);
    // Eight frames of 250 ms each. A step of whole milliseconds keeps the sum exact, as the fake
    // drops fractions.
    EXPECT_EQ(fake.Now, options.Start.NowUtcMs + 2000);
}

TEST_F(Drive, RevealsAListItemByDraggingAndGivesUpWhenItIsNowhere) {
    // Row i starts at 100 + 120 * i: row 7 at 940 is the last one listed, and row 25 at 3100 needs
    // scrolling.
    for (int i = 0; i < 30; ++i) fake.Add(fmt::format("List/Row{}", i), {0, 100 + i * 120, 540, 100});
    EXPECT_FALSE(Run("see Row25").Ok);
    auto outcome = Run("reveal Row25");
    ASSERT_TRUE(outcome.Ok) << outcome.Reason;
    EXPECT_TRUE(Run("see Row25").Ok);
    // Being listed is not enough for a tap: the row's centre has to be on the screen too.
    EXPECT_TRUE(Run("tap Row25").Ok);

    // Leaves only the drags of the second reveal to be counted.
    fake.Calls.clear();
    outcome = Run("reveal Row99");
    EXPECT_FALSE(outcome.Ok);
    EXPECT_NE(outcome.Reason.find("Row99 did not come into view"), std::string::npos) << outcome.Reason;
    auto drags = std::count_if(fake.Calls.begin(), fake.Calls.end(), [](auto& c) { return c.starts_with("down"); });
    EXPECT_GT(drags, 8);  // Both ways along the list, then across.
    EXPECT_LE(drags, 24);
}

TEST_F(Drive, RevealStopsADirectionWhenNothingMoves) {
    // Not under List/, so no drag moves it. The search ends after four drags, where the moving
    // list above takes more than eight.
    fake.Add("Hud/Shop", {20, 880, 80, 60});
    auto outcome = Run("reveal Gift");
    EXPECT_FALSE(outcome.Ok);
    EXPECT_NE(outcome.Reason.find("after 4 drag(s)"), std::string::npos) << outcome.Reason;
}

TEST_F(Drive, SeesWaitsUntilAndTellsWhatIsNotThere) {
    fake.Add("Hud/Shop", {20, 880, 80, 60});
    EXPECT_TRUE(Run("see Shop").Ok);
    EXPECT_FALSE(Run("not Shop").Ok);
    EXPECT_TRUE(Run("not Gift").Ok);

    // The gift appears on frame 120, after the first wait has run out at 60 and during the second
    // one.
    fake.OnFrame = [](drivetest::FakeTarget& f) {
        if (f.Frames == 120) f.Add("Popup/Gift", {100, 100, 100, 100});
    };
    auto outcome = Run("until Gift 1");
    EXPECT_FALSE(outcome.Ok);
    EXPECT_EQ(outcome.Reason, "Gift did not show within 1 s");
    EXPECT_EQ(fake.Frames, 60);
    EXPECT_TRUE(Run("until Gift").Ok);
    // The wait ends on the very frame that brings the gift, and the see and not commands before it
    // ran none.
    EXPECT_EQ(fake.Frames, 120);
}

TEST_F(Drive, BootAcceptsTheConsentPromptOnceAndWaitsForTheLocation) {
    // The prompt answers a tap on its accept button by going away; the game then loads.
    fake.Add("GDPRWindow/Safe/Panel", {0, 0, 540, 960})
        .Add("GDPRWindow/Safe/Panel/Card/Accept", {120, 700, 300, 90});
    // Puts the button in front of the panel; otherwise the panel would take the tap.
    std::swap(fake.Things[0], fake.Things[1]);
    int acceptedAt = -1;
    fake.OnFrame = [&](drivetest::FakeTarget& f) {
        // Three entries are the start, the press and the release, so the prompt goes away on the
        // first frame after the release.
        if (acceptedAt < 0 && f.Inputs().size() >= 3) {
            acceptedAt = f.Frames;
            f.Things.clear();
        }
        // Thirty frames later than the tap, so boot has to keep running frames with nothing left
        // to press.
        if (acceptedAt >= 0 && f.Frames == acceptedAt + 30) f.IsBooted = true;
    };
    auto outcome = Run("boot");
    ASSERT_TRUE(outcome.Ok) << outcome.Reason;
    EXPECT_EQ(fake.Inputs(), (Calls{"start", "down 270,745", "up 270,745"}));
    EXPECT_TRUE(fake.IsBooted);

    // Already booted (consent given on an earlier run): nothing is tapped, no frame runs.
    int frames = fake.Frames;
    EXPECT_TRUE(Run("boot").Ok);
    EXPECT_EQ(fake.Frames, frames);

    fake.IsBooted = false;
    // Without the hook nothing sets IsBooted again, so the time must run out.
    fake.OnFrame = nullptr;
    outcome = Run("boot 1");
    EXPECT_FALSE(outcome.Ok);
    EXPECT_EQ(outcome.Reason, "the first location did not load within 1 s");
}

TEST_F(Drive, ListsWhatIsOnScreen) {
    Hud();
    auto outcome = Run("ui");
    // All six things, in the target's order. The fake leaves out only rows of its list, so
    // Hud/Offscreen counts as well.
    ASSERT_EQ(outcome.Lines.size(), 6u);
    EXPECT_EQ(outcome.Lines[1], "label \"Take in\" Window/TakeIn/Label [120 400 300 80]");
    EXPECT_EQ(outcome.Lines[3], "control Window/Upgrade [120 600 300 80] disabled");
}

TEST_F(Drive, ComparesOneKeyOfTheState) {
    struct Case {
        std::string Line;
        bool Ok;
        std::string Reason;
    };
    // An empty reason is found in any text, so those rows check only the result. 120.0 equals 120
    // because numbers are compared by value, not as text.
    const Case cases[] = {
        {"expect coins >= 100", true, ""},
        {"expect coins == 120.0", true, ""},
        {"expect coins < 100", false, "coins is 120, expected < 100"},
        {"expect coins != 120", false, "coins is 120"},
        {"expect coins == lots", false, "coins is a number, lots is not"},
        {"expect location == Town", true, ""},
        {"expect location != \"Old Town\"", true, ""},
        {"expect location > Town", false, "location is \"Town\", expected > Town"},
        {"expect windows == [\"Shop\"]", true, ""},
        {"expect windows != []", true, ""},
        {"expect tutorial == false", true, ""},
        {"expect tutorial >= false", false, "only == and != compare it"},
        {"expect gems == 3", false, "the state has no gems"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.Line);
        auto outcome = Run(c.Line);
        EXPECT_EQ(outcome.Ok, c.Ok) << outcome.Reason;
        EXPECT_NE(outcome.Reason.find(c.Reason), std::string::npos) << outcome.Reason;
    }
    // Text that is not JSON fails a comparison, but state hands it back as it is.
    fake.StateJson = "not json";
    EXPECT_FALSE(Run("expect coins > 1").Ok);
    EXPECT_EQ(Run("state").Output, "not json");
}

TEST_F(Drive, IfRunsItsCommandOnlyWhileTheStateComparesSo) {
    ASSERT_TRUE(Run("if coins < 100 wait 1").Ok);
    // A condition that does not hold counts as success and runs no frame.
    EXPECT_EQ(fake.Calls, (Calls{"start"}));
    ASSERT_TRUE(Run("if coins >= 100 wait 0.05").Ok);
    // 0.05 s at 60 frames a second makes three frames.
    EXPECT_EQ(fake.Calls, (Calls{"start", "frame", "frame", "frame"}));
    // When the condition holds, the inner command's failure becomes the failure of the whole line.
    EXPECT_NE(Run("if tutorial == false tap Missing").Reason.find("Missing is not visible"), std::string::npos);
    // A key the state lacks is a mistake in the script, not a comparison that fails.
    EXPECT_NE(Run("if gems == 0 wait 1").Reason.find("the state has no gems"), std::string::npos);
}

class DriveIncludes : public Drive {
protected:
    // One folder per test and process: the tests of a run go side by side.
    std::filesystem::path root =
        std::filesystem::temp_directory_path() /
        ("drive-includes-" + std::to_string(::getpid()) + "-" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an earlier run with the same process id may have left. The folder is set here,
    // before the first Run makes the runner.
    DriveIncludes() {
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "parts");
        options.ScriptFolder = root;
    }
    ~DriveIncludes() override { std::filesystem::remove_all(root); }
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // a command reads it.
    void Write(const std::filesystem::path& file, const std::string& text) { std::ofstream(root / file) << text; }
};

TEST_F(DriveIncludes, PlaysAnotherScriptInPlaceAndNamesTheFailingLineOfIt) {
    // A nested include is read relative to the file that names it.
    Write("parts/outer.steps", "wait 0.05\ninclude inner.steps\n");
    Write("parts/inner.steps", "# a comment\nstate\nexpect coins > 500\n");
    auto outcome = Run("include parts/outer.steps");
    EXPECT_FALSE(outcome.Ok);
    EXPECT_EQ(outcome.Reason, "parts/outer.steps line 2: inner.steps line 3: coins is 120, expected > 500");
    // Output gathered before the failure is kept: the state printed by the inner script is still
    // there.
    EXPECT_EQ(outcome.Lines, (std::vector<std::string>{fake.StateJson}));
    EXPECT_EQ(fake.Calls, (Calls{"start", "frame", "frame", "frame"}));

    Write("parts/bad.steps", "wait\n");
    EXPECT_EQ(Run("include parts/bad.steps").Reason, "parts/bad.steps line 1: wait takes 1 argument(s), not 0");
}

TEST_F(DriveIncludes, RefusesFilesOutsideTheScriptsFolderMissingFilesAndEndlessNesting) {
    Write("self.steps", "include self.steps\n");
    // This file really exists, so a refusal is about where it lies and not about a missing file.
    std::ofstream(root.parent_path() / "drive-includes-outside.steps") << "wait 1\n";
    struct Case {
        std::string Line, Reason;
    };
    // The third path begins inside the folder and climbs out of it, so checking how a path starts
    // would not be enough. A folder in place of a file counts as unreadable, and a script that
    // includes itself is stopped by the depth limit.
    const Case cases[] = {
        {"include ../drive-includes-outside.steps", "only files in"},
        {"include /etc/hostname", "only files in"},
        {"include parts/../../drive-includes-outside.steps", "only files in"},
        {"include missing.steps", "cannot read"},
        {"include parts", "cannot read"},
        {"include self.steps", "included more than 4 deep"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.Line);
        auto outcome = Run(c.Line);
        EXPECT_FALSE(outcome.Ok);
        EXPECT_NE(outcome.Reason.find(c.Reason), std::string::npos) << outcome.Reason;
    }
    std::filesystem::remove(root.parent_path() / "drive-includes-outside.steps");
    // A refused include leaves the runner able to include again.
    Write("ok.steps", "wait 0\n");
    EXPECT_TRUE(Run("include ok.steps").Ok);
}

TEST_F(Drive, AwayPausesWithoutFramesAndRestartStartsLaterOnTheSameData) {
    options.Start.DataDir = "/tmp/some-save";
    ASSERT_TRUE(Run("away 3600").Ok);
    // Focus goes before the pause and comes back after it. The hour passes in a single clock
    // advance with one frame before it and two after, not as an hour of frames.
    EXPECT_EQ(fake.Calls, (Calls{"start", "focus false", "pause true", "frame", "advance 3600", "pause false",
                                 "focus true", "frame", "frame"}));

    fake.Calls.clear();
    auto before = fake.Now;
    ASSERT_TRUE(Run("restart 600").Ok);
    EXPECT_EQ(fake.Calls, (Calls{"stop", "start"}));
    // Seconds become milliseconds: 600 s later is 600000 more than the clock showed before the
    // stop.
    EXPECT_EQ(fake.Started.NowUtcMs, before + 600000);
    EXPECT_EQ(fake.Started.DataDir, "/tmp/some-save");
}

TEST_F(Drive, WritesAScreenshotAsPng) {
    // Neither folder exists yet, so the command has to make both.
    auto path = std::filesystem::temp_directory_path() / fmt::format("drive-shot-{}", ::getpid()) / "shots" / "a.png";
    auto outcome = Run("shot " + path.string());
    ASSERT_TRUE(outcome.Ok) << outcome.Reason;
    EXPECT_EQ(fake.DrawnFrames, 1);

    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // The decoded layout is up to the loader; RGBA32 fixes the byte order as red, green, blue,
    // alpha on any machine.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    ASSERT_NE(rgba, nullptr);
    EXPECT_EQ(rgba->w, 3);
    EXPECT_EQ(rgba->h, 2);
    // Goes by the pitch, since a surface's rows may be padded beyond 3 * 4 bytes.
    auto* row1 = static_cast<std::uint8_t*>(rgba->pixels) + rgba->pitch;
    EXPECT_EQ(row1[0], 120);  // The first pixel of the second row: top row first.
    EXPECT_EQ(row1[2], 200);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);
    std::filesystem::remove_all(path.parent_path().parent_path());
}

TEST_F(Drive, MeasuresFramesAndDrawsAboutThirtyOfThem) {
    auto outcome = Run("stats 10");
    ASSERT_TRUE(outcome.Ok) << outcome.Reason;
    // Ten seconds at 60 frames a second, of which one in twenty is drawn.
    EXPECT_EQ(fake.Frames, 600);
    EXPECT_EQ(fake.DrawnFrames, 30);
    auto stats = nlohmann::json::parse(outcome.Output);
    for (const char* key : {"updateMs", "updateP99Ms", "drawMs", "cpuMs", "residentMb"})
        EXPECT_TRUE(stats[key].is_number()) << key;
    // The three counts come straight from the fake's Stats; the timings and memory are measured,
    // so they are checked only loosely.
    EXPECT_EQ(stats["triangles"], 1200);
    EXPECT_EQ(stats["drawCalls"], 14);
    EXPECT_EQ(stats["objects"], 300);
    EXPECT_GT(stats["residentMb"].get<double>(), 1.0);
}

TEST_F(Drive, TargetExceptionsFailTheCommand) {
    // The exception must end as a failed outcome with its message, not leave Execute and end the
    // script.
    fake.OnFrame = [](drivetest::FakeTarget&) { throw std::runtime_error("renderer lost"); };
    auto outcome = Run("wait 1");
    EXPECT_FALSE(outcome.Ok);
    EXPECT_EQ(outcome.Reason, "renderer lost");
}

class DriveErrors : public Drive {
protected:
    void SetUp() override {
        // Uses equality, so the error is logged once per count-up of Frames; a test that wants it
        // again sets Frames back.
        fake.OnFrame = [](drivetest::FakeTarget& f) {
            if (f.Frames == 3) engine::Log::Error("save file damaged at offset {}", 12);
        };
    }
};

TEST_F(DriveErrors, AnErrorInTheLogFailsTheCommandThatCausedIt) {
    // Too short to reach the third frame, so the error falls in the next command.
    EXPECT_TRUE(Run("wait 0.02").Ok);
    auto outcome = Run("wait 0.1");
    EXPECT_FALSE(outcome.Ok);
    EXPECT_EQ(outcome.Reason, "error logged: save file damaged at offset 12");
    engine::Log::Warning("only a warning");
    // The error was used up by the command it failed, and a warning does not count.
    EXPECT_TRUE(Run("wait 0.1").Ok);
    EXPECT_TRUE(runner->Finish().Ok);
}

TEST_F(DriveErrors, AllowErrorsLetsThemPass) {
    options.AllowErrors = true;
    EXPECT_TRUE(Run("wait 1").Ok);
    EXPECT_TRUE(runner->Finish().Ok);
}

TEST_F(DriveErrors, AnExpectedErrorPassesOnceAndAMissingOneFailsAtTheEnd) {
    EXPECT_TRUE(Run("expect-error damaged").Ok);
    EXPECT_TRUE(fake.Calls.empty());  // Expecting needs no game, so it can cover start-up.
    EXPECT_TRUE(Run("wait 1").Ok);
    EXPECT_TRUE(runner->Finish().Ok);

    // Ends the first runner before the second is made on the same fake. Frames goes back to 0 so
    // that the hook logs its error again.
    runner.reset();
    fake.Frames = 0;
    auto parsed = drive::ParseLine("expect-error \"disk full\"", 4);
    runner = std::make_unique<drive::Runner>(fake, options);
    runner->Execute(*parsed.Parsed);
    auto outcome = Run("wait 1");
    EXPECT_FALSE(outcome.Ok);  // The damaged save was not the error expected.
    outcome = runner->Finish();
    EXPECT_FALSE(outcome.Ok);
    EXPECT_EQ(outcome.Reason, "line 4: no error containing \"disk full\" was logged");
}

TEST_F(Drive, AnErrorAfterTheLastCommandFailsAtTheEnd) {
    ASSERT_TRUE(Run("wait 0.1").Ok);
    // No command is running, so only Finish can report it.
    engine::Log::Error("late trouble");
    auto outcome = runner->Finish();
    EXPECT_FALSE(outcome.Ok);
    EXPECT_EQ(outcome.Reason, "at end: error logged: late trouble");
    // Finish stops the game even when it reports a failure.
    EXPECT_EQ(fake.Inputs().back(), "stop");
}

}  // namespace

TEST_F(Drive, TheMonkeyRepeatsItsSeedAimsAtReachableControlsComesBackAfterQuittingAndNamesAFailingStep) {
    Hud();
    fake.OnFrame = [](drivetest::FakeTarget& f) {
        // Frames is not reset by a start, so the game quits once in this run and is then left to
        // play on.
        if (f.Frames == 40) f.Quit = true;
    };
    auto outcome = Run("monkey 300");
    ASSERT_TRUE(outcome.Ok) << outcome.Reason;
    auto summary = nlohmann::json::parse(outcome.Output);
    EXPECT_EQ(summary["steps"], 300);
    EXPECT_GT(summary["aimed"].get<int>(), 50);
    EXPECT_GE(summary["quits"].get<int>(), 1);
    // A copy, because the last part of the test adds to the fake's log.
    const Calls played = fake.Calls;
    // Window/Upgrade has its centre at 270,640.
    EXPECT_EQ(std::count(played.begin(), played.end(), "down 270,640"), 0) << "the disabled button is never aimed at";
    EXPECT_EQ(std::count(played.begin(), played.end(), "down 50,1030"), 0) << "nor the one off screen";
    // Hud/Shop has its centre at 20 + 80 / 2 = 60 and 880 + 60 / 2 = 910.
    EXPECT_GT(std::count(played.begin(), played.end(), "down 60,910"), 0) << "the HUD button is";
    EXPECT_GT(std::count(played.begin(), played.end(), "start"), 1) << "a quit is followed by a new start";

    // The same seed plays the same game.
    drivetest::FakeTarget again;
    // The second game needs the same things and the same quit on frame 40, or the two logs would
    // part.
    again.Things = fake.Things;
    again.OnFrame = fake.OnFrame;
    {
        // The block ends this runner before the comparison. That logs a stop which the first log
        // lacks, as its runner is still alive.
        drive::Runner second(again, options);
        auto parsed = drive::ParseLine("monkey 300", 1);
        ASSERT_TRUE(second.Execute(*parsed.Parsed).Ok);
    }
    again.Calls.pop_back();  // the second runner's stop
    EXPECT_EQ(again.Calls, played);

    // An error names the step it followed and the steps before it.
    fake.OnFrame = [](drivetest::FakeTarget& f) {
        // The count goes on from the first run, so the error comes at the next multiple of 500,
        // wherever that falls in the steps.
        if (f.Frames % 500 == 0) engine::Log::Error("the shelter caught fire");
    };
    outcome = Run("monkey 300");
    EXPECT_FALSE(outcome.Ok);
    // The step's number depends on the seed, so only the parts of the message are looked for.
    EXPECT_NE(outcome.Reason.find("step "), std::string::npos) << outcome.Reason;
    EXPECT_NE(outcome.Reason.find("the shelter caught fire"), std::string::npos) << outcome.Reason;
    EXPECT_NE(outcome.Reason.find("last steps: "), std::string::npos) << outcome.Reason;
}
