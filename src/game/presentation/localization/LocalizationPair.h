#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/framework/utils/TextFormat.h"
#include "game/presentation/localization/ESheet.h"

namespace Tessarn {

/// A text key with its sheet, the pattern the text is put into as "{0}", and optional format
/// arguments for the text itself.
struct LocalizationPair {
    std::string Key;
    std::string Pattern = "{0}";
    Tessarn::ESheet ESheet = ESheet::Common;
    std::optional<std::vector<Utils::FormatArg>> SubArray;
};

/// Names a text key that code uses, so that the content check finds it in its sheet. Returns the
/// key unchanged.
constexpr const char* TextKey(ESheet, const char* key) { return key; }

}  // namespace Tessarn
