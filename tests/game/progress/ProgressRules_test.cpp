/*
 * Checks the rules applied to progress once it is in memory; no test here touches a file. The
 * migrations take the version that last ran and reshape older locations in place, and they have to
 * be repeatable because they run at later loads too. Validation fills in what a record lacks
 * without overwriting what it has. The lookups of ProgressSurfingService create a missing entry
 * and store it in the progress, so asking for something can change what is saved.
 */
#include <gtest/gtest.h>

#include "game/progress/ProgressMigrations.h"
#include "game/progress/ProgressStore.h"
#include "game/progress/ProgressSurfingService.h"

using namespace Tessarn;

namespace {

engine::Shared<PetModel> Pet(std::int32_t level, std::int32_t maxLevel) {
    auto pet = engine::MakeShared<PetModel>();
    pet->Level = level;
    pet->MaxLevel = maxLevel;
    return pet;
}

// A location as a save from before "0.2" holds it: the vault inside the manager building and one
// running research per building.
LocationModel OldLocation() {
    LocationModel model;
    auto manager = engine::MakeShared<BuildingModel>();
    manager->Upgrades.insert({"L1_Manager_Speed", 2});
    manager->Upgrades.insert({"L1_Manager_Safe", 3});
    model.Buildings.insert({"Service_Manager", manager});
    auto lab = engine::MakeShared<BuildingModel>();
    lab->ResearchId = "R_Food";
    lab->ResearchEndUnixTime = 1234;
    model.Buildings.insert({"Room_Lab", lab});
    auto idle = engine::MakeShared<BuildingModel>();
    // Has a research id but no end time, so it does not count as running and the migration must
    // pass it by.
    idle->ResearchId = "R_Idle";
    model.Buildings.insert({"Room_Idle", idle});
    // Both pets have a maximum above 9, the cap of the older migration, but only this one also has
    // a level above it.
    model.Pets.push_back(Pet(12, 14));
    model.AdoptedPets.push_back(Pet(5, 10));
    return model;
}

}  // namespace

TEST(ProgressMigrations, RunByThePreviousVersion) {
    struct Case {
        const char* previous;
        bool capsPets;
        bool splitsVault;
    };
    // The bounds are exclusive: 0.1.2 no longer caps pets and 0.2 no longer splits the vault,
    // while 0.1.1 gets both. An empty version runs neither, although CompareVersion reads it as 0,
    // below both bounds.
    for (const auto& c : std::vector<Case>{{"0.1.1", true, true}, {"0.1.2", false, true}, {"0.1.5", false, true},
                                           {"0.2", false, false}, {"1.0.0", false, false}, {"", false, false}}) {
        SCOPED_TRACE(c.previous);
        LocationModel model = OldLocation();
        for (int run = 0; run < 2; ++run) {  // every later location load runs them again
            ProgressMigrations::Validate_012(model, c.previous);
            ProgressMigrations::ValidateLocationModel_02(model, c.previous);
        }
        // With the cap, level 12 of 14 becomes 9 of 9. Lowering only the maximum would leave a pet
        // above its own limit.
        EXPECT_EQ(model.Pets[0]->Level, c.capsPets ? 9 : 12);
        EXPECT_EQ(model.Pets[0]->MaxLevel, c.capsPets ? 9 : 14);
        EXPECT_EQ(model.AdoptedPets[0]->MaxLevel, c.capsPets ? 9 : 10);
        EXPECT_EQ(model.Buildings.contains("Service_Vault"), c.splitsVault);
        const auto& lab = *model.Buildings.at("Room_Lab");
        const auto& idle = *model.Buildings.at("Room_Idle");
        if (c.splitsVault) {
            const auto& vault = *model.Buildings.at("Service_Vault");
            // The vault is created at level 1 with the safe upgrade alone, still at level 3 after
            // two runs. The manager building loses that upgrade, so the second run has nothing
            // left to move.
            EXPECT_EQ(vault.Level, 1);
            EXPECT_EQ(vault.Upgrades.size(), 1u);
            EXPECT_EQ(vault.Upgrades.at("L1_Manager_Safe"), 3);
            EXPECT_FALSE(model.Buildings.at("Service_Manager")->Upgrades.contains("L1_Manager_Safe"));
            // The single id and end time become an entry in a map keyed by research id. Clearing
            // the old pair afterwards keeps the next run from taking it for a running research
            // again.
            EXPECT_EQ(lab.ResearchesEndUnixTime.at("R_Food"), 1234);
            EXPECT_FALSE(lab.ResearchId);
            EXPECT_EQ(lab.ResearchEndUnixTime, 0);
        } else {
            EXPECT_EQ(lab.ResearchId, "R_Food");
        }
        EXPECT_EQ(idle.ResearchId, "R_Idle");  // end time 0: kept as it was
    }
}

TEST(ProgressMigrations, SecondLocationBecomesPurchasable) {
    PlayerProgressData progress;
    auto second = engine::MakeShared<LocationModel>();
    second->LocationState = LocationState::ComingSoon;
    progress.Locations.insert({"Location2", second});
    std::vector<std::string> offered;
    auto offer = [&](const std::string& id) { offered.push_back(id); };

    ProgressMigrations::ValidateAllLocations_02(progress, "0.2", offer);
    EXPECT_EQ(second->LocationState, LocationState::ComingSoon);
    // The version decides first: the same progress was left alone for 0.2 above. Here the state
    // changes, but nothing is offered because the tutorial module is not completed yet.
    ProgressMigrations::ValidateAllLocations_02(progress, "0.1.9", offer);
    EXPECT_EQ(second->LocationState, LocationState::AvailableForPurchase);
    EXPECT_TRUE(offered.empty());
    progress.CompletedTutorModules.push_back("TutorLocTransit");
    // The location is already purchasable from the call before, so the offer depends on the
    // completed module and not on the change of state.
    ProgressMigrations::ValidateAllLocations_02(progress, "0.1.9", offer);
    EXPECT_EQ(offered, std::vector<std::string>{"Location2"});
}

TEST(ProgressValidation, PushNeedsMoreThanOneCompletedTaskAndLoginDayIsSetOnce) {
    for (int completed : {1, 2}) {
        SCOPED_TRACE(completed);
        PlayerProgressData progress;
        progress.ActionEventUnixTime.insert({"LastLoginDay", 5});
        for (int i = 0; i < completed; ++i) {
            // Each location gets one completed task, so the count has to be summed across
            // locations: two locations with one task each are enough for push.
            auto location = engine::MakeShared<LocationModel>();
            location->QuestBookModel->CompletedTasks.push_back("Task");
            progress.Locations.insert({"Location" + std::to_string(i), location});
        }
        ProgressStore::Validate(progress, 100);
        EXPECT_EQ(progress.EnablePush, completed > 1);
        // Validation was given the time 100, yet the stored 5 stays, since the login day is filled
        // in only when missing.
        EXPECT_EQ(progress.ActionEventUnixTime.at("LastLoginDay"), 5);
    }
    auto fresh = ProgressStore::CreateNewProgress(100);
    EXPECT_EQ(fresh->ActionEventUnixTime.at("LastLoginDay"), fresh->ActionEventUnixTime.at("RegistrationDay"));
}

TEST(ProgressSurfing, GetOrCreateStoresNewEntries) {
    PlayerProgressData progress;
    auto location = ProgressSurfingService::GetOrCreateLocation(progress, "Location3", LocationType::Regular);
    EXPECT_EQ(location->Id, "Location3");
    EXPECT_EQ(location->LocationState, LocationState::Locked);
    // The second call returns the location stored by the first. A new object here would lose
    // progress made on the earlier one.
    EXPECT_EQ(ProgressSurfingService::GetOrCreateLocation(progress, "Location3", LocationType::Regular), location);

    auto card = ProgressSurfingService::GetCard(progress, CardType::WC_volunteer_2);
    EXPECT_EQ(card->CardType, CardType::WC_volunteer_2);
    EXPECT_EQ(progress.Pets.at(CardType::WC_volunteer_2), card);

    EXPECT_EQ(ProgressSurfingService::GetShopFreeItemState(progress, "free_gems"), RewardItemState::NotClaimed);
    // Asking for the state has stored an entry, so an item nobody claimed still appears in the
    // save, as 0.
    EXPECT_NE(engine::ToJson(progress, engine::JsonOptions::Save()).find("\"free_gems\": 0"), std::string::npos);

    // Location3 exists but is locked, so the answer falls back to Location1, even though this
    // progress has no entry of that name.
    EXPECT_EQ(ProgressSurfingService::GetMaxUnlockedLocationId(progress), "Location1");
    location->LocationState = LocationState::AvailableToVisit;
    ProgressSurfingService::GetOrCreateLocation(progress, "Location4", LocationType::Regular);
    // Location4 is newer but locked, so it does not count.
    EXPECT_EQ(ProgressSurfingService::GetMaxUnlockedLocationId(progress), "Location3");
}

// A location that already has a vault keeps it; the moved safe level is the higher of the two.
TEST(ProgressMigrations, VaultSplitKeepsAnExistingVault) {
    // The manager building brings safe level 3. Against a vault at 5 the result stays 5, and
    // against a vault at 1 it rises to 3.
    for (auto [vaultLevel, expected] : std::vector<std::pair<int, int>>{{5, 5}, {1, 3}}) {
        LocationModel model = OldLocation();
        auto vault = engine::MakeShared<BuildingModel>();
        vault->Level = 2;
        vault->Upgrades.insert({"L1_Manager_Safe", vaultLevel});
        model.Buildings.insert({"Service_Vault", vault});
        ProgressMigrations::ValidateLocationModel_02(model, "0.1.5");
        EXPECT_EQ(model.Buildings.at("Service_Vault"), vault);
        // A vault made by the split starts at level 1, so an existing one must not be reset to
        // that.
        EXPECT_EQ(vault->Level, 2);
        EXPECT_EQ(vault->Upgrades.at("L1_Manager_Safe"), expected);
        EXPECT_FALSE(model.Buildings.at("Service_Manager")->Upgrades.contains("L1_Manager_Safe"));
    }
}
