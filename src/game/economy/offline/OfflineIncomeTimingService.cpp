#include "game/economy/offline/OfflineIncomeTimingService.h"

#include <charconv>
#include <string>

#include "engine/core/Log.h"
#include "game/framework/config/SettingsLinker.h"
#include "game/framework/services/Get.h"
#include "game/progress/GameStatisticService.h"

namespace Tessarn {

std::int32_t OfflineIncomeTimingService::DefaultOfflineTimeSeconds() const {
    const auto* settings = Get::Settings();
    const std::int32_t fallback = settings ? settings->Economy.LocationOfflineIncomeRealSeconds : 7200;
    auto* statistics = Get::Service<GameStatisticService>();
    if (!statistics) return fallback;
    const auto& configs = statistics->GeneralStatistic().GameConfigs;
    const auto found = configs.find("DefaultOfflineTimeSeconds");
    if (found == configs.end()) return fallback;
    const std::string& text = found->second;
    std::int32_t seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (error != std::errc() || end != text.data() + text.size()) {
        engine::Log::Warning("[Economy] GameConfigs \"DefaultOfflineTimeSeconds\" \"{}\" is not a whole number; using {}", text, fallback);
        return fallback;
    }
    return seconds;
}

}  // namespace Tessarn
