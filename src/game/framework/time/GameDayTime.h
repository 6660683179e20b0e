#pragma once
#include <cstdint>

#include "engine/core/Reflect.h"
#include "game/framework/time/TimeSpan.h"

namespace Tessarn {

/// A time of day as designer data names it. No range check: hours past 23 and negative values
/// are meaningful (a start given as a negative time is the previous evening).
struct GameDayTime {
    std::int32_t Hour = 0;
    std::int32_t Minute = 0;

    std::int32_t TotalMinutes() const { return Hour * 60 + Minute; }
    std::int32_t TotalSeconds() const { return Hour * 3600 + Minute * 60; }
    TimeSpan ToSpan() const { return TimeSpan{static_cast<std::int64_t>(TotalMinutes()) * TimeSpan::TicksPerMinute}; }

    static void Describe(engine::ClassBuilder<GameDayTime>& c) {
        c.Field<&GameDayTime::Hour>("Hour").Field<&GameDayTime::Minute>("Minute");
    }
};

/// A daily interval between two times of day, possibly over midnight.
struct GameDayTimeInterval {
    GameDayTime Time1;
    GameDayTime Time2;

    /// Negative for an interval over midnight.
    float HoursInterval() const { return static_cast<float>(Time2.TotalMinutes() - Time1.TotalMinutes()) / 60.0f; }
    /// Whether the time of day of a game time lies in the interval.
    bool IsInInterval(TimeSpan span) const;

    static void Describe(engine::ClassBuilder<GameDayTimeInterval>& c) {
        c.Field<&GameDayTimeInterval::Time1>("Time1").Field<&GameDayTimeInterval::Time2>("Time2");
    }
};

}  // namespace Tessarn
