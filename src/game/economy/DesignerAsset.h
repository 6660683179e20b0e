#pragma once
#include <string>
#include <string_view>

#include "engine/core/Json.h"

namespace Tessarn {

/// True when a resource path built from data stays under the assets root: not empty, not
/// absolute, no "..", backslash or NUL. A refused path is logged.
bool IsSafeResourcePath(std::string_view path);

/// Reads the designer asset at `path` (below `assetsRoot`, ".json" appended) into `value`
/// strictly: an unknown key is an error. False, with nothing logged, when the file is missing;
/// false with logged errors when it is damaged.
template <class T>
bool LoadDesignerAsset(const std::string& assetsRoot, std::string_view path, T& value, bool* missing = nullptr);

bool LoadDesignerAssetText(const std::string& assetsRoot, std::string_view path, std::string& text, bool& missing);

template <class T>
bool LoadDesignerAsset(const std::string& assetsRoot, std::string_view path, T& value, bool* missing) {
    std::string text;
    bool absent = false;
    bool ok = LoadDesignerAssetText(assetsRoot, path, text, absent);
    if (missing) *missing = absent;
    if (!ok) return false;
    return static_cast<bool>(engine::FromJson(text, value, engine::JsonOptions::Data(), std::string(path) + ".json"));
}

}  // namespace Tessarn
