#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Json.h"
#include "engine/core/Ref.h"

namespace engine {
class Resources;
}

namespace Tessarn {

/// How a designer file was found.
enum class DesignerFileStatus { Loaded, Missing, Damaged };

/// Checks that a designer file at `path` (".json" appended) can be read: a safe path (an unsafe
/// one is logged), a regular file, at most 16 MiB (a larger one is logged). Gives the file.
DesignerFileStatus FindDesignerFile(const engine::Resources& resources, std::string_view path, std::string& file);

/// Reads the designer file at `path` strictly into a new T. Missing: none, nothing logged.
/// A text that does not parse: none, logged. Wrong or unknown fields are logged and the rest of
/// the file is kept, so one designer slip does not take the whole file away.
template <class T>
engine::Shared<T> ReadDesignerFile(const engine::Resources& resources, std::string_view path,
                                   DesignerFileStatus* status = nullptr);

bool ReadDesignerFileWith(const engine::Resources& resources, std::string_view path,
                          const std::function<void(engine::Archive&)>& visit, DesignerFileStatus& status);

template <class T>
engine::Shared<T> ReadDesignerFile(const engine::Resources& resources, std::string_view path,
                                   DesignerFileStatus* status) {
    auto value = engine::MakeShared<T>();
    DesignerFileStatus found = DesignerFileStatus::Missing;
    bool ok = ReadDesignerFileWith(resources, path, [&](engine::Archive& a) { Serialize(a, *value); }, found);
    if (status) *status = found;
    return ok ? value : engine::Shared<T>();
}

}  // namespace Tessarn
