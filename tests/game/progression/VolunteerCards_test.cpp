/*
 * Follows volunteer cards from their saved level and shards through shard gifts, upgrades and the
 * badge that counts upgradable cards. Most tests edit the saved record, call Load so that cards
 * are built from it, then change the wallet or ask for an upgrade. Cards redraw their view flags
 * on wallet changes, and a request redraws them once more before it spends anything. The economy
 * row of a card's level decides the shards needed, the price, and whether the card rises, pays
 * tokens or stays as it is.
 */
#include <gtest/gtest.h>

#include "game/economy/wallet/CurrencyEvents.h"
#include "game/progression/CardsGame.h"

namespace cards_game {
namespace {

TEST_F(CardsGame, OneCardPerKindFromItsFirstRecordAndTheFirstShardsLiftLevelZeroToOne) {
    Load();
    ASSERT_EQ(service->Cards().size(), 3u);
    EXPECT_EQ(CardOf(CardType::Hall_volunteer_1)->RarityType(), RarityType::Common);

    Shared<Card> card = CardOf(CardType::Bedroom_volunteer_1);
    EXPECT_EQ(card->Level.Value(), 0);
    // Cleared so that the list below holds only what the shards cause.
    upgrades.clear();
    service->AddCardShards(CardType::Bedroom_volunteer_1, 3);
    EXPECT_EQ(card->Level.Value(), 1);
    EXPECT_EQ(card->Shards(), 3) << "the lift from level 0 uses no shards";
    EXPECT_EQ(Saved(CardType::Bedroom_volunteer_1)->Level, 1);
    // One lift from 0 to 1 is announced twice, so a listener that counts announcements would count
    // two upgrades here.
    EXPECT_EQ(upgrades, (std::vector<std::string>{"Bedroom_volunteer_1 by itself", "Bedroom_volunteer_1 by itself"}));
    // The text already uses the row of level 1, which needs 3 shards; the card holds exactly 3, so
    // the bar is full.
    EXPECT_EQ(card->ViewOrigin().LevelProgressText.Value(), "3/3");
    EXPECT_FLOAT_EQ(card->ViewOrigin().LevelProgress.Value(), 1.0f);
    // Shards for a kind without a card are skipped.
    service->AddCardShards(CardType::WC_volunteer_2, 5);
    EXPECT_EQ(upgrades.size(), 2u);
}

TEST_F(CardsGame, AnUpgradeUsesTheRowsShardsAndPriceAndTheFlagsFollowEveryCurrency) {
    // The record is edited before Load, because the cards take their level and shards from it at
    // that point.
    Saved(CardType::Bedroom_volunteer_1)->Level = 1;
    Saved(CardType::Bedroom_volunteer_1)->Shards = 3;
    Load();
    Shared<Card> card = CardOf(CardType::Bedroom_volunteer_1);
    const VolunteerCardViewOrigin& view = card->ViewOrigin();
    // The 3 shards are enough for the row, so only the missing money keeps the flag down.
    EXPECT_FALSE(view.CanUpgrade.Value());
    // A soft or hard change redraws the flags too: the price may be in either.
    wallet->ModifyCurrency(CurrencyType::Soft, 5, false);
    wallet->ModifyCurrency(CurrencyType::Volunteer, 25, false);
    EXPECT_TRUE(view.HasEnoughCurrency.Value());
    EXPECT_TRUE(view.CanUpgrade.Value());

    upgrades.clear();
    RequestUpgrade(CardType::Bedroom_volunteer_1);
    EXPECT_EQ(card->Level.Value(), 2);
    EXPECT_EQ(card->Shards(), 0);
    // The row costs 20: 25 - 20 leaves 5.
    EXPECT_FLOAT_EQ(wallet->GetCurrency(CurrencyType::Volunteer), 5.0f);
    EXPECT_FALSE(view.CanUpgrade.Value()) << "exactly the row's shards leave none";
    EXPECT_EQ(upgrades, (std::vector<std::string>{"Bedroom_volunteer_1 by player"}));

    // Nothing happens for a card that cannot be upgraded or a kind without a card.
    RequestUpgrade(CardType::Bedroom_volunteer_1);
    RequestUpgrade(CardType::WC_volunteer_2);
    EXPECT_EQ(card->Level.Value(), 2);
    EXPECT_EQ(upgrades.size(), 1u);
}

TEST_F(CardsGame, TheFlagsAreDrawnAgainBeforeTheUpgradeIsChecked) {
    Saved(CardType::Bedroom_volunteer_1)->Level = 1;
    Saved(CardType::Bedroom_volunteer_1)->Shards = 3;
    Load();
    Shared<Card> card = CardOf(CardType::Bedroom_volunteer_1);
    // Flags left standing from before are drawn again: shards short of the row never upgrade.
    wallet->ModifyCurrency(CurrencyType::Volunteer, 100, false);
    Saved(CardType::Bedroom_volunteer_1)->Shards = 2;
    // The saved shards were changed behind the card's back, so it is set up again to take the 2
    // in.
    card->InitCard();
    // The flag is forced up by hand. The request must work it out again, and 2 shards against the
    // 3 needed refuse it.
    card->ViewOrigin().CanUpgrade.SetValue(true);
    RequestUpgrade(CardType::Bedroom_volunteer_1);
    EXPECT_EQ(card->Level.Value(), 1);
    EXPECT_FLOAT_EQ(wallet->GetCurrency(CurrencyType::Volunteer), 100.0f);
    // The wallet goes back to 0, so the second half begins without money.
    wallet->ModifyCurrency(CurrencyType::Volunteer, -100, false);

    // Flags drawn with the money, the money gone without a word: the upgrade is refused.
    service->AddCardShards(CardType::Bedroom_volunteer_1, 2);
    wallet->ModifyCurrency(CurrencyType::Volunteer, 30, false);
    ASSERT_TRUE(card->ViewOrigin().CanUpgrade.Value());
    // This empties the wallet without telling the cards, and the next line raises the flag again,
    // so the refusal must come from the wallet's real amount. The shards have to stay at 4, as a
    // failed payment may not use them up.
    wallet->SetCurrencyUntracked(CurrencyType::Volunteer, 0);
    card->ViewOrigin().CanUpgrade.SetValue(true);
    upgrades.clear();
    RequestUpgrade(CardType::Bedroom_volunteer_1);
    EXPECT_EQ(card->Shards(), 4);
    EXPECT_EQ(card->Level.Value(), 1);
    EXPECT_EQ(tokens->GetTokenAmount(TokenType::Piastres), 0);
    EXPECT_TRUE(upgrades.empty());
}

TEST_F(CardsGame, TheTopRowTurnsShardsIntoTokensOnceAndAMaxRowNeverUpgrades) {
    // Level 2 is the last row of this card and still has a price. Hall_volunteer_1 at level 1 is
    // on a max row, which offers no upgrade at all.
    Saved(CardType::Bedroom_volunteer_1)->Level = 2;
    Saved(CardType::Bedroom_volunteer_1)->Shards = 5;
    Saved(CardType::Hall_volunteer_1)->Level = 1;
    Saved(CardType::Hall_volunteer_1)->Shards = 7;
    Load();
    // Both currencies are filled, so money is not the reason when a card refuses.
    wallet->ModifyCurrency(CurrencyType::Volunteer, 100, false);
    wallet->ModifyCurrency(CurrencyType::Soft, 100, false);

    Shared<Card> top = CardOf(CardType::Bedroom_volunteer_1);
    ASSERT_TRUE(top->ViewOrigin().CanUpgrade.Value());
    RequestUpgrade(CardType::Bedroom_volunteer_1);
    EXPECT_EQ(top->Level.Value(), 2);
    EXPECT_EQ(tokens->GetTokenAmount(TokenType::Piastres), 15) << "5 shards of a rare card, 3 tokens each";
    EXPECT_EQ(top->Shards(), 0) << "the shards that paid are used up";
    EXPECT_FALSE(top->ViewOrigin().CanUpgrade.Value());
    RequestUpgrade(CardType::Bedroom_volunteer_1);
    EXPECT_EQ(tokens->GetTokenAmount(TokenType::Piastres), 15);
    // The exchange cost 30 once: 100 - 30 = 70. The second request found no shards and charged
    // nothing.
    EXPECT_FLOAT_EQ(wallet->GetCurrency(CurrencyType::Volunteer), 70.0f);

    Shared<Card> max = CardOf(CardType::Hall_volunteer_1);
    EXPECT_FALSE(max->ViewOrigin().CanUpgrade.Value());
    EXPECT_FLOAT_EQ(max->ViewOrigin().LevelProgress.Value(), 1.0f) << "the top row shows full";
    EXPECT_NE(max->ViewOrigin().LevelProgressText.Value().find("Max"), std::string::npos);
    RequestUpgrade(CardType::Hall_volunteer_1);
    // The max row leaves the shards on the card; they are not turned into tokens.
    EXPECT_EQ(max->Shards(), 7);
    EXPECT_FLOAT_EQ(wallet->GetCurrency(CurrencyType::Soft), 100.0f);
}

TEST_F(CardsGame, ALevelTheTableHasNoRowForIsLoggedShownEmptyAndNeverUpgraded) {
    Saved(CardType::Bedroom_volunteer_1)->Level = 9;
    Saved(CardType::Bedroom_volunteer_1)->Shards = 9;
    Load();
    wallet->ModifyCurrency(CurrencyType::Soft, 100, false);
    // Two ways to miss a row: the first card's saved level 9 is above its table, and the second
    // stands at level 0 while its table begins at 1.
    for (CardType type : {CardType::Bedroom_volunteer_1, CardType::Playground_volunteer_1}) {
        Shared<Card> card = CardOf(type);
        EXPECT_EQ(card->LevelEconomy(), nullptr);
        EXPECT_FLOAT_EQ(card->ViewOrigin().LevelProgress.Value(), 0.0f);
        EXPECT_FALSE(card->ViewOrigin().CanUpgrade.Value());
        // A card without a row still has a usable move speed of 5.
        EXPECT_FLOAT_EQ(card->MoveSpeed(), 5.0f);
    }
    // One warning for each card, in card order; the size is asserted before the two are read by
    // index.
    ASSERT_EQ(errors.Warnings.size(), 2u);
    EXPECT_NE(errors.Warnings[0].find("Bedroom_volunteer_1"), std::string::npos);
    EXPECT_NE(errors.Warnings[1].find("GlobalEconomy.json"), std::string::npos);
    RequestUpgrade(CardType::Bedroom_volunteer_1);
    EXPECT_EQ(CardOf(CardType::Bedroom_volunteer_1)->Level.Value(), 9);

    // The card whose table starts at level 1 still reaches its first row with its first shards.
    service->AddCardShards(CardType::Playground_volunteer_1, 1);
    ASSERT_NE(CardOf(CardType::Playground_volunteer_1)->LevelEconomy(), nullptr);
    EXPECT_EQ(CardOf(CardType::Playground_volunteer_1)->ViewOrigin().LevelProgressText.Value(), "1/2");
}

TEST_F(CardsGame, TheVolunteerBadgeCountsCardsThatCanBeUpgradedAsTheyAndTheWalletChange) {
    Saved(CardType::Bedroom_volunteer_1)->Level = 1;
    Saved(CardType::Bedroom_volunteer_1)->Shards = 3;
    Load();
    // The badge is declared before the notifier that writes to it, so it is destroyed after it.
    RecordingBadge badge;
    auto notifier = Get::Service<NotificationService>()->RegisterBadgeNotification(
        BadgeNotificationSourceType::VolunteerCollection, badge);
    // Registering writes the current count at once, here 0, without waiting for a change.
    EXPECT_EQ(badge.Writes, std::vector<int>{0});
    // 20 is exactly the price at level 1, so the card becomes upgradable and the count goes to 1.
    wallet->ModifyCurrency(CurrencyType::Volunteer, 20, false);
    EXPECT_EQ(badge.Writes.back(), 1) << "the redrawn card is counted at once";
    RequestUpgrade(CardType::Bedroom_volunteer_1);
    EXPECT_EQ(badge.Writes.back(), 0);
    // A new load makes new cards, which the badge follows too.
    Saved(CardType::Bedroom_volunteer_1)->Shards = 4;
    Load();
    // 30 covers the price at level 2, and the 4 saved shards can be exchanged there, so the top
    // row counts for the badge too.
    wallet->ModifyCurrency(CurrencyType::Volunteer, 30, false);
    EXPECT_EQ(badge.Writes.back(), 1);
    // Destroying the notifier is what ends the registration. The wallet change after it would
    // otherwise be a chance to write.
    notifier.reset();
    const std::size_t writes = badge.Writes.size();
    wallet->ModifyCurrency(CurrencyType::Soft, 5, false);
    EXPECT_EQ(badge.Writes.size(), writes) << "a gone badge hears nothing";
}

}  // namespace
}  // namespace cards_game
