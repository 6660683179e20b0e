#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "engine/core/Ref.h"
#include "game/economy/CurrencyType.h"
#include "game/economy/rewards/RewardTypes.h"
#include "game/framework/services/Service.h"
#include "game/framework/time/DateTime.h"
#include "game/framework/time/TimeSpan.h"
#include "game/progression/features/FeatureService.h"
#include "game/progression/cards/CardChestEvents.h"
#include "game/progression/cards/CardEconomyData.h"

namespace Tessarn {

class CurrencySystem;
class GameTimeService;
class ProgressStorageService;
class VolunteerCardService;
struct EventProgressLoaded;

/// One card a chest may draw: its kind and its rarity, in the card table's order.
struct ChestCardCandidate {
    Tessarn::CardType CardType = CardType::None;
    Tessarn::RarityType RarityType = RarityType::Common;
};

/// The card chests: the chest table, the free chest of the day, buying a chest for gems and the
/// draw that turns opened chests into shards.
class CardChestService : public Service {
public:
    /// The free chest's claim moment in the progress's named moments.
    static constexpr const char* LandmarkFreeChest = "LandmarkFreeChest";

    void Init() override;

    /// Opens `amount` chests of the first record of that rarity; `currencies` are the summed
    /// currency entries of the same reward, shown beside the chest's contents.
    void OpenChestByRarity(RarityType rarity, const tsl::ordered_map<CurrencyType, std::int32_t>& currencies,
                           std::int32_t amount);
    /// Hides the chest window when it is shown and hands out `amount` chests of the record.
    void OpenPurchasedChest(const CardChestData& item, ChestOpeningSource source, std::int32_t amount);
    EventCardChestClaim PrepareCardChestClaimEventData(const CardChestData& item, std::int32_t amount) const;
    /// The draw over the player's open cards, with the volunteer currency of the chests.
    std::vector<CardShardPackEconomy> CalculateShardPacks(const CardChestData& item, std::int32_t amount,
                                                          std::int32_t& totalVolunteerCurrency) const;

    /// The chests by store id, in table order; the first record of an id wins.
    const tsl::ordered_map<std::string, engine::Shared<CardChestData>>& Chests() const { return _ecoLookup; }
    /// The chest of that store id, or null.
    engine::Shared<CardChestData> GetChest(const std::string& storeId) const;
    /// Looks at the free chest again (also done at start, on feature changes, loads and every game hour).
    void CheckFreeChest();

    /// Whether a free chest claimed at `claimedUnixSeconds` (0: never) is open again at `now`: after
    /// the UTC midnight that ends the claim's day.
    static bool IsFreeChestOpen(std::int64_t claimedUnixSeconds, DateTime now);
    /// The draw of `amount` chests among `cards` (the table order) of which only `pool` may be
    /// drawn. Weights of 0 or less never win; a slot of no positive weight or no card gives no pack;
    /// a chest that draws no pack, or a pack whose rarity has no factor, hands out no shards.
    static std::vector<CardShardPackEconomy> Draw(const CardChestData& item, std::int32_t amount,
                                                  const std::vector<ChestCardCandidate>& cards,
                                                  const std::vector<CardType>& pool, std::int32_t& totalVolunteerCurrency);

private:
    void LoadChests();
    void OnFeatureStatus(FeatureStatusType status);
    void OnGameTimeHour(TimeSpan gameTime);
    void OnProgressLoaded(const EventProgressLoaded& e);
    void OnPurchaseRequested(const EventRequestPurchaseCardChestItem& e);
    void OnGemsSpent(const engine::Shared<CardChestData>& chest);
    /// The cards whose location is open to the player, in card order.
    std::vector<CardType> OpenCardPool() const;

    tsl::ordered_map<std::string, engine::Shared<CardChestData>> _ecoLookup;
    CurrencySystem* _wallet = nullptr;
    VolunteerCardService* _cards = nullptr;
    ProgressStorageService* _storage = nullptr;
    GameTimeService* _gameTime = nullptr;
    FeatureService* _features = nullptr;
};

}  // namespace Tessarn
