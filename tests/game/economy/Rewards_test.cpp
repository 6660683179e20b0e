/*
 * Covers the reward entries and the array that holds them, without the services that grant them.
 * An entry is added to the list of its own kind, and GetArray joins those lists into one sequence
 * that shares the entries. The tests then check copying, comparison, the saved JSON form and the
 * icons and texts shown for an entry. Only the display test that reads the shipped settings starts
 * an application; the others work on plain objects.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/Application.h"
#include "engine/core/Json.h"
#include "game/economy/rewards/RewardArray.h"
#include "game/presentation/icons/IconSettings.h"
#include "platform/simulated/SimulatedPlatform.h"

namespace Tessarn {
namespace {

using engine::MakeShared;
using engine::Shared;

// Keeps the concrete type, so tests can read Type and call Combine without a cast.
Shared<CurrencyRewardEntity> Coins(CurrencyType type, std::int32_t amount) {
    return MakeShared<CurrencyRewardEntity>(type, amount);
}

// Puts each entry into one string of kind and amount, so a single comparison checks content and
// order together.
std::vector<std::string> Kinds(const RewardArray& rewards) {
    std::vector<std::string> kinds;
    for (const auto& entry : rewards.GetArray()) kinds.push_back(entry->ToString() + ":" + std::to_string(entry->Amount()));
    return kinds;
}

// GetArray goes by kind and not by the order of adding: the building comes out before the upgrade
// although it was added later. An entry of amount 0 is stored all the same, and it appears once
// its list has something to give: the soft 0 is hidden at first and comes out as Currency:0 after
// the hard 5 joins it.
TEST(RewardArray, TheFirstFourKindsCountOnlyWithANonZeroAmountTheOthersWheneverPresent) {
    RewardArray rewards;
    EXPECT_TRUE(rewards.GetArray().empty());

    rewards.AddedRewardEntity(Coins(CurrencyType::Soft, 0));
    rewards.AddedRewardEntity(MakeShared<CardRewardEntity>());
    EXPECT_TRUE(rewards.GetArray().empty());

    rewards.AddedRewardEntity(Coins(CurrencyType::Hard, 5));
    rewards.AddedRewardEntity(MakeShared<ManagerRewardEntity>());
    auto upgrade = MakeShared<UpgradeRewardEntity>();
    upgrade->SetAmount(2);
    rewards.AddedRewardEntity(upgrade);
    rewards.AddedRewardEntity(MakeShared<BuildingRewardEntity>());
    auto token = MakeShared<TokenRewardEntity>();
    token->Type = TokenType::PillRed;
    rewards.AddedRewardEntity(token);
    EXPECT_EQ(Kinds(rewards), (std::vector<std::string>{"Currency:0", "Currency:5", "Manager:0", "Building:0", "Upgrade:2",
                                                        "Token_PillRed:0"}));
    EXPECT_EQ(rewards.GetArray()[1].Get(), rewards.CurrencyRewards[1].Get());  // shared, not copied
}

// The kind an entry reports picks the list, and a checked cast guards it. The throw must come
// before anything is stored, so the currency list stays empty.
TEST(RewardArray, AnEntryOfTheWrongClassForItsKindIsAMisuse) {
    /// Reports the currency kind but is no currency entry.
    class Impostor : public RewardEntityOf<Impostor, RewardType::Currency> {
    public:
        std::string GetRewardSubType() const override { return {}; }
    };
    RewardArray rewards;
    EXPECT_THROW(rewards.AddedRewardEntity(MakeShared<Impostor>()), std::bad_cast);
    EXPECT_TRUE(rewards.CurrencyRewards.empty());
}

// The array copies the entry it is built from, so the later 99 does not reach it. Clone copies the
// entries too, unlike GetArray, so combining 1 into the copy gives 11 there and leaves 10 here.
TEST(RewardArray, ABundleOfOneEntryKeepsItsOwnCopy) {
    CurrencyRewardEntity gems(CurrencyType::Hard, 10);
    RewardArray rewards(gems);
    gems.SetAmount(99);
    ASSERT_EQ(rewards.CurrencyRewards.size(), 1u);
    EXPECT_EQ(rewards.CurrencyRewards[0]->Amount(), 10);
    EXPECT_EQ(rewards.CurrencyRewards[0]->Type, CurrencyType::Hard);

    RewardArray copy = rewards.Clone();
    copy.CurrencyRewards[0]->Combine(1);
    EXPECT_EQ(rewards.CurrencyRewards[0]->Amount(), 10);
    EXPECT_EQ(copy.CurrencyRewards[0]->Amount(), 11);
}

// For currency entries the currency itself does not count: 1 soft and 900 hard compare as the same
// reward. Tokens differ by type, hour items by minutes and chests by rarity. A null equals only
// another null.
TEST(RewardEntries, EqualityComparesClassAndKeyNeverTheAmount) {
    auto soft = Coins(CurrencyType::Soft, 1);
    auto hard = Coins(CurrencyType::Hard, 900);
    EXPECT_TRUE(SameReward(soft.Get(), hard.Get()));
    EXPECT_FALSE(SameReward(soft.Get(), nullptr));
    EXPECT_TRUE(SameReward(nullptr, nullptr));

    TokenRewardEntity eagle, pill;
    pill.Type = TokenType::PillBlue;
    EXPECT_FALSE(SameReward(&eagle, &pill));
    SoftCurrencyInHRewardEntity hour, twoHours;
    hour.AmountOfTime = 60;
    twoHours.AmountOfTime = 120;
    EXPECT_FALSE(SameReward(&hour, &twoHours));
    CardChestRewardEntity common, epic;
    epic.Rarity = RarityType::Epic;
    EXPECT_FALSE(SameReward(&common, &epic));
    BuildingRewardEntity building;
    EXPECT_FALSE(SameReward(&building, soft.Get()));

    CurrencyRewardEntity five(CurrencyType::Soft, 5);
    // There is no floor at zero: 5 - 7 leaves -2, so a caller has to check the amount before
    // consuming.
    five.Consume(7);
    EXPECT_EQ(five.Amount(), -2);
}

// An upgrade needs both of its ids, joined by an underscore, since one id alone would not tell it
// from its neighbours; hour items use their minutes.
TEST(RewardEntries, SubTypesNameWhatTellsEntriesOfOneKindApart) {
    UpgradeRewardEntity upgrade;
    upgrade.EconomyId = "Bedroom";
    upgrade.UpgradeId = "Bed";
    SoftCurrencyInHRewardEntity hours;
    hours.AmountOfTime = 90;
    CardRewardEntity card;
    card.Card = CardType::WC_volunteer_2;
    EXPECT_EQ(upgrade.GetRewardSubType(), "Bedroom_Bed");
    EXPECT_EQ(hours.GetRewardSubType(), "90");
    EXPECT_EQ(card.GetRewardSubType(), "WC_volunteer_2");
    EXPECT_EQ(Coins(CurrencyType::Volunteer, 1)->GetRewardSubType(), "Volunteer");
    EXPECT_EQ(UpgradeAllGemObjectsRewardEntity().GetRewardSubType(), "");
    EXPECT_TRUE(card.TryAffect());
}

// The keys are part of the save format, so renaming one would lose data in existing saves. A
// card's amount of 12 is written under RarityType, which therefore holds shards here and not a
// rarity.
TEST(RewardArray, IsSavedUnderItsShortKeysWithTheCardShardsUnderRarityType) {
    RewardArray rewards;
    rewards.AddedRewardEntity(Coins(CurrencyType::Hard, 3));
    auto card = MakeShared<CardRewardEntity>();
    card->Card = CardType::Hall_volunteer_1;
    card->SetAmount(12);
    rewards.AddedRewardEntity(card);
    auto piggy = MakeShared<PiggyBankRewardEntity>();
    piggy->IapId = "pet_piggy_bank";
    rewards.AddedRewardEntity(piggy);

    std::string json = engine::ToJson(rewards, engine::JsonOptions::Save());
    // The search text includes line breaks and indentation, so a change in how the writer lays out
    // JSON fails this check too.
    EXPECT_NE(json.find(R"("C": [
    {
      "CardType": 2,
      "RarityType": 12
    }
  ])"), std::string::npos) << json;
    EXPECT_NE(json.find(R"("_type": 1,)"), std::string::npos);
    EXPECT_NE(json.find(R"("_iapId": "pet_piggy_bank")"), std::string::npos);

    // Reading back with the same options must restore the kinds, the amounts and the card's own
    // type.
    RewardArray read;
    ASSERT_TRUE(engine::FromJson(json, read, engine::JsonOptions::Save()));
    EXPECT_EQ(Kinds(read), Kinds(rewards));
    EXPECT_EQ(read.Card.at(0)->Card, CardType::Hall_volunteer_1);

    // Kinds missing from the JSON are simply left empty, so a save that names only one of them
    // still loads.
    RewardArray sparse;
    ASSERT_TRUE(engine::FromJson(R"({"CR": [{"_type": 0, "_amount": 4}]})", sparse, engine::JsonOptions::Save()));
    EXPECT_EQ(Kinds(sparse), (std::vector<std::string>{"Currency:4"}));
}

TEST(RewardEntries, DisplayDataComesFromTheIconSettingsAndTheInventorySheet) {
    platform::simulated::Options options;
    options.WithGraphics = false;
    options.AssetsRoot = SHELTER_ASSETS_DIR;
    // The platform is made before the application that uses its device, and is therefore destroyed
    // after it.
    auto sim = platform::simulated::MakeSimulatedPlatform(options);
    engine::Application app(sim.Device);

    RewardItemData gems = Coins(CurrencyType::Hard, 1)->GetRewardItemData();
    EXPECT_EQ(gems.Icon, "Icons/gem");
    EXPECT_EQ(gems.Background, "Icons/rarity_common");  // the first background, whatever its rarity
    EXPECT_EQ(gems.Title.Key, "Currency.Hard.Title");
    EXPECT_EQ(gems.Description.Key, "Currency.Hard.Description");
    EXPECT_EQ(gems.Title.ESheet, ESheet::InventoryItems);

    SoftCurrencyInHRewardEntity hours;
    hours.AmountOfTime = 150;
    RewardItemData income = hours.GetRewardItemData();
    EXPECT_EQ(income.AmountOfTime, 150);
    EXPECT_EQ(income.Icon, "Icons/hour_income");
    EXPECT_EQ(income.Background, "Icons/rarity_hours");
    EXPECT_EQ(income.Title.Key, "SoftCurrencyInH.Title");
    ASSERT_TRUE(income.Title.SubArray);
    // The title takes the duration as its first argument, already formatted: 150 minutes become
    // 2h30m.
    EXPECT_EQ(std::get<std::string>(income.Title.SubArray->at(0)), "2h30m");

    TokenRewardEntity pills;
    pills.Type = TokenType::PillGreen;
    RewardItemData token = pills.GetRewardItemData();
    EXPECT_EQ(token.Icon, "Icons/token_pill_green");
    EXPECT_EQ(token.Background, "Icons/rarity_common");
    EXPECT_EQ(token.Title.Key, "Token.PillGreen.Title");
    EXPECT_EQ(token.Description.Key, "Token.PillGreen.Description");
    EXPECT_EQ(token.Title.ESheet, ESheet::InventoryItems);
}

// Without a rarity the first background in the settings is used. A rarity that has no entry, such
// as 7, does not fall back to it, and missing settings are accepted instead of being dereferenced.
TEST(RewardEntries, BackgroundsFollowTheirRarityKeys) {
    IconSettings icons;
    icons.RewardRarityBackgrounds = {{0, "Icons/common_back"}, {4, "Icons/gold_back"}};
    EXPECT_EQ(RewardBackground(&icons, std::nullopt), "Icons/common_back");
    EXPECT_EQ(RewardBackground(&icons, 4), "Icons/gold_back");
    EXPECT_EQ(RewardBackground(&icons, 7), "");
    EXPECT_EQ(RewardBackground(nullptr, 4), "");
}

}  // namespace
}  // namespace Tessarn
