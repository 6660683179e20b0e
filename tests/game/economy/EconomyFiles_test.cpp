/*
 * Checks how economy files are found, read, cached and queried. The fixture writes small JSON
 * files into group folders and starts an application on a simulated device; its tests then ask
 * EconomyFileCache or LocationInfoUtil for a file and compare both the parsed record and what
 * ErrorLog collected. Loaded files stay cached, so a test that needs a new read has to replace the
 * application, reset the location cache or use another location id. The look-up tests fill
 * LocationEconomy and GlobalEconomy by hand and need no application, so they pin down match order,
 * fallbacks and sharing apart from the loading.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/core/Application.h"
#include "game/economy/files/BalanceRecords.h"
#include "game/economy/files/EconomyUtils.h"
#include "game/assembly/SettingsLinker.h"
#include "game/framework/services/Get.h"
#include "game/economy/files/GlobalEconomy.h"
#include "game/economy/files/LocationEconomy.h"
#include "game/world/locations/LocationInfo.h"
#include "platform/SeededRandom.h"
#include "platform/simulated/SimulatedPlatform.h"
#include "support/AssetFolder.h"
#include "support/ErrorLog.h"

namespace Tessarn {
namespace {

// Builds a global file with a single constant whose value is the marker, so a test can tell which
// group folder was read. The marker is pasted in without escaping, so it must not hold quotes or
// backslashes.
std::string GlobalFile(const std::string& marker) {
    return R"({"GameConstants": [{"id": "IncomeGeneration", "value": ")" + marker + R"("}]})";
}

/// A game over a small assets folder; the configuration texts stand in for the device statistics.
class EconomyFiles : public ::testing::Test {
protected:
    // The gaps between the folders drive the fallback tests: GroupB has no global file, GroupC has
    // no location file, and only GroupA has both. Location1 carries id 1 in GroupA and 100 in
    // GroupB, so the id shows which copy was loaded.
    EconomyFiles() {
        assets.Write("GroupA/GlobalEconomy.json", GlobalFile("A"));
        assets.Write("GroupC/GlobalEconomy.json", GlobalFile("C"));
        assets.Write("GroupA/Location1Economy.json", R"({"LocationId": 1})");
        assets.Write("GroupB/Location1Economy.json", R"({"LocationId": 100})");
        platform::simulated::Options options;
        options.AssetsRoot = assets.Root();
        options.WithGraphics = false;
        sim = platform::simulated::MakeSimulatedPlatform(options);
        app = std::make_unique<engine::Application>(sim.Device);
        // The lookup reads the map when it is called, not when it is installed, so a test can
        // still choose a group by changing configs after the constructor has run.
        EconomyFileCache::Current().SetConfigLookup([this](const std::string& key) -> std::optional<std::string> {
            auto found = configs.find(key);
            return found == configs.end() ? std::nullopt : std::optional<std::string>(found->second);
        });
    }
    // Keeps three outcomes apart: "none" when no file could be loaded, "absent" when a file was
    // loaded without the constant, and otherwise the marker of the folder that supplied it.
    std::string GlobalMarker() {
        auto economy = EconomyUtils::GetEconomy<GlobalEconomy>();
        if (!economy) return "none";
        return economy->GetGameConstantValue("IncomeGeneration").value_or("absent");
    }

    // Members are destroyed in reverse order of declaration, so the application goes before the
    // simulated device it was built on, and the folder goes last of these three.
    support::AssetFolder assets;
    platform::simulated::Simulated sim;
    std::unique_ptr<engine::Application> app;
    std::map<std::string, std::string> configs;
};

// Carries just the location id, which keys the cache, and the file name without its extension.
// GetLocationEconomy takes this as well as a full LocationInfo.
struct LocationRecord {
    std::string Id;
    std::string Economy;
};

// A group can be configured by number or by name. Numbers count from 0, so "2" means GroupC.
// "GroupB" is a valid choice but has no global file here, so GroupA answers without a warning;
// numbers out of range, -1 and 9, end in GroupA just as quietly. Only text that is neither a
// number nor a group name gives a warning.
TEST_F(EconomyFiles, TheGlobalFileComesFromTheConfiguredGroupElseFromGroupA) {
    struct Case {
        std::optional<std::string> Config;
        std::string Expected;
    };
    for (const Case& c : {Case{std::nullopt, "A"}, Case{"2", "C"}, Case{"GroupC", "C"}, Case{"GroupB", "A"},
                          Case{"-1", "A"}, Case{"0", "A"}, Case{"9", "A"}, Case{"nonsense", "A"}}) {
        // A loaded global file is kept for the run, so each case needs a new application. The
        // reset comes first because the assignment alone would build the new application while the
        // old one was still alive.
        app.reset();
        app = std::make_unique<engine::Application>(sim.Device);
        configs.clear();
        if (c.Config) configs["GlobalEconomy"] = *c.Config;
        // Has to be in place before the first read of this case, because the group is taken into
        // account when the file is loaded and a later change has no effect.
        EconomyFileCache::Current().SetConfigLookup([this](const std::string& key) -> std::optional<std::string> {
            auto found = configs.find(key);
            return found == configs.end() ? std::nullopt : std::optional<std::string>(found->second);
        });
        support::ErrorLog log;
        EXPECT_EQ(GlobalMarker(), c.Expected) << c.Config.value_or("(no key)");
        EXPECT_TRUE(log.Lines.empty()) << c.Config.value_or("(no key)");
        // An empty optional compares unequal to any text, so the case without a key expects no
        // warning.
        EXPECT_EQ(log.Warnings.size(), c.Config == "nonsense" ? 1u : 0u);
    }
}

TEST_F(EconomyFiles, AFileIsCachedForTheRunAlsoWhenTheGroupChangesOrItIsMissing) {
    EXPECT_EQ(GlobalMarker(), "A");
    configs["GlobalEconomy"] = "GroupC";
    EXPECT_EQ(GlobalMarker(), "A");
    EXPECT_EQ(EconomyUtils::GetEconomy<GlobalEconomy>(), EconomyUtils::GetEconomy<GlobalEconomy>());

    // Describes no fields because nothing is ever parsed into it: no ShopEconomy file is written,
    // and the type only serves to ask for one.
    struct ShopEconomy : EconomyFile {
        static void Describe(engine::ClassBuilder<ShopEconomy>&) {}
    };
    support::ErrorLog log;
    EXPECT_FALSE(EconomyFileCache::Current().Global<ShopEconomy>("ShopEconomy"));
    ASSERT_EQ(log.Lines.size(), 1u);
    // The error names the GroupA path, the folder where the fallback ends.
    EXPECT_NE(log.Lines[0].find("GroupA/ShopEconomy"), std::string::npos);
    EXPECT_FALSE(EconomyFileCache::Current().Global<ShopEconomy>("ShopEconomy"));
    EXPECT_EQ(log.Lines.size(), 1u);  // the absence is cached too
}

// Changing the group does not drop what is already loaded: Location1 still gives 1 after the
// switch to GroupB, and gives 100 only once ResetCache has run. After the switch to GroupD the
// reset is needed again before GroupA's copy, id 1, comes back.
TEST_F(EconomyFiles, LocationFilesFollowTheLocationGroupAndAreCachedByLocationId) {
    LocationRecord first{"Location1", "Location1Economy"};
    EXPECT_EQ(LocationInfoUtil::GetLocationEconomy<LocationEconomy>(first)->LocationId, 1);
    LocationInfoUtil::SetEconomyAbGroup(ABGroup::GroupB);
    EXPECT_EQ(LocationInfoUtil::GetLocationEconomy<LocationEconomy>(first)->LocationId, 1);
    LocationInfoUtil::ResetCache();
    EXPECT_EQ(LocationInfoUtil::GetLocationEconomy<LocationEconomy>(first)->LocationId, 100);
    LocationInfoUtil::SetEconomyAbGroup(ABGroup::GroupD);  // no folder of its own
    LocationInfoUtil::ResetCache();
    EXPECT_EQ(LocationInfoUtil::GetLocationEconomy<LocationEconomy>(first)->LocationId, 1);
}

TEST_F(EconomyFiles, AnEconomyNameThatLeavesTheAssetsIsRefused) {
    for (const char* name : {"../outside", "/etc/passwd", "a\\b", ""}) {
        // Every name here is asked for under the same id, Location9, and the cache goes by id.
        // Without the reset, the outcome of the first name could answer for the later ones and
        // they would not be checked.
        LocationInfoUtil::ResetCache();
        support::ErrorLog log;
        EXPECT_FALSE(LocationInfoUtil::GetLocationEconomy<LocationEconomy>(LocationRecord{"Location9", name})) << name;
        EXPECT_FALSE(log.Lines.empty()) << name;
    }
}

TEST_F(EconomyFiles, ADamagedGroupFileFallsBackToGroupAAndADamagedLastFileGivesNone) {
    // The text stops inside the array, so it cannot be parsed. One error reports the damaged file
    // and one warning the step to GroupA, whose marker is then returned.
    assets.Write("GroupB/GlobalEconomy.json", R"({"GameConstants": [)");
    configs["GlobalEconomy"] = "GroupB";
    {
        // The block ends this log before the next one is made, so the second half counts its
        // errors from zero.
        support::ErrorLog log;
        EXPECT_EQ(GlobalMarker(), "A");
        EXPECT_EQ(log.Lines.size(), 1u);
        EXPECT_EQ(log.Warnings.size(), 1u);
    }
    // The brackets balance, so this is well-formed JSON, and an array at the top is not refused in
    // itself, as the NotAnObject case further down shows. What is refused is the nesting, 70
    // levels deep. The file is already in GroupA, so no other folder is left and the result is
    // empty.
    assets.Write("GroupA/Location2Economy.json", std::string(70, '[') + std::string(70, ']'));
    support::ErrorLog log;
    EXPECT_FALSE(LocationInfoUtil::GetLocationEconomy<LocationEconomy>(LocationRecord{"Location2", "Location2Economy"}));
    EXPECT_EQ(log.Lines.size(), 1u);
}

// An unknown key costs one error line that names it, but does not discard the file: the LocationId
// beside it is still read.
TEST_F(EconomyFiles, AnUnknownKeyIsReportedAndTheRestOfTheFileKept) {
    assets.Write("GroupA/Location3Economy.json", R"({"LocationId": 3, "Unheard": true})");
    support::ErrorLog log;
    auto economy = LocationInfoUtil::GetLocationEconomy<LocationEconomy>(LocationRecord{"Location3", "Location3Economy"});
    ASSERT_TRUE(economy);
    EXPECT_EQ(economy->LocationId, 3);
    ASSERT_EQ(log.Lines.size(), 1u);
    EXPECT_NE(log.Lines[0].find("Unheard"), std::string::npos);
}

TEST_F(EconomyFiles, ALocationFileReadsItsKindRecordsWithTheirBaseFields) {
    // Stats and Researches are stored as parallel arrays, where the value at an index belongs to
    // the key at the same index. Stats key 0 goes with 4.5 and key 9 with 1000, which are read
    // back below as Income and SafeCapacity. The building names its kind through EconomyId, which
    // must equal the Id of a record such as the one in Services.
    assets.Write("GroupA/Location5Economy.json", R"({
      "LocationId": 5,
      "BuildingEconomies": [{"ID": 1, "Name": "Canteen_1", "EconomyId": "Canteen", "StartLevel": 1,
                             "Levels": [{"PurchasePrice": 300, "CurrencyType": 0, "BuildingTime": 60,
                                         "Stats": {"m_keys": [0, 9], "m_values": [4.5, 1000]},
                                         "Researches": {"m_keys": [2], "m_values": [3]}}]}],
      "Services": [{"Id": "Canteen", "Type": 1, "BaseIncome": 12.5, "Upgrades": [{"Id": "Bowl", "StartLevel": 1}],
                    "BaseServiceDuration": 20, "WorkingHours": {"Time1": {"Hour": 7, "Minute": 0},
                                                                "Time2": {"Hour": 21, "Minute": 30}}}],
      "LocationConstants": [{"id": "BaseLocationIncome", "value": "20"}]
    })");
    support::ErrorLog log;
    LocationInfo info;
    info.Id = "Location5";
    info.Economy = "Location5Economy";
    auto economy = LocationInfoUtil::GetLocationEconomy<LocationEconomy>(info);
    ASSERT_TRUE(economy);
    EXPECT_TRUE(log.Lines.empty());
    auto canteen = economy->GetLocationBuilding("Canteen_1");
    ASSERT_TRUE(canteen);
    // The building holds its kind through a common base, so the service fields need the cast. The
    // Levels come from the building's own entry and are put on the kind when the building is
    // looked up.
    auto kind = canteen->Economy.Cast<ServiceBuildingEconomy>();
    ASSERT_TRUE(kind);
    EXPECT_EQ(kind->Type, BuildingType::Canteen);
    EXPECT_FLOAT_EQ(kind->BaseIncome, 12.5f);
    EXPECT_FLOAT_EQ(kind->BaseServiceDuration, 20);
    EXPECT_EQ(kind->WorkingHours.Time2.Minute, 30);
    EXPECT_EQ(kind->Levels.at(0).PurchasePrice, 300);
    EXPECT_EQ(kind->Levels.at(0).Stats.Get(BuildingStatType::Income), 4.5f);
    EXPECT_EQ(kind->Levels.at(0).Stats.Get(BuildingStatType::SafeCapacity), 1000.0f);
    EXPECT_EQ(kind->Levels.at(0).Researches.Get(ResearchType::Bedroom), 3);
    EXPECT_EQ(economy->BuildingUpgradeIds(), (std::vector<std::string>{"Bowl"}));
    EXPECT_EQ(economy->GetLocationConstantValue("BaseLocationIncome"), "20");
}

// The first half checks the defaults of a newly made record, with no application running; the
// second reads the settings from the real assets folder, so editing those assets can make it fail.
TEST(EconomySettingsAsset, TheShippedSettingsHoldTheEconomyPartAndANewOneItsDefaults) {
    EconomySettings fresh;
    EXPECT_EQ(fresh.StartLocationId, "Location1");
    EXPECT_EQ(fresh.LocationOfflineIncomeRealSeconds, 7200);
    EXPECT_FLOAT_EQ(fresh.PassiveIncomeDivider, 24);

    platform::simulated::Options options;
    options.AssetsRoot = SHELTER_ASSETS_DIR;
    options.WithGraphics = false;
    auto sim = platform::simulated::MakeSimulatedPlatform(options);
    engine::Application app(sim.Device);
    // Opened before Get::Settings() so that errors logged during that call are caught.
    support::ErrorLog log;
    SettingsLinker* settings = Get::Settings();
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(log.Lines.empty());
    EXPECT_EQ(settings->Economy.StartLocationId, "Location1");
    EXPECT_FLOAT_EQ(settings->Economy.CheckinIncome, 10);
    EXPECT_FALSE(settings->IconSettings.CurrencyIcons.empty());
}

// The digits at the end are raised by one and padded with zeros to their old width, so "007"
// becomes "008". The width is a minimum: "099" gives "100", and a number that needs more digits
// would not be cut.
TEST(NextLocationId, RaisesTheNumberAndKeepsItsWidth) {
    EXPECT_EQ(LocationInfoUtil::GetNextLocationId("Location1"), "Location2");
    EXPECT_EQ(LocationInfoUtil::GetNextLocationId("Location09"), "Location10");
    EXPECT_EQ(LocationInfoUtil::GetNextLocationId("Location099"), "Location100");
    EXPECT_EQ(LocationInfoUtil::GetNextLocationId("L007"), "L008");
}

// ---- Look-ups of the loaded files ----

engine::Shared<ServiceBuildingEconomy> Kind(const std::string& id, BuildingType type, std::vector<std::string> upgrades) {
    auto kind = engine::MakeShared<ServiceBuildingEconomy>();
    kind->Id = id;
    kind->Type = type;
    // Only the upgrade id matters to these tests; the remaining fields are left zero or empty.
    for (auto& upgrade : upgrades) kind->Upgrades.push_back(BuildingUpgradeEconomy{upgrade, 0, "", "", {}, 0});
    return kind;
}

// Makes a building entry with exactly one level. The price marks that level, so a test can see
// whose levels a shared kind holds at the moment.
BuildingEconomy Entry(const std::string& name, const std::string& economyId, std::int32_t price) {
    BuildingEconomy entry;
    entry.Name = name;
    entry.EconomyId = economyId;
    entry.StartLevel = 1;
    entry.Levels.push_back(BuildingUpgradeLevelInfo{});
    entry.Levels.back().PurchasePrice = price;
    return entry;
}

// Looking up a building writes its levels into the kind record that all buildings of that kind
// share. Room_1 first shows 100; after Room_2 is looked up, the same handle shows 250. Read or
// copy the levels before looking up another building of the same kind.
TEST(LocationEconomyLookups, BuildingsShareTheirKindRecordAndTheLastResolvedLevelsStay) {
    LocationEconomy economy;
    economy.Services.push_back(Kind("Bedroom", BuildingType::Bedroom, {"Bed", "Lamp"}));
    economy.BuildingEconomies = {Entry("Room_1", "Bedroom", 100), Entry("Room_2", "Bedroom", 250)};

    auto first = economy.GetLocationBuilding("Room_1");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Id, "Room_1");
    EXPECT_EQ(first->StartLevel, 1);
    EXPECT_EQ(first->Economy->Levels.at(0).PurchasePrice, 100);
    auto second = economy.GetLocationBuilding("Room_2");
    EXPECT_EQ(first->Economy->Levels.at(0).PurchasePrice, 250);
    EXPECT_EQ(first->Economy.Get(), second->Economy.Get());
    EXPECT_FALSE(economy.GetLocationBuilding("Nowhere"));
}

// Parking and vaults both hold the id "Shared", and the vault, searched later, replaces the
// parking match. "Ghost" does have an entry, but its EconomyId fits no kind, so the result is
// empty and one error is logged.
TEST(LocationEconomyLookups, TheLastKindThatMatchesWinsAndAMissingKindLeavesTheBuildingOut) {
    LocationEconomy economy;
    auto parking = engine::MakeShared<ParkingBuildingEconomy>();
    parking->Id = "Shared";
    auto vault = engine::MakeShared<VaultBuildingEconomy>();
    vault->Id = "Shared";
    economy.Parking.push_back(parking);
    economy.Vaults.push_back(vault);
    economy.BuildingEconomies = {Entry("Safe", "Shared", 1), Entry("Ghost", "Missing", 1)};

    EXPECT_EQ(economy.GetLocationBuilding("Safe")->Economy.Get(), vault.Get());
    support::ErrorLog log;
    EXPECT_FALSE(economy.GetLocationBuilding("Ghost"));
    EXPECT_EQ(log.Lines.size(), 1u);
}

// Ids are gathered from the services first and then from parking, keeping the first appearance of
// each: Bowl, Tap, (Bowl), Sink, Lot, (Tap) gives four. Parking adds nothing to the service types,
// and the two canteens count once.
TEST(LocationEconomyLookups, UpgradeIdsAndServiceTypesAreDistinctInTableOrder) {
    LocationEconomy economy;
    economy.Services = {Kind("Canteen", BuildingType::Canteen, {"Bowl", "Tap"}),
                        Kind("Canteen2", BuildingType::Canteen, {"Bowl"}),
                        Kind("Toilet", BuildingType::Toilet, {"Sink"})};
    auto parking = engine::MakeShared<ParkingBuildingEconomy>();
    parking->Upgrades.push_back(BuildingUpgradeEconomy{"Lot", 0, "", "", {}, 0});
    parking->Upgrades.push_back(BuildingUpgradeEconomy{"Tap", 0, "", "", {}, 0});
    economy.Parking.push_back(parking);

    EXPECT_EQ(economy.GetServiceBuildingTypes(), (std::vector<BuildingType>{BuildingType::Canteen, BuildingType::Toilet}));
    auto ids = economy.BuildingUpgradeIds();
    EXPECT_EQ(ids, (std::vector<std::string>{"Bowl", "Tap", "Sink", "Lot"}));
    ids.clear();
    EXPECT_EQ(economy.BuildingUpgradeIds().size(), 4u);  // a copy was handed out
}

// The search tries the exact number, then the row numbered -1, then the last row. With an empty
// table there is nothing to fall back on and the result is null, so callers have to check it.
TEST(LocationEconomyLookups, PetRowsFallBackToTheWildcardThenTheLastRow) {
    LocationEconomy economy;
    EXPECT_EQ(economy.GetPetGenerationEconomy(1), nullptr);
    for (int number : {1, 2, 3, 4, 5, -1}) economy.PetGeneration.push_back(PetGenerationEconomy{number, number, {1, 1}, {1, 1}, {0, 0}});
    EXPECT_EQ(economy.GetPetGenerationEconomy(3)->PetNumber, 3);
    EXPECT_EQ(economy.GetPetGenerationEconomy(7)->PetNumber, -1);
    // The wildcard row was added last, so this removes it and leaves row 5 at the end to answer
    // for 7.
    economy.PetGeneration.pop_back();
    EXPECT_EQ(economy.GetPetGenerationEconomy(7)->PetNumber, 5);
}

// Asking for preset -1 means a random choice among all progressions, not a search for the one
// numbered -1. That one is in the table on purpose: if it were matched by number, the set would
// hold one preset instead of three.
TEST(LocationEconomyLookups, PresetMinusOnePicksARandomProgressionEvenWhenOneIsNumberedMinusOne) {
    LocationEconomy economy;
    for (int preset : {-1, 0, 1}) {
        PetProgressionEconomy progression{preset, {}};
        for (int level = 1; level <= 3; ++level) {
            PetTaskEconomy task;
            task.Level = level;
            // Stores the preset and level in the bounds so that a returned task reveals which
            // progression it came from.
            task.AdoptionIncomeBounds = {preset, level};
            progression.LevelTasks.push_back(task);
        }
        economy.PetProgression.push_back(progression);
    }
    // The fixed seed makes the draws repeatable; 60 of them leave ample room for each of the three
    // progressions to turn up.
    platform::SeededRandom random(7);
    std::set<int> presets;
    for (int i = 0; i < 60; ++i) {
        const PetTaskEconomy* task = economy.GetPetTaskEconomy(-1, 3, random);
        ASSERT_NE(task, nullptr);
        EXPECT_EQ(task->Level, 3);
        presets.insert(task->AdoptionIncomeBounds[0]);
    }
    EXPECT_EQ(presets.size(), 3u);
    EXPECT_EQ(economy.GetPetTaskEconomy(1, 2, random)->AdoptionIncomeBounds, (std::vector<int>{1, 2}));
    // The preset exists but has no task for level 9, and the look-up gives null instead of the
    // nearest level.
    EXPECT_EQ(economy.GetPetTaskEconomy(1, 9, random), nullptr);
}

// The look-up takes two steps: the place's name leads to its economy id, and that id to the object
// with the same Name. "Bed_1" fails at the second step because no object is called "Bed"; "Bowl"
// fails at the first because it names an object, not a place.
TEST(LocationEconomyLookups, AUsePlaceFindsItsKindThroughItsEconomyId) {
    LocationEconomy economy;
    economy.InteractablePlaces = {{"Bowl_1", "Bowl", "", "", 0}, {"Bed_1", "Bed", "", "", 0}};
    economy.InteractableObjects.push_back(InteractableObjectEconomy{});
    economy.InteractableObjects.back().Name = "Bowl";
    // The result points into the table and is no copy, so adding objects later may leave it
    // dangling.
    EXPECT_EQ(economy.GetInteractableEconomy("Bowl_1"), &economy.InteractableObjects[0]);
    EXPECT_EQ(economy.GetInteractableEconomy("Bed_1"), nullptr);
    EXPECT_EQ(economy.GetInteractableEconomy("Bowl"), nullptr);
}

// Here the first match wins, unlike the building kinds, where the last one does. Keys are
// case-sensitive, so "KEY" finds neither "Key" nor "key". A card type listed twice is reported
// once, and its upgrades come from the first row.
TEST(GlobalEconomyLookups, ConstantsCardsAndPassesInTableOrder) {
    GlobalEconomy economy;
    economy.GameConstants = {{"Key", "first"}, {"Key", "second"}, {"key", "other"}};
    EXPECT_EQ(economy.GetGameConstantValue("Key"), "first");
    EXPECT_EQ(economy.GetGameConstantValue("KEY"), std::nullopt);

    economy.Cards = {{CardType::WC_volunteer_1, "", {}}, {CardType::Hall_volunteer_1, "a", {}},
                     {CardType::WC_volunteer_1, "b", {}}};
    EXPECT_EQ(economy.GetCardTypes(), (std::vector<CardType>{CardType::WC_volunteer_1, CardType::Hall_volunteer_1}));
    EXPECT_EQ(economy.GetCardUpgrades(CardType::WC_volunteer_1), &economy.Cards[0]);
    EXPECT_EQ(economy.GetCardUpgrades(CardType::None), nullptr);

    // The new rows keep their default start condition, which the expected result below takes to be
    // AdoptedPetsCount; changing that default would break this check.
    economy.AdoptionPassesList.resize(3);
    economy.AdoptionPassesList[1].StartConditionType = PassStartConditionType::DaysPlayed;
    auto passes = economy.AdoptionPassesByType(PassStartConditionType::AdoptedPetsCount);
    EXPECT_EQ(passes, (std::vector<const AdoptionPassData*>{&economy.AdoptionPassesList[0], &economy.AdoptionPassesList[2]}));
}

// The bonus lowers the spending: 99 x (1 - 0.25) = 74.25, cut to 74. Converting a float that does
// not fit an integer is undefined in C++, so a huge amount has to stop at the largest 32-bit value
// and a NaN has to become 0 before the conversion.
TEST(BalanceRecords, CampaignSpendingWithThePetBonusIsTruncatedAndSaturates) {
    GameplayAdsCampaignEconomy campaign;
    campaign.SpendingPerHour = 99;
    campaign.AdvertisementPetBonus = 0.25f;
    EXPECT_EQ(campaign.SpendingPerHourWithPetBonus(), 74);  // 74.25
    campaign.SpendingPerHour = 1e30f;
    EXPECT_EQ(campaign.SpendingPerHourWithPetBonus(), 2147483647);
    campaign.SpendingPerHour = std::nanf("");
    EXPECT_EQ(campaign.SpendingPerHourWithPetBonus(), 0);
}

TEST(GlobalEconomyLookups, TheCardCheckNamesEachFault) {
    GlobalEconomy economy;
    CardGlobalEconomyData card{CardType::WC_volunteer_1, "", {}};
    // A card that passes has eleven levels, 0 to 10, one bonus type throughout and a bonus that
    // rises from level to level.
    for (int level = 0; level < 11; ++level) {
        CardEconomyData row;
        row.Level = level;
        row.BonusValue = 0.1f * static_cast<float>(level);
        row.BonusType = CardBonusType::CleaningSpeed;
        card.Levels.push_back(row);
    }
    economy.Cards.push_back(card);
    EXPECT_EQ(economy.SanityCheck(), 0);

    // 0.1 is below level 4's 0.4, which gives one fault; level 6 with 0.6 is still above level 5,
    // so that pair passes.
    economy.Cards[0].Levels[5].BonusValue = 0.1f;
    economy.Cards[0].Levels[7].BonusType = CardBonusType::MovementSpeed;
    // Drops level 10, which leaves ten rows. Levels 7 and 8 stay, so the type change is still seen
    // in both directions.
    economy.Cards[0].Levels.pop_back();
    support::ErrorLog log;
    EXPECT_EQ(economy.SanityCheck(), 4);  // the count, one value, the type change there and back
    ASSERT_EQ(log.Lines.size(), 4u);
    EXPECT_NE(log.Lines[0].find("Check levels count for WC_volunteer_1"), std::string::npos);
    EXPECT_NE(log.Lines[1].find("Check bonus value for WC_volunteer_1 in level 5 and 4"), std::string::npos);
    EXPECT_NE(log.Lines[2].find("Check bonus type for WC_volunteer_1 in level 7 and 6"), std::string::npos);
}

}  // namespace
}  // namespace Tessarn

namespace Tessarn {
namespace {

TEST_F(EconomyFiles, BadFilesGiveOneClearLineAndTheirFallback) {
    struct Case {
        const char* Name;
        std::string Text;
        bool Kept;  // the file is used, with what could be read
    };
    // Each text fails for its own reason. Spaces inside an array are valid JSON, so "Oversized" is
    // refused for its 17 << 20 = 17,825,792 spaces, not its syntax. Text that cannot be parsed
    // gives no record, while JSON of the wrong shape gives one with whatever could be read: in
    // "WrongType" the LocationId is reported and constant A survives.
    const Case cases[] = {
        {"Empty", "", false},
        {"Whitespace", "  \n", false},
        {"Truncated", R"({"LocationId": 4, "LocationConstants": [{"id": "A")", false},
        {"Nested", std::string(200, '[') + std::string(200, ']'), false},
        {"NotAnObject", "[1, 2]", true},
        {"WrongType", R"({"LocationId": "four", "LocationConstants": [{"id": "A", "value": "1"}]})", true},
        {"Oversized", "{\"LocationId\": 4, \"Dialogues\": [" + std::string(17u << 20, ' ') + "]}", false},
    };
    for (const Case& c : cases) {
        // A separate id and file name per case keeps the cached result of one case from answering
        // the next, so no reset is needed.
        std::string economyName = std::string("Bad") + c.Name;
        assets.Write("GroupA/" + economyName + ".json", c.Text);
        support::ErrorLog log;
        auto economy = LocationInfoUtil::GetLocationEconomy<LocationEconomy>(LocationRecord{economyName, economyName});
        EXPECT_EQ(static_cast<bool>(economy), c.Kept) << c.Name;
        // Asserted rather than expected, because the next check reads the first line and must not
        // run on an empty log.
        ASSERT_EQ(log.Lines.size(), 1u) << c.Name;
        EXPECT_NE(log.Lines[0].find(economyName), std::string::npos) << c.Name << ": " << log.Lines[0];
        if (std::string(c.Name) == "WrongType") {
            EXPECT_EQ(economy->GetLocationConstantValue("A"), "1");
        }
    }
}

}  // namespace
}  // namespace Tessarn
