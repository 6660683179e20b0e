/*
 * Exercises the list of held rewards and the token counters built on it. Tests feed reward entries
 * through AddItem or ModifyTokenItem, then read the held list, the wallet, the save count, the
 * mark and the recorded events of the shared RewardGame fixture. Hard and volunteer currency go
 * straight to the wallet, while other rewards wait in the list, merged by key. Some tests write
 * the list directly to reach states that adding would not produce.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Json.h"
#include "game/economy/RewardGame.h"

namespace reward_game {
namespace {

TEST_F(RewardGame, GemsAndHeartsArriveAtOnceWhileCoinsChestsHoursTokensAndThePassAreHeld) {
    inventory->AddItem(*Coins(CurrencyType::Hard, 5), true);
    inventory->AddItem(*Coins(CurrencyType::Volunteer, 2), true);
    EXPECT_EQ(wallet->GetCurrency(CurrencyType::Hard), 5.0f);
    EXPECT_TRUE(Held().empty());
    EXPECT_FALSE(Mark());

    auto pass = MakeShared<AdoptionPassRewardEntity>();
    pass->SetAmount(1);
    const std::vector<Shared<RewardDataEntity>> held = {Coins(CurrencyType::Soft, 300), Chests(RarityType::Rare, 1),
                                                        Hours(60, 1), Tokens(TokenType::Eagle, 2), pass};
    for (const auto& entry : held) inventory->AddItem(*entry, true);
    // The size is asserted first because the loop below indexes both lists by the same position,
    // which also proves that rewards stay in the order they were added.
    ASSERT_EQ(Held().size(), held.size());
    for (std::size_t i = 0; i < held.size(); ++i)
        EXPECT_EQ(InventoryService::EntryOf(*Held()[i])->ToString(), held[i]->ToString());
    EXPECT_EQ(wallet->GetCurrency(CurrencyType::Soft), 0.0f);
    EXPECT_TRUE(Mark());
}

TEST_F(RewardGame, EntriesOfOneKeyMergeIntoOneItemAndOtherKeysMakeTheirOwn) {
    struct Case {
        const char* name;
        Shared<RewardDataEntity> first, same, other;
    };
    // In each row, first and same are separate objects with an equal key, so a merge must compare
    // keys and not pointers: 5 + 5 gives one item of 10. The third entry differs only in its key
    // value and stays apart with 1.
    const Case cases[] = {
        {"tokens", Tokens(TokenType::PillRed, 5), Tokens(TokenType::PillRed, 5), Tokens(TokenType::PillBlue, 1)},
        {"chests", Chests(RarityType::Common, 5), Chests(RarityType::Common, 5), Chests(RarityType::Epic, 1)},
        {"hours", Hours(60, 5), Hours(60, 5), Hours(120, 1)},
    };
    for (const Case& c : cases) {
        // Each row starts from an empty list, since the checks below use fixed positions 0 and 1.
        Held().clear();
        inventory->AddItem(*c.first, false);
        inventory->AddItem(*c.same, false);
        inventory->AddItem(*c.other, false);
        ASSERT_EQ(Held().size(), 2u) << c.name;
        EXPECT_EQ(HeldAmount(0), 10) << c.name;
        EXPECT_EQ(HeldAmount(1), 1) << c.name;
    }
    // Coins have no key: every held coin entry is one item.
    Held().clear();
    // 3 + 4 ends as a single item of 7.
    inventory->AddItem(*Coins(CurrencyType::Soft, 3), false);
    inventory->AddItem(*Coins(CurrencyType::Soft, 4), false);
    ASSERT_EQ(Held().size(), 1u);
    EXPECT_EQ(HeldAmount(0), 7);
}

TEST_F(RewardGame, TheStoredEntryIsACopyAndEveryChangeIsSavedAtOnce) {
    auto tokensGiven = Tokens(TokenType::Eagle, 3);
    const int writes = Writes();
    inventory->AddItem(*tokensGiven, true);
    // Changing the caller's entry after the add must not reach the stored one, which stays at 3.
    tokensGiven->SetAmount(900);
    EXPECT_EQ(HeldAmount(0), 3);
    // Only growth is checked, so the number of saves per change is left open.
    EXPECT_GT(Writes(), writes);
    EXPECT_EQ(record, (std::vector<std::string>{"Effect Token_Eagle 3", "Changed"}));
}

TEST_F(RewardGame, AnItemTakenToZeroLeavesTheListBeforeItsViewsAreTold) {
    inventory->AddItem(*Tokens(TokenType::PillGreen, 4), false);
    // This shared pointer keeps the item alive after the list lets go of it, so the search and the
    // address check in the listener still have a valid object.
    Shared<InventoryItem> item = Held().at(0);
    bool stillListed = true;
    int disposed = 0;
    // The listener captures locals by reference. It runs inside the AddItem call below, while they
    // are still in scope.
    item->OnDisposed.Add(engine::Delegate<void(const InventoryItem&)>::Bound(
        engine::Ref<RewardGame>(this), [&](const InventoryItem& gone) {
            ++disposed;
            stillListed = std::find(Held().begin(), Held().end(), item) != Held().end();
            EXPECT_EQ(&gone, item.Get());
        }));
    // The record and the mark are reset here, so what is seen afterwards comes from the spend and
    // not from the first add.
    record.clear();
    ClearMark();
    const int writes = Writes();

    // Spending is adding a negative amount: 4 - 4 reaches 0, and the item is removed first and
    // announced second.
    inventory->AddItem(*Tokens(TokenType::PillGreen, -4), true);

    EXPECT_EQ(disposed, 1);
    EXPECT_FALSE(stillListed);
    EXPECT_TRUE(Held().empty());
    EXPECT_EQ(record, (std::vector<std::string>{"Changed"}));  // a spend plays no effect
    EXPECT_TRUE(Mark());
    EXPECT_GT(Writes(), writes);

    // An amount of 0 changes nothing and writes nothing.
    const int before = Writes();
    inventory->AddItem(*Coins(CurrencyType::Soft, 0), true);
    EXPECT_TRUE(Held().empty());
    EXPECT_EQ(Writes(), before);
}

TEST_F(RewardGame, WithTwoMatchingItemsOfAnEditedSaveTheLaterOneTakesTheAmount) {
    for (int i = 0; i < 2; ++i) {
        // The items are pushed by hand, because two calls to AddItem with the same key would have
        // merged them.
        auto item = MakeShared<InventoryItem>();
        item->RewardArray = MakeShared<RewardArray>(*Tokens(TokenType::Piastres, 1));
        Held().push_back(item);
    }
    inventory->AddItem(*Tokens(TokenType::Piastres, 5), false);
    // The earlier item keeps its 1 and the later one becomes 1 + 5 = 6, so the amount is neither
    // split nor added twice.
    EXPECT_EQ(HeldAmount(0), 1);
    EXPECT_EQ(HeldAmount(1), 6);
}

TEST_F(RewardGame, SavedItemsWithoutAnEntryOrWithUnknownTypeNumbersLeaveOnTheNextLookUp) {
    PlayerProgressData saved;
    ASSERT_TRUE(engine::FromJson(R"({"InventoryItems": [
        {"RA": {"TOK": [{"_type": 9, "_amount": 4}]}, "I": 0},
        {"RA": {"CR": [{"_type": 0, "_amount": 0}]}, "I": 1},
        {"RA": {"CC": [{"RarityType": 77, "_amount": 1}]}, "I": 2},
        {"RA": {"TOK": [{"_type": 1, "_amount": 2}]}, "I": 3}]})",
                                 saved, engine::JsonOptions::Save()));
    // Assigning the list skips AddItem, so the bad items sit in it until the token look-up below
    // removes them.
    Held() = saved.InventoryItems;

    // Of the four items only the last survives: token number 9 and rarity 77 are unknown, and the
    // coin entry has amount 0.
    EXPECT_EQ(tokens->GetTokenAmount(TokenType::Piastres), 2);
    ASSERT_EQ(Held().size(), 1u);
    EXPECT_EQ(errors.Lines.size(), 2u);  // one line for each unknown number, none for the empty item
    EXPECT_NE(errors.Lines.at(0).find("InventoryItems[0]"), std::string::npos);
}

TEST_F(RewardGame, TokenCountersNeverGoBelowZeroAndTellEachChange) {
    EXPECT_EQ(tokens->GetTokenAmount(TokenType::Piastres), 0);
    // Asking for 0 fails while no item is held, yet passes once 3 are held, as do negative
    // amounts. Callers cannot treat a price of 0 as affordable in every case.
    EXPECT_FALSE(tokens->IsEnoughTokens(TokenType::Piastres, 0));  // nothing held at all

    tokens->ModifyTokenItem(TokenType::Piastres, 3, false);
    EXPECT_TRUE(tokens->IsEnoughTokens(TokenType::Piastres, 0));
    EXPECT_TRUE(tokens->IsEnoughTokens(TokenType::Piastres, -4));
    tokenChanges.clear();
    // 5 is more than the 3 held, so nothing is taken and no change is told; the exact amount of 3
    // then succeeds and removes the item.
    EXPECT_FALSE(tokens->TryWasteTokens(TokenType::Piastres, 5));
    EXPECT_TRUE(tokenChanges.empty());
    EXPECT_TRUE(tokens->TryWasteTokens(TokenType::Piastres, 3));
    EXPECT_TRUE(Held().empty());

    tokens->ModifyTokenItem(TokenType::PillRed, 4, false);
    // 4 - 10 stops at 0, and the event reports 0 from 4 instead of -6.
    tokens->ModifyTokenItem(TokenType::PillRed, -10, false);
    tokens->ModifyTokenItem(TokenType::PillBlue, -2, false);  // not held: adds nothing
    EXPECT_TRUE(Held().empty());

    struct Change {
        TokenType type;
        float value, previous;
    };
    // The first gain of 3 is absent because the list was cleared after it. The last row shows that
    // taking from a token not held still tells a change, from 0 to 0.
    const Change expected[] = {{TokenType::Piastres, 0, 3}, {TokenType::PillRed, 4, 0}, {TokenType::PillRed, 0, 4},
                               {TokenType::PillBlue, 0, 0}};
    ASSERT_EQ(tokenChanges.size(), std::size(expected));
    for (std::size_t i = 0; i < tokenChanges.size(); ++i) {
        EXPECT_EQ(tokenChanges[i].Type, expected[i].type) << i;
        EXPECT_EQ(tokenChanges[i].Value, expected[i].value) << i;
        EXPECT_EQ(tokenChanges[i].PreviousValue, expected[i].previous) << i;
    }
    EXPECT_EQ(tokenChanges[0].Delta(), -3.0f);

    // A type number without a known token is turned away with one error line and no held item.
    tokens->ModifyTokenItem(static_cast<TokenType>(12), 5, false);
    EXPECT_TRUE(Held().empty());
    EXPECT_EQ(errors.Lines.size(), 1u);
}

}  // namespace
}  // namespace reward_game
