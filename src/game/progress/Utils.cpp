/*
 * Saves and loads whole files through short-lived SaveFile objects, converts bytes to and from
 * Base64, and serializes glm integer vectors. The templates in the header wrap a typed object in a
 * visitor and hand it to SaveWith or TryLoadWith, so file handling stays out of the templates.
 */
#include "game/progress/Utils.h"

#include <array>

#include "engine/core/Guarded.h"
#include "platform/DataFolder.h"

namespace Tessarn::Utils {

namespace Log = engine::Log;

void LogNullSave(const char* typeName) { Log::Error("[Save] Attempt to save NULL data, typeof {}", typeName); }

void SaveWith(platform::DataFolder& folder, const std::string& path, const Visit& write, std::string_view ext) {
    engine::Guarded("Save", "writing " + path + " failed",
                    [&] { SaveFile(folder, path, std::string(ext)).Write(write); });
}

bool TryLoadWith(platform::DataFolder& folder, const std::string& path, const Visit& read,
                 const std::function<void()>& reset, std::string_view ext) {
    SaveFile file(folder, path, std::string(ext));
    auto outcome = file.Load(read, reset);
    // This file object ends here, before any write could keep the damaged main file.
    if (outcome == SaveLoadOutcome::Unreadable || outcome == SaveLoadOutcome::LoadedBackup) file.KeepDamagedCopy();
    // A load from the backup counts as success. Missing and Unreadable both give false, so the
    // caller cannot tell them apart.
    return outcome == SaveLoadOutcome::Loaded || outcome == SaveLoadOutcome::LoadedBackup;
}

namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
}

std::string EncodeBase64(std::string_view bytes) {
    std::string out;
    // Four characters for each started group of three bytes: 4 bytes reserve (4 + 2) / 3 * 4 = 8.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        // The cast to an unsigned byte matters where char is signed: a byte of 0x80 or more would
        // otherwise extend its sign over the whole chunk.
        std::uint32_t chunk = static_cast<std::uint8_t>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) chunk |= static_cast<std::uint8_t>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) chunk |= static_cast<std::uint8_t>(bytes[i + 2]);
        out += kAlphabet[(chunk >> 18) & 63];
        out += kAlphabet[(chunk >> 12) & 63];
        // Missing bytes count as zero bits and show as '='. The two bytes "Ma" give the chunk
        // 0x4D6100 and the text "TWE=".
        out += i + 1 < bytes.size() ? kAlphabet[(chunk >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? kAlphabet[chunk & 63] : '=';
    }
    return out;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::array<int, 256> value{};
    value.fill(-1);
    for (int i = 0; i < 64; ++i) value[static_cast<std::uint8_t>(kAlphabet[i])] = i;
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        std::uint32_t chunk = 0;
        int padding = 0;
        for (std::size_t j = 0; j < 4; ++j) {
            char c = text[i + j];
            // Padding is accepted only as the third or fourth character of the last group. The
            // shift still happens, so that the earlier digits land in their places.
            if (c == '=' && i + 4 == text.size() && j >= 2) {
                ++padding;
                chunk <<= 6;
                continue;
            }
            int v = value[static_cast<std::uint8_t>(c)];
            // A '=' anywhere else has no value in the table and is refused here, as is a digit
            // after padding ("QQ=A").
            if (v < 0 || padding > 0) return std::nullopt;
            chunk = chunk << 6 | static_cast<std::uint32_t>(v);
        }
        out += static_cast<char>(chunk >> 16);
        // Each padding character drops one byte from the end, so "TWE=" gives back two bytes.
        if (padding < 2) out += static_cast<char>(chunk >> 8 & 0xFF);
        if (padding < 1) out += static_cast<char>(chunk & 0xFF);
    }
    return out;
}

}  // namespace Tessarn::Utils

namespace glm {

namespace {
void SerializeIntVector(engine::Archive& a, int* components, int count) {
    static constexpr const char* kNames[] = {"x", "y", "z"};
    if (a.IsReading()) {
        // Cleared before anything is read, so old components cannot survive a null or a missing
        // member.
        for (int i = 0; i < count; ++i) components[i] = 0;
        if (a.IsNull()) return;
    }
    if (!a.BeginObject()) return;
    for (int i = 0; i < count; ++i) {
        if (!a.BeginField(kNames[i])) continue;
        using engine::Serialize;
        Serialize(a, components[i]);
        a.EndField();
    }
    a.EndObject();
}
}  // namespace

// Passing the address of x relies on glm storing the components as consecutive ints.
void Serialize(engine::Archive& a, ivec2& v) { SerializeIntVector(a, &v.x, 2); }
void Serialize(engine::Archive& a, ivec3& v) { SerializeIntVector(a, &v.x, 3); }

}  // namespace glm
