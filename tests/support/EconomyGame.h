#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Lifetime.h"
#include "game/economy/average/AverageEconomicsService.h"
#include "game/economy/rewards/RewardArrayApplierService.h"
#include "game/economy/wallet/CurrencySystem.h"
#include "game/framework/events/EventBuses.h"
#include "game/framework/services/Get.h"
#include "game/progress/ProgressServiceFactories.h"
#include "game/progress/ProgressStorageService.h"
#include "game/progression/inventory/InventoryService.h"
#include "game/progression/inventory/TokenSystem.h"
#include "support/AssetFolder.h"
#include "support/ErrorLog.h"
#include "support/LocationServices.h"

namespace support {

/// The wallet, the saved progress, the inventory, the tokens and the reward applier, followed by
/// `more` (a feature's own services).
inline std::vector<Tessarn::ServiceRegistration> EconomyServices(std::initializer_list<Tessarn::ServiceRegistration> more) {
    using namespace Tessarn;
    std::vector<ServiceRegistration> services = {
        {"ProgressValidationService", {.Priority = 10000}, &MakeProgressValidationService},
        {"GameTimeService", {.Priority = 1100}, &MakeService<GameTimeService>},
        {"LocationsCacheSystem", {.Priority = 1000}, &MakeService<LocationsCacheSystem>},
        {"CurrencySystem", {.Priority = 200}, &MakeService<CurrencySystem>},
        {"BuildingsSystem", {.Priority = 100}, &MakeService<BuildingsSystem>},
        {"AverageEconomicsService", {}, &MakeService<AverageEconomicsService>},
        {"ProgressStorageService", {}, &MakeProgressStorageService},
        {"RewardArrayApplierService", {}, &MakeService<RewardArrayApplierService>},
        {"InventoryService", {}, &MakeService<InventoryService>},
        {"TokenSystem", {}, &MakeService<TokenSystem>},
    };
    services.insert(services.end(), more.begin(), more.end());
    return services;
}

/// The economy's services started over a folder of small designer files whose global economy is
/// `globalEconomy`, for the fixtures of the features that pay, hold and grant.
class EconomyGame : public ::testing::Test, public engine::Lifetime {
protected:
    EconomyGame(const std::vector<Tessarn::ServiceRegistration>& services, const char* globalEconomy) {
        assets.Write("SettingsLinker.json", R"({"Gameplay": {"GameTimeFactor": 90}})");
        assets.Write("Locations/GlobalLocationData.json", R"({"Locations": []})");
        assets.Write("GroupA/GlobalEconomy.json", globalEconomy);
        app = StartLocationServices(sim, assets.Root(), services);
        wallet = Tessarn::Get::Service<Tessarn::CurrencySystem>();
        tokens = Tessarn::Get::Service<Tessarn::TokenSystem>();
        storage = Tessarn::Get::Service<Tessarn::ProgressStorageService>();
    }

    /// Calls `handle` with each event `E` the services publish while the fixture lives.
    template <class E, class F>
    void OnEvent(F handle) {
        Tessarn::EventBuses::Current().Service.Subscribe<E>(
            engine::Delegate<void(const E&)>::Bound(engine::Ref<EconomyGame>(this), std::move(handle)));
    }

    AssetFolder assets;
    ErrorLog errors;
    platform::simulated::Simulated sim;
    std::unique_ptr<engine::Application> app;
    Tessarn::CurrencySystem* wallet = nullptr;
    Tessarn::TokenSystem* tokens = nullptr;
    Tessarn::ProgressStorageService* storage = nullptr;
};

}  // namespace support
