#pragma once
#include <algorithm>
#include <cctype>
#include <string>

#include "engine/routine/Routine.h"

namespace Tessarn {

/// Waits the seconds of scaled time, and at least one frame: a zero or negative wait never lets a
/// loop run again within the same frame.
inline engine::Routine WaitAtLeastAFrame(float seconds) {
    if (seconds > 0.0f)
        co_await engine::Seconds(seconds);
    else
        co_await engine::NextFrame();
}

/// An authored animation key that names nothing: empty or only white space.
inline bool IsBlankKey(const std::string& key) {
    return std::all_of(key.begin(), key.end(), [](unsigned char ch) { return std::isspace(ch) != 0; });
}

}  // namespace Tessarn
