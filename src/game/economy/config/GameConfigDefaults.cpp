/*
 * Supplies fallback values for the game configuration and parses two kinds of its text entries: an
 * economy group and the list of store-id tests. Both parsers answer bad text with a usable result
 * and a warning, so callers have no failure to handle.
 */
#include "game/economy/config/GameConfigDefaults.h"

#include <charconv>

#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace Tessarn {

const std::vector<std::pair<std::string, std::string>>& GameConfigDefaults() {
    static const std::vector<std::pair<std::string, std::string>> defaults = {
        {"EconomyAB", "0"},
        {"MinVersion", "0"},
        {"BlockVersion", "0"},
        {"VipCampaignTime", "10"},
        {"TrackingGroup",
         "0;Allow tracking?;Your app activity lets us show you ads that suit you instead of random ones.;"
         "Saying yes helps us keep making the game for you."},
        {"IsTrackingFeatureActive", "0"},
        {"PiggyBankEconomyData", "0"},
        {"RoomChestEconomyData", "0"},
        {"PrestigeEconomy", "0"},
        {"StoreIdsConfig", "[]"},
        {"DefaultOfflineTimeSeconds", "7200"},
        {"MergeEconomy", "0"},
        {"ABTestGroup", "0"},
        {"InterstitialEconomy", "0"},
        {"IsInterstitialDisabled", "0"},
    };
    return defaults;
}

// Fills in missing keys only. A key that is present keeps its value, even an empty one.
void ApplyGameConfigDefaults(TextMap<std::string>& configs) {
    for (const auto& [key, value] : GameConfigDefaults())
        if (!configs.contains(key)) configs.insert({key, value});
}

ABGroup ParseAbGroup(std::string_view text, std::string_view key) {
    if (auto named = engine::ParseEnum<ABGroup>(text)) return *named;
    std::int32_t number = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // "3" gives GroupD and "9" is kept as an unnamed group, while "3 " fails because the number
    // must reach the end of the text. An empty text fails too and falls through to GroupA.
    if (error == std::errc() && end == text.data() + text.size()) return static_cast<ABGroup>(number);
    engine::Log::Warning("GameConfigs: \"{}\" = \"{}\" names no economy group; GroupA is used", std::string(key),
                         std::string(text.substr(0, 100)));
    return ABGroup::GroupA;
}

std::vector<StoreIdsConfigData> ParseStoreIdsConfig(std::string_view text) {
    std::vector<StoreIdsConfigData> list;
    // Blank text means no tests and gives no warning, unlike text that fails to parse.
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return list;
    engine::JsonOptions options = engine::JsonOptions::Save();
    if (!engine::FromJson(text, list, options, "GameConfigs/StoreIdsConfig")) {
        engine::Log::Warning("GameConfigs: \"StoreIdsConfig\" is not a list of store-id tests; no test runs");
        // A failed parse may already have added entries, so they are dropped and no partial list
        // gets out.
        list.clear();
    }
    return list;
}

}  // namespace Tessarn
