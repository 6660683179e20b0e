/*
 * Completes the stored configuration texts with built-in defaults and answers store-id questions
 * from a list parsed out of one of them. PreInit builds the defaults, and Init passes the
 * statistics' own map to Configure, which edits it in place, so added defaults become part of the
 * statistics' data. The lookups read only the parsed list and find no test until Configure has
 * run.
 */
#include "game/device/config/GameConfigService.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "game/economy/files/EconomyUtils.h"
#include "game/framework/services/Get.h"
#include "game/progress/GameStatisticService.h"

namespace Tessarn {

namespace {

constexpr const char* kStoreIdsConfig = "StoreIdsConfig";

// Blank text means no tests and gives no warning. Text that fails to parse warns, and the list is
// cleared so that entries read before the failure cannot survive.
std::vector<StoreIdsConfigData> ParseStoreIdsConfig(std::string_view text) {
    std::vector<StoreIdsConfigData> list;
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return list;
    if (!engine::FromJson(text, list, engine::JsonOptions::Save(), "GameConfigs/StoreIdsConfig")) {
        engine::Log::Warning("GameConfigs: \"StoreIdsConfig\" is not a list of store-id tests; no test runs");
        list.clear();
    }
    return list;
}

}  // namespace

void GameConfigService::PreInit(EventVariable<int>& lockInteger) {
    Service::PreInit(lockInteger);
    _gameStatisticService = Get::Service<GameStatisticService>();
    // Written by the same serialiser that reads it back, so the default parses to an empty list
    // without a warning.
    const std::string noStoreTests = engine::ToJson(std::vector<StoreIdsConfigData>{}, engine::JsonOptions::Save());
    engine::Log::Info("[Config] default \"StoreIdsConfig\" = {}", noStoreTests);
    _defaultsValue = ConfigTexts{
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
        {kStoreIdsConfig, noStoreTests},
        {"DefaultOfflineTimeSeconds", "7200"},
        {"MergeEconomy", "0"},
        {"ABTestGroup", "0"},
        {"InterstitialEconomy", "0"},
        {"IsInterstitialDisabled", "0"},
    };
}

void GameConfigService::Init() {
    Service::Init();
    if (_gameStatisticService) Configure(_gameStatisticService->GeneralStatistic().GameConfigs);
}

void GameConfigService::Configure(ConfigTexts& configs) {
    // A stored value wins even when the built-in default differs: a stored "3600" for
    // "DefaultOfflineTimeSeconds" stays, and "7200" is inserted only when the key is absent.
    for (const auto& [key, value] : _defaultsValue)
        if (!configs.contains(key)) configs.insert({key, value});
    _currentStoreIdsConfig.clear();
    if (auto it = configs.find(kStoreIdsConfig); it != configs.end())
        _currentStoreIdsConfig = ParseStoreIdsConfig(it->second);
    // `at` throws on a missing key. The loop above guarantees "EconomyAB" as long as PreInit has
    // filled the defaults first.
    SelectEconomyGroup(configs.at("EconomyAB"));
}

std::string GameConfigService::ValidateStoreId(const std::string& oldStoreId) const {
    // The first test with this old id wins, and the replacement is a single step: the new id is
    // not looked up again.
    for (const auto& test : _currentStoreIdsConfig)
        if (test.OldStoreId == oldStoreId) return test.NewStoreId;
    return oldStoreId;
}

const StoreIdsConfigData* GameConfigService::GetStoreIdsConfig(const std::string& storeId) const {
    for (const auto& test : _currentStoreIdsConfig) {
        bool tested = std::find(test.Tests.begin(), test.Tests.end(), storeId) != test.Tests.end();
        if (tested || test.NewStoreId == storeId || test.OldStoreId == storeId) return &test;
    }
    return nullptr;
}

// For a test with old id "a", new id "b" and tests "a", "b", "c", the ids "a" and "c" are locked
// and "b" is not. An id that no test mentions is never locked.
bool GameConfigService::IsStoreIdLockedByTest(const std::string& storeId) const {
    const StoreIdsConfigData* test = GetStoreIdsConfig(storeId);
    return test && storeId != test->NewStoreId;
}

}  // namespace Tessarn
