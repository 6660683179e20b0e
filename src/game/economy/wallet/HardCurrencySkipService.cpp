/*
 * Turns a waiting time into a gem price along a curve whose three constants come from the global
 * economy. Init only subscribes; the constants are read each time progress is loaded, and
 * GetSkipCost works from the stored copies. Until the first successful read all three are 0, so
 * every finite wait costs 0 gems.
 */
#include "game/economy/wallet/HardCurrencySkipService.h"

#include <algorithm>
#include <cmath>

#include "game/economy/files/ConstantReader.h"
#include "game/economy/files/EconomyConstants.h"
#include "game/economy/files/GlobalEconomy.h"
#include "game/framework/services/Get.h"
#include "game/framework/utils/NumberConversion.h"
#include "game/progress/ProgressEvents.h"

namespace Tessarn {

void HardCurrencySkipService::Init() {
    Subscribe<EventProgressLoaded>(engine::Bind<&HardCurrencySkipService::OnProgressLoaded>(this));
}

void HardCurrencySkipService::OnProgressLoaded(const EventProgressLoaded&) {
    const auto economy = Get::GlobalEconomy();
    // One reader serves all three constants, and a missing economy is handled like a missing key:
    // the text is empty and ReadNumberConstant decides what to report.
    const auto read = [&economy](std::string_view key, float& into) {
        const auto text = economy ? economy->GetGameConstantValue(key) : std::nullopt;
        const auto value = ReadNumberConstant(text, "GlobalEconomy.json", key, false, "the gem price of skips keeps its last value");
        // Written only when a number was read, so a failed read leaves the earlier value of that
        // one constant while the others may still change.
        if (value) into = static_cast<float>(*value);
    };
    read(GlobalConstant::TimeSkipPower, _timeSkipPower);
    read(GlobalConstant::TimeSkipBase, _timeSkipBase);
    read(GlobalConstant::TimeSkipMultiplier, _timeSkipMultiplier);
}

std::int32_t HardCurrencySkipService::GetSkipCost(float timeToSkip) const {
    // A time already past (or not a number) must not reach pow as a negative base.
    const float seconds = std::isnan(timeToSkip) ? 0.0f : std::max(timeToSkip, 0.0f);
    const float minutes = seconds / 60.0f;
    // With Base 2, Power 1 and Multiplier 0.5, 150 seconds are 2.5 minutes and give 2 + 2.5 x 0.5
    // = 3.25, which is charged as 4 gems. With a positive Power a wait of 0 still costs Base,
    // rounded up.
    const float price = _timeSkipBase + std::pow(minutes, _timeSkipPower) * _timeSkipMultiplier;
    return Utils::SaturatingToInt32(std::ceil(price));
}

}  // namespace Tessarn
