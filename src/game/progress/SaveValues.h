#pragma once
#include <tsl/ordered_map.h>

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "game/framework/time/DateTime.h"

namespace Tessarn {

/// A text that a save may hold as null ("ActiveLocation", "UserID").
using NullableText = std::optional<std::string>;

/// Dates are written as ISO-8601 text with the UTC marker and read with the marker or an offset.
void Serialize(engine::Archive& a, DateTime& value);
/// A saved date text as a moment from 0001-01-01 to 9999-12-31 UTC; none otherwise.
std::optional<DateTime> ParseSavedDate(std::string_view text);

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
                engine::Log::Warning("[Save] {}: {}: unknown {} key \"{}\", entry skipped", detail::CurrentReadName(),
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

}  // namespace Tessarn
