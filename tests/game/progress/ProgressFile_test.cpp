/*
 * Checks what ProgressStore and StatisticStore write to disk and what they make of the files they
 * find there. Tests put bytes into a save folder, load, and compare either the loaded record or
 * the files left behind. The main file, its backup and the copy set aside as damaged are followed
 * through the load and the first write after it, because the order of those steps decides which
 * bytes survive. Golden files pin the written text byte by byte, so a changed key, key order or
 * number form fails here.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "game/progress/AppVersion.h"
#include "game/progress/ProgressStore.h"
#include "game/progress/StatisticStore.h"
#include "engine/core/Json.h"
#include "game/economy/wallet/BalanceLimits.h"
#include "platform/DataFolder.h"
#include "game/progress/SaveFolder.h"
#include "support/ErrorLog.h"

using namespace Tessarn;

namespace {

// A fixed moment handed to the loads, so the golden comparisons do not depend on when the tests
// run.
constexpr std::int64_t kNow = 1700000000;

std::string Write(const PlayerProgressData& progress) { return engine::ToJson(progress, engine::JsonOptions::Save()); }

// The store is built from the folder inside `save`, so `save` has to stay declared first: it is
// then constructed before the store and destroyed after it. Nothing is loaded here, which lets a
// test put its files in place before calling Load.
struct ProgressFile : testing::Test {
    support::SaveFolder save;
    ProgressStore store{*save.Folder};
};

}  // namespace

TEST_F(ProgressFile, NewProgressMatchesTheFormat) {
    store.Load(kNow);
    // The comparison is byte for byte, so the id is pinned to the one in the golden file before
    // the write.
    store.Progress()->UserID = "0f8fad5b-d9cb-469f-a165-70867728950e";
    store.ForceSaveProgress();
    EXPECT_EQ(save.Bytes("progress.bin"), support::ReadSourceFile("tests/game/progress/golden/new_progress.bin"));
}

TEST_F(ProgressFile, NewStatisticsMatchTheFormat) {
    StatisticStore statistics(*save.Folder);
    statistics.Load(DateTime::FromUnixSeconds(kNow));
    statistics.Statistic().DeviceID = "7c9e6679-7425-40de-944b-e07fc1f90ae7";
    statistics.Save();
    EXPECT_EQ(save.Bytes("generalStatistic.bin"),
              support::ReadSourceFile("tests/game/progress/golden/new_statistic.bin"));
}

TEST_F(ProgressFile, LatePlayRoundTripsWithEnumKeysAndLongMoments) {
    auto progress = ProgressStore::CreateNewProgress(kNow);
    auto location = engine::MakeShared<LocationModel>();
    location->Id = "Location1";
    auto pet = engine::MakeShared<PetModel>();
    pet->Tasks.insert({PetTaskType::PillRed, 0.25f});
    pet->Info = engine::MakeShared<PetInfoModel>();
    // The byte FF never occurs in valid UTF-8. It comes back as the replacement character, whose
    // three bytes EF BF BD are expected further down.
    pet->Info->Name = std::string("Bad \xFF name");
    location->Pets.push_back(pet);
    progress->Locations.insert({"Location1", location});
    auto card = engine::MakeShared<CardModel>();
    card->CardType = CardType::Hall_volunteer_1;
    progress->Pets.insert({CardType::Hall_volunteer_1, card});
    // Too large for a double to hold exactly: at this size doubles lie 128 apart, so a detour
    // through one would turn the final 1 into 0.
    progress->ActionEventUnixTime.insert_or_assign("DailyIncomeGroupId", std::int64_t{638400000000000001});
    // JSON has no form for NaN, so the balance is expected in the text as 0.0.
    progress->HardCurrency = std::numeric_limits<float>::quiet_NaN();

    std::string text = Write(*progress);
    EXPECT_NE(text.find("\"PillRed\": 0.25"), std::string::npos);
    // An enum used as a map key is written by its name, not by its number.
    EXPECT_NE(text.find("\"Hall_volunteer_1\": {\n      \"T\": 2,"), std::string::npos);
    EXPECT_NE(text.find("638400000000000001"), std::string::npos);
    EXPECT_NE(text.find("\"HardCurrency\": 0.0"), std::string::npos);

    PlayerProgressData back;
    // Stops the test when the text is not accepted, since the lookups below would throw on a
    // record left empty.
    ASSERT_TRUE(SaveFile::ReadText(text, "progress.bin", [&](engine::Archive& a) { engine::Serialize(a, back); }));
    EXPECT_EQ(back.ActionEventUnixTime.at("DailyIncomeGroupId"), 638400000000000001);
    EXPECT_EQ(back.Pets.at(CardType::Hall_volunteer_1)->CardType, CardType::Hall_volunteer_1);
    EXPECT_EQ(*back.Locations.at("Location1")->Pets[0]->Info->Name, "Bad \xEF\xBF\xBD name");
    EXPECT_EQ(Write(back), Write(back));
}

TEST_F(ProgressFile, OlderSaveWithExtraKeysAndNullsLoadsWithDefaults) {
    // One save mixes the leftovers a load has to survive: an unknown key, null in place of maps,
    // records and numbers, a null list entry, and enum names that do not exist.
    save.Put("progress.bin", R"({"UnknownKey": 5, "Locations": {"Location1": {"Id": "Location1", "Buildings": null,
        "Pets": [null, {"Tasks": {"Food": 1, "Dance": 2}}]}}, "QuestLog": null, "GameDayHours": null,
        "Pets": {"NotACard": {"T": 1}}})");
    ASSERT_TRUE(store.Load(kNow));
    auto& progress = *store.Progress();
    EXPECT_EQ(progress.GameDayHours, 12);
    EXPECT_EQ(progress.AdoptedPetsCount, 0);
    EXPECT_FALSE(progress.AdoptionPass);
    // The null in the file does not reach the record, so QuestLog is there to be used after a
    // load.
    EXPECT_TRUE(progress.QuestLog);
    EXPECT_TRUE(progress.Pets.empty());
    EXPECT_TRUE(progress.UserID.has_value());  // a save without an id gets one
    auto& location = *progress.Locations.at("Location1");
    EXPECT_EQ(location.LocationState, LocationState::Locked);
    // The null entry is dropped and not kept as an empty pet, so index 0 is the second entry of
    // the file. The assertion guards that index.
    ASSERT_EQ(location.Pets.size(), 1u);
    // Food stays; Dance names no task type and is left out without failing the pet around it.
    EXPECT_EQ(location.Pets[0]->Tasks.size(), 1u);
}

// Each damaged main file (progress and statistics) is one failed read that falls back to the
// intact backup.
TEST_F(ProgressFile, DamagedMainFileFallsBackToItsBackup) {
    // The brackets balance, so this is well-formed JSON, unlike the truncated case.
    const std::string deep = std::string(100, '[') + std::string(100, ']');
    // Each text is used for both the progress and the statistics, so some carry a key for each:
    // GameDayHours is a number of the first record, SessionCount of the second. 99999999999 is
    // beyond the 32-bit UnixTime, whose largest value is 2147483647. The oversized text passes
    // kMaxBytes by the length of the JSON around its x's.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"empty", ""},
        {"whitespace", " \n\t "},
        {"null", "null"},
        {"not an object", "[1, 2]"},
        {"truncated", R"({"GameDayHours": 12, "Locations": {"Loc)"},
        {"open string", "{\"UserID\": \"" + std::string(5000, 'u')},
        {"wrong type", R"({"GameDayHours": "noon", "SessionCount": "many"})"},
        {"out of range", R"({"UnixTime": 99999999999, "CurrentUnixTime": 99999999999})"},
        {"too large for a double", R"({"HardCurrency": 1e999, "SessionCount": 1e999})"},
        {"deeply nested", R"({"QuestLog": )" + deep + "}"},
        {"oversized", "{\"DeviceID\": \"" + std::string(SaveFile::kMaxBytes, 'x') + "\"}"},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        // A folder for each case, so that a damaged copy or backup left by one case cannot satisfy
        // the checks of the next.
        support::SaveFolder folder;
        folder.Put("progress.bin", bytes);
        folder.Put("progress_backup.bin", R"({"GameDayHours": 7, "UserID": "from-backup"})");
        ProgressStore damaged(*folder.Folder);
        support::ErrorLog errors;
        // True means a record was read from a file, be it the main one or the backup;
        // LastLoadOutcome tells the two apart.
        EXPECT_TRUE(damaged.Load(kNow));
        EXPECT_EQ(damaged.LastLoadOutcome(), SaveLoadOutcome::LoadedBackup);
        EXPECT_EQ(damaged.Progress()->GameDayHours, 7);
        EXPECT_GE(errors.Lines.size(), 1u);
        EXPECT_LE(errors.Lines.size(), 2u);  // the read failure, and the reader's detail for some cases
        // The open string case alone holds 5000 letters, so a message quoting the text would break
        // this limit.
        for (const auto& line : errors.Lines) EXPECT_LT(line.size(), 400u);  // never the save itself

        // The statistics get their files only after the log has been counted, because `errors` is
        // still in scope and their load could add lines to it.
        folder.Put("generalStatistic.bin", bytes);
        folder.Put("generalStatistic_backup.bin", R"({"SessionCount": 7, "GameConfigs": null})");
        StatisticStore statistics(*folder.Folder);
        EXPECT_TRUE(statistics.Load(DateTime::FromUnixSeconds(kNow)));
        EXPECT_EQ(statistics.Statistic().SessionCount, 7);
        EXPECT_TRUE(statistics.Statistic().GameConfigs.empty());
        // 36 characters is the length of a UUID in text form: 32 hex digits and 4 hyphens.
        EXPECT_EQ(statistics.Statistic().DeviceID->size(), 36u);  // a missing device id is made

        // The damaged main files are kept, as far as a read takes them, before the first write replaces them.
        damaged.ForceSaveProgress();
        statistics.Save();
        // A text up to the read limit is expected whole, as substr stops at its end. A longer one
        // is expected cut one byte past the limit.
        const std::string kept = bytes.substr(0, platform::DataFolder::kMaxReadBytes + 1);
        EXPECT_EQ(folder.Bytes("progress_damaged.bin"), kept);
        EXPECT_EQ(folder.Bytes("generalStatistic_damaged.bin"), kept);
    }
}

TEST_F(ProgressFile, AMainFileThatReadsBecomesTheBackup) {
    const std::string main = R"({"GameDayHours": 9, "UserID": "main"})";
    save.Put("progress.bin", main);
    save.Put("progress_backup.bin", R"({"GameDayHours": 7, "UserID": "old backup"})");
    const std::string statistic = R"({"SessionCount": 9})";
    save.Put("generalStatistic.bin", statistic);
    StatisticStore statistics(*save.Folder);

    ASSERT_TRUE(store.Load(kNow));
    ASSERT_TRUE(statistics.Load(DateTime::FromUnixSeconds(kNow)));
    // The load alone refreshes the backup; no save is called in this test. The copy has the very
    // bytes of the main file and is not written anew from the record, which would bring in more
    // keys than these two.
    EXPECT_EQ(save.Bytes("progress_backup.bin"), main);
    EXPECT_EQ(save.Bytes("generalStatistic_backup.bin"), statistic);
    EXPECT_FALSE(save.Has("progress_damaged.bin"));
}

// Opening a fifo that has no writer blocks, and reading /dev/zero never reaches an end. A load
// that treated either as an ordinary file would hang the test instead of failing it.
TEST_F(ProgressFile, AMainFileThatIsNoRegularFileFallsBackWithoutWaiting) {
    namespace fs = std::filesystem;
    save.Put("progress_backup.bin", R"({"GameDayHours": 7})");
    for (const char* kind : {"fifo", "link to /dev/zero"}) {
        SCOPED_TRACE(kind);
        const fs::path main = fs::path(save.Path) / "progress.bin";
        // Removes the entry itself and does not follow a link. On the first pass there is nothing
        // to remove, which is no error; on the second it clears the file saved by the first.
        fs::remove(main);
        if (std::string(kind) == "fifo")
            ASSERT_EQ(::mkfifo(main.c_str(), 0644), 0);
        else
            fs::create_symlink("/dev/zero", main);
        support::ErrorLog errors;
        ProgressStore damaged(*save.Folder);
        EXPECT_TRUE(damaged.Load(kNow));
        EXPECT_EQ(damaged.LastLoadOutcome(), SaveLoadOutcome::LoadedBackup);
        EXPECT_EQ(damaged.Progress()->GameDayHours, 7);
        damaged.ForceSaveProgress();
        // The next check looks at the disk directly, so pending writes have to be finished by
        // then.
        save.Folder->Flush();
        // symlink_status does not follow links, so a link still in place fails here. The save has
        // to replace the entry, not write through it.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(main)));
    }
}

TEST_F(ProgressFile, BalancesFromASaveAreBroughtIntoRange) {
    // 1e30 still fits a float, so these values parse and are then corrected one by one. That
    // differs from 1e999 in the damaged cases, which rejects the whole file.
    save.Put("progress.bin", R"({"HardCurrency": -1000, "VolunteerCurrency": 1e30,
        "Locations": {"Location1": {"Id": "Location1", "SoftCurrency": -1e30},
                      "Location2": {"Id": "Location2", "SoftCurrency": 1250.5}}})");
    support::ErrorLog errors;
    ASSERT_TRUE(store.Load(kNow));
    const auto& progress = *store.Progress();
    EXPECT_EQ(progress.HardCurrency, 0.0f);
    EXPECT_EQ(progress.VolunteerCurrency, kMaxBalance);
    EXPECT_EQ(progress.Locations.at("Location1")->SoftCurrency, 0.0f);
    EXPECT_EQ(progress.Locations.at("Location2")->SoftCurrency, 1250.5f);
    // One line for each corrected value and none for the 1250.5 that was in range. The root
    // balances are reported before those of the locations, which is why the last line names
    // Location1.
    ASSERT_EQ(errors.Lines.size(), 3u);
    EXPECT_NE(errors.Lines[0].find("progress.bin: HardCurrency"), std::string::npos);
    EXPECT_NE(errors.Lines[2].find("Locations/Location1/SoftCurrency"), std::string::npos);
}

TEST_F(ProgressFile, BothCopiesDamagedKeepsTheMainFileAsideBeforeTheFirstWrite) {
    save.Put("progress.bin", "{\"GameDayHours\": ");
    save.Put("progress_backup.bin", "garbage");
    EXPECT_FALSE(store.Load(kNow));
    EXPECT_EQ(store.LastLoadOutcome(), SaveLoadOutcome::Unreadable);
    // Loading only notes the damage. The copy appears with the first write, the moment at which
    // the main file's bytes would otherwise be lost.
    EXPECT_FALSE(save.Has("progress_damaged.bin"));
    store.ForceSaveProgress();
    EXPECT_EQ(save.Bytes("progress_damaged.bin"), "{\"GameDayHours\": ");
    EXPECT_EQ(save.Bytes("progress.bin").substr(0, 1), "{");
}

TEST_F(ProgressFile, MissingMainFileStartsNewWithoutReadingTheBackup) {
    save.Put("progress_backup.bin", R"({"GameDayHours": 7})");
    save.Put("progress.bin.tmp", "half a write");
    // A missing main file means a new game, not a damaged one: the hours are the default 12 and
    // not the backup's 7. The half-written temporary file is never taken for a save and is
    // removed.
    EXPECT_FALSE(store.Load(kNow));
    EXPECT_EQ(store.Progress()->GameDayHours, 12);
    EXPECT_FALSE(save.Has("progress.bin.tmp"));
}

TEST_F(ProgressFile, WriteRequestsCollapseAndRespectTheSavingSwitch) {
    store.Load(kNow);
    store.SaveProgress(true);
    store.SaveProgress(true);
    // The first frame performs the one write for both requests, and the second finds nothing
    // pending.
    store.OnFrame();
    store.OnFrame();
    EXPECT_EQ(store.WriteCount(), 1);

    store.ToggleSaving(false);
    store.SaveProgress(true);
    store.ToggleSaving(true);
    store.OnFrame();
    EXPECT_EQ(store.WriteCount(), 1);  // a request made while off is dropped

    store.ToggleSaving(false);
    // A forced save ignores the switch, so the count rises from 1 to 2 while saving is off.
    store.ForceSaveProgress();
    EXPECT_EQ(store.WriteCount(), 2);

    store.ToggleSaving(true);
    store.OnInterval();
    EXPECT_EQ(store.WriteCount(), 2);  // no request, no write
    store.SaveProgress(false);
    // Quitting writes a request that is still pending, which takes the count to 3. The write uses
    // the request up, so a second quit adds nothing.
    store.OnQuit();
    EXPECT_EQ(store.WriteCount(), 3);
    store.OnQuit();
    EXPECT_EQ(store.WriteCount(), 3);
}

TEST_F(ProgressFile, OfflinePayoutLeavesIdenticalMainAndBackup) {
    store.Load(kNow);
    store.Progress()->HardCurrency = 12.5f;
    // A load also refreshes the backup, but only later. Writing both files now keeps the payout
    // even if the main file is damaged before that.
    store.SaveWithBackup();
    EXPECT_EQ(save.Bytes("progress.bin"), save.Bytes("progress_backup.bin"));
}

TEST(CompareVersion, PadsAndReadsLeadingDigits) {
    struct Case {
        const char* a;
        const char* b;
        int expected;
    };
    // Parts compare as numbers, so 10 is above 2, and missing parts count as 0, so 0.2 equals
    // 0.2.0. Only the leading digits of a part are read: "0-beta" gives 0, and "x" or an empty
    // text gives 0 as well. The long run of nines exceeds a 64-bit integer and must still come out
    // above 1.
    for (const auto& c : std::vector<Case>{{"0.1.2", "0.2", -1}, {"0.2", "0.2.0", 0}, {"0.1.10", "0.1.2", 1},
                                           {"1", "1.0.0", 0}, {"0.2", "0.1.9", 1}, {"1.0.0-beta", "1.0", 0},
                                           {"x.1", "0.1", 0}, {"99999999999999999999999", "1", 1}, {"", "0", 0}}) {
        EXPECT_EQ(Utils::CompareVersion(c.a, c.b), c.expected) << c.a << " vs " << c.b;
    }
}

// The records below the root, each key in its place: a location with a building and a pet, an
// inventory item, an offer, a card and an adoption pass.
TEST_F(ProgressFile, NestedRecordsMatchTheFormat) {
    auto progress = ProgressStore::CreateNewProgress(kNow);
    progress->UserID = "0f8fad5b-d9cb-469f-a165-70867728950e";
    auto location = engine::MakeShared<LocationModel>();
    location->Id = "Location1";
    location->SoftCurrency = 12.0f;
    auto building = engine::MakeShared<BuildingModel>();
    building->Upgrades.insert({"L1_Room_Bed", 2});
    building->Level = 1;
    location->Buildings.insert({"Room_1", building});
    auto pet = engine::MakeShared<PetModel>();
    // -0.1 has no exact float form, so the golden file also pins how such numbers are shortened.
    pet->Position = {1.5f, 0.0f, -0.1f};
    pet->Info = engine::MakeShared<PetInfoModel>();
    pet->Info->Name = "Biscuit";
    pet->Info->Info1 = "bio_1";
    pet->Visual = engine::MakeShared<PetVisualModel>();
    pet->Visual->ParamId = 3;
    pet->Tasks.insert({PetTaskType::Food, 0.5f});
    location->Pets.push_back(pet);
    location->Employees.insert({"Room_1", 1});
    // A new location already owns its QuestBookModel, whereas Info, Visual and AdoptionPass have
    // to be created before use.
    location->QuestBookModel->QuestStates.insert({"Q1", RewardItemState::CanClaim});
    location->UnixTimes.insert({"LastPetOfferTime", 1700000000});
    progress->Locations.insert({"Location1", location});
    auto card = engine::MakeShared<CardModel>();
    card->CardType = CardType::Canteen_volunteer_2;
    card->Shards = 4;
    progress->Pets.insert({CardType::Canteen_volunteer_2, card});
    progress->Managers.push_back(ManagerOfferType::ExtraResearch);
    progress->InventoryItems.push_back(engine::MakeShared<InventoryItem>());
    auto offer = engine::MakeShared<ActiveIapModel>();
    offer->StoreId = "bundle_1";
    offer->StartUnixTime = 1700000000;
    progress->ActiveIapsModel.push_back(offer);
    progress->AdoptionPass = engine::MakeShared<AdoptionPassModel>();
    progress->AdoptionPass->ClaimedRewards = {1, 3};
    progress->AdoptionPass->PassId = 2;
    // The record is put into the store directly, with no Load before it, so only what is built
    // above reaches the file.
    store.Replace(progress);
    store.ForceSaveProgress();
    EXPECT_EQ(save.Bytes("progress.bin"), support::ReadSourceFile("tests/game/progress/golden/nested_progress.bin"));
}
