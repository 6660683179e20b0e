/*
 * Works out how long the offline-income window lasts and tells listeners when its base length
 * changes. A clock tick each second reads the default again, compares it with the last value seen
 * and, on a change, refreshes the pet bonus before raising the event. Apart from that last value
 * nothing is cached here, so a query asks the settings, statistics and card service afresh.
 */
#include "game/economy/offline/OfflineIncomeTimingService.h"

#include <charconv>
#include <string>

#include "engine/core/Log.h"
#include "game/assembly/SettingsLinker.h"
#include "game/framework/services/Get.h"
#include "game/framework/time/GameTimeService.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/progress/GameStatisticService.h"
#include "game/progression/cards/CardBonusService.h"

namespace Tessarn {

void OfflineIncomeTimingService::Init() {
    if (auto* clock = Get::Service<GameTimeService>())
        clock->OnRealTimeSecond.Add(engine::Bind<&OfflineIncomeTimingService::OnRealTimeSecond>(this));
}

void OfflineIncomeTimingService::OnRealTimeSecond(TimeSpan) {
    // Only the default is compared, so a change in the card bonus alone does not raise the event.
    const auto current = static_cast<float>(DefaultOfflineTimeSeconds());
    // The first second always tells the location list; later ones only a new configuration.
    if (!_seenDefault || current != _lastDefaultOfflineTime) {
        _seenDefault = true;
        _lastDefaultOfflineTime = current;
        // Called for its side effect: it rewrites PetOfflineBonusTime, so listeners of the event
        // below find a bonus that matches the new default.
        GetPetBonus(LocationType::Regular);
        OnExtraTimeChanged.Invoke();
    }
}

float OfflineIncomeTimingService::GetPetBonus(LocationType) const {
    auto* cards = Get::Service<CardBonusService>();
    const float share = cards ? cards->GetBonusForBonusType(CardBonusType::IncreasesOfflineTime) : 0.0f;
    // The bonus is a share of the default time: 7200 seconds with a share of 0.25 give 1800.
    const float bonus = static_cast<float>(DefaultOfflineTimeSeconds()) * share;
    Get::ViewVars().PetOfflineBonusTime = bonus;
    return bonus;
}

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
    // from_chars stops at the first character it cannot use, so the end check is what rejects
    // "7200s"; empty or out-of-range text sets the error code instead.
    if (error != std::errc() || end != text.data() + text.size()) {
        engine::Log::Warning("[Economy] GameConfigs \"DefaultOfflineTimeSeconds\" \"{}\" is not a whole number; using {}", text, fallback);
        return fallback;
    }
    return seconds;
}

}  // namespace Tessarn
