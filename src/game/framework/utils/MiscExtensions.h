#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "game/framework/time/TimeSpan.h"

namespace Tessarn {

struct MiscExtensions {
    static engine::Color SetAlpha(const engine::Color& color, float a) { return color.WithAlpha(a); }
    /// "<color=" + color + ">" + s + "</color>" with the colour text as given; an empty `s` stays empty.
    static std::string SetColorTag(std::string_view s, std::string_view color);
    /// Hours, minutes and seconds of the span in seconds; milliseconds dropped.
    static std::int32_t GetCurrentDaySeconds(TimeSpan timespan) {
        return timespan.Hours() * 3600 + timespan.Minutes() * 60 + timespan.Seconds();
    }
    /// The first `maxLength` characters; a character is never cut in the middle of its bytes.
    static std::string Truncate(std::string_view s, std::int32_t maxLength);
};

}  // namespace Tessarn
