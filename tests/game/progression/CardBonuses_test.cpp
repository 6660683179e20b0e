/*
 * Checks that the bonus sums follow the levels of the volunteer cards. A test edits the saved
 * cards first and then calls Load, since the services take their state from the save at that
 * point. After that it changes cards through upgrades or shards and reads the sums by bonus type,
 * or by upgrade id and stat. The bonusUpdates counter shows whether a change was announced.
 */
#include <gtest/gtest.h>

#include "game/progression/CardsGame.h"

namespace cards_game {
namespace {

TEST_F(CardsGame, SumsFollowEachCardsCurrentRowByTypeAndUpgradeId) {
    Saved(CardType::Bedroom_volunteer_1)->Level = 1;
    Saved(CardType::Bedroom_volunteer_1)->Shards = 3;
    Saved(CardType::Hall_volunteer_1)->Level = 1;
    Load();
    EXPECT_FLOAT_EQ(bonuses->GetBonusForBonusType(CardBonusType::TotalIncome), 0.1f);
    EXPECT_FLOAT_EQ(bonuses->GetBonusForBonusType(CardBonusType::MovementSpeed), 0.05f);
    EXPECT_FLOAT_EQ(bonuses->GetBuildingUpgradeStatBonus("Bowls", BuildingStatType::Income), 0.1f);
    // Nothing else reads a sum: other types, other stats, other ids.
    EXPECT_EQ(bonuses->GetBonusForBonusType(CardBonusType::ParkingSpeed), 0.0f);
    EXPECT_EQ(bonuses->GetBuildingUpgradeStatBonus("Bowls", BuildingStatType::ParkingDuration), 0.0f);
    EXPECT_EQ(bonuses->GetBuildingUpgradeStatBonus("Beds", BuildingStatType::Income), 0.0f);

    wallet->ModifyCurrency(CurrencyType::Volunteer, 20, false);
    // Cleared after the load so that the check below counts the upgrade's announcements alone. The
    // upgrade lifts the Bedroom card's share from 0.1 to 0.15, while the Hall card's 0.05 must
    // stay.
    bonusUpdates = 0;
    RequestUpgrade(CardType::Bedroom_volunteer_1);
    EXPECT_FLOAT_EQ(bonuses->GetBonusForBonusType(CardBonusType::TotalIncome), 0.15f);
    EXPECT_FLOAT_EQ(bonuses->GetBuildingUpgradeStatBonus("Bowls", BuildingStatType::Income), 0.15f);
    EXPECT_FLOAT_EQ(bonuses->GetBonusForBonusType(CardBonusType::MovementSpeed), 0.05f);
    EXPECT_GT(bonusUpdates, 0);
}

TEST_F(CardsGame, ShardsWithoutALevelChangeAnnounceTheSumsAndLeaveThemExact) {
    Saved(CardType::Bedroom_volunteer_1)->Level = 1;
    Load();
    const float before = bonuses->GetBonusForBonusType(CardBonusType::TotalIncome);
    bonusUpdates = 0;
    service->AddCardShards(CardType::Bedroom_volunteer_1, 1);
    EXPECT_GT(bonusUpdates, 0);
    // Thousands of changes leave no rounding behind: each sum is drawn again from every card.
    for (int i = 0; i < 5000; ++i) service->AddCardShards(CardType::Bedroom_volunteer_1, 1);
    // Compared exactly and not with EXPECT_FLOAT_EQ: adding and subtracting a share 5000 times
    // could drift by a few last digits, and that must show.
    EXPECT_EQ(bonuses->GetBonusForBonusType(CardBonusType::TotalIncome), before);
    EXPECT_EQ(bonuses->GetBonusForBonusType(CardBonusType::MovementSpeed), 0.0f);
}

TEST_F(CardsGame, ALoadAgainStartsTheSumsFromTheSavedLevels) {
    Saved(CardType::Bedroom_volunteer_1)->Level = 2;
    Load();
    EXPECT_FLOAT_EQ(bonuses->GetBonusForBonusType(CardBonusType::TotalIncome), 0.15f);
    // The second load has to replace the sums. Were it to add to them, the 0.15 of the first load
    // would still be there.
    Saved(CardType::Bedroom_volunteer_1)->Level = 0;
    Saved(CardType::Bedroom_volunteer_1)->Shards = 0;
    Load();
    EXPECT_EQ(bonuses->GetBonusForBonusType(CardBonusType::TotalIncome), 0.0f) << "a level-0 card gives its row's value";
    EXPECT_EQ(bonuses->GetBuildingUpgradeStatBonus("Bowls", BuildingStatType::Income), 0.0f);
}

}  // namespace
}  // namespace cards_game
