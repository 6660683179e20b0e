/*
 * Checks card chests from the draw up to the reward screen's arguments. The draw tests call the
 * static function with hand-made chests, and the free-chest test does the same with the rule for
 * the claim's day. The service tests then run the chest service over a small economy, where a
 * request or a reward leads to a draw, the shards and currency are granted, and a claim event
 * reports the result. The last test turns such a claim into an ordered list of rewards.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "platform/simulated/SimulatedPlatform.h"
#include "game/economy/files/GlobalEconomy.h"
#include "game/framework/events/ViewEventBus.h"
#include "game/framework/time/NetworkTimeHelper.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/progression/cards/CardChestService.h"
#include "game/progression/cards/CardsRewardService.h"
#include "game/progression/features/FeatureService.h"
#include "game/shop/daily/TimeBonusEvents.h"
#include "CardsGame.h"

namespace {

using namespace Tessarn;
using engine::Shared;

ChestRarityChanceData Weight(RarityType rarity, float value) { return {.RarityType = rarity, .Value = value}; }
CardChanceData Slot(std::vector<ChestRarityChanceData> weights) { return {.CardsChance = std::move(weights)}; }

// Holds 100 shards by default, so a pack's count can be read as a percentage of the chest.
CardChestData Chest(std::vector<CardChanceData> slots, std::int32_t shards = 100) {
    CardChestData chest;
    chest.StoreId = "chest_test";
    chest.TotalShards = shards;
    chest.TotalVolunteerCurrency = 25;
    // Each factor is the part of a pack's equal share that its rarity keeps. What the factors
    // leave over goes to the lowest rarity drawn.
    chest.CardsAmountK = {Weight(RarityType::Common, 0.3f), Weight(RarityType::Rare, 0.6f), Weight(RarityType::Epic, 0.8f)};
    chest.Cards = std::move(slots);
    return chest;
}

// Two Common cards, one Rare and one Epic: enough to draw two different cards of one rarity, and
// to force the same card when a rarity has just one.
const std::vector<ChestCardCandidate> kCards = {
    {CardType::Bedroom_volunteer_1, RarityType::Common},
    {CardType::Hall_volunteer_1, RarityType::Common},
    {CardType::Canteen_volunteer_1, RarityType::Rare},
    {CardType::WC_volunteer_2, RarityType::Epic},
};
const std::vector<CardType> kAllOpen = {CardType::Bedroom_volunteer_1, CardType::Hall_volunteer_1, CardType::Canteen_volunteer_1,
                                        CardType::WC_volunteer_2};

std::map<RarityType, std::int32_t> ShardsByRarity(const std::vector<CardShardPackEconomy>& packs) {
    std::map<RarityType, std::int32_t> sums;
    for (const auto& pack : packs) sums[pack.RarityType] += pack.ShardsCount;
    return sums;
}

std::int32_t TotalOf(const std::vector<CardShardPackEconomy>& packs) {
    std::int32_t total = 0;
    for (const auto& pack : packs) total += pack.ShardsCount;
    return total;
}

/// The draw runs on the platform's seeded source, so every case plays the same way each run.
class ChestDraw : public ::testing::Test {
protected:
    // Returns the packs and, as a side effect, overwrites volunteerCurrency with the amount for
    // this draw. By default all the candidate cards are open.
    std::vector<CardShardPackEconomy> Draw(const CardChestData& chest, std::int32_t amount = 1,
                                           const std::vector<CardType>& pool = kAllOpen) {
        return CardChestService::Draw(chest, amount, kCards, pool, volunteerCurrency);
    }

    support::ErrorLog errors;
    // Comes before app, which is built on its Device and so has to be destroyed first.
    platform::simulated::Simulated sim = platform::simulated::MakeSimulatedPlatform({});
    engine::Application app{sim.Device};
    // Starts at -1, which no test expects, so a check cannot pass on a value the draw did not set.
    std::int32_t volunteerCurrency = -1;
};

TEST_F(ChestDraw, SharesTheShardsByRarityFactorsAndGivesTheRestToTheLowestRarity) {
    // Two slots that can only draw one rarity each: 50 a pack, 15 and 30, and the rest of 55 to Common.
    const auto packs = Draw(Chest({Slot({Weight(RarityType::Common, 1)}), Slot({Weight(RarityType::Rare, 1)})}));
    // 70 is the Common pack's own 15 plus the rest of 55, and the three amounts add up to the
    // chest's 100.
    EXPECT_EQ(ShardsByRarity(packs), (std::map<RarityType, std::int32_t>{{RarityType::Common, 70}, {RarityType::Rare, 30}}));
    EXPECT_EQ(volunteerCurrency, 25);

    // A slot whose rarity no open card has gives nothing; its share goes to the other packs.
    const auto withoutEpic = Draw(Chest({Slot({Weight(RarityType::Common, 1)}), Slot({Weight(RarityType::Epic, 1)})}), 1,
                                  {CardType::Bedroom_volunteer_1, CardType::Hall_volunteer_1});
    ASSERT_EQ(withoutEpic.size(), 1u);
    // One pack is left, so its share is the whole 100: 30 by the Common factor, and the remaining
    // 70 goes to the same pack as the lowest rarity.
    EXPECT_EQ(withoutEpic[0].ShardsCount, 100);
    // A slot that gives nothing is not reported as long as another slot gives a pack.
    EXPECT_TRUE(errors.Lines.empty());
}

TEST_F(ChestDraw, TwoSlotsOfOneRarityTakeTwoCardsWhenThereAreTwoAndOneCardTwiceWhenThereIsOne) {
    const CardChestData chest = Chest({Slot({Weight(RarityType::Common, 1)}), Slot({Weight(RarityType::Common, 1)})});
    // Which card comes first is random, so the rule that the two differ is tried on several draws.
    for (int i = 0; i < 10; ++i) {
        const auto packs = Draw(chest);
        ASSERT_EQ(packs.size(), 2u);
        EXPECT_NE(packs[0].CardType, packs[1].CardType);
        EXPECT_EQ(TotalOf(packs), 100);
    }
    // The one common card in the pool takes both packs, merged into one.
    const auto single = Draw(chest, 1, {CardType::Hall_volunteer_1});
    ASSERT_EQ(single.size(), 1u);
    EXPECT_EQ(single[0].CardType, CardType::Hall_volunteer_1);
    EXPECT_EQ(single[0].ShardsCount, 100);
}

TEST_F(ChestDraw, SeveralChestsMergeTheirPacksPerCardAndAddTheirVolunteerCurrency) {
    const auto packs = Draw(Chest({Slot({Weight(RarityType::Rare, 1)}), Slot({Weight(RarityType::Epic, 1)})}), 3);
    ASSERT_EQ(packs.size(), 2u);
    EXPECT_EQ(packs[0].CardType, CardType::Canteen_volunteer_1);
    EXPECT_EQ(packs[1].CardType, CardType::WC_volunteer_2);
    // Three chests of 100 shards each, and 3 * 25 = 75 volunteer currency, still with one pack per
    // card.
    EXPECT_EQ(TotalOf(packs), 300);
    EXPECT_EQ(volunteerCurrency, 75);

    // Zero chests give no packs and reset the volunteer currency to 0; the 75 of the draw before
    // does not linger.
    EXPECT_TRUE(Draw(Chest({Slot({Weight(RarityType::Rare, 1)})}), 0).empty());
    EXPECT_EQ(volunteerCurrency, 0);
}

TEST_F(ChestDraw, AWeightOfZeroOrLessNeverWinsEvenOnARollOfZero) {
    // Counted as they stand, the leading 0 would own the roll 0 and the negative weight would
    // shrink the total below the Epic weight's stretch.
    const CardChestData chest = Chest({Slot({Weight(RarityType::Common, 0), Weight(RarityType::Rare, -4), Weight(RarityType::Epic, 2)})});
    for (int i = 0; i < 40; ++i) {
        const auto packs = Draw(chest);
        ASSERT_EQ(packs.size(), 1u);
        EXPECT_EQ(packs[0].RarityType, RarityType::Epic);
    }
}

TEST_F(ChestDraw, AFactorAboveOneIsHeldToOneSoAChestNeverHandsOutMoreThanItHolds) {
    CardChestData chest = Chest({Slot({Weight(RarityType::Common, 1)}), Slot({Weight(RarityType::Common, 1)})});
    // Each of the two packs has a share of 50. A factor of 5 would make that 250 apiece; held to
    // 1, each keeps 50 and nothing is left over.
    chest.CardsAmountK = {Weight(RarityType::Common, 5)};
    const auto packs = Draw(chest);
    EXPECT_EQ(TotalOf(packs), 100);
    EXPECT_EQ(ShardsByRarity(packs)[RarityType::Common], 100);
}

TEST_F(ChestDraw, AChestWithoutADrawnPackOrWithoutAFactorGivesVolunteerCurrencyOnlyAndSaysSo) {
    // The what text names the case in a failure message, since the cases share the same checks.
    struct Case {
        const char* what;
        CardChestData chest;
    };
    CardChestData noFactor = Chest({Slot({Weight(RarityType::Rare, 1)})});
    // The slot draws Rare but the factors list Common alone, so the drawn pack has nothing to be
    // scaled by.
    noFactor.CardsAmountK = {Weight(RarityType::Common, 0.3f)};
    const Case cases[] = {
        {"no slot", Chest({})},
        {"weights of 0 only", Chest({Slot({Weight(RarityType::Common, 0)}), Slot({})})},
        {"no factor for the drawn rarity", noFactor},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so the size of 1 below counts this case's report and not those of
        // earlier ones.
        errors.Lines.clear();
        EXPECT_TRUE(Draw(c.chest).empty()) << c.what;
        // The volunteer currency does not depend on the packs and is given even when no shards
        // are.
        EXPECT_EQ(volunteerCurrency, 25) << c.what;
        ASSERT_EQ(errors.Lines.size(), 1u) << c.what;
        EXPECT_NE(errors.Lines[0].find("chest_test"), std::string::npos) << errors.Lines[0];
    }
}

TEST(FreeChest, OpensAgainAfterTheUtcMidnightThatEndsTheClaimsDay) {
    // Dereferences the optional result directly, so it is meant for valid dates and times such as
    // those listed below.
    const auto at = [](int day, int hour, int minute, int second = 0) {
        return *DateTime::FromCivil(2026, 3, day, hour, minute, second);
    };
    struct Case {
        DateTime claimed;
        DateTime now;
        bool open;
    };
    // The rule goes by the calendar day and not by elapsed time: a claim at 23:59 opens again 61
    // seconds later, while one at 00:01 is still closed after almost 24 hours. Midnight itself
    // still counts as closed, and one second past it is open.
    const Case cases[] = {
        {at(10, 23, 59), at(10, 23, 59, 40), false},
        {at(10, 23, 59), at(11, 0, 0), false},
        {at(10, 23, 59), at(11, 0, 0, 1), true},
        {at(10, 0, 1), at(10, 23, 59, 59), false},
        {at(10, 0, 1), at(11, 0, 0, 1), true},
    };
    // A claim time of 0 means that no claim was made yet, so the chest is open at any hour.
    EXPECT_TRUE(CardChestService::IsFreeChestOpen(0, at(10, 12, 0)));
    for (const auto& c : cases)
        EXPECT_EQ(CardChestService::IsFreeChestOpen(c.claimed.UnixSeconds(), c.now), c.open)
            << c.claimed.ToIso() << " then " << c.now.ToIso();
}

// ---- The service over the card services ----

constexpr const char* kEconomy = R"({
  "Cards": [
    {"CardType": 1, "RarityType": 0, "LocationLock": "Location1", "Levels": [{"Level": 0, "Cards": 2, "UpgradePrice": 10}]},
    {"CardType": 2, "RarityType": 1, "LocationLock": "Location1", "Levels": [{"Level": 0, "Cards": 2, "UpgradePrice": 10}]},
    {"CardType": 3, "RarityType": 1, "LocationLock": "Location2", "Levels": [{"Level": 0, "Cards": 2, "UpgradePrice": 10}]},
    {"CardType": 4, "RarityType": 1, "Levels": [{"Level": 0, "Cards": 2, "UpgradePrice": 10}]}],
  "CardChests": [
    {"Price": 60, "StoreId": "chest_common", "RarityType": 0, "TotalShards": 10, "TotalVolunteerCurrency": 20,
     "CardsAmountK": [{"RarityType": 0, "Value": 0.3}, {"RarityType": 1, "Value": 0.6}],
     "Cards": [{"CardsChance": [{"RarityType": 0, "Value": 1}]}]},
    {"Price": 150, "StoreId": "chest_rare", "RarityType": 1, "TotalShards": 30, "TotalVolunteerCurrency": 60,
     "CardsAmountK": [{"RarityType": 1, "Value": 0.6}],
     "Cards": [{"CardsChance": [{"RarityType": 1, "Value": 1}]}, {"CardsChance": [{"RarityType": 1, "Value": 1}]}]},
    {"Price": 999, "StoreId": "chest_rare", "RarityType": 2, "TotalShards": 1, "TotalVolunteerCurrency": 1,
     "CardsAmountK": [], "Cards": []}]})";

// Extends a copy of the card services. The writing service is needed for the claim time to reach
// the saved progress, and the feature service for switching the free chest on.
const std::vector<ServiceRegistration> kChestServices = [] {
    auto services = cards_game::kServices;
    services.push_back({"ProgressWritingService", {}, &MakeProgressWritingService});
    services.push_back({"FeatureService", {}, &support::MakeService<FeatureService>});
    services.push_back({"CardChestService", {}, &support::MakeService<CardChestService>});
    return services;
}();

// Runs the chest service on the economy above and records the events it publishes. In that economy
// the store id chest_rare occurs twice, with different prices and rarities, and of the three Rare
// cards one belongs to Location1, one to Location2 and one to no location.
class ChestService : public support::EconomyGame {
protected:
    ChestService() : EconomyGame(kChestServices, kEconomy) {
        chests = Get::Service<CardChestService>();
        // The file is written here but loaded by SwitchOn, so a test decides itself when the
        // feature comes on.
        assets.Write(FeatureService::kFileName, R"({"Items": [{"Type": 1, "Status": 1}]})");
        auto& progress = *storage->ProgressData();
        // One location is open and one is locked, which decides which cards can be drawn.
        for (const auto& [id, state] : {std::pair{"Location1", LocationState::Current}, std::pair{"Location2", LocationState::Locked}}) {
            auto location = engine::MakeShared<LocationModel>();
            location->LocationState = state;
            progress.Locations[id] = location;
        }
        // Published after the locations are filled in, so that the services handling the load find
        // them in the progress.
        EventBuses::Current().Service.Publish(EventProgressLoaded{.Progress = storage->ProgressData()});
        OnEvent<EventCardChestClaim>([this](const EventCardChestClaim& e) { claims.push_back(e); });
        OnEvent<EventCardChestBought>([this](const EventCardChestBought&) { ++bought; });
        OnEvent<EventTimeBonusClaimed>([this](const EventTimeBonusClaimed& e) { moments.push_back(e); });
    }
    /// The trusted clock reads `time` from now on.
    static void Trust(DateTime time) {
        // The device clock counts in milliseconds, and the check takes whole seconds in 32 bits.
        // The given time stands in for the network's answer.
        const auto device = static_cast<std::int32_t>(engine::Application::Current().Device().Time->UtcNowMs() / 1000);
        ASSERT_TRUE(NetworkTimeHelper::CheckIsSystemHaveValidTime(device, NetworkTimeHelper::GetNativeTimeSecond(),
                                                                  static_cast<std::int32_t>(time.UnixSeconds())));
    }
    void SwitchOn() { Get::Service<FeatureService>()->Load(assets.Root()); }
    bool FreeOffer() const { return chests->GetChest("chest_common")->IsFree->Value(); }
    // Sends the request over the view event bus instead of calling the service, so the tests also
    // cover its subscription.
    static void Ask(const char* id) { ViewEventBus::Publish(EventRequestPurchaseCardChestItem{.ItemId = id}); }

    CardChestService* chests = nullptr;
    std::vector<EventCardChestClaim> claims;
    std::vector<EventTimeBonusClaimed> moments;
    int bought = 0;
};

TEST_F(ChestService, LooksChestsUpByTheFirstRecordOfAStoreIdAndListsEveryRecordForTheShop) {
    ASSERT_EQ(chests->Chests().size(), 2u);
    // 150 is the price of the first chest_rare record; the later one with 999 does not replace it.
    // The lookup therefore holds two chests while the shop list below has all three.
    EXPECT_EQ(chests->GetChest("chest_rare")->Price, 150);
    EXPECT_FALSE(chests->GetChest("nowhere"));
    const auto& listed = *Get::ViewVars().CardChestDataItems.Value();
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(listed[0], chests->GetChest("chest_common"));
    // A purchase request for an unknown chest is ignored.
    Ask("nowhere");
    EXPECT_TRUE(claims.empty());
}

TEST_F(ChestService, TheFreeChestIsClaimedOnceADayWithoutGemsAndOnlyWhileTheClockIsTrusted) {
    SwitchOn();
    EXPECT_FALSE(FreeOffer()) << "the clock is not trusted yet";
    // Asking for the chest while the clock is not trusted must give neither a claim nor an error
    // that stops the test.
    Ask("chest_common");
    EXPECT_TRUE(claims.empty());

    const DateTime evening = *DateTime::FromCivil(2026, 3, 10, 23, 59);
    Trust(evening);
    // The offer is worked out when this check runs, so it has to follow a change of the trusted
    // time.
    chests->CheckFreeChest();
    ASSERT_TRUE(FreeOffer()) << "never claimed";
    // The 100 would cover the chest's price of 60, so finding the full 100 afterwards shows that
    // the claim took the free path and not the paid one.
    wallet->ModifyCurrency(CurrencyType::Hard, 100, false);
    Ask("chest_common");

    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].ChestTitle.Key, "chest_common_name");
    EXPECT_EQ(claims[0].VolunteerCurrency, 20);
    ASSERT_EQ(claims[0].ShardPacks.size(), 1u);
    EXPECT_EQ(claims[0].ShardPacks[0].CardType, CardType::Bedroom_volunteer_1);
    // The chest has a single Common slot and the economy a single Common card, so all 10 shards go
    // to it: 3 by the factor of 0.3 and the remaining 7.
    EXPECT_EQ(claims[0].ShardPacks[0].ShardsCount, 10);
    EXPECT_EQ(wallet->GetCurrency(CurrencyType::Hard), 100.0f);
    EXPECT_EQ(wallet->GetCurrency(CurrencyType::Volunteer), 20.0f);
    // A free claim is reported as a claim and as a time bonus, but not as a purchase.
    EXPECT_EQ(bought, 0);
    ASSERT_EQ(moments.size(), 1u);
    EXPECT_EQ(moments[0].SaveTimeKey, "LandmarkFreeChest");
    EXPECT_EQ(moments[0].DailyBonusClaimUnixTime, evening.UnixSeconds());
    // The writing service has copied the claim time from the event into the progress under the
    // same key.
    EXPECT_EQ(storage->ProgressData()->ActionEventUnixTime["LandmarkFreeChest"], evening.UnixSeconds());
    EXPECT_FALSE(FreeOffer());

    // The same day stays closed; the next opens it, and a clock that is no longer trusted keeps it as it was.
    chests->CheckFreeChest();
    EXPECT_FALSE(FreeOffer());
    // 23:59 plus two minutes is 00:01 of the next day, just past the midnight that ends the claim.
    Trust(evening + TimeSpan::FromMinutes(2));
    chests->CheckFreeChest();
    EXPECT_TRUE(FreeOffer());
}

TEST_F(ChestService, AChestOfARewardOpensTheFirstRecordOfItsRarityWithTheRewardsCurrencies) {
    chests->OpenChestByRarity(RarityType::Rare, {{CurrencyType::Soft, 150}}, 2);
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].ChestRarity, RarityType::Rare);
    // Two chests with 60 volunteer currency each. The reward's own 150 soft currency is passed on
    // once and is not multiplied by the number of chests.
    EXPECT_EQ(claims[0].VolunteerCurrency, 120);
    ASSERT_TRUE(claims[0].AdditionalCurrencies);
    EXPECT_EQ(claims[0].AdditionalCurrencies->at(CurrencyType::Soft), 150);
    // Only the rare card of the open first location can be drawn: not the one of the locked second
    // location, nor the one without a location.
    ASSERT_EQ(claims[0].ShardPacks.size(), 1u);
    EXPECT_EQ(claims[0].ShardPacks[0].CardType, CardType::Hall_volunteer_1);
    // Both Rare slots of both chests fall on the one card that can be drawn, so 2 * 30 shards
    // merge into a single pack.
    EXPECT_EQ(claims[0].ShardPacks[0].ShardsCount, 60);
    // The shards are already on the card when the claim is announced to the test; the event does
    // not have to be answered first.
    EXPECT_EQ(Get::Service<VolunteerCardService>()->GetCard(CardType::Hall_volunteer_1)->Shards(), 60);

    // A rarity without a record opens nothing, so the list still holds the one earlier claim.
    chests->OpenChestByRarity(RarityType::Legendary, {}, 1);
    EXPECT_EQ(claims.size(), 1u) << "no record of that rarity";
}

TEST(ChestRewardArgs, CurrenciesComeFirstInTheirOrderThenOneCardRewardPerPack) {
    EventCardChestClaim claim;
    claim.VolunteerCurrency = 40;
    // An ordered_map keeps the order of insertion, so Hard before Soft here is what the reward
    // list has to reproduce.
    claim.AdditionalCurrencies = tsl::ordered_map<CurrencyType, std::int32_t>{{CurrencyType::Hard, 5}, {CurrencyType::Soft, 300}};
    for (const CardType type : {CardType::Bedroom_volunteer_1, CardType::Hall_volunteer_1, CardType::WC_volunteer_2})
        claim.ShardPacks.push_back({.CardType = type, .RarityType = RarityType::Common, .ShardsCount = 7});
    const auto rewards = CardsRewardService::MakeArgs(claim).Rewards.GetArray();
    std::vector<std::string> shown;
    // Joins the sub type and the amount into one string, so a single comparison covers content and
    // order.
    for (const auto& reward : rewards) shown.push_back(reward->GetRewardSubType() + " " + std::to_string(reward->Amount()));
    EXPECT_EQ(shown, (std::vector<std::string>{"Volunteer 40", "Hard 5", "Soft 300", "Bedroom_volunteer_1 7", "Hall_volunteer_1 7",
                                               "WC_volunteer_2 7"}));

    // A zero volunteer amount and absent extra currencies give no entries of their own, which
    // leaves the three card packs of the six rewards above.
    claim.VolunteerCurrency = 0;
    claim.AdditionalCurrencies.reset();
    EXPECT_EQ(CardsRewardService::MakeArgs(claim).Rewards.GetArray().size(), 3u);
}

}  // namespace
