#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Reflect.h"

namespace engine {

/// How JSON is written and read. Designer data and templates are strict (an unknown key is an
/// error); saves are tolerant, so that a field dropped from a class does not fail old saves.
struct JsonOptions {
    /// Spaces per level; -1 writes everything on one line with no spaces.
    int Indent = 2;
    bool Strict = true;
    /// Enumerations as member names instead of numbers (map keys are always names).
    bool EnumsAsNames = false;

    static JsonOptions Data() { return {}; }
    static JsonOptions Save() { return {2, false, false}; }
};

/// What a read did: whether the text parsed, and how many errors (each logged) it met.
/// True only for a clean read.
struct JsonResult {
    bool Parsed = false;
    int Errors = 0;
    explicit operator bool() const { return Parsed && Errors == 0; }
};

/// JSON nested deeper than this is refused before it is parsed.
inline constexpr int kMaxJsonDepth = 64;

/// The byte offset of the first bracket in `text` that nests arrays and objects deeper than
/// `limit`, counted outside strings; npos when none does. Scans the raw text, so that no parser
/// ever recurses into a hostile file.
std::size_t FindNestingPastLimit(std::string_view text, int limit = kMaxJsonDepth);

/// Writes what `visit` serializes. Floats are written in their shortest round-trip form with
/// ".0" on whole values; a NaN or infinity is written as 0 with a warning naming `fileName`.
std::string WriteJson(const std::function<void(Archive&)>& visit, const JsonOptions& options,
                      std::string_view fileName = {});
/// Parses `text` and lets `visit` read from it. Errors are logged as
/// "[Data] file: /json/pointer: message" and leave the value being read as it was.
JsonResult ReadJson(std::string_view text, const std::function<void(Archive&)>& visit,
                    const JsonOptions& options, std::string_view fileName);

/// The shortest text that reads back as the same float ("12.0", "0.1", "1e-05", "-0.0").
std::string FormatFloat(float value);
std::string FormatDouble(double value);

/// Reads a whole file; false (nothing logged) when it cannot be opened.
bool ReadTextFile(const std::string& path, std::string& text);

template <class T>
std::string ToJson(const T& value, const JsonOptions& options = {}, std::string_view fileName = {}) {
    // Writing archives never change the value.
    return WriteJson([&](Archive& a) { Serialize(a, const_cast<T&>(value)); }, options, fileName);
}

/// True for a clean read; ReadJson tells a text that did not parse from one with wrong fields.
template <class T>
bool FromJson(std::string_view text, T& value, const JsonOptions& options = {}, std::string_view fileName = "json") {
    return static_cast<bool>(ReadJson(text, [&](Archive& a) { Serialize(a, value); }, options, fileName));
}

/// Reads a file into `value`; a missing file is one logged error. `displayName` names the file
/// in messages (the path itself when empty).
JsonResult ReadJsonFile(const std::string& path, const std::function<void(Archive&)>& visit,
                        const JsonOptions& options, std::string_view displayName = {});

template <class T>
bool FromJsonFile(const std::string& path, T& value, const JsonOptions& options = {},
                  std::string_view displayName = {}) {
    return static_cast<bool>(ReadJsonFile(path, [&](Archive& a) { Serialize(a, value); }, options, displayName));
}

}  // namespace engine
