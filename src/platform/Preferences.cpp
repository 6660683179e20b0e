/*
 * Keeps the preferences as one JSON object in memory, read from the data folder once in the
 * constructor. Getters answer from that object and return the fallback when a key is missing or
 * its value has an unsuitable type. A setter or delete changes the object first and then has Write
 * store the whole of it again. Load lets only numbers and strings in, which the getters rely on.
 */
#include "platform/Preferences.h"

#include <spdlog/spdlog.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/DataFolder.h"

namespace platform {

// Defined here so that the header needs no JSON library.
struct Preferences::Store {
    nlohmann::json Values = nlohmann::json::object();
};

namespace {

constexpr const char* DamagedFileName = "preferences.json.damaged";

/// Parses the stored text; a damaged file is logged, kept aside and replaced by an empty store.
nlohmann::json Load(DataFolder& folder) {
    std::optional<std::string> text = folder.Read(Preferences::FileName);
    if (!text) return nlohmann::json::object();

    nlohmann::json parsed;
    std::string problem;
    // A syntax error and a top level of the wrong kind both end up in problem, so one path below
    // handles either.
    try {
        parsed = nlohmann::json::parse(*text);
        if (!parsed.is_object()) problem = fmt::format("the top level is {}, not an object", parsed.type_name());
    } catch (const nlohmann::json::exception& error) {
        // Not only syntax: a number too large for a double is the library's out-of-range error.
        problem = error.what();
    }
    if (!problem.empty()) {
        spdlog::error("[Preferences] {}/{}: damaged ({}); starting empty, the file is kept as {}", folder.Path(),
                      Preferences::FileName, problem, DamagedFileName);
        // The copy is made while the constructor still runs, before a setter can write over the
        // damaged file.
        folder.ReplaceNow(DamagedFileName, *text);
        return nlohmann::json::object();
    }

    // erase returns the entry after the removed one, so the loop advances in one place or the
    // other, never both. A dropped key also disappears from the file at the next Write.
    for (auto entry = parsed.begin(); entry != parsed.end();) {
        if (entry->is_number() || entry->is_string()) {
            ++entry;
            continue;
        }
        spdlog::error("[Preferences] {}/{}: key \"{}\" holds {}, not a number or a string; ignored", folder.Path(),
                      Preferences::FileName, entry.key(), entry->type_name());
        entry = parsed.erase(entry);
    }
    return parsed;
}

}  // namespace

Preferences::Preferences(DataFolder& folder) : _folder(folder), _store(std::make_unique<Store>()) {
    _store->Values = Load(folder);
}

// Has to stand where Store is a complete type, because unique_ptr deletes it here.
Preferences::~Preferences() = default;

bool Preferences::HasKey(const std::string& key) const { return _store->Values.contains(key); }

// Whole numbers beyond the int range are clamped: 3000000000 reads as 2147483647 and -3000000000
// as -2147483648. A number stored with a fraction part, even 2.0, gives the fallback.
int Preferences::GetInt(const std::string& key, int fallback) const {
    auto found = _store->Values.find(key);
    if (found == _store->Values.end()) return fallback;
    // Tested first because is_number_integer is also true for unsigned values, and one above the
    // int64 range would turn negative in the signed branch.
    if (found->is_number_unsigned()) {
        auto value = found->get<std::uint64_t>();
        return value > static_cast<std::uint64_t>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                                    : static_cast<int>(value);
    }
    if (found->is_number_integer()) {
        auto value = found->get<std::int64_t>();
        if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
        if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
        return static_cast<int>(value);
    }
    return fallback;
}

// Whole numbers are accepted too, so a 5 stored by SetInt reads as 5.0. A value such as 1e300 fits
// a double but not a float and gives the fallback.
float Preferences::GetFloat(const std::string& key, float fallback) const {
    auto found = _store->Values.find(key);
    if (found == _store->Values.end() || !found->is_number()) return fallback;
    auto value = found->get<double>();
    // A hand-edited 1e999 parses as infinity; it must not reach the game as a setting.
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) return fallback;
    return static_cast<float>(value);
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
    auto found = _store->Values.find(key);
    if (found == _store->Values.end() || !found->is_string()) return fallback;
    return found->get<std::string>();
}

void Preferences::SetInt(const std::string& key, int value) {
    _store->Values[key] = value;
    Write();
}

void Preferences::SetFloat(const std::string& key, float value) {
    // JSON has no form for NaN or infinity; the library would write null, which Load drops at the
    // next start. Refusing keeps the earlier value.
    if (!std::isfinite(value)) {
        spdlog::error("[Preferences] {}/{}: refused to store {} under \"{}\": not a finite number", _folder.Path(), FileName, value,
                      key);
        return;
    }
    _store->Values[key] = value;
    Write();
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    _store->Values[key] = value;
    Write();
}

void Preferences::DeleteKey(const std::string& key) {
    // Deleting an absent key changes nothing, so the file is not written.
    if (_store->Values.erase(key) == 0) return;
    Write();
}

void Preferences::DeleteAll() {
    _store->Values = nlohmann::json::object();
    Write();
}

// Writes all keys each time, indented by one tab per level, so the cost of a change grows with the
// size of the store.
void Preferences::Write() {
    // Invalid UTF-8 in a string is replaced rather than thrown on, so a stray byte loses one character, not the file.
    _folder.Replace(FileName, _store->Values.dump(1, '\t', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace platform
