#pragma once
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "game/progress/AppVersion.h"
#include "game/progress/SaveFile.h"

namespace platform {
class DataFolder;
}

// The save files' functions: whole-file writes, the tolerant load with its backup, deep copies,
// version comparison and a Base64 form of JSON. `path` is a file's base name in the data folder
// ("progress"); `ext` is appended to it (".bin" for every save file).
namespace Tessarn::Utils {

using Visit = std::function<void(engine::Archive&)>;

/// Writes `write` whole to path plus ext; a failure is logged ("Save FAILED: ..."), never thrown.
void SaveWith(platform::DataFolder& folder, const std::string& path, const Visit& write, std::string_view ext);
/// Reads path plus ext (its "_backup" copy once when it exists but cannot be read); false when
/// missing or both copies fail. When both fail, the damaged main file is kept aside at once.
bool TryLoadWith(platform::DataFolder& folder, const std::string& path, const Visit& read,
                 const std::function<void()>& reset, std::string_view ext);
void LogNullSave(const char* typeName);

template <class T>
void Save(platform::DataFolder& folder, const std::string& path, const T* data, std::string_view ext = ".bin") {
    if (!data) return LogNullSave(typeid(T).name());
    SaveWith(folder, path, [data](engine::Archive& a) {
        using engine::Serialize;
        Serialize(a, const_cast<T&>(*data));
    }, ext);
}
template <class T>
void Save(platform::DataFolder& folder, const std::string& path, const engine::Shared<T>& data,
          std::string_view ext = ".bin") {
    Save<T>(folder, path, data.TryGet(), ext);
}
template <class T>
void SaveBackUp(platform::DataFolder& folder, const std::string& path, const engine::Shared<T>& data,
                std::string_view ext = ".bin") {
    Save<T>(folder, path + "_backup", data.TryGet(), ext);
}

/// True with the object read, or false with none.
template <class T>
bool TryLoadData(platform::DataFolder& folder, const std::string& path, engine::Shared<T>& data,
                 std::string_view ext = ".bin") {
    auto loaded = engine::MakeShared<T>();
    bool ok = TryLoadWith(folder, path, [&](engine::Archive& a) {
        using engine::Serialize;
        Serialize(a, *loaded);
    }, [&] { loaded = engine::MakeShared<T>(); }, ext);
    data = ok ? loaded : engine::Shared<T>();
    return ok;
}

/// A deep copy of a record: its own Clone where it has one (records holding polymorphic entries),
/// otherwise a value copy.
template <class T>
T CloneObjectSerializable(const T& obj) {
    if constexpr (requires { { obj.Clone() } -> std::convertible_to<T>; })
        return obj.Clone();
    else
        return T(obj);
}
template <class T>
engine::Shared<T> CloneObjectSerializable(const engine::Shared<T>& obj) {
    if (!obj) return {};
    return engine::MakeShared<T>(CloneObjectSerializable(*obj));
}

std::string EncodeBase64(std::string_view bytes);
/// None for text that is not standard Base64.
std::optional<std::string> DecodeBase64(std::string_view text);

/// Compact JSON of the object as Base64 text.
template <class T>
std::string SerializeBase64(const T& instance) {
    return EncodeBase64(engine::ToJson(instance, engine::JsonOptions{-1, false, false}));
}
template <class T>
bool DeserializeBase64(std::string_view base64, T& instance) {
    auto text = DecodeBase64(base64);
    if (!text) {
        engine::Log::Error("[Save] base64: not valid Base64 text");
        return false;
    }
    return SaveFile::ReadText(*text, "base64", [&](engine::Archive& a) {
        using engine::Serialize;
        Serialize(a, instance);
    });
}

}  // namespace Tessarn::Utils

namespace glm {
/// Integer vectors as {"x", "y"(, "z")}; null reads as the zero vector, a missing member as 0.
void Serialize(engine::Archive& a, ivec2& v);
void Serialize(engine::Archive& a, ivec3& v);
}  // namespace glm
