/*
 * Draws the pet window and the level-up window through PopupManager, checks what their labels,
 * buttons and marks show, and then checks the rule that says when a pet may level up. The window
 * tests are parameterised by phone size. Each builds a PetCharacter from a hand-made model, passes
 * its address to the popup as the argument and draws frames before looking up nodes by path.
 * Requests travel the other way, from a button or a task row to ViewEventBus, where the test
 * listens. The last test opens no window and feeds a table of cases to a static function.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/characters/pets/PetCharacter.h"
#include "game/characters/pets/PetEconomy.h"
#include "game/characters/pets/PetUpgradeEvents.h"
#include "game/characters/pets/ui/PetAvatarWidget.h"
#include "game/characters/pets/ui/PetTaskWidget.h"
#include "game/characters/pets/ui/PetWindow.h"
#include "game/framework/events/ViewEventBus.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/progress/ProgressModel.h"
#include "support/WorldPicture.h"

namespace {

using namespace Tessarn;
using Tessarn::PopupSystem::PopupArgs;
using Tessarn::PopupSystem::PopupManager;
using Tessarn::PopupSystem::PopupType;

// Leaves Tasks empty, so each test fills in just the progress it needs. A task without an entry
// counts as zero: the Play row reads 0/20 although nothing sets it.
engine::Shared<PetModel> Whiskers(std::int32_t level, std::int32_t maxLevel) {
    auto model = engine::MakeShared<PetModel>();
    model->Info = engine::MakeShared<PetInfoModel>();
    model->Info->Name = "Whiskers";
    model->Info->Age = 7;
    model->Info->IsMale = true;
    model->Info->Info1 = "PetInfo_1_1";
    model->Info->Info2 = "PetInfo_2_1";
    model->Visual = engine::MakeShared<PetVisualModel>();
    model->Visual->ParamId = 6;
    model->Level = level;
    model->MaxLevel = maxLevel;
    return model;
}

// The order of the Set calls matters: the tests index the window's rows by it, so row 0 is Food
// and row 3 is PillRed. The result is assigned to the pet directly, without a lookup by the pet's
// level.
PetTaskEconomy LevelTasks() {
    PetTaskEconomy economy;
    economy.Level = 3;
    economy.Tasks.Set(PetTaskType::Food, 40);
    economy.Tasks.Set(PetTaskType::Sleep, 30);
    economy.Tasks.Set(PetTaskType::Play, 20);
    economy.Tasks.Set(PetTaskType::PillRed, 2);
    economy.UpgradePrice = 1250;
    economy.UpgradeCurrency = CurrencyType::Soft;
    return economy;
}

// The pet window over the first location on a small and a large phone: a pet half-way through its
// level, one task done past its target and a pill without a token.
class PetWindowPicture : public support::WorldPicture {
protected:
    // Returns void because gtest's ASSERT macros leave the function that holds them with a plain
    // return.
    void Show(PetCharacter& pet) {
        PopupManager::Instance()->ShowPopup(PopupType::PetWindow, PopupArgs(&pet));
        for (int i = 0; i < 40; ++i) Draw();
        // The streamed message is evaluated only when the check fails, so front() is never called
        // on an empty list.
        ASSERT_TRUE(errors.empty()) << errors.front();
        ASSERT_TRUE(PopupManager::Instance()->IsPopupShowed(PopupType::PetWindow));
    }
    // Dereferences the lookup at once, so it is meant for use after Show has confirmed that the
    // popup is up.
    PetWindow& Window() { return *PopupManager::Instance()->GetPopupByType<PetWindow>(PopupType::PetWindow); }
};

TEST_P(PetWindowPicture, ShowsTheTasksOfTheLevelAndLocksTheUpgradeUntilTheyAreDone) {
    const PetTaskEconomy economy = LevelTasks();
    PetCharacter pet(7, glm::vec3(0));
    pet.Model = Whiskers(2, 5);
    pet.Model->Tasks[PetTaskType::Food] = 55;  // past the target
    pet.Model->Tasks[PetTaskType::Sleep] = 12;
    pet.TaskEconomy = economy;
    Show(pet);
    Save("pet_window");

    const auto rows = Window().TaskRows();
    // An ASSERT rather than an EXPECT, because the lines below index rows 0 to 3.
    ASSERT_EQ(rows.size(), 4u);
    // The rows follow the level's order, and progress past a target reads as the target.
    EXPECT_EQ(rows[0]->Task(), PetTaskType::Food);
    auto label = [](PetTaskWidget* row) { return row->Owner().Find("Bar/Label")->GetComponent<engine::Label>()->Text; };
    auto shown = [](PetTaskWidget* row, const char* path) { return row->Owner().Find(path)->ActiveSelf(); };
    EXPECT_EQ(label(rows[0]), "40/40");
    // A finished task offers neither button: 55 of 40 counts as done, so there is nowhere to go
    // and nothing to feed.
    EXPECT_FALSE(shown(rows[0], "Go"));
    EXPECT_FALSE(shown(rows[0], "Feed"));
    EXPECT_EQ(label(rows[1]), "12/30");
    EXPECT_TRUE(shown(rows[1], "Go"));
    EXPECT_EQ(label(rows[2]), "0/20");
    // A pill without a token offers the feed button, which cannot be pressed.
    EXPECT_TRUE(shown(rows[3], "Feed"));
    EXPECT_FALSE(shown(rows[3], "Go"));
    EXPECT_FALSE(rows[3]->Owner().Find("Feed")->GetComponent<engine::Button>()->Interactable);

    // Five level marks, two of them reached.
    auto* levels = Window().Owner().Find("Panel/Card/Avatar/Levels");
    ASSERT_NE(levels, nullptr);
    EXPECT_EQ(levels->Children().size(), 5u);

    // The age reads in months, a single month in the singular.
    auto age = [&] { return Window().Owner().Find("Panel/Card/Avatar/Age/Text")->GetComponent<engine::Label>()->Text; };
    EXPECT_EQ(age(), "~7 months");
    pet.Model->Info->Age = 1;
    pet.ViewOrigin().Refresh();
    EXPECT_EQ(age(), "~1 month");

    // A refresh of the pet redraws the open window; hiding returns every row to the pool.
    pet.Model->Tasks[PetTaskType::Sleep] = 30;
    pet.ViewOrigin().Refresh();
    // Asks for the rows again instead of reusing the earlier list, so the check does not depend on
    // the redraw keeping the same widgets.
    EXPECT_EQ(label(Window().TaskRows()[1]), "30/30");
    Window().Hide();
    for (int i = 0; i < 20; ++i) Draw();
    EXPECT_TRUE(Window().TaskRows().empty());
}

TEST_P(PetWindowPicture, AsksForTheUpgradeAndThePillOnTheViewBus) {
    const PetTaskEconomy economy = LevelTasks();
    PetCharacter pet(7, glm::vec3(0));
    pet.Model = Whiskers(1, 5);
    pet.TaskEconomy = economy;
    // Set by hand, since this pet has no task progress that would make it ready.
    pet.ViewOrigin().IsReadyForUpgrade = true;
    int upgrades = 0;
    std::vector<PetTaskType> pills;
    // Adding the comparison counts a request only if it names this very pet, so the expected 1
    // checks both the number of requests and the pet they carry.
    auto upgradeToken = ViewEventBus::Subscribe<EventRequestPetUpgrade>(
        engine::Delegate<void(const EventRequestPetUpgrade&)>::Unowned([&](const EventRequestPetUpgrade& e) { upgrades += e.Pet == &pet; }));
    auto pillToken = ViewEventBus::Subscribe<EventRequestFeedPetWithPill>(engine::Delegate<void(const EventRequestFeedPetWithPill&)>::Unowned(
        [&](const EventRequestFeedPetWithPill& e) { pills.push_back(e.TaskType); }));
    Show(pet);
    Window().Owner().Find("Panel/Card/Upgrade")->GetComponent<engine::Button>()->OnClick.Invoke();
    // Raises the row's own event instead of pressing its Feed button, which is not interactable
    // while there is no token.
    Window().TaskRows()[3]->OnPetFeedClick.Invoke(PetTaskType::PillRed);
    EXPECT_EQ(upgrades, 1);
    EXPECT_EQ(pills, std::vector<PetTaskType>{PetTaskType::PillRed});
    // Both handlers capture locals of this test by reference, so they must be off the bus before
    // those locals go out of scope.
    ViewEventBus::Unsubscribe(upgradeToken);
    ViewEventBus::Unsubscribe(pillToken);
}

TEST_P(PetWindowPicture, TheLevelUpWindowSaysWhenThePetCanBeAdopted) {
    PetCharacter pet(7, glm::vec3(0));
    pet.Model = Whiskers(5, 5);
    pet.ViewOrigin().IsReadyForAdoption = true;
    // Opens the popup itself because Show is tied to the other window type. The pet is at level 5
    // of 5, and its adoption flag is set by hand.
    PopupManager::Instance()->ShowPopup(PopupType::PetLevelUpWindow, PopupArgs(&pet));
    for (int i = 0; i < 40; ++i) Draw();
    ASSERT_TRUE(errors.empty()) << errors.front();
    Save("pet_level_up");
    auto* window = PopupManager::Instance()->FindMade(PopupType::PetLevelUpWindow);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->Owner().Find("Panel/Card/Adoption")->ActiveSelf());
    EXPECT_EQ(window->Owner().Find("Panel/Card/Name")->GetComponent<engine::Label>()->Text, "Whiskers");
}

// The TEST_P bodies above run only through this instantiation, once for each size.
INSTANTIATE_TEST_SUITE_P(Phones, PetWindowPicture, support::PhoneSizes(), support::PhoneName);

// Ready for a level-up: every task of the ladder entry of the pet's level reached, and a level left.
TEST(PetAvatar, IsReadyForLevelUpReadsTheLadderEntryOfThePetsLevel) {
    // One ladder with three entries whose Food targets are 10, 20 and 30. A pet's level counts the
    // levels it has finished, so level 0 is measured against the first entry and level 1 against
    // the second.
    std::vector<PetProgressionEconomy> progression(1);
    for (int level = 1; level <= 3; ++level) {
        PetTaskEconomy entry;
        entry.Level = level;
        entry.Tasks.Set(PetTaskType::Food, 10 * level);
        progression[0].LevelTasks.push_back(entry);
    }
    struct Case {
        std::int32_t Level, MaxLevel;
        float Food;
        bool Ready;
    };
    // At level 1, 10 food would satisfy the first entry, but the second asks for 20, so the pet is
    // not ready. Level 5 lies beyond the three entries and falls back to the last, where 30 is
    // just enough. At level 3 of 3 even 100 food gives false, because no level is left.
    for (const Case c : {Case{0, 3, 10, true}, Case{0, 3, 9, false}, Case{1, 3, 20, true}, Case{1, 3, 10, false},
                         Case{5, 9, 30, true},  // past the ladder: its last entry
                         Case{3, 3, 100, false}}) {
        PetModel model;
        model.Level = c.Level;
        model.MaxLevel = c.MaxLevel;
        model.Tasks[PetTaskType::Food] = c.Food;
        EXPECT_EQ(PetAvatarWidget::IsReadyForLevelUp(model, progression), c.Ready)
            << "level " << c.Level << " food " << c.Food;
    }
}

}  // namespace
