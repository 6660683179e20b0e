#pragma once
#include <tsl/ordered_map.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Reflect.h"
#include "game/framework/services/Service.h"

namespace Tessarn {

class GameStatisticService;

/// The configuration texts by key, as the device statistics keep them.
using ConfigTexts = tsl::ordered_map<std::string, std::string>;

/// One store-id test: `OldStoreId` is sold as `NewStoreId` while the test runs; `Tests` are the
/// ids that take part in it.
struct StoreIdsConfigData {
    std::string OldStoreId;
    std::string NewStoreId;
    std::vector<std::string> Tests;
    static void Describe(engine::ClassBuilder<StoreIdsConfigData>& c) {
        c.Field<&StoreIdsConfigData::OldStoreId>("OldStoreId")
            .Field<&StoreIdsConfigData::NewStoreId>("NewStoreId")
            .Field<&StoreIdsConfigData::Tests>("Tests");
    }
};

/// The configuration values: named texts kept in the device statistics. At start-up every missing
/// key gets its built-in default (present ones are never overwritten), the economy variant is taken
/// from "EconomyAB" and the store-id test list from "StoreIdsConfig". There is no remote source.
class GameConfigService : public Service {
public:
    void PreInit(EventVariable<int>& lockInteger) override;
    void Init() override;

    /// Steps of Init on the given texts: defaults, the store-id list, the economy variant. A bad
    /// "StoreIdsConfig" or "EconomyAB" warns and falls back to no test or GroupA.
    void Configure(ConfigTexts& configs);

    /// The id to sell under: the test's new id for a tested old id, otherwise `oldStoreId` itself.
    std::string ValidateStoreId(const std::string& oldStoreId) const;
    /// The first test whose `Tests` holds `storeId`, or whose new or old id is `storeId`.
    const StoreIdsConfigData* GetStoreIdsConfig(const std::string& storeId) const;
    /// True when a test covers `storeId` and it is not that test's new id.
    bool IsStoreIdLockedByTest(const std::string& storeId) const;
    /// Completes at once: no remote configuration exists.
    void FetchDataAsync() {}

    const ConfigTexts& Defaults() const { return _defaultsValue; }
    const std::vector<StoreIdsConfigData>& StoreIdsConfig() const { return _currentStoreIdsConfig; }

private:
    GameStatisticService* _gameStatisticService = nullptr;
    ConfigTexts _defaultsValue;
    std::vector<StoreIdsConfigData> _currentStoreIdsConfig;
};

}  // namespace Tessarn
