/*
 * Grants a flat list of reward entries, each by way of the system its kind belongs to. ApplyReward
 * first totals the currency entries, then passes each entry to Grant, logs the refused ones and
 * ends with one forced save. Grant either calls a service or publishes an event for others to act
 * on. The services fetched in Init may be absent: the call is then skipped and the entry is not
 * refused for it.
 */
#include "game/economy/rewards/RewardArrayApplierService.h"

#include "engine/core/Log.h"
#include "game/economy/average/AverageEconomicsService.h"
#include "game/economy/files/GlobalEconomy.h"
#include "game/economy/rewards/RewardEntities.h"
#include "game/economy/rewards/RewardEvents.h"
#include "game/economy/wallet/CurrencySystem.h"
#include "game/framework/config/GameplaySettings.h"
#include "game/framework/services/Get.h"
#include "game/framework/utils/NumberConversion.h"
#include "game/progress/ProgressStorageService.h"
#include "game/progression/cards/CardChestEvents.h"
#include "game/progression/cards/CardChestService.h"
#include "game/progression/inventory/InventoryService.h"
#include "game/progression/inventory/TokenEvents.h"
#include "game/progression/inventory/TokenSystem.h"
#include "game/progression/passes/PiggyBankEvents.h"
#include "game/shop/managers/PaidOfferEvents.h"
#include "game/shop/managers/PaidOfferService.h"
#include "game/world/buildings/BuildingsSystem.h"

namespace Tessarn {

using engine::Shared;

namespace {

// Tells whether the value has a name in the enum's reflection data. An enum variable can hold a
// number that matches no enumerator, and this test stops such an entry before it reaches a
// service.
template <class E>
bool IsNamed(E value) {
    return engine::EnumOf<E>().NameOf(static_cast<std::int64_t>(value)) != nullptr;
}

/// The entry as its own class, or empty (with the fault logged) when its class lies about its kind.
template <class T>
Shared<T> Typed(const Shared<RewardDataEntity>& entry) {
    Shared<T> typed = entry.Cast<T>();
    if (!typed) engine::Log::Error("[Rewards] a {} entry is not of its kind's class; skipped", entry->ToString());
    return typed;
}

}  // namespace

void RewardArrayApplierService::Init() {
    _currencySystem = Get::Service<CurrencySystem>();
    _cardChestService = Get::Service<CardChestService>();
    _averageEconomics = Get::Service<AverageEconomicsService>();
    _buildingsSystem = Get::Service<BuildingsSystem>();
    _paidOfferService = Get::Service<PaidOfferService>();
    _progressStorage = Get::Service<ProgressStorageService>();
}

void RewardArrayApplierService::ApplyReward(const std::vector<Shared<RewardDataEntity>>& data) {
    // Totalled before anything is granted, because a chest is handed the currencies of the whole
    // reward, including those of entries that come after it.
    const CurrencySums currencies = CalculateAdditionalCurrencies(data);
    for (const auto& entry : data) {
        if (!entry) continue;
        if (!Grant(entry, currencies))
            engine::Log::Error("[Rewards] {} ({}) cannot be granted here; the rest of the reward is granted",
                               entry->ToString(), entry->GetRewardSubType());
    }
    // One save for the whole reward, made even when some of its entries were refused.
    if (_progressStorage) _progressStorage->ForceSaveProgress();
}

RewardArrayApplierService::CurrencySums RewardArrayApplierService::CalculateAdditionalCurrencies(
    const std::vector<Shared<RewardDataEntity>>& data) {
    // Summed in 64 bits so that two large entries saturate instead of wrapping to a negative sum.
    tsl::ordered_map<CurrencyType, std::int64_t> sums;
    for (const auto& entry : data) {
        if (!entry || entry->RewardType() != RewardType::Currency) continue;
        auto currency = entry.Cast<CurrencyRewardEntity>();
        // The same tests as in Grant's currency case, so an entry refused there does not count in
        // the sums either.
        if (!currency || !IsNamed(currency->Type)) continue;
        sums[currency->Type] += currency->Amount();
    }
    CurrencySums result;
    // Two entries of 2,000,000,000 add up to 4,000,000,000, which is cut to 2,147,483,647. The
    // double holds whole numbers exactly up to 2^53, so the conversion does not distort ordinary
    // sums.
    for (const auto& [type, sum] : sums) result[type] = Utils::SaturatingToInt32(static_cast<double>(sum));
    return result;
}

// The wallet call is what pays. The claim effect alone adds nothing, which is why
// OfflineIncomeWindow can publish the same event for coins that were added earlier.
void RewardArrayApplierService::AddCurrency(CurrencyType currencyType, const Shared<RewardDataEntity>& reward) {
    if (!reward) return;
    if (_currencySystem) _currencySystem->ModifyCurrency(currencyType, static_cast<float>(reward->Amount()), false);
    Publish(EventViewRewardClaimEffect{.RewardDataEntity = reward});
}

// Turns minutes of average income into coins. With 30 minutes, 100 coins per game hour, a time
// factor of 24 and an amount of 2, the result is 0.5 * 2400 * 2 = 2400. If the average service or
// the gameplay settings are missing, their factor is 0 and so is the result.
std::int32_t RewardArrayApplierService::GetHourlyBonusesValue(std::int32_t minutes, std::int32_t amount) const {
    const float perHour = _averageEconomics ? _averageEconomics->CurrentAverageIncomePerGameHour() : 0.0f;
    const GameplaySettings* gameplay = Get::Gameplay();
    const float timeFactor = gameplay ? gameplay->GameTimeFactor : 0.0f;
    // Minutes become a float before the division; whole-number division would turn anything under
    // an hour into 0.
    const float value = static_cast<float>(minutes) / 60.0f * (perHour * timeFactor) * static_cast<float>(amount);
    return Utils::SaturatingToInt32(value);
}

// False makes ApplyReward log the entry as not granted. True does not prove that something
// changed: a missing service or a manager already bought ends in true as well.
bool RewardArrayApplierService::Grant(const Shared<RewardDataEntity>& entry, const CurrencySums& currencies) {
    switch (entry->RewardType()) {
        case RewardType::Currency: {
            auto currency = Typed<CurrencyRewardEntity>(entry);
            if (!currency || !IsNamed(currency->Type)) return false;
            AddCurrency(currency->Type, currency);
            return true;
        }
        case RewardType::CardChest: {
            auto chest = Typed<CardChestRewardEntity>(entry);
            if (!chest || !IsNamed(chest->Rarity)) return false;
            if (_cardChestService) _cardChestService->OpenChestByRarity(chest->Rarity, currencies, chest->Amount());
            return true;
        }
        case RewardType::Card: return GrantCard(*entry);
        case RewardType::SoftCurrencyInH: {
            auto* inventory = Get::Service<InventoryService>();
            // Stored in the inventory as an item instead of being turned into coins on the spot,
            // so the wallet is not touched and no claim effect is published here.
            if (inventory) inventory->AddItem(*entry, true);
            return true;
        }
        case RewardType::Manager: GrantManager(entry); return true;
        case RewardType::Building: {
            auto building = Typed<BuildingRewardEntity>(entry);
            if (!building) return false;
            if (_buildingsSystem) _buildingsSystem->BuyBuilding(building->EconomyId);
            return true;
        }
        case RewardType::Upgrade: {
            auto upgrade = Typed<UpgradeRewardEntity>(entry);
            if (!upgrade) return false;
            if (_buildingsSystem)
                _buildingsSystem->TryUpgradeBuildingWithEconomyId(upgrade->EconomyId, upgrade->UpgradeId,
                                                                  upgrade->Amount(), true);
            return true;
        }
        case RewardType::UpgradeAllGemObjects:
            if (_buildingsSystem) _buildingsSystem->TryUpgradeAllGemObjects(entry->Amount(), true);
            return true;
        // The event goes out with its default contents, so the entry's amount does not reach the
        // subscribers.
        case RewardType::PiggyBank: Publish(EventPiggyBankRewarded{}); return true;
        case RewardType::Token: GrantToken(*entry); return true;
        // This kind has no grant here, so ApplyReward logs it and carries on with the next entry.
        case RewardType::AdoptionPass: return false;
    }
    // Reached only by a kind value without a case above, since each case returns.
    return false;
}

// The rarity comes from the economy record, not from the entry. An entry of another class, missing
// economy data or a card without a record is refused before anything is published.
bool RewardArrayApplierService::GrantCard(const RewardDataEntity& entry) {
    const auto* card = dynamic_cast<const CardRewardEntity*>(&entry);
    const auto economy = Get::GlobalEconomy();
    if (!card || !economy) return false;
    const CardGlobalEconomyData* record = economy->GetCardUpgrades(card->Card);
    if (!record) return false;

    EventCardChestClaim claim;
    // The reward is announced as a chest claim with a single pack: an amount of 5 becomes one pack
    // of 5 shards of this card.
    claim.ShardPacks.push_back({.CardType = card->Card, .RarityType = record->RarityType,
                                .ShardsCount = card->Amount()});
    Publish(claim);
    return true;
}

void RewardArrayApplierService::GrantManager(const Shared<RewardDataEntity>& entry) {
    auto manager = entry.Cast<ManagerRewardEntity>();
    if (!manager) return;
    // A manager already bought is passed over without an effect or a purchase event, so a repeated
    // reward does not announce the purchase again. Without the offer service this cannot be
    // checked, and both events go out.
    if (_paidOfferService && _paidOfferService->IsManagerBought(manager->Offer)) return;
    Publish(EventViewRewardClaimEffect{.RewardDataEntity = entry});
    Publish(EventPaidOfferPurchased{.Offer = manager->Offer});
}

void RewardArrayApplierService::GrantToken(const RewardDataEntity& entry) {
    const auto* token = dynamic_cast<const TokenRewardEntity*>(&entry);
    // An entry of another class or a token type without a name ends here, before the token count
    // is touched or anything is published.
    if (!token || !IsNamed(token->Type)) return;
    if (auto* tokens = Get::Service<TokenSystem>()) tokens->ModifyTokenItem(token->Type, token->Amount(), true);
    // Published after ModifyTokenItem has been called, and it carries only the type; a subscriber
    // that needs the amount has to get it elsewhere.
    Publish(EventTokenApplied{.Type = token->Type});
}

}  // namespace Tessarn
