#include "game/presentation/widgets/purchase/UIFormattingUtil.h"

#include <cmath>

#include <fmt/format.h>

#include "game/framework/utils/FloatExtensions.h"
#include "game/framework/utils/NumberConversion.h"

namespace Tessarn {

std::string UIFormattingUtil::FormatStatValue(float statValue) {
    if (!std::isfinite(statValue)) return "0";
    // A negative value keeps its fraction too: -1.5 is shown as -1.5, not as -1.
    if (statValue - std::trunc(statValue) != 0) {
        const float rounded = FloatExtensions::RoundTo(statValue, 0.1f) + 0.0f;  // no "-0.0"
        return fmt::format("{:.1f}", rounded);
    }
    return fmt::format("{}", Utils::SaturatingToInt32(statValue));
}

}  // namespace Tessarn
