/*
 * Checks, for a table of environments, when MissingDisplay returns a message and what that message
 * contains. The environment comes in through a lookup function, so the process's real variables
 * play no part.
 */
#include "platform/desktop/DisplayCheck.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using platform::desktop::MissingDisplay;

namespace {

struct Case {
    const char* Name;
    std::map<std::string, std::string> Environment;
    // True when a message is expected, false when the game may start.
    bool Refused;
};

class DisplayCheck : public testing::TestWithParam<Case> {};

TEST_P(DisplayCheck, RefusesOnlyWhenNoWindowCouldBeSeen) {
    const Case& c = GetParam();
    // Answers as getenv does, with null for an unset variable, so that unset and empty values are
    // separate inputs; "Nothing" and "EmptyValues" expect the same refusal for both.
    auto missing = MissingDisplay([&](const char* name) -> const char* {
        auto found = c.Environment.find(name);
        return found == c.Environment.end() ? nullptr : found->second.c_str();
    });
    EXPECT_EQ(missing.has_value(), c.Refused);
    // The one line a player sees must say what is wrong and how to run it all the same.
    if (missing) {
        EXPECT_NE(missing->find("needs a display"), std::string::npos);
        EXPECT_NE(missing->find("xvfb-run"), std::string::npos);
        EXPECT_EQ(missing->find('\n'), std::string::npos);
    }
}

// Each row's name becomes part of its test's name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Environments, DisplayCheck,
    testing::Values(Case{"Nothing", {}, true},
                    Case{"EmptyValues", {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, true},
                    Case{"X", {{"DISPLAY", ":0"}}, false},
                    Case{"Wayland", {{"WAYLAND_DISPLAY", "wayland-0"}}, false},
                    Case{"ChosenDriver", {{"SDL_VIDEODRIVER", "offscreen"}}, false}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.Name); });

}  // namespace
