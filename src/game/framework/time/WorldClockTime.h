#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Reflect.h"

namespace Tessarn {

/// The world-clock service's answer, matched by member name. Only `currentDateTime` is used;
/// missing members keep their defaults and extra ones are ignored.
struct WorldClockTime {
    std::string currentDateTime;
    std::string utcOffset;
    bool isDayLightSavingsTime = false;
    std::string dayOfTheWeek;
    std::string timeZoneName;
    std::int64_t currentFileTime = 0;

    static void Describe(engine::ClassBuilder<WorldClockTime>& c) {
        c.Field<&WorldClockTime::currentDateTime>("currentDateTime")
            .Field<&WorldClockTime::utcOffset>("utcOffset")
            .Field<&WorldClockTime::isDayLightSavingsTime>("isDayLightSavingsTime")
            .Field<&WorldClockTime::dayOfTheWeek>("dayOfTheWeek")
            .Field<&WorldClockTime::timeZoneName>("timeZoneName")
            .Field<&WorldClockTime::currentFileTime>("currentFileTime");
    }
};

}  // namespace Tessarn
