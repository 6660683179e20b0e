/*
 * Builds the chest table from the economy data, keeps the day's free offer up to date and turns
 * opened chests into claim events. A purchase request either takes the free offer or asks the
 * wallet for gems and continues in its callback; both ways meet in OpenPurchasedChest, while
 * OpenChestByRarity serves rewards without payment. Each path prepares its claim through the same
 * draw, which picks a card per slot and then splits the shards. The results leave only as
 * published events, so nothing here writes to the wallet or the cards directly. The chest records
 * are shared with the views, which see a change of the offer through IsFree.
 */
#include "game/progression/cards/CardChestService.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Application.h"
#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "game/economy/files/GlobalEconomy.h"
#include "game/economy/wallet/CurrencySystem.h"
#include "game/framework/services/Get.h"
#include "game/framework/time/GameTimeService.h"
#include "game/framework/time/NetworkTimeHelper.h"
#include "game/framework/utils/NumberConversion.h"
#include "game/framework/utils/RandomUtil.h"
#include "game/presentation/badges/UINotificationService_old.h"
#include "game/presentation/icons/IconSettings.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/progress/ProgressEvents.h"
#include "game/progress/ProgressModel.h"
#include "game/progress/ProgressStorageService.h"
#include "game/progression/cards/VolunteerCardService.h"
#include "game/shop/daily/TimeBonusEvents.h"
#include "platform/Platform.h"

namespace Tessarn {

namespace {

constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;

// Turns NaN, infinite and negative weights into 0, so that one bad number in the data cannot spoil
// the total of the whole slot.
float PositiveWeight(float value) { return std::isfinite(value) && value > 0 ? value : 0.0f; }

// The first factor of the rarity wins. The pointer leads into the item's own list, so it must not
// outlive the item.
const ChestRarityChanceData* FactorOf(const CardChestData& item, RarityType rarity) {
    for (const auto& factor : item.CardsAmountK)
        if (factor.RarityType == rarity) return &factor;
    return nullptr;
}

// The slot's rarity by weight; none when no weight is positive.
std::optional<RarityType> RollRarity(const CardChanceData& slot) {
    float total = 0;
    for (const auto& chance : slot.CardsChance) total += PositiveWeight(chance.Value);
    // Written as a negated comparison so that an empty slot and one with only zero weights both
    // end here, before a roll over an empty range.
    if (!(total > 0)) return std::nullopt;
    const float roll = engine::Application::Current().Device().Chance->Range(0.0f, total);
    // Walks the running sum until it reaches the roll. With weights 70, 25 and 5 the total is 100;
    // a roll of 80 passes 70 and stops at 95, so the second rarity wins. A roll of exactly 70
    // still belongs to the first.
    float sum = 0;
    for (const auto& chance : slot.CardsChance) {
        const float weight = PositiveWeight(chance.Value);
        // A weight of 0 owns no stretch, not even the roll 0.
        if (weight <= 0) continue;
        sum += weight;
        if (sum >= roll) return chance.RarityType;
    }
    // Both loops add the same weights in the same order, so the last sum equals the total and a
    // roll within the range has returned before this point.
    return std::nullopt;
}

bool Contains(const std::vector<CardType>& list, CardType type) {
    return std::find(list.begin(), list.end(), type) != list.end();
}

// One chest's packs, or none when the draw gave no pack or a pack has no factor.
std::vector<CardShardPackEconomy> DrawOneChest(const CardChestData& item, const std::vector<ChestCardCandidate>& cards,
                                               const std::vector<CardType>& pool) {
    // Works in two stages: first every slot picks a card, then the shards are split. The split
    // needs the final number of packs, so the packs start with a count of 0.
    std::vector<CardShardPackEconomy> packs;
    std::vector<CardType> drawn;
    for (const auto& slot : item.Cards) {
        const auto rarity = RollRarity(slot);
        // A slot without a rarity drops out entirely. The chest's shards are later divided among
        // the packs that remain, so the total handed out does not shrink.
        if (!rarity) continue;
        // Cards not yet drawn from this chest are preferred. A repeat is possible only once every
        // open card of the rarity has been drawn, and the two packs of that card are joined later
        // in Draw.
        std::vector<CardType> fresh, any;
        for (const auto& card : cards) {
            if (card.RarityType != *rarity || !Contains(pool, card.CardType)) continue;
            any.push_back(card.CardType);
            if (!Contains(drawn, card.CardType)) fresh.push_back(card.CardType);
        }
        const auto picked = RandomUtil::GetRandom(fresh.empty() ? any : fresh);
        if (!picked) continue;
        drawn.push_back(*picked);
        packs.push_back({.CardType = *picked, .RarityType = *rarity, .ShardsCount = 0});
    }
    if (packs.empty()) {
        engine::Log::Error("[Chests] GlobalEconomy.json: CardChests {}: no slot drew a card; it gives volunteer currency only",
                           item.StoreId);
        return {};
    }
    // All factors are looked up before any shards are assigned, so a missing one voids the whole
    // chest instead of leaving it half filled.
    std::vector<float> factors;
    for (const auto& pack : packs) {
        const auto* factor = FactorOf(item, pack.RarityType);
        if (!factor) {
            engine::Log::Error("[Chests] GlobalEconomy.json: CardChests {}: CardsAmountK has no {} factor; it gives volunteer "
                               "currency only",
                               item.StoreId, engine::EnumName(pack.RarityType));
            return {};
        }
        // A factor above 1 would hand out more shards than the chest holds.
        factors.push_back(std::isfinite(factor->Value) ? std::clamp(factor->Value, 0.0f, 1.0f) : 0.0f);
    }

    // Worked example: 101 shards in three packs, two of the lowest rarity with factor 0.5 and one
    // rarer with 0.2. The base is 33, the packs get 16, 16 and 6, and 63 shards remain. Each of
    // the two lowest packs gets 31 more, and the last shard goes to one of them at random: 48, 47
    // and 6, or 47, 48 and 6, again 101 in all.
    const auto count = static_cast<float>(packs.size());
    const float base = std::floor(static_cast<float>(item.TotalShards) / count);
    std::int64_t given = 0;
    for (std::size_t i = 0; i < packs.size(); ++i) {
        packs[i].ShardsCount = Utils::SaturatingToInt32(std::trunc(factors[i] * base));
        given += packs[i].ShardsCount;
    }
    // The rest goes to the packs of the lowest rarity, evenly, and what does not divide to one of them.
    std::int64_t rest = std::int64_t{item.TotalShards} - given;
    // Lowest means the smallest enum value, so the split depends on the numeric order of
    // RarityType.
    RarityType lowest = packs.front().RarityType;
    for (const auto& pack : packs) lowest = std::min(lowest, pack.RarityType);
    std::vector<std::size_t> lowestPacks;
    for (std::size_t i = 0; i < packs.size(); ++i)
        if (packs[i].RarityType == lowest) lowestPacks.push_back(i);
    // There is at least one lowest pack because packs is not empty here, so the division is never
    // by zero.
    const auto share = static_cast<std::int64_t>(std::floor(static_cast<double>(rest) / static_cast<double>(lowestPacks.size())));
    for (const std::size_t i : lowestPacks) {
        packs[i].ShardsCount = Utils::SaturatingToInt32(static_cast<double>(packs[i].ShardsCount + share));
        rest -= share;
    }
    // What is left after the even shares is smaller than the number of lowest packs, so it goes to
    // a single one.
    const std::size_t lucky = lowestPacks[static_cast<std::size_t>(RandomUtil::UniformIndex(static_cast<std::int32_t>(lowestPacks.size())))];
    packs[lucky].ShardsCount = Utils::SaturatingToInt32(static_cast<double>(packs[lucky].ShardsCount + rest));
    return packs;
}

}  // namespace

// The chests are loaded before the first check, because CheckFreeChest gives up on an empty table.
// The check at the end covers progress that was already loaded before the subscription was made.
void CardChestService::Init() {
    _wallet = Get::Service<CurrencySystem>();
    _cards = Get::Service<VolunteerCardService>();
    _storage = Get::Service<ProgressStorageService>();
    _gameTime = Get::Service<GameTimeService>();
    _features = Get::Service<FeatureService>();
    LoadChests();
    Subscribe<EventProgressLoaded>(engine::Bind<&CardChestService::OnProgressLoaded>(this));
    SubscribeOnView<EventRequestPurchaseCardChestItem>(engine::Bind<&CardChestService::OnPurchaseRequested>(this));
    if (_gameTime) _gameTime->OnGameTimeHour.Add<&CardChestService::OnGameTimeHour>(this);
    if (_features) _features->SubscribeOnFeature(FeatureType::LandmarkChest, engine::Bind<&CardChestService::OnFeatureStatus>(this));
    CheckFreeChest();
}

void CardChestService::LoadChests() {
    _ecoLookup.clear();
    auto items = engine::MakeShared<std::vector<engine::Shared<CardChestData>>>();
    const auto economy = Get::GlobalEconomy();
    const IconSettings* icons = IconSettings::Current();
    if (economy)
        for (const auto& record : economy->CardChests) {
            auto chest = engine::MakeShared<CardChestData>(record);
            // The copy of the record gets an offer of its own.
            chest->IsFree = engine::MakeShared<EventVariable<bool>>(false);
            if (icons) chest->Icon = icons->GetShopIcon(chest->StoreId).value_or(std::string());
            // The lookup keeps the first record of an id, while the list takes every record. Both
            // hold the same chest objects, which is how an offer set through the lookup reaches
            // the widgets.
            if (!_ecoLookup.contains(chest->StoreId)) _ecoLookup.emplace(chest->StoreId, chest);
            items->push_back(chest);
        }
    auto& list = ViewCommonVars::Current().CardChestDataItems;
    list.SetValue(items);
    engine::Guarded("Chests", "telling the chest list", [&] { list.ForceEvent(); });
}

engine::Shared<CardChestData> CardChestService::GetChest(const std::string& storeId) const {
    const auto found = _ecoLookup.find(storeId);
    return found == _ecoLookup.end() ? engine::Shared<CardChestData>() : found->second;
}

void CardChestService::OnFeatureStatus(FeatureStatusType) { CheckFreeChest(); }
void CardChestService::OnGameTimeHour(TimeSpan) { CheckFreeChest(); }
void CardChestService::OnProgressLoaded(const EventProgressLoaded&) { CheckFreeChest(); }

// A claim at second 100000 falls on day 1, so the chest opens again after second 172800. At
// exactly that second it is still closed, because the comparison is strict.
bool CardChestService::IsFreeChestOpen(std::int64_t claimedUnixSeconds, DateTime now) {
    if (claimedUnixSeconds == 0) return true;
    // Floor division: a moment before 1970 still belongs to its own day.
    std::int64_t day = claimedUnixSeconds / kSecondsPerDay;
    if (claimedUnixSeconds % kSecondsPerDay < 0) --day;
    // Keeps the multiplication below from overflowing; a claim that far in the future leaves the
    // chest closed.
    if (day >= std::numeric_limits<std::int64_t>::max() / kSecondsPerDay - 1) return false;
    return now > DateTime::FromUnixSeconds((day + 1) * kSecondsPerDay);
}

// Each early return leaves the offer and the badge as they were; both change only when the
// feature, the progress and a verified time are all present.
void CardChestService::CheckFreeChest() {
    // The first entry is dereferenced below, so the table must not be empty.
    if (_ecoLookup.empty()) return;
    if (!_features || !_features->IsFeatureEnable(FeatureType::LandmarkChest)) return;
    const auto progress = _storage ? _storage->ProgressData() : engine::Shared<PlayerProgressData>();
    if (!progress || !NetworkTimeHelper::IsHaveNotCheatedTime()) return;
    const auto found = progress->ActionEventUnixTime.find(LandmarkFreeChest);
    // A missing entry reads as 0, which means never claimed, so a new player finds the chest open.
    const std::int64_t claimed = found == progress->ActionEventUnixTime.end() ? 0 : found->second;
    const bool open = IsFreeChestOpen(claimed, NetworkTimeHelper::GetTime());
    // Only the first chest of the table can be free. Reordering the records in the economy data
    // moves the offer to another chest.
    _ecoLookup.begin()->second->IsFree->SetValue(open);
    UINotificationService_old::SetNotificationStatus(UINotificationType::NewDailyChest, open);
}

void CardChestService::OnPurchaseRequested(const EventRequestPurchaseCardChestItem& e) {
    const auto chest = GetChest(e.ItemId);
    if (!chest) return;
    if (chest->IsFree->Value()) {
        // The claim moment must come from the trusted clock, or a moved device clock would reopen it.
        if (!NetworkTimeHelper::IsHaveNotCheatedTime()) {
            engine::Log::Info("[Chests] the free chest waits for the trusted clock");
            return;
        }
        // The claim moment is announced under the same key that CheckFreeChest reads. IsFree is
        // then cleared at once, so the next request for this chest takes the paid path without
        // waiting for another check.
        Publish(EventTimeBonusClaimed{.SaveTimeKey = LandmarkFreeChest,
                                      .DailyBonusClaimUnixTime = NetworkTimeHelper::GetTime().UnixSeconds()});
        chest->IsFree->SetValue(false);
        OpenPurchasedChest(*chest, ChestOpeningSource::Free, 1);
        return;
    }
    if (!_wallet || !_wallet->IsEnoughCurrency(CurrencyType::Hard, static_cast<float>(chest->Price))) return;
    // The chest opens only when the wallet calls back. The lambda holds a shared pointer to the
    // record, so it stays alive even if LoadChests clears the table in the meantime.
    _wallet->AskToSpendHardCurrency(
        chest->Price, "PetChest",
        engine::Delegate<void()>::Bound(engine::Ref<CardChestService>(this), [this, chest] { OnGemsSpent(chest); }), {});
}

void CardChestService::OnGemsSpent(const engine::Shared<CardChestData>& chest) {
    OpenPurchasedChest(*chest, ChestOpeningSource::Paid, 1);
    Publish(EventCardChestBought{.ChestRarity = chest->RarityType});
}

void CardChestService::OpenChestByRarity(RarityType rarity, const tsl::ordered_map<CurrencyType, std::int32_t>& currencies,
                                         std::int32_t amount) {
    // Takes the first match in table order, so with several chests of one rarity the later ones
    // are never opened this way.
    for (const auto& [id, chest] : _ecoLookup) {
        if (chest->RarityType != rarity) continue;
        EventCardChestClaim claim = PrepareCardChestClaimEventData(*chest, amount);
        claim.AdditionalCurrencies = currencies;
        Publish(claim);
        return;
    }
    engine::Log::Warning("[Chests] no chest of rarity {} to open", engine::EnumName(rarity));
}

// The window is hidden before the claim goes out, so listeners to the claim find the purchase
// window already dismissed.
void CardChestService::OpenPurchasedChest(const CardChestData& item, ChestOpeningSource, std::int32_t amount) {
    if (auto* popups = PopupSystem::PopupManager::Instance();
        popups && popups->IsPopupShowed(PopupSystem::PopupType::CardChestWindow))
        popups->HidePopupByType(PopupSystem::PopupType::CardChestWindow);
    Publish(PrepareCardChestClaimEventData(item, amount));
}

EventCardChestClaim CardChestService::PrepareCardChestClaimEventData(const CardChestData& item, std::int32_t amount) const {
    EventCardChestClaim claim;
    claim.ShardPacks = CalculateShardPacks(item, amount, claim.VolunteerCurrency);
    claim.ChestTitle = {item.TitleKey(), "{0}", ESheet::Interface, std::nullopt};
    claim.ChestRarity = item.RarityType;
    return claim;
}

// Without card service or progress the pool is empty, and every chest then gives volunteer
// currency only. Cards with no location lock are left out as well.
std::vector<CardType> CardChestService::OpenCardPool() const {
    std::vector<CardType> pool;
    const auto progress = _storage ? _storage->ProgressData() : engine::Shared<PlayerProgressData>();
    if (!_cards || !progress) return pool;
    for (const auto& card : _cards->Cards()) {
        if (card->LocationLock().empty()) continue;
        const auto found = progress->Locations.find(card->LocationLock());
        if (found == progress->Locations.end() || !found->second) continue;
        // Compares by number: every state up to and including AvailableToVisit counts as open, so
        // a new LocationState value must be placed with this order in mind.
        if (static_cast<std::int32_t>(found->second->LocationState) <= static_cast<std::int32_t>(LocationState::AvailableToVisit))
            pool.push_back(card->CardType());
    }
    return pool;
}

std::vector<CardShardPackEconomy> CardChestService::CalculateShardPacks(const CardChestData& item, std::int32_t amount,
                                                                         std::int32_t& totalVolunteerCurrency) const {
    // The whole card table goes into the draw; the pool alone decides which of these cards may be
    // picked.
    std::vector<ChestCardCandidate> cards;
    if (_cards)
        for (const auto& card : _cards->Cards()) cards.push_back({card->CardType(), card->RarityType()});
    return Draw(item, amount, cards, OpenCardPool(), totalVolunteerCurrency);
}

std::vector<CardShardPackEconomy> CardChestService::Draw(const CardChestData& item, std::int32_t amount,
                                                         const std::vector<ChestCardCandidate>& cards,
                                                         const std::vector<CardType>& pool,
                                                         std::int32_t& totalVolunteerCurrency) {
    // The output is reset first, so an amount of 0 or less yields no packs and a currency of 0.
    totalVolunteerCurrency = 0;
    std::vector<CardShardPackEconomy> merged;
    std::int64_t currency = 0;
    for (std::int32_t i = 0; i < amount; ++i) {
        for (const auto& pack : DrawOneChest(item, cards, pool)) {
            // Joins packs of the same card, both across chests and within one, so each card
            // appears at most once in the result, in the order of its first draw.
            auto same = std::find_if(merged.begin(), merged.end(),
                                     [&](const CardShardPackEconomy& m) { return m.CardType == pack.CardType; });
            if (same == merged.end())
                merged.push_back(pack);
            else
                same->ShardsCount = Utils::SaturatingToInt32(static_cast<double>(same->ShardsCount) + pack.ShardsCount);
        }
        // Added for every chest, even one that gave no packs: three chests of 50 give 150. The
        // 64-bit sum is cut to the 32-bit range only at the end.
        currency += item.TotalVolunteerCurrency;
    }
    totalVolunteerCurrency = Utils::SaturatingToInt32(static_cast<double>(currency));
    return merged;
}

}  // namespace Tessarn
