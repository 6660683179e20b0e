/*
 * Gives the reward tests a running economy and a written trace of what a reward causes. The free
 * functions build reward entries, which a test hands to the applier. The fixture subscribes to the
 * events that follow and turns most of them into lines of one shared record, so a test can compare
 * the order across different kinds of event. Card claims and token changes go into lists of their
 * own, because their fields are checked one by one. The service pointers are looked up once the
 * base fixture has been built with the service list.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/economy/rewards/RewardArrayApplierService.h"
#include "game/economy/rewards/RewardEntities.h"
#include "game/economy/rewards/RewardEvents.h"
#include "game/framework/events/EventBuses.h"
#include "game/framework/services/Get.h"
#include "game/presentation/badges/UINotificationType.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/progress/ProgressModel.h"
#include "game/progression/cards/CardChestEvents.h"
#include "game/progression/cards/CardChestService.h"
#include "game/progression/inventory/InventoryEvents.h"
#include "game/progression/inventory/InventoryService.h"
#include "game/progression/inventory/TokenEvents.h"
#include "game/progression/inventory/TokenSystem.h"
#include "game/progression/passes/PiggyBankEvents.h"
#include "game/shop/managers/PaidOfferEvents.h"
#include "game/shop/managers/PaidOfferService.h"
#include "support/EconomyGame.h"

namespace reward_game {

using namespace Tessarn;
using engine::MakeShared;
using engine::Shared;

// Adds the two services the reward tests need to the common economy set. Being inline, it is one
// object for all the sources that include this header.
inline const std::vector<ServiceRegistration> kServices = support::EconomyServices({
    {"CardChestService", {}, &support::MakeService<CardChestService>},
    {"PaidOfferService", {}, &support::MakeService<PaidOfferService>},
});

// Returns the base type, so the entry's own fields, such as its currency, are out of reach without
// a cast.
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
// The minutes belong to one item and the amount counts the items, so Hours(60, 2) is two items of
// an hour each.
inline Shared<SoftCurrencyInHRewardEntity> Hours(std::int32_t minutes, std::int32_t amount) {
    auto entry = MakeShared<SoftCurrencyInHRewardEntity>();
    entry->AmountOfTime = minutes;
    entry->SetAmount(amount);
    return entry;
}

/// The reward services over a small global economy with one card record, and what they publish,
/// written down in order as "Kind detail".
class RewardGame : public support::EconomyGame {
protected:
    // Card type 2 has two records, with rarities 2 and 3, so a test can tell which of them a card
    // reward takes its rarity from.
    RewardGame()
        : EconomyGame(kServices, R"({"Cards": [{"CardType": 2, "RarityType": 2, "Levels": [{"Level": 0}]},
                                               {"CardType": 2, "RarityType": 3}]})") {
        applier = Get::Service<RewardArrayApplierService>();
        inventory = Get::Service<InventoryService>();
        // The HUD's dot registers its mark, as the inventory button does.
        auto marks = MakeShared<tsl::ordered_map<UINotificationType, bool>>();
        // Mark reads this key with at(), which throws when the key is absent, so the entry has to
        // exist even while it is false.
        marks->emplace(UINotificationType::NewInventoryItem, false);
        Get::ViewVars().UINotifications.SetValue(marks);

        Note<EventViewRewardClaimEffect>([](const auto& e) { return "Claim " + e.RewardDataEntity->ToString(); });
        Note<EventPaidOfferPurchased>([](const auto& e) { return "Offer " + engine::EnumName(e.Offer); });
        Note<EventPiggyBankRewarded>([](const auto&) { return std::string("PiggyBank"); });
        Note<EventTokenApplied>([](const auto& e) { return "TokenApplied " + engine::EnumName(e.Type); });
        Note<EventAddedToInventoryEffect>([](const auto& e) {
            return "Effect " + e.RewardDataEntity->ToString() + " " + std::to_string(e.RewardDataEntity->Amount());
        });
        Note<EventInventoryItemAdded>([](const auto&) { return std::string("Changed"); });
        OnEvent<EventCardChestClaim>([this](const EventCardChestClaim& e) { claims.push_back(e); });
        OnEvent<EventTokenChanged>([this](const EventTokenChanged& e) { tokenChanges.push_back(e); });
        // Comes last, so that errors logged during the setup are not counted against a test.
        errors.Lines.clear();
    }

    /// Writes each event `E` down in the record as `describe` tells it.
    template <class E, class F>
    void Note(F describe) {
        // The handler keeps its own copy of describe, because it runs long after Note has
        // returned.
        OnEvent<E>([this, describe](const E& e) { record.push_back(describe(e)); });
    }

    // Refers to the live list in the progress, so it shows items added later; a reference to an
    // element does not survive the list growing.
    std::vector<Shared<InventoryItem>>& Held() { return storage->ProgressData()->InventoryItems; }
    std::int32_t HeldAmount(std::size_t index) { return InventoryService::EntryOf(*Held().at(index))->Amount(); }
    // A running total that includes the setup's writes, so tests take a reading first and compare
    // the difference.
    int Writes() { return storage->Store().WriteCount(); }
    bool Mark() {
        const auto& marks = Get::ViewVars().UINotifications.Value();
        return marks->at(UINotificationType::NewInventoryItem);
    }
    void ClearMark() {
        // Sets a fresh map instead of editing the one held, so the change passes through SetValue.
        auto marks = MakeShared<tsl::ordered_map<UINotificationType, bool>>();
        marks->emplace(UINotificationType::NewInventoryItem, false);
        Get::ViewVars().UINotifications.SetValue(marks);
    }

    RewardArrayApplierService* applier = nullptr;
    InventoryService* inventory = nullptr;
    std::vector<std::string> record;
    std::vector<EventCardChestClaim> claims;
    std::vector<EventTokenChanged> tokenChanges;
};

}  // namespace reward_game
