/*
 * Runs scripts through a drive::Runner against a fake target in both ways of use: as a file, which
 * is parsed completely before its first command runs, and as standard input, answered line by
 * line. Each helper call makes a new Runner over the fixture's one fake, so what the fake has
 * recorded carries over between runs inside a test. Output is compared as exact text.
 */
#include "Session.h"

#include <gtest/gtest.h>

#include <sstream>

#include "FakeTarget.h"
#include "engine/core/Log.h"

namespace {

struct Transcript {
    int Status = 0;
    std::string Out, Err;
};

class Sessions : public ::testing::Test {
protected:
    drivetest::FakeTarget fake;
    drive::RunOptions options;

    // The one control in the fake, so "Shop" is found and "Gift" is not.
    void SetUp() override { fake.Add("Hud/Shop", {20, 880, 80, 60}); }

    Transcript File(const std::string& script) {
        drive::Runner runner(fake, options);
        std::istringstream in(script);
        std::ostringstream out, err;
        int status = drive::RunScriptFile(runner, in, out, err);
        return {status, out.str(), err.str()};
    }
    // There is a single output stream here: failures stand among the answers, and Err stays empty.
    Transcript Interactive(const std::string& input) {
        drive::Runner runner(fake, options);
        std::istringstream in(input);
        std::ostringstream out;
        int status = drive::RunInteractive(runner, in, out);
        return {status, out.str(), ""};
    }
};

TEST_F(Sessions, AFileRunPrintsResultsAndEndsTheGame) {
    auto run = File("see Shop\n# a comment\ntap Shop\nstate\n");
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Out, fake.StateJson + "\n");
    EXPECT_EQ(run.Err, "");
    EXPECT_EQ(fake.Inputs().back(), "stop");
}

TEST_F(Sessions, AFileRunStopsAtTheFirstFailureWithItsLine) {
    auto run = File("see Shop\n\ntap Gift\nwait 5\n");
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Err, "fail line 3: Gift is not visible\n");
    EXPECT_EQ(fake.Frames, 0);
    EXPECT_EQ(fake.Inputs().back(), "stop");
}

// The bad line comes last, but the two good ones before it do not run either: the fake records no
// call at all.
TEST_F(Sessions, AFileWithABadLineRunsNothing) {
    auto run = File("wait 1\ntap Shop\nwiat 2\n");
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Err, "fail line 3: unknown command wiat\n");
    EXPECT_TRUE(fake.Calls.empty());
}

TEST_F(Sessions, AnUnmetExpectedErrorFailsTheRunWithItsLine) {
    auto run = File("wait 0.1\nexpect-error \"no such pet\"\nwait 0.1\n");
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Err, "fail line 2: no error containing \"no such pet\" was logged\n");

    // The hook logs the awaited message from inside the fake's frame 20, so the same expectation
    // is now met and the run ends with 0.
    fake.OnFrame = [](drivetest::FakeTarget& f) {
        if (f.Frames == 20) engine::Log::Error("no such pet: Rex");
    };
    EXPECT_EQ(File("wait 0.1\nexpect-error \"no such pet\"\nwait 0.5\n").Status, 0);
}

// The blank line gets no answer but is counted. Later successes do not clear the status of 1, and
// "ui" prints its controls before its own "ok".
TEST_F(Sessions, StandardInputAnswersEachCommandAndGoesOnAfterAFailure) {
    auto run = Interactive("tap Shop\n\ntap Gift\nbogus 1\nstate\nui\nwait 0.1\n");
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Out, "ok Hud/Shop\n"
                       "fail line 3: Gift is not visible\n"
                       "fail line 4: unknown command bogus\n"
                       "ok " + fake.StateJson + "\n"
                       "control Hud/Shop [20 880 80 60]\n"
                       "ok\n"
                       "ok\n");
    EXPECT_EQ(fake.Inputs().back(), "stop");
    EXPECT_EQ(Interactive("see Shop\n").Status, 0);
}

// The expectation is answered "ok" when given and judged only when the input ends, under the
// number of the line that set it.
TEST_F(Sessions, StandardInputReportsAnUnmetExpectationAtTheEnd) {
    auto run = Interactive("expect-error boom\nwait 0.1\n");
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Out, "ok\nok\nfail line 1: no error containing \"boom\" was logged\n");
}

}  // namespace
