/*
 * Runs the tutorial's card top-up action against a fixture's card table and reads the cards
 * afterwards. The fixture's Run turns a plain record into an action through the factory and
 * demands that it completes inside its own call, so a test can check the card on the next line.
 * Both tests run the same record twice to show that the repeat changes nothing.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/progression/CardsGame.h"
#include "game/progression/tutorial/TutorialActionsFactory.h"
#include "game/progression/tutorial/actions/TutorialEconomyActions.h"

namespace cards_game {
namespace {

/// The tutorial's card top-up over the small card table.
class TutorialCards : public CardsGame {
protected:
    TutorialCards() {
        Load();
        RegisterTutorialActionKinds(app->Classes());
    }
    void Run(const TutorialActionData_SetCards& record) {
        auto action = TutorialActionsFactory::CreateTutorialAction(&record);
        ASSERT_NE(action, nullptr);
        bool completed = false;
        // The callback writes to a local by reference, so the completion has to come before Run
        // returns.
        action->Execute(engine::Delegate<void()>::Unowned([&] { completed = true; }));
        EXPECT_TRUE(completed);
    }
};

TEST_F(TutorialCards, ATopUpBelowTheLevelAndShardsAddsTheShardsAndLiftsALevel0Card) {
    auto card = CardOf(CardType::Bedroom_volunteer_1);
    ASSERT_TRUE(card);
    card->AddShards(2);
    ASSERT_EQ(card->Level.Value(), 0);
    TutorialActionData_SetCards topUp;
    topUp.Name = "Cards_Bedroom";
    topUp.Type = CardType::Bedroom_volunteer_1;
    topUp.Level = 1;
    topUp.ShardsAmount = 5;
    Run(topUp);
    EXPECT_EQ(card->Level.Value(), 1);
    const int shards = card->Shards();
    Run(topUp);
    EXPECT_EQ(card->Level.Value(), 1) << "a card at the level is left alone";
    EXPECT_EQ(card->Shards(), shards);
}

TEST_F(TutorialCards, AOneTimeCardGiftIsGivenOnceEvenWhenTheModuleRunsAgain) {
    auto card = CardOf(CardType::Hall_volunteer_1);
    ASSERT_TRUE(card);
    const int before = card->Shards();
    TutorialActionData_SetCards gift;
    gift.Name = "Gift_Hall";
    gift.Type = CardType::Hall_volunteer_1;
    gift.IfBelow = false;
    gift.ShardsAmount = 1;
    Run(gift);
    // The level is counted in, so a gift that lifted the card instead of staying a shard would
    // still show.
    const int after = card->Shards() + card->Level.Value();
    EXPECT_GT(after, before);
    Run(gift);
    EXPECT_EQ(card->Shards() + card->Level.Value(), after);

    // The copy keeps the unset level, which the message below reports as 0.
    TutorialActionData_SetCards negative = gift;
    negative.Name = "Negative";
    negative.ShardsAmount = -3;
    Run(negative);
    EXPECT_EQ(card->Shards() + card->Level.Value(), after);
    ASSERT_FALSE(errors.Lines.empty());
    EXPECT_EQ(errors.Lines.back(), "[Tutorial] SetCards Negative: level 0 and -3 shards are not a gift. Skipped.");
}

}  // namespace
}  // namespace cards_game
