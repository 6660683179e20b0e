/*
 * Checks how each kind of quest task advances, and where a redirect request leads the player.
 * Building quests follow the level of a building or its upgrades, while counting quests follow
 * spending and upgrade events through counters kept in the statistics. The tests change the world
 * through buildings, wallet or event bus, then read the state and progress of the slotted quest.
 * Redirect tests subscribe to the hint event first and then publish requests, collecting the hints
 * in a local list.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/progression/quests/QuestsGame.h"
#include "game/world/buildings/BuildingHintEvents.h"

namespace quests_game {
namespace {

// One quest for each building kind: 1 asks for a purchase, 2 for one upgrade at a level, 3 for a
// number of upgrades at a level. Three quests fill the three slots, so all of them are active from
// the start.
class BuildingQuests : public QuestsGame {
protected:
    BuildingQuests()
        : QuestsGame({Quest("Buy", 1, R"("BuildingEconomyIdOptions": ["Y_Canteen"])"),
                      Quest("Desk", 2, R"("BuildingEconomyIdOptions": ["Y_Reception"], "PossibleUpgradeIds": ["Desk"], "RequiredLevelForEach": 3)"),
                      Quest("Two", 3, R"("BuildingEconomyIdOptions": ["Y_Reception", "Y_Energy"], "PossibleUpgradeIds": ["Desk", "Generator"], "RequiredCount": 2, "RequiredLevelForEach": 2)")}) {}
};

TEST_F(BuildingQuests, EachBuildingKindCompletesWhenItsBuildingsReachTheAskedState) {
    Load();
    EXPECT_EQ(State("Buy"), RewardItemState::NotClaimed);
    // The desk already stands at level 1 after loading, so progress starts at 1 of 3 and not at
    // zero.
    EXPECT_EQ(View("Desk")->Progress.Value()->GetUncappedMessage(), "1/3");

    Find("Canteen")->SetLevel(1);
    EXPECT_EQ(State("Buy"), RewardItemState::CanClaim);

    // One change moves two quests that measure it differently. "Desk" counts levels, so level 2
    // reads "2/3"; "Two" counts upgrades that have reached level 2, so the same desk reads "1/2".
    Find("Reception")->SetUpgradesFullById("Desk", 2);
    EXPECT_EQ(View("Desk")->Progress.Value()->GetUncappedMessage(), "2/3");
    EXPECT_EQ(View("Two")->Progress.Value()->GetUncappedMessage(), "1/2");
    EXPECT_EQ(State("Two"), RewardItemState::NotClaimed);

    Find("Energy")->SetUpgradesFullById("Generator", 2);
    EXPECT_EQ(State("Two"), RewardItemState::CanClaim);
    Find("Reception")->SetUpgradesFullById("Desk", 3);
    EXPECT_EQ(State("Desk"), RewardItemState::CanClaim);
}

TEST_F(BuildingQuests, AConditionThatAlreadyHoldsAtLoadIsClaimableAtOnce) {
    Load();
    Find("Reception")->SetUpgradesFullById("Desk", 3);
    // Nothing is upgraded after the second load, so the claimable state has to come from what that
    // load finds.
    loader->UnloadLocation();
    Load();
    EXPECT_EQ(State("Desk"), RewardItemState::CanClaim);
}

TEST_F(BuildingQuests, ARedirectPointsAtThePurchaseOrTheUpgradeThatAdvancesTheQuest) {
    Load();
    std::vector<EventRequestShowHintOnBuildingUpgrade> hints;
    ViewEventBus::Subscribe<EventRequestShowHintOnBuildingUpgrade>(
        engine::Delegate<void(const EventRequestShowHintOnBuildingUpgrade&)>::Unowned(
            [&](const EventRequestShowHintOnBuildingUpgrade& e) { hints.push_back(e); }));
    for (const char* id : {"Buy", "Desk", "Nowhere"}) ViewEventBus::Publish(EventRequestRedirectToQuestTask{.QuestID = id});
    // Three requests give two hints, since "Nowhere" names no quest and is passed over.
    ASSERT_EQ(hints.size(), 2u);
    EXPECT_EQ(hints[0].HintElementType, HintClickElementType::BuyBuilding);
    // A purchase hint carries the economy id in its postfix. An upgrade hint names the building by
    // its own id, "Reception" and not "Y_Reception", and has "Service" as postfix.
    EXPECT_EQ(hints[0].HintElementPostfix, "Y_Canteen");
    EXPECT_EQ(hints[1].HintElementType, HintClickElementType::BuyUpgrade);
    EXPECT_EQ(hints[1].BuildingId, "Reception");
    EXPECT_EQ(hints[1].UpgradeId, "Desk");
    EXPECT_EQ(hints[1].HintElementPostfix, "Service");
}

TEST_F(BuildingQuests, ARedirectForSeveralUpgradesNamesTheCheapestUnfinishedUpgradeWithItsBuilding) {
    Load();
    std::vector<EventRequestShowHintOnBuildingUpgrade> hints;
    ViewEventBus::Subscribe<EventRequestShowHintOnBuildingUpgrade>(
        engine::Delegate<void(const EventRequestShowHintOnBuildingUpgrade&)>::Unowned(
            [&](const EventRequestShowHintOnBuildingUpgrade& e) { hints.push_back(e); }));
    ViewEventBus::Publish(EventRequestRedirectToQuestTask{.QuestID = "Two"});
    // Once the desk is done, the generator in the other building is the one left.
    Find("Reception")->SetUpgradesFullById("Desk", 2);
    ViewEventBus::Publish(EventRequestRedirectToQuestTask{.QuestID = "Two"});
    ASSERT_EQ(hints.size(), 2u);
    EXPECT_EQ(hints[0].HintElementType, HintClickElementType::BuyUpgrade);
    EXPECT_EQ(hints[0].BuildingId, "Reception");
    EXPECT_EQ(hints[0].UpgradeId, "Desk");
    EXPECT_EQ(hints[1].HintElementType, HintClickElementType::BuyUpgrade);
    EXPECT_EQ(hints[1].BuildingId, "Energy");
    EXPECT_EQ(hints[1].UpgradeId, "Generator");
}

TEST_F(BuildingQuests, AQuestDoneWhileItsInfoWindowStandsOpenLeadsNowhereAndLogsNothing) {
    Load();
    std::vector<EventRequestShowHintOnBuildingUpgrade> hints;
    ViewEventBus::Subscribe<EventRequestShowHintOnBuildingUpgrade>(
        engine::Delegate<void(const EventRequestShowHintOnBuildingUpgrade&)>::Unowned(
            [&](const EventRequestShowHintOnBuildingUpgrade& e) { hints.push_back(e); }));
    Find("Reception")->SetUpgradesFullById("Desk", 3);
    ASSERT_EQ(State("Desk"), RewardItemState::CanClaim);
    // The line count is compared before and after, so anything logged during loading does not
    // disturb the check. The completed quest keeps its slot until it is claimed, so the request
    // still finds it but has no upgrade left to point at.
    const std::size_t errorsBefore = log.Lines.size();
    ViewEventBus::Publish(EventRequestRedirectToQuestTask{.QuestID = "Desk"});
    EXPECT_TRUE(hints.empty());
    EXPECT_EQ(log.Lines.size(), errorsBefore);
}

// Kinds 7, 5 and 6 count coins spent, pet upgrades and card upgrades. All three fit in the slots,
// so every counter runs from the first load.
class CountingQuests : public QuestsGame {
protected:
    CountingQuests()
        : QuestsGame({Spend("Spend", 10), Quest("Pets", 5, R"("RequiredCount": 2)"), Quest("Cards", 6, R"("RequiredCount": 1)")}) {}
};

TEST_F(CountingQuests, CountersCountWholeCoinsSpentPlayerCardUpgradesAndPetUpgrades) {
    Load();
    Spent(0.4f);
    EXPECT_EQ(Counters().at("Spend"), 0);
    // Each payment is cut to whole coins by itself and the fraction is not carried over: 0.4 adds
    // 0 and 3.9 adds 3, where the sum of 4.3 would have given 4.
    Spent(3.9f);
    // Gains and other currencies do not count.
    wallet->SetCurrencyUntracked(CurrencyType::Soft, 900);
    wallet->SetCurrencyUntracked(CurrencyType::Hard, 50);
    // Hard currency drops by 50 here, which shows that a fall in the other currency leaves the
    // coin counter at 3.
    wallet->SetCurrencyUntracked(CurrencyType::Hard, 0);
    EXPECT_EQ(Counters().at("Spend"), 3);
    EXPECT_EQ(View("Spend")->Progress.Value()->GetUncappedMessage(), "3/10");

    auto& bus = EventBuses::Current().Service;
    // A hard-coded card upgrade must not advance the quest, though it arrives as the same event as
    // a player's own.
    bus.Publish(EventCardUpgraded{.IsHardCodedUpgrade = true});
    EXPECT_EQ(State("Cards"), RewardItemState::NotClaimed);
    bus.Publish(EventCardUpgraded{.IsHardCodedUpgrade = false});
    EXPECT_EQ(State("Cards"), RewardItemState::CanClaim);

    bus.Publish(EventPetUpgraded{});
    EXPECT_EQ(State("Pets"), RewardItemState::NotClaimed);
    bus.Publish(EventPetUpgraded{});
    EXPECT_EQ(State("Pets"), RewardItemState::CanClaim);
}

TEST_F(CountingQuests, AStoredCounterIsKeptAcrossReloadsValidatedAndStopsAtTheTop) {
    // These values are set before Load, as a save would supply them. "Pets" already meets its
    // target of 2, and the negative "Cards" count is written back as 0.
    Counters()["Pets"] = 2;
    Counters()["Spend"] = std::numeric_limits<std::int64_t>::max() - 1;
    Counters()["Cards"] = -5;
    Load();
    EXPECT_EQ(State("Pets"), RewardItemState::CanClaim);
    EXPECT_EQ(State("Spend"), RewardItemState::CanClaim);
    EXPECT_EQ(Counters().at("Cards"), 0);

    // A counter near the top stops there rather than wrapping to a negative count.
    loader->UnloadLocation();
    // "Spend" was saved as claimable by the first load, and a saved claimable state outlives a
    // reload. Without this clear, resetting the counter would not make the quest open again.
    record->QuestBookModel->QuestStates.clear();
    Counters()["Spend"] = 0;
    Load();
    EXPECT_EQ(State("Spend"), RewardItemState::NotClaimed);
    // Written after Load, so the running quest must add to this stored value: 100 more coins would
    // pass the limit by 99, and the counter stops at the top.
    Counters()["Spend"] = std::numeric_limits<std::int64_t>::max() - 1;
    Spent(100);
    EXPECT_EQ(Counters().at("Spend"), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(State("Spend"), RewardItemState::CanClaim);
}

}  // namespace
}  // namespace quests_game
