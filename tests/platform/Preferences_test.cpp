/*
 * Checks that preferences stored in a data folder come back in a later instance, and how damaged
 * or unusual file contents are handled. A second Preferences over the same folder stands for the
 * next run, and Flush comes before it so that the first one's writes have landed. Hand-made
 * contents are put in place with ReplaceNow before the constructor reads them.
 */
#include "platform/Preferences.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/LogCapture.h"
#include "platform/MainThreadQueue.h"
#include "platform/simulated/TemporaryDataFolder.h"

using namespace platform;
using testing::HasSubstr;

namespace {

class PreferencesTest : public testing::Test {
protected:
    MainThreadQueue mainThread;
    simulated::TemporaryDataFolder folder{mainThread};
};

}  // namespace

TEST_F(PreferencesTest, ValuesSurviveIntoTheNextRun) {
    {
        // The block ends this instance before the flush, as the end of a run would.
        Preferences prefs(folder);
        prefs.SetInt("music", 3);
        // These values are hard to carry through text: the lowest int has no positive counterpart,
        // 0.1f has no exact decimal or binary match, and the name holds quotes and a line break
        // that need escaping.
        prefs.SetInt("lowest", std::numeric_limits<int>::min());
        prefs.SetFloat("volume", 0.1f);
        prefs.SetString("name", "Mira \"the\" vet\n");
        prefs.SetString("gone", "soon");
        prefs.DeleteKey("gone");
    }
    folder.Flush();
    Preferences again(folder);
    EXPECT_EQ(again.GetInt("music"), 3);
    EXPECT_EQ(again.GetInt("lowest"), std::numeric_limits<int>::min());
    EXPECT_EQ(again.GetFloat("volume"), 0.1f);
    EXPECT_EQ(again.GetString("name"), "Mira \"the\" vet\n");
    EXPECT_FALSE(again.HasKey("gone"));
    // A value of another type gives the fallback, as a missing one does.
    EXPECT_EQ(again.GetInt("name", 7), 7);
    EXPECT_EQ(again.GetString("music", "none"), "none");
    EXPECT_EQ(again.GetFloat("absent", 2.5f), 2.5f);

    again.DeleteAll();
    folder.Flush();
    EXPECT_FALSE(Preferences(folder).HasKey("music"));
}

TEST_F(PreferencesTest, DamagedFileIsLoggedKeptAsideAndStartsEmpty) {
    struct Case {
        const char* Text;
        const char* Logged;
    };
    // The first text is 12 characters long, so the parser misses the rest at column 13. The second
    // is valid JSON but not an object, the third is not UTF-8, and 1e999 exceeds the range of a
    // double.
    for (const Case& damaged : {Case{"{\"music\": 3,", "line 1, column 13"}, Case{"[1, 2]", "array"},
                                Case{"\xff\xfe", "parse error"}, Case{"{\"volume\": 1e999}", "number overflow"}}) {
        SCOPED_TRACE(damaged.Text);
        ASSERT_TRUE(folder.ReplaceNow(Preferences::FileName, damaged.Text));
        // A new capture for each case, so the single line expected below belongs to this case
        // alone.
        LogCapture log;

        Preferences prefs(folder);
        EXPECT_FALSE(prefs.HasKey("music"));
        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_THAT(log.Errors()[0], HasSubstr("preferences.json"));
        EXPECT_THAT(log.Errors()[0], HasSubstr(damaged.Logged));
        EXPECT_EQ(folder.Read("preferences.json.damaged"), damaged.Text);

        // Damage must not block later saves: the new value replaces the broken file and is read
        // back.
        prefs.SetInt("music", 1);
        folder.Flush();
        EXPECT_EQ(Preferences(folder).GetInt("music"), 1);
    }
}

TEST_F(PreferencesTest, ValuesOfUnknownKindsAreDroppedAndOutOfRangeNumbersFallBack) {
    ASSERT_TRUE(folder.ReplaceNow(Preferences::FileName,
                                  R"({"list": [1], "big": 99999999999, "huge": 1e300, "ok": "yes"})"));
    LogCapture log;
    Preferences prefs(folder);
    EXPECT_FALSE(prefs.HasKey("list"));
    EXPECT_THAT(log.Errors(), testing::ElementsAre(HasSubstr("\"list\"")));
    // 99999999999 is above 2147483647 and is clamped to it, while 1e300 is beyond a float's range
    // of about 3.4e38 and gives the fallback.
    EXPECT_EQ(prefs.GetInt("big"), std::numeric_limits<int>::max());
    EXPECT_EQ(prefs.GetFloat("huge", -1.0f), -1.0f);
    EXPECT_EQ(prefs.GetString("ok"), "yes");

    // JSON has no way to write NaN, so the key is not stored at all.
    prefs.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    EXPECT_FALSE(prefs.HasKey("nan"));
}
