#pragma once
#include <optional>

#include "game/framework/time/TimeSpan.h"

namespace Tessarn {

/// An optional moment on the clock of the game's real-time seconds.
class OfferTime {
public:
    void SetTime(TimeSpan value) { _time = value; }
    void Clear() { _time.reset(); }
    bool IsSet() const { return _time.has_value(); }
    /// A moment is set and `currentTime` is at or after it.
    bool TimeHasCome(TimeSpan currentTime) const { return _time && currentTime >= *_time; }
    const std::optional<TimeSpan>& Time() const { return _time; }

private:
    std::optional<TimeSpan> _time;
};

}  // namespace Tessarn
