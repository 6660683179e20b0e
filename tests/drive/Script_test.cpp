/*
 * Checks the text side of the drive code: splitting a script line into words, the argument rules
 * of single commands, whole scripts, UTC times, window sizes and the matching of names. The tests
 * hand literals to free functions of the drive namespace and compare what comes back, so no target
 * is run and nothing passes from one test to the next. Rejected lines are recognised by a fragment
 * of their message, which ties these tests to the wording of the parser's errors.
 */
#include "Script.h"

#include <gtest/gtest.h>

#include <sstream>

#include "DriveTarget.h"
#include "Names.h"
#include "Options.h"

namespace {

// One row of the table. Error is looked at before Name, so a row with Error set never has its Name
// or Args compared.
struct LineCase {
    std::string Text;
    std::string Name;                // empty: a blank line, or an error when Error is set
    std::vector<std::string> Args;
    std::string Error;               // part of the reason
};

TEST(Script, ReadsWordsQuotesAndCommentsAndRejectsBadLines) {
    const LineCase cases[] = {
        {"tap Close", "tap", {"Close"}, ""},
        {"  tap   \"Take in\"  # the big button", "tap", {"Take in"}, ""},
        {"see \"a # in quotes\"", "see", {"a # in quotes"}, ""},
        {R"(type "say \"hi\" \\o/")", "type", {R"(say "hi" \o/)"}, ""},
        {"tap 120 340", "tap", {"120", "340"}, ""},
        {"until Gift 2.5\r", "until", {"Gift", "2.5"}, ""},
        {"expect coins >= 100", "expect", {"coins", ">=", "100"}, ""},
        {"expect location == \"Old Town\"", "expect", {"location", "==", "Old Town"}, ""},
        {"restart", "restart", {}, ""},
        {"zoom -3", "zoom", {"-3"}, ""},
        {"", "", {}, ""},
        {"   # only a comment", "", {}, ""},
        {"expect windows == [\"Shop\",\"Pet\"]", "expect", {"windows", "==", "[\"Shop\",\"Pet\"]"}, ""},
        {"tap \"Take in", "", {}, "quote is not closed"},
        {"tap \"Take\"in", "", {}, "closing quote must end"},
        {"fly away", "", {}, "unknown command fly"},
        {"boot", "boot", {}, ""},
        {"boot 5", "boot", {"5"}, ""},
        {"wait", "", {}, "takes 1 argument"},
        {"wait -1", "", {}, "not a number of seconds"},
        {"wait 1,5", "", {}, "not a number"},
        {"wait nan", "", {}, "not a number"},
        {"tap Take in", "", {}, "quote a name"},
        {"tap \"\"", "", {}, "empty"},
        {"drag 1 2 3", "", {}, "takes 4"},
        {"zoom 1.5", "", {}, "whole number"},
        {"expect coins ~ 3", "", {}, "unknown comparison"},
        {"restart 1 2", "", {}, "0 to 1"},
        {"monkey 5000", "monkey", {"5000"}, ""},
        {"monkey 0", "", {}, "count from 1"},
        {"monkey 2.5", "", {}, "count from 1"},
        {"include questbook.steps", "include", {"questbook.steps"}, ""},
        {"if questsDone == 0 tap \"Show me\"", "if", {"questsDone", "==", "0", "tap", "Show me"}, ""},
        {"if questsDone ~ 0 tap Claim", "", {}, "unknown comparison"},
        {"if questsDone == 0 wait", "", {}, "if: wait takes 1 argument"},
        {"if questsDone == 0 fly", "", {}, "if: unknown command fly"},
        {"if a == 0 if b == 1 back", "", {}, "cannot hold another if"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.Text);
        auto parsed = drive::ParseLine(c.Text, 7);
        // The fragment may stand anywhere in the message, so "takes 4" matches whatever the parser
        // writes around it.
        if (!c.Error.empty()) {
            EXPECT_FALSE(parsed.Parsed);
            EXPECT_NE(parsed.Error.find(c.Error), std::string::npos) << parsed.Error;
            continue;
        }
        EXPECT_EQ(parsed.Error, "");
        // A blank or comment-only line is neither a command nor an error: Parsed and Error both
        // stay empty.
        if (c.Name.empty()) {
            EXPECT_FALSE(parsed.Parsed);
            continue;
        }
        // Fatal, because the next lines dereference Parsed. A failure here also ends the loop, so
        // later rows are not tried.
        ASSERT_TRUE(parsed.Parsed);
        EXPECT_EQ(parsed.Parsed->Name, c.Name);
        EXPECT_EQ(parsed.Parsed->Args, c.Args);
        EXPECT_EQ(parsed.Parsed->Line, 7);
    }
}

TEST(Script, KeepsLineNumbersAndStopsAtTheFirstBadLine) {
    std::istringstream good("wait 1\n\n# note\ntap Close\n");
    auto script = drive::ParseScript(good);
    ASSERT_EQ(script.Commands.size(), 2u);
    EXPECT_EQ(script.Commands[1].Line, 4);

    std::istringstream bad("wait 1\ntap Close\nwait x\nnonsense\n");
    script = drive::ParseScript(bad);
    EXPECT_TRUE(script.Commands.empty());
    EXPECT_EQ(script.ErrorLine, 3);
}

TEST(Options, ReadsOnlyExactUtcTimes) {
    EXPECT_EQ(drive::ParseUtc("2030-01-01T09:00:00Z"), 1893488400000);
    EXPECT_EQ(drive::ParseUtc("1970-01-01T00:00:00Z"), 0);
    EXPECT_EQ(drive::ParseUtc("2028-02-29T23:59:59.25Z"), 1835481599250);
    EXPECT_EQ(drive::ParseUtc("1969-12-31T23:59:59Z"), -1000);
    // Refused in turn: 29 February outside a leap year, month 13, hour 24, a space for the T, no
    // Z, an offset for the Z, trailing text, a point without digits, a two-digit year and nothing
    // at all.
    for (const char* bad : {"2031-02-29T00:00:00Z", "2030-13-01T00:00:00Z", "2030-01-01T24:00:00Z",
                            "2030-01-01 09:00:00Z", "2030-01-01T09:00:00", "2030-01-01T09:00:00+01:00",
                            "2030-01-01T09:00:00Zjunk", "2030-01-01T09:00:00.Z", "30-01-01T09:00:00Z", ""})
        EXPECT_FALSE(drive::ParseUtc(bad)) << bad;
}

// Both sides must be positive and joined by a small x. 99999 is refused although it is a plain
// number, so a side has an upper limit too.
TEST(Options, ReadsWindowSizes) {
    auto size = drive::ParseSize("540x960");
    ASSERT_TRUE(size);
    EXPECT_EQ(size->Width, 540);
    EXPECT_EQ(size->Height, 960);
    for (const char* bad : {"540", "0x960", "540x", "x960", "540x960x2", "-5x10", "540X960", "99999x10"})
        EXPECT_FALSE(drive::ParseSize(bad)) << bad;
}

// A name fits when it equals the whole text of a thing or the last whole segments of its path.
// "grade" ends the path as text but starts inside a segment, and "PetWindow" is a parent of the
// button, not the button.
TEST(Names, MatchTextOrAPathEndingOnSlashBoundaries) {
    drive::Thing button{"Root/PetWindow/Upgrade", "", {}, true, true, false};
    drive::Thing label{"Root/PetWindow/Upgrade/Label", "Upgrade now", {}, false, true, false};
    EXPECT_TRUE(drive::NameMatches(button, "Upgrade"));
    EXPECT_TRUE(drive::NameMatches(button, "PetWindow/Upgrade"));
    EXPECT_TRUE(drive::NameMatches(button, "Root/PetWindow/Upgrade"));
    EXPECT_FALSE(drive::NameMatches(button, "grade"));
    EXPECT_FALSE(drive::NameMatches(button, "Window/Upgrade"));
    EXPECT_FALSE(drive::NameMatches(button, "PetWindow"));
    EXPECT_TRUE(drive::NameMatches(label, "Upgrade now"));
    // Neither a part of the text nor a segment in the middle of the path is enough.
    EXPECT_FALSE(drive::NameMatches(label, "Upgrade"));
    // A view made from a template matches without its copy number; the number may still be named.
    drive::Thing pooled{"Root/Offers/TimeOfferButton#62/Time", "", {}, true, true, false};
    EXPECT_TRUE(drive::NameMatches(pooled, "TimeOfferButton/Time"));
    EXPECT_TRUE(drive::NameMatches(pooled, "TimeOfferButton#62/Time"));
    EXPECT_FALSE(drive::NameMatches(pooled, "TimeOfferButton"));
    // Only digits after the # make a copy number. In "Tag#x" the suffix belongs to the name, so
    // plain "Tag" does not fit.
    EXPECT_FALSE(drive::NameMatches(drive::Thing{"Root/Tag#x", "", {}, true, true, false}, "Tag"));
    // Whole segments count here as well: "A/BC" begins with the characters "A/B" but is not below
    // it.
    EXPECT_TRUE(drive::IsWithin("A/B/C", "A/B"));
    EXPECT_FALSE(drive::IsWithin("A/BC", "A/B"));
}

}  // namespace
