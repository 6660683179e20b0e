#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "game/economy/average/AverageEconomicsService.h"
#include "game/economy/rewards/RewardArrayApplierService.h"
#include "game/economy/rewards/RewardEntities.h"
#include "game/economy/rewards/RewardEvents.h"
#include "game/economy/wallet/CurrencySystem.h"
#include "game/framework/events/EventBuses.h"
#include "game/framework/services/Get.h"
#include "game/presentation/badges/UINotificationType.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/progress/ProgressModel.h"
#include "game/progress/ProgressServiceFactories.h"
#include "game/progress/ProgressStorageService.h"
#include "game/progression/cards/CardChestEvents.h"
#include "game/progression/cards/CardChestService.h"
#include "game/progression/inventory/InventoryEvents.h"
#include "game/progression/inventory/InventoryService.h"
#include "game/progression/inventory/TokenEvents.h"
#include "game/progression/inventory/TokenSystem.h"
#include "game/progression/passes/PiggyBankEvents.h"
#include "game/shop/managers/PaidOfferEvents.h"
#include "game/shop/managers/PaidOfferService.h"
#include "support/AssetFolder.h"
#include "support/ErrorLog.h"
#include "support/LocationServices.h"

namespace reward_game {

using namespace Tessarn;
using engine::MakeShared;
using engine::Shared;

inline const ServiceRegistration kServices[] = {
    {"ProgressValidationService", {.Priority = 10000}, &MakeProgressValidationService},
    {"GameTimeService", {.Priority = 1100}, &MakeService<GameTimeService>},
    {"LocationsCacheSystem", {.Priority = 1000}, &MakeService<LocationsCacheSystem>},
    {"CurrencySystem", {.Priority = 200}, &MakeService<CurrencySystem>},
    {"BuildingsSystem", {.Priority = 100}, &MakeService<BuildingsSystem>},
    {"AverageEconomicsService", {}, &MakeService<AverageEconomicsService>},
    {"CardChestService", {}, &MakeService<CardChestService>},
    {"PaidOfferService", {}, &MakeService<PaidOfferService>},
    {"ProgressStorageService", {}, &MakeProgressStorageService},
    {"RewardArrayApplierService", {}, &MakeService<RewardArrayApplierService>},
    {"InventoryService", {}, &MakeService<InventoryService>},
    {"TokenSystem", {}, &MakeService<TokenSystem>},
};

inline Shared<RewardDataEntity> Coins(CurrencyType type, std::int32_t amount) {
    return MakeShared<CurrencyRewardEntity>(type, amount);
}
inline Shared<TokenRewardEntity> Tokens(TokenType type, std::int32_t amount) {
    auto entry = MakeShared<TokenRewardEntity>();
    entry->Type = type;
    entry->SetAmount(amount);
    return entry;
}
inline Shared<CardChestRewardEntity> Chests(RarityType rarity, std::int32_t amount) {
    auto entry = MakeShared<CardChestRewardEntity>();
    entry->Rarity = rarity;
    entry->SetAmount(amount);
    return entry;
}
inline Shared<SoftCurrencyInHRewardEntity> Hours(std::int32_t minutes, std::int32_t amount) {
    auto entry = MakeShared<SoftCurrencyInHRewardEntity>();
    entry->AmountOfTime = minutes;
    entry->SetAmount(amount);
    return entry;
}

/// The reward services over a small global economy with one card record, and what they publish,
/// written down in order as "Kind detail".
class RewardGame : public ::testing::Test, public engine::Lifetime {
protected:
    RewardGame() {
        assets.Write("SettingsLinker.json", R"({"Gameplay": {"GameTimeFactor": 90}})");
        assets.Write("Locations/GlobalLocationData.json", R"({"Locations": []})");
        assets.Write("GroupA/GlobalEconomy.json",
                     R"({"Cards": [{"CardType": 2, "RarityType": 2, "Levels": [{"Level": 0}]},
                                   {"CardType": 2, "RarityType": 3}]})");
        app = support::StartLocationServices(sim, assets.Root(), kServices);
        wallet = Get::Service<CurrencySystem>();
        applier = Get::Service<RewardArrayApplierService>();
        inventory = Get::Service<InventoryService>();
        tokens = Get::Service<TokenSystem>();
        storage = Get::Service<ProgressStorageService>();
        // The HUD's dot registers its mark, as the inventory button does.
        auto marks = MakeShared<tsl::ordered_map<UINotificationType, bool>>();
        marks->emplace(UINotificationType::NewInventoryItem, false);
        Get::ViewVars().UINotifications.SetValue(marks);

        auto& bus = EventBuses::Current().Service;
        Note<EventViewRewardClaimEffect>(bus, [](const auto& e) { return "Claim " + e.RewardDataEntity->ToString(); });
        Note<EventPaidOfferPurchased>(bus, [](const auto& e) { return "Offer " + engine::EnumName(e.Offer); });
        Note<EventPiggyBankRewarded>(bus, [](const auto&) { return std::string("PiggyBank"); });
        Note<EventTokenApplied>(bus, [](const auto& e) { return "TokenApplied " + engine::EnumName(e.Type); });
        Note<EventAddedToInventoryEffect>(bus, [](const auto& e) {
            return "Effect " + e.RewardDataEntity->ToString() + " " + std::to_string(e.RewardDataEntity->Amount());
        });
        Note<EventInventoryItemAdded>(bus, [](const auto&) { return std::string("Changed"); });
        bus.Subscribe<EventCardChestClaim>(engine::Delegate<void(const EventCardChestClaim&)>::Bound(
            engine::Ref<RewardGame>(this), [this](const EventCardChestClaim& e) { claims.push_back(e); }));
        bus.Subscribe<EventTokenChanged>(engine::Delegate<void(const EventTokenChanged&)>::Bound(
            engine::Ref<RewardGame>(this), [this](const EventTokenChanged& e) { tokenChanges.push_back(e); }));
        errors.Lines.clear();
    }

    template <class E, class F>
    void Note(EventBus& bus, F describe) {
        bus.Subscribe<E>(engine::Delegate<void(const E&)>::Bound(
            engine::Ref<RewardGame>(this), [this, describe](const E& e) { record.push_back(describe(e)); }));
    }

    std::vector<Shared<InventoryItem>>& Held() { return storage->ProgressData()->InventoryItems; }
    std::int32_t HeldAmount(std::size_t index) { return InventoryService::EntryOf(*Held().at(index))->Amount(); }
    int Writes() { return storage->Store().WriteCount(); }
    bool Mark() {
        const auto& marks = Get::ViewVars().UINotifications.Value();
        return marks->at(UINotificationType::NewInventoryItem);
    }
    void ClearMark() {
        auto marks = MakeShared<tsl::ordered_map<UINotificationType, bool>>();
        marks->emplace(UINotificationType::NewInventoryItem, false);
        Get::ViewVars().UINotifications.SetValue(marks);
    }

    support::AssetFolder assets;
    support::ErrorLog errors;
    platform::simulated::Simulated sim;
    std::unique_ptr<engine::Application> app;
    CurrencySystem* wallet = nullptr;
    RewardArrayApplierService* applier = nullptr;
    InventoryService* inventory = nullptr;
    TokenSystem* tokens = nullptr;
    ProgressStorageService* storage = nullptr;
    std::vector<std::string> record;
    std::vector<EventCardChestClaim> claims;
    std::vector<EventTokenChanged> tokenChanges;
};

}  // namespace reward_game
