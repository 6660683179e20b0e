/*
 * Follows rewards from the applier to the wallet, the inventory and the published events, and
 * checks the sums behind them. The RewardGame tests pass an array to ApplyReward, then read the
 * balances, the record, the error log and the number of progress writes. RewardSums needs no game,
 * since it calls a static function and a single entry directly. The write count matters
 * throughout: a reward saves once at its end, besides what the inventory writes for the items it
 * takes in.
 */
#include <gtest/gtest.h>

#include "support/AverageEconomicsFigures.h"

#include <cmath>
#include <limits>

#include "RewardGame.h"

namespace reward_game {
namespace {

using Entries = std::vector<Shared<RewardDataEntity>>;

TEST_F(RewardGame, AQuestRewardOfCoinsIgnoresAFullVaultAndShowsOneClaim) {
    const int writes = Writes();
    applier->ApplyReward({Coins(CurrencyType::Soft, 500)});  // the vault holds nothing: its cap is 0

    EXPECT_EQ(wallet->GetCurrency(CurrencyType::Soft), 500.0f);
    EXPECT_EQ(record, (std::vector<std::string>{"Claim Currency"}));
    EXPECT_EQ(Writes(), writes + 1);
}

// The card leaves no line in the record, since its claim is kept in claims. The hour item and the
// tokens give an Effect and a Changed line each, and the token kind is applied after both.
TEST_F(RewardGame, EachKindReachesItsOwnerInArrayOrderThenTheProgressIsWrittenOnce) {
    auto manager = MakeShared<ManagerRewardEntity>();
    manager->Offer = ManagerOfferType::IncomeBooster_1;
    auto card = MakeShared<CardRewardEntity>();
    card->Card = CardType::Hall_volunteer_1;
    card->SetAmount(12);
    const int writes = Writes();

    applier->ApplyReward({Coins(CurrencyType::Hard, 7), manager, card, Hours(60, 2), MakeShared<PiggyBankRewardEntity>(),
                          Tokens(TokenType::Piastres, 4), Coins(CurrencyType::Volunteer, 3)});

    EXPECT_EQ(record, (std::vector<std::string>{"Claim Currency", "Claim Manager", "Offer IncomeBooster_1",
                                                "Effect SoftCurrencyInH 2", "Changed", "PiggyBank",
                                                "Effect Token_Piastres 4", "Changed", "TokenApplied Piastres", "Claim Currency"}));
    EXPECT_EQ(wallet->GetCurrency(CurrencyType::Hard), 7.0f);
    EXPECT_EQ(wallet->GetCurrency(CurrencyType::Volunteer), 3.0f);
    ASSERT_EQ(claims.size(), 1u);
    ASSERT_EQ(claims[0].ShardPacks.size(), 1u);
    EXPECT_EQ(claims[0].ShardPacks[0].CardType, CardType::Hall_volunteer_1);
    EXPECT_EQ(claims[0].ShardPacks[0].RarityType, RarityType::Epic);  // the first record of the card
    EXPECT_EQ(claims[0].ShardPacks[0].ShardsCount, 12);
    EXPECT_EQ(claims[0].ChestRarity, RarityType::Common);
    // The currencies of this same reward were paid as entries of their own, so the claim must not
    // list them again.
    EXPECT_FALSE(claims[0].AdditionalCurrencies.has_value());
    EXPECT_EQ(tokens->GetTokenAmount(TokenType::Piastres), 4);
    ASSERT_EQ(Held().size(), 2u);  // the hour item and the tokens
    EXPECT_EQ(Writes(), writes + 3);  // the two held entries write their own, then the reward's
}

// The pass, the card without a record and the currency outside the enum log one error each, which
// makes three. The coins on both sides of them still arrive: 10 + 20 soft before and 5 hard after.
TEST_F(RewardGame, AnEntryThatCannotBeGrantedIsSkippedAndTheRestStillArrivesAndSaves) {
    auto pass = MakeShared<AdoptionPassRewardEntity>();
    pass->SetAmount(1);
    auto unknownCard = MakeShared<CardRewardEntity>();
    unknownCard->Card = CardType::WC_volunteer_2;
    auto strangeCurrency = MakeShared<CurrencyRewardEntity>(static_cast<CurrencyType>(9), 40);
    const int writes = Writes();

    applier->ApplyReward({Coins(CurrencyType::Soft, 10), Coins(CurrencyType::Soft, 20), pass, unknownCard,
                          strangeCurrency, Coins(CurrencyType::Hard, 5)});

    EXPECT_EQ(wallet->GetCurrency(CurrencyType::Soft), 30.0f);
    EXPECT_EQ(wallet->GetCurrency(CurrencyType::Hard), 5.0f);
    EXPECT_TRUE(claims.empty());
    EXPECT_EQ(errors.Lines.size(), 3u);
    EXPECT_EQ(Writes(), writes + 1);
}

// Zero entries still cost one save, so a caller cannot take an unchanged write count for granted.
TEST_F(RewardGame, AnEmptyRewardOnlyWritesTheProgress) {
    const int writes = Writes();
    applier->ApplyReward({});
    EXPECT_TRUE(record.empty());
    EXPECT_EQ(Writes(), writes + 1);
}

// Chests add nothing to the sums. Two amounts of kMax would overflow 32 bits, so the total stops
// at kMax, while a negative amount such as -3 passes through unchanged.
TEST(RewardSums, AdditionalCurrenciesAreSummedPerCurrencyAndSaturate) {
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    const Entries chestWithCoins = {Chests(RarityType::Rare, 1), Coins(CurrencyType::Soft, 100), Coins(CurrencyType::Soft, 50)};
    EXPECT_EQ(RewardArrayApplierService::CalculateAdditionalCurrencies(chestWithCoins),
              (RewardArrayApplierService::CurrencySums{{CurrencyType::Soft, 150}}));

    const Entries huge = {Coins(CurrencyType::Hard, kMax), Coins(CurrencyType::Hard, kMax), Coins(CurrencyType::Soft, -3)};
    EXPECT_EQ(RewardArrayApplierService::CalculateAdditionalCurrencies(huge),
              (RewardArrayApplierService::CurrencySums{{CurrencyType::Hard, kMax}, {CurrencyType::Soft, -3}}));

    CurrencyRewardEntity stack(CurrencyType::Soft, kMax - 5);
    // kMax - 5 + 100 would pass the limit, so the amount stops at kMax.
    stack.Combine(100);
    EXPECT_EQ(stack.Amount(), kMax);
    // Consuming a negative amount is an addition and meets the same upper limit.
    stack.Consume(-100);
    EXPECT_EQ(stack.Amount(), kMax);
}

TEST_F(RewardGame, HoursOfIncomeAreWorthThatManyMinutesOfTheAverageRateTruncated) {
    struct Case {
        float perGameHour;
        std::int32_t minutes, amount, coins;
    };
    const Case cases[] = {
        {100, 60, 1, 9000},  // an hour at 100 a game hour and 90 game seconds a second
        {100, 30, 2, 9000},
        {1.01f, 1, 1, 1},    // 1.515 is cut, never rounded up
        {0, 120, 3, 0},
        {1e30f, 60, 1, std::numeric_limits<std::int32_t>::max()},
        {std::nanf(""), 60, 1, 0},
    };
    for (const Case& c : cases) {
        // The rate is set anew for each case, because the applier takes it from the average
        // economics service and not from an argument.
        AverageEconomicsFigures::SetIncome(*Get::Service<AverageEconomicsService>(), c.perGameHour);
        EXPECT_EQ(applier->GetHourlyBonusesValue(c.minutes, c.amount), c.coins) << c.perGameHour << " " << c.minutes;
    }
}

}  // namespace
}  // namespace reward_game
