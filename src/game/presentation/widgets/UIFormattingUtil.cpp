#include "game/presentation/widgets/UIFormattingUtil.h"

#include <fmt/format.h>

#include <cmath>

#include "game/framework/utils/FloatExtensions.h"
#include "game/framework/utils/NumberConversion.h"

namespace Tessarn {

std::string UIFormattingUtil::FormatStatValue(float statValue) {
    // The fraction is measured without its sign, so -1.5 keeps its half like 1.5 does.
    const float fraction = std::fabs(statValue - std::trunc(statValue));
    if (fraction > 0) return fmt::format("{:.1f}", FloatExtensions::RoundTo(statValue, 0.1f));
    return std::to_string(Utils::SaturatingToInt32(statValue));
}

}  // namespace Tessarn
