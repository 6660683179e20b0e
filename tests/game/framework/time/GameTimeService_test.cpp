/*
 * Drives the game clock by hand and checks the time it keeps and the order of what it tells.
 * Loaded progress starts it; after that, Update advances it by scaled seconds times a factor, and
 * SetTime jumps ahead. Both raise minute, hour and day, then the tick, and the economy event goes
 * out along with the minute. The fixture writes the notifications into one list, Heard, so tests
 * can compare their order, and keeps times and economy ticks in lists of their own.
 */
#include "game/framework/time/GameTimeService.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "game/framework/events/EventBuses.h"
#include "game/framework/time/GameTimeEventsDispatcher.h"
#include "game/framework/time/TimeEvents.h"
#include "game/framework/values/EventVariable.h"
#include "platform/Platform.h"
#include "support/ErrorLog.h"

using namespace Tessarn;

namespace {

TimeSpan Clock(int days, int hours, int minutes, int seconds = 0, int ms = 0) {
    return TimeSpan::FromWholeSeconds(((std::int64_t{days} * 24 + hours) * 60 + minutes) * 60 + seconds) +
           TimeSpan::FromMilliseconds(ms);
}

/// The game clock with every notification written down in order.
class GameClock : public testing::Test {
protected:
    GameClock() {
        // Init comes before the listeners are added, and the clock stands still until a test loads
        // progress.
        clock.Init();
        Record(clock.OnGameTimeMinute, "minute");
        Record(clock.OnGameTimeHour, "hour");
        Record(clock.OnGameTimeDay, "day");
        clock.OnGameTimeTick.Add(engine::Delegate<void(TimeSpan, float)>::Unowned(
            [this](TimeSpan, float dt) { Heard.push_back("tick " + std::to_string(static_cast<int>(dt * 1000))); }));
        clock.OnRealTimeSecond.Add(engine::Delegate<void(TimeSpan)>::Unowned(
            [this](TimeSpan t) { Heard.push_back("second " + std::to_string(static_cast<int>(t.TotalSeconds()))); }));
        clock.OnTickingActive.Add(engine::Delegate<void(bool)>::Unowned(
            [this](bool on) { Heard.push_back(on ? "ticking" : "stopped"); }));
        ecoToken = EventBuses::Current().Service.Subscribe<EventEcoCalculationTime>(
            engine::Delegate<void(const EventEcoCalculationTime&)>::Unowned(
                [this](const EventEcoCalculationTime& e) { EcoTicks.push_back(e.GameTime); }));
    }

    // The name is captured by value because the delegate outlives this call. Minute, hour and day
    // share Times, so its entries line up with those three names in Heard and not with the ticks.
    void Record(engine::Multicast<TimeSpan>& list, std::string name) {
        list.Add(engine::Delegate<void(TimeSpan)>::Unowned([this, name](TimeSpan t) {
            Heard.push_back(name);
            Times.push_back(t);
        }));
    }
    /// One frame of `seconds` scaled time, as the ticker delivers it.
    void Frame(float seconds) {
        // Update is called without the application's loop, so the frame number has to be moved on
        // here; the economy tick is limited to one per frame.
        app.Clock().FrameCount++;
        clock.Update(seconds, 0);
    }

    platform::Platform device;
    engine::Application app{device};
    GameTimeService clock;
    SubscriptionToken ecoToken;
    std::vector<std::string> Heard;
    std::vector<TimeSpan> Times;
    std::vector<TimeSpan> EcoTicks;
};

}  // namespace

TEST_F(GameClock, StandsStillUntilTheProgressIsLoaded) {
    // Ten seconds of frames: not even the real-time second is told before the load.
    for (int i = 0; i < 600; ++i) Frame(1.0f / 60);
    EXPECT_TRUE(Heard.empty());
    EXPECT_EQ(clock.GameTime(), TimeSpan{});

    clock.ApplyLoadedProgress(12, 60);
    EXPECT_EQ(clock.GameTime(), Clock(0, 12, 0));
    // Loading sets the time without raising minute or hour; listeners hear just that the clock
    // runs.
    EXPECT_EQ(Heard, std::vector<std::string>{"ticking"});
    EXPECT_EQ(clock.IncomeGenerationDelay(), 60);
}

TEST_F(GameClock, StartsAtTheSavedHourWhenTheProgressLoads) {
    // The same start as ApplyLoadedProgress, reached through the event bus: 7 hours becomes 07:00.
    EventBuses::Current().Service.Publish(EventGameDayLoaded{.GameDayHours = 7, .IncomeGenerationMinutes = 1});
    EXPECT_TRUE(clock.IsTicking());
    EXPECT_EQ(clock.GameTime(), Clock(0, 7, 0));
}

TEST_F(GameClock, ALongFrameRaisesEachNotificationOnceWithTheTimeAtItsEnd) {
    clock.ApplyLoadedProgress(12, 1);
    Heard.clear();

    Frame(2.0f);  // 180 game seconds at the default factor of 90

    // 2 * 90 = 180 game seconds cross three minutes, yet each notification comes once and carries
    // the end time, 12:03. A listener that counts minutes must use the time, not the number of
    // calls.
    EXPECT_EQ(Heard, (std::vector<std::string>{"minute", "second 2", "tick 2000"}));
    EXPECT_EQ(Times, std::vector<TimeSpan>{Clock(0, 12, 3)});
    EXPECT_EQ(EcoTicks, std::vector<TimeSpan>{Clock(0, 12, 3)});
}

TEST_F(GameClock, JumpsForwardToATimeOfDayAndNeverBack) {
    clock.ApplyLoadedProgress(22, 0);
    clock.SetTime(GameDayTime{22, 15});
    // Dividing by the factor of 90 makes the frame worth 30.25 game seconds, which leaves both
    // seconds and a fraction on the clock before the jump.
    Frame(30.25f / 90);  // 30.25 game seconds at the default factor
    ASSERT_EQ(clock.GameTime(), Clock(0, 22, 15, 30, 250));
    clock.BlockTime(this);  // jumps are taken while the clock is held too
    Heard.clear();

    clock.SetTime(GameDayTime{8, 0});
    // 8:00 is earlier than 22:15, so the jump lands on the next day. Seconds are reset to 0, but
    // the 250 ms stay.
    EXPECT_EQ(clock.GameTime(), Clock(1, 8, 0, 0, 250));
    EXPECT_EQ(Heard, (std::vector<std::string>{"minute", "hour", "day", "tick 0"}));

    // The same hour and minute with seconds gone by is tomorrow; a day number wraps.
    clock.SetTime(GameDayTime{8, 0});
    // The clock is at 8:00:00.250, and the fraction alone doesn't count as gone by, so this jump
    // doesn't add a day.
    EXPECT_EQ(clock.GameTime(), Clock(1, 8, 0, 0, 250));
    Heard.clear();
    clock.UnblockTime(this);
    // 90 game seconds move the clock to 8:01:30.250, past the target of the next jump.
    Frame(1.0f);
    clock.BlockTime(this);
    // Hour 32 is taken as 32 - 24 = 8, and since 8:00 has passed, the clock goes to 8:00 on day 2
    // rather than a day further.
    clock.SetTime(GameDayTime{32, 0});
    EXPECT_EQ(clock.GameTime(), Clock(2, 8, 0, 0, 250));
}

TEST_F(GameClock, SkipsTheNightOnlyInsideIt) {
    const GameDayTimeInterval night{{22, 0}, {6, 0}};
    clock.ApplyLoadedProgress(12, 0);
    // Noon is outside 22:00 to 6:00, so the call is refused. At 23:00 it is accepted and, as 8:00
    // has passed that day, ends on day 1.
    EXPECT_FALSE(clock.SkipNight(night, {8, 0}));
    clock.SetTime({23, 0});
    EXPECT_TRUE(clock.SkipNight(night, {8, 0}));
    EXPECT_EQ(clock.GameTime(), Clock(1, 8, 0));
}

TEST_F(GameClock, BlockersAreASet) {
    clock.ApplyLoadedProgress(12, 60);
    Heard.clear();
    int a = 0;
    int b = 0;
    clock.BlockTime(&a);
    // A second block by the same address adds nothing, so one unblock removes a, and b alone holds
    // the clock.
    clock.BlockTime(&a);
    clock.BlockTime(&b);
    clock.UnblockTime(&a);
    EXPECT_FALSE(clock.IsTicking());
    clock.UnblockTime(&b);
    EXPECT_TRUE(clock.IsTicking());
    clock.UnblockTime(&b);  // never registered now: nothing to tell
    // "stopped" comes three times in a row, so a listener must not take each call as a change of
    // state.
    EXPECT_EQ(Heard, (std::vector<std::string>{"stopped", "stopped", "stopped", "ticking"}));
}

TEST_F(GameClock, TheEconomyTicksEveryPeriodAtMostOncePerFrame) {
    clock.ApplyLoadedProgress(12, 60);
    // Real seconds for one game minute at the factor of 90.
    const float gameMinute = 60.0f / 90;
    for (int i = 0; i < 59; ++i) Frame(gameMinute);
    EXPECT_TRUE(EcoTicks.empty());
    // 59 minutes have passed; a minute and a half goes clearly beyond the hour, so rounding in the
    // summed floats can't decide the result.
    Frame(gameMinute * 1.5f);
    ASSERT_EQ(EcoTicks.size(), 1u);
    EXPECT_GE(EcoTicks[0], Clock(0, 13, 0));

    // A frame of many periods still gives one tick, and the skipped ones are not made up.
    Frame(gameMinute * 600);
    Frame(gameMinute);
    // The 600 minutes held ten periods but gave one tick, and the minute after it gave none: 1 + 1
    // = 2.
    EXPECT_EQ(EcoTicks.size(), 2u);
}

TEST_F(GameClock, APeriodOfZeroOrLessTicksEveryMinute) {
    for (std::int32_t period : {0, -5}) {
        SCOPED_TRACE(period);
        EcoTicks.clear();
        clock.ApplyLoadedProgress(12, period);
        // The value is kept as loaded, even when negative; it is the tick that treats it as every
        // minute. Three frames of one game minute each give three ticks.
        EXPECT_EQ(clock.IncomeGenerationDelay(), period);
        for (int i = 0; i < 3; ++i) Frame(60.0f / 90);
        EXPECT_EQ(EcoTicks.size(), 3u);
    }
}

// The screens' time of day is written after every minute listener (the economy tick first) and
// before the hour; a view that throws on it is logged, and the clock still tells the rest.
TEST_F(GameClock, WritesTheTimeOfDayForTheScreensAfterTheMinuteAndSurvivesAViewThatThrows) {
    EventVariable<TimeSpan> dayTime;
    EventVariable<std::int32_t> incomeDelay;
    // Connected before the load, so the income delay reaches its variable with it.
    clock.SetViewVariables(&dayTime, &incomeDelay);
    clock.OnGameTimeMinute.Add(engine::Delegate<void(TimeSpan)>::Unowned([this](TimeSpan) {
        // This listener is added last, yet the economy tick must already be recorded when it runs.
        Heard.push_back(EcoTicks.empty() ? "minute before the tick" : "late minute");
    }));
    bool fail = false;
    dayTime.AddListener(EventVariable<TimeSpan>::Listener::Unowned([&](EventVariable<TimeSpan>::Arg t) {
        Heard.push_back("time of day " + std::to_string(t.Hours()) + ":" + std::to_string(t.Minutes()));
        if (fail) throw std::runtime_error("a view broke");
    }));
    clock.ApplyLoadedProgress(23, 1);
    EXPECT_EQ(incomeDelay.Value(), 1);
    Heard.clear();

    support::ErrorLog log;
    // From 23:00 to 23:59 the hour stays the same, so only the minute and the tick are told.
    clock.SetTime(GameDayTime{23, 59});
    app.Clock().FrameCount++;
    // From here the view throws on "time of day 0:30"; hour, day and tick must still follow it in
    // the list.
    fail = true;
    clock.SetTime(GameDayTime{0, 30});  // tomorrow: the time of day starts again at 0
    EXPECT_EQ(Heard, (std::vector<std::string>{"minute", "late minute", "time of day 23:59", "tick 0", "minute",
                                               "late minute", "time of day 0:30", "hour", "day", "tick 0"}));
    // The variable has no day part, and it keeps the new value although its listener threw.
    EXPECT_EQ(dayTime.Value(), Clock(0, 0, 30));
    ASSERT_EQ(log.Lines.size(), 1u);
    EXPECT_NE(log.Lines[0].find("a view broke"), std::string::npos);
}

TEST(GameDayTimeInterval, TellsWhetherATimeOfDayIsInside) {
    struct Case {
        GameDayTimeInterval Interval;
        TimeSpan At;
        bool Inside;
    };
    // The start is later than the end, so the interval runs over midnight. Both ends belong to it
    // here: 22:00 and 6:00 are inside. The day number of the time is ignored, so day 3 at 5:00 is
    // inside too.
    const GameDayTimeInterval night{{22, 0}, {6, 0}};
    // An hour of -2 means 22:00 of the day before. Written this way the ends are outside: 22:00
    // and 6:00 give false, 23:00 and 5:59 true.
    const GameDayTimeInterval evening{{-2, 0}, {6, 0}};
    // Equal ends cover the whole day, not an empty interval.
    const GameDayTimeInterval allDay{{7, 0}, {7, 0}};
    const GameDayTimeInterval almostAllDay{{0, 0}, {23, 59}};
    const Case cases[] = {
        {night, Clock(0, 23, 0), true},         {night, Clock(3, 5, 0), true},       {night, Clock(0, 12, 0), false},
        {night, Clock(0, 22, 0), true},         {night, Clock(0, 6, 0), true},       {evening, Clock(0, 23, 0), true},
        {evening, Clock(0, 5, 59), true},       {evening, Clock(0, 22, 0), false},   {evening, Clock(0, 6, 0), false},
        {allDay, Clock(0, 13, 0), true},        {allDay, Clock(0, 2, 0), true},      {almostAllDay, Clock(0, 23, 59, 30), false},
    };
    for (const auto& c : cases) EXPECT_EQ(c.Interval.IsInInterval(c.At), c.Inside) << c.At.TotalHours();
    // The plain difference 6 - 22, without going round midnight, so callers must expect a negative
    // length.
    EXPECT_FLOAT_EQ(night.HoursInterval(), -16.0f);
}
