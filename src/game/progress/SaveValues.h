#pragma once
#include <tsl/ordered_map.h>

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"

namespace Tessarn {

/// A text that a save may hold as null ("ActiveLocation", "UserID").
using NullableText = std::optional<std::string>;

/// A moment in UTC as 100 ns ticks since 0001-01-01, written as ISO-8601 text with the "Z" marker.
/// Kept in 64 bits and never passed through a double.
struct UtcDateTime {
    std::int64_t Ticks = 0;

    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    /// Ticks from 0001-01-01 to 1970-01-01.
    static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

    static UtcDateTime FromUnixMs(std::int64_t ms) { return {kUnixEpochTicks + ms * 10'000}; }
    static UtcDateTime FromUnixSeconds(std::int64_t s) { return {kUnixEpochTicks + s * kTicksPerSecond}; }
    std::int64_t UnixSeconds() const;

    /// "2024-05-01T10:20:30Z", with up to seven fraction digits when the moment has a fraction.
    std::string ToIso() const;
    /// Accepts the "Z" marker or an offset ("+02:00"); none for anything else.
    static std::optional<UtcDateTime> ParseIso(std::string_view text);

    bool operator==(const UtcDateTime&) const = default;
    auto operator<=>(const UtcDateTime&) const = default;
};

void Serialize(engine::Archive& a, UtcDateTime& value);

/// A dictionary keyed by an enumeration: written with member names as keys. On reading, a key
/// that names no member is skipped with a warning instead of failing the whole file.
template <engine::DescribedEnum K, class V>
struct EnumMap : tsl::ordered_map<K, V> {};

namespace detail {
/// The name of the file being read, for warnings that arise below the archive.
const char* CurrentReadName();
void SetCurrentReadName(const char* name);
}  // namespace detail

template <engine::DescribedEnum K, class V>
void Serialize(engine::Archive& a, EnumMap<K, V>& map) {
    if (a.IsReading()) {
        auto keys = a.BeginMap({});
        map.clear();
        for (const auto& text : keys) {
            std::optional<K> key = engine::ParseEnum<K>(text);
            if (!key) {
                engine::Log::Warning("{}: {}: unknown {} key \"{}\", entry skipped", detail::CurrentReadName(),
                                     a.Where(), engine::EnumOf<K>().Name, text);
                continue;
            }
            a.BeginEntry(text);
            V value{};
            using engine::Serialize;
            Serialize(a, value);
            map.insert_or_assign(*key, std::move(value));
            a.EndEntry();
        }
    } else {
        std::vector<std::string> keys;
        keys.reserve(map.size());
        for (const auto& [k, v] : map) keys.push_back(engine::EnumName(k));
        a.BeginMap(keys);
        std::size_t i = 0;
        for (auto it = map.begin(); it != map.end(); ++it, ++i) {
            a.BeginEntry(keys[i]);
            using engine::Serialize;
            Serialize(a, it.value());
            a.EndEntry();
        }
    }
    a.EndMap();
}

/// A new random identifier in its 36-character hyphenated lower-case form.
std::string NewGuid();

/// The one float-to-int conversion: saturating, NaN gives 0, the fraction is dropped.
std::int32_t SaturateToInt32(double value);

}  // namespace Tessarn
