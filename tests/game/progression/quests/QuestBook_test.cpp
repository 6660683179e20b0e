/*
 * Plays a five-quest book, a book with faulty records and an empty one through the running quest
 * system, then checks two helpers on their own. A test prepares the saved record if it needs one,
 * calls Load, and then spends coins or changes buildings so that slotted quests become claimable.
 * Claims go out as events, and their effects are read back from the slots, the wallet, the record
 * and the view variables. Whatever a test writes to the record before Load stands in for an
 * earlier session, so that order matters.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/progression/quests/QuestTask.h"
#include "game/progression/quests/QuestsGame.h"

namespace quests_game {
namespace {

// Rising thresholds let one payment complete some quests and leave others open. Q5 depends on a
// building, so no amount of spending completes it, and it pays 7 gems instead of the default 5.
class QuestBook : public QuestsGame {
protected:
    QuestBook()
        : QuestsGame({Spend("Q1", 10), Spend("Q2", 20), Spend("Q3", 30), Spend("Q4", 40),
                      Quest("Q5", 1, R"("BuildingEconomyIdOptions": ["Y_Canteen"])", 7)}) {}
};

TEST_F(QuestBook, ThreeQuestsAreSlottedInOrderAndAClaimHandsItsSlotToTheNextUnclaimedOne) {
    Load();
    EXPECT_EQ(Slots(), (std::vector<std::string>{"Q1", "Q2", "Q3"}));
    EXPECT_EQ(Get::ViewVars().CurrentQuestsProgress.Value()->GetMessage(), "0/5");

    Spent(25);  // Q1 and Q2 complete; Q3 stays open.
    EXPECT_EQ(State("Q2"), RewardItemState::CanClaim);
    EXPECT_EQ(State("Q3"), RewardItemState::NotClaimed);
    // The new state must reach the record as well as the view, because the record is what a later
    // load reads.
    EXPECT_EQ(record->QuestBookModel->QuestStates.at("Q2"), RewardItemState::CanClaim);

    const float gems = Gems();
    std::vector<std::string> claimed;
    EventBuses::Current().Service.Subscribe<EventQuestTaskClaim>(engine::Delegate<void(const EventQuestTaskClaim&)>::Unowned(
        [&](const EventQuestTaskClaim& e) { claimed.push_back(e.QuestID); }));
    Claim("Q2");
    EXPECT_EQ(Gems(), gems + 5);
    EXPECT_EQ(claimed, (std::vector<std::string>{"Q2"}));
    // The middle slot takes the next quest; the others keep their places.
    EXPECT_EQ(Slots(), (std::vector<std::string>{"Q1", "Q4", "Q3"}));
    // Progress counts claimed quests, not completed ones: Q1 is claimable here but adds nothing,
    // so one claim of five gives "1/5" and a fill of 0.2.
    EXPECT_EQ(Get::ViewVars().CurrentQuestsProgress.Value()->GetMessage(), "1/5");
    EXPECT_FLOAT_EQ(Get::ViewVars().CurrentLocationProgress.Value(), 0.2f);
}

TEST_F(QuestBook, AClaimPaysOnlyForASlottedClaimableQuestAndOnlyOnce) {
    Load();
    const float gems = Gems();
    Claim("Q1");  // not yet claimable
    Claim("Q5");  // a quest of the book that is not in a slot
    Claim("Nowhere");
    EXPECT_EQ(Gems(), gems);
    EXPECT_TRUE(Claimed().empty());

    // Exactly the required 10 coins are spent, so reaching the target is enough.
    Spent(10);
    Claim("Q1");
    Claim("Q1");  // a second tap finds it claimed
    EXPECT_EQ(Gems(), gems + 5);
    EXPECT_EQ(Claimed(), (std::vector<std::string>{"Q1"}));
}

TEST_F(QuestBook, ASavedClaimableStateComesBackAfterAReloadAndAnUnknownOneReadsAsNotClaimed) {
    // No coins are spent in this test, so Q1 can be claimable only because its saved state is
    // kept.
    record->QuestBookModel->QuestStates["Q1"] = RewardItemState::CanClaim;
    record->QuestBookModel->QuestStates["Q2"] = static_cast<RewardItemState>(7);
    Load();
    EXPECT_EQ(State("Q1"), RewardItemState::CanClaim);
    EXPECT_EQ(State("Q2"), RewardItemState::NotClaimed);
    EXPECT_TRUE(Logged("QuestStates/Q2: state 7 is unknown"));
}

TEST_F(QuestBook, TheLastClaimCompletesTheLocationOnceAndClaimedIdsOutsideTheBookDoNotCount) {
    // A save from an older book names quests this one no longer has.
    record->QuestBookModel->CompletedTasks = {"Old1", "Old2", "Old3", "Old4", "Old5", "Q1", "Q1"};
    int done = 0;
    EventBuses::Current().Service.Subscribe<EventAllLocationQuestsDone>(
        engine::Delegate<void(const EventAllLocationQuestsDone&)>::Unowned([&](const EventAllLocationQuestsDone&) { ++done; }));
    Load();
    // Seven saved ids count as one: the five old ones are not in the book, and the repeated Q1
    // counts once.
    EXPECT_EQ(Get::ViewVars().CurrentQuestsProgress.Value()->GetMessage(), "1/5");
    EXPECT_EQ(Slots(), (std::vector<std::string>{"Q2", "Q3", "Q4"}));

    Spent(100);
    for (const char* id : {"Q2", "Q3", "Q4"}) Claim(id);
    EXPECT_EQ(done, 0);
    // Claiming Q2 brings Q5 into the first slot. Nothing is left to replace Q3 and Q4, so their
    // slots disappear instead of staying empty.
    EXPECT_EQ(Slots(), (std::vector<std::string>{"Q5"}));
    Find("Canteen")->SetLevel(1);
    Claim("Q5");
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(Slots().empty());
    EXPECT_FLOAT_EQ(Get::ViewVars().CurrentLocationProgress.Value(), 1.0f);
}

class QuestBookData : public QuestsGame {
protected:
    QuestBookData()
        : QuestsGame({Spend("A", 5), Quest("Bad", 9, ""), Spend("A", 8), Quest("Neg", 7, R"("RequiredCount": -4)")}) {}
};

TEST_F(QuestBookData, AnUnknownKindIsLeftOutAndARepeatedIdKeepsItsPlaceWithTheLaterData) {
    Load();
    EXPECT_EQ(Slots(), (std::vector<std::string>{"A", "Neg"}));
    // Four records leave two quests, as "Bad" is dropped and both "A" records become one.
    EXPECT_EQ(Get::ViewVars().CurrentQuestsProgress.Value()->TargetValue, 2.0f);
    EXPECT_EQ(View("A")->Data.RequiredCount, 8);
    EXPECT_TRUE(Logged("quest \"Bad\": TaskType 9 names no task kind"));
    // A negative count is read as 0: the quest is claimable at once.
    EXPECT_EQ(State("Neg"), RewardItemState::CanClaim);
}

class EmptyBook : public QuestsGame {
protected:
    EmptyBook() : QuestsGame({}) {}
};

TEST_F(EmptyBook, ABookWithoutQuestsShowsNoneOfNoneAndNeverCompletesTheLocation) {
    int done = 0;
    EventBuses::Current().Service.Subscribe<EventAllLocationQuestsDone>(
        engine::Delegate<void(const EventAllLocationQuestsDone&)>::Unowned([&](const EventAllLocationQuestsDone&) { ++done; }));
    Load();
    EXPECT_TRUE(Slots().empty());
    EXPECT_EQ(Get::ViewVars().CurrentQuestsProgress.Value()->GetMessage(), "0/0");
    EXPECT_EQ(Get::ViewVars().CurrentLocationProgress.Value(), 0.0f);
    // Zero claimed equals zero required here, yet that must not count as finishing the location.
    EXPECT_EQ(done, 0);
}

TEST(QuestProgress, WholeNumbersPrintWithoutFractionOrExponentAndTheFillIsClamped) {
    struct Case {
        float current, target;
        const char* capped;
        const char* uncapped;
        float fill;
    };
    // The cap works only at the top: 1200 of 1000 prints as 1000, while -2 is printed unchanged
    // and just its fill is raised to 0. A target of 0 must give a fill of 0, not a division by
    // zero.
    const Case cases[] = {
        {3, 5, "3/5", "3/5", 0.6f},
        {1200, 1000, "1000/1000", "1200/1000", 1.0f},
        {2500000, 10000000, "2500000/10000000", "2500000/10000000", 0.25f},
        {0, 0, "0/0", "0/0", 0.0f},
        {-2, 4, "-2/4", "-2/4", 0.0f},
    };
    for (const Case& c : cases) {
        const Progress p{c.current, c.target};
        EXPECT_EQ(p.GetMessage(), c.capped);
        EXPECT_EQ(p.GetUncappedMessage(), c.uncapped);
        EXPECT_FLOAT_EQ(p.GetFillPercent(), c.fill);
    }
}

TEST(QuestCounters, AddingStopsAtTheTopInsteadOfWrapping) {
    constexpr auto kTop = std::numeric_limits<std::int64_t>::max();
    // The plain sum would pass the limit by 9, and signed overflow is undefined behaviour in C++.
    EXPECT_EQ(SaturatingAdd(kTop - 1, 10), kTop);
    EXPECT_EQ(SaturatingAdd(40, 2), 42);
}

}  // namespace
}  // namespace quests_game
