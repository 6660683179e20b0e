/*
 * Checks the buildings of one location economy against each other, against the location's scene
 * and against the icon files on disk, logging each fault and carrying on. KindRecords joins the
 * four kind lists into one view, which several passes walk, so that a record is treated alike
 * wherever it is kept. The entries of BuildingEconomies point to those records by EconomyId, which
 * RecordOf resolves. CheckLocationBuildings handles one file by itself, while
 * CheckResearchIdsAcrossLocations relies on a set that its caller keeps between files.
 */
#include "tools/content/BuildingRules.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Log.h"
#include "game/economy/files/LocationEconomy.h"

namespace content {

namespace fs = std::filesystem;
using namespace Tessarn;

namespace {

/// Every kind record of the file with the list that holds it.
struct KindRecord {
    std::string List;
    // Not owned: it points into the economy, which must outlive this record.
    const BaseBuildingEconomy* Record;
};

// Builds the view afresh on each call, in the order Services, Parking, Vaults, Management. Null
// entries are left out, so callers use Record without a test.
std::vector<KindRecord> KindRecords(const LocationEconomy& economy) {
    std::vector<KindRecord> records;
    auto add = [&](const std::string& list, const auto& entries) {
        for (const auto& entry : entries)
            if (entry) records.push_back({list, entry.Get()});
    };
    add("Services", economy.Services);
    add("Parking", economy.Parking);
    add("Vaults", economy.Vaults);
    add("Management", economy.Management);
    return records;
}

// One level with a research is enough to make the whole upgrade a research.
bool IsResearch(const BuildingUpgradeEconomy& upgrade) {
    for (const auto& level : upgrade.Levels)
        if (level.Researches.Count() > 0) return true;
    return false;
}

// Serves both the upgrades of kind records and the placed buildings; `key` is the owner's path in
// the messages. An empty list passes here, and CheckRecords reports it for upgrades.
void CheckLevels(const std::string& file, const std::string& key, const std::vector<BuildingUpgradeLevelInfo>& levels) {
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const auto& level = levels[i];
        const std::string at = key + "/Levels/" + std::to_string(i);
        if (level.BuildingTime < 1)
            engine::Log::Error("{}: {}/BuildingTime is {}; every time is at least 1 s", file, at, level.BuildingTime);
        if (level.CurrencyType != CurrencyType::Soft && level.CurrencyType != CurrencyType::Hard)
            engine::Log::Error("{}: {}/CurrencyType is not coins or gems", file, at);
    }
}

// Building names, record ids and upgrade ids are three separate spaces, so a building may share
// its name with a record. Record ids must be unique over all four lists together, because RecordOf
// searches them all and stops at the first match.
void CheckUniqueIds(const std::string& file, const LocationEconomy& economy) {
    std::set<std::string> names;
    for (const auto& entry : economy.BuildingEconomies)
        if (!names.insert(entry.Name).second)
            engine::Log::Error("{}: BuildingEconomies: the building \"{}\" repeats", file, entry.Name);
    std::set<std::string> kinds;
    std::set<std::string> upgrades;
    for (const auto& [list, record] : KindRecords(economy)) {
        if (!kinds.insert(record->Id).second) engine::Log::Error("{}: {}: the record \"{}\" repeats", file, list, record->Id);
        for (const auto& upgrade : record->Upgrades)
            if (!upgrades.insert(upgrade.Id).second)
                engine::Log::Error("{}: {}/{}/Upgrades: the upgrade \"{}\" repeats", file, list, record->Id, upgrade.Id);
    }
}

void CheckRecords(const std::string& file, const LocationEconomy& economy) {
    for (const auto& [list, record] : KindRecords(economy)) {
        const std::string key = list + "/" + record->Id;
        // The rule goes one way: Services may hold other types too, but these two types may stand
        // in no other list.
        if ((record->Type == BuildingType::Energy || record->Type == BuildingType::Exterior) && list != "Services")
            engine::Log::Error("{}: {}: a record of type {} belongs in Services", file, key, engine::EnumName(record->Type));
        for (const auto& upgrade : record->Upgrades) {
            const std::string at = key + "/Upgrades/" + upgrade.Id;
            if (upgrade.Levels.empty()) engine::Log::Error("{}: {}: the upgrade has no level", file, at);
            CheckLevels(file, at, upgrade.Levels);
            // Progress, advice and the purchase button treat an upgrade as coin- or gem-priced as a whole.
            for (std::size_t i = 1; i < upgrade.Levels.size(); ++i)
                if (upgrade.Levels[i].CurrencyType != upgrade.Levels[0].CurrencyType) {
                    // Only the first differing level is reported: for Soft, Hard, Hard the line
                    // names level 1, and the break keeps level 2 silent.
                    engine::Log::Error("{}: {}/Levels/{}/CurrencyType differs from the first level's; an upgrade keeps to one currency",
                                       file, at, i);
                    break;
                }
        }
    }
    for (const auto& entry : economy.BuildingEconomies)
        CheckLevels(file, "BuildingEconomies/" + entry.Name, entry.Levels);
}

// Searches the lists in order and gives null when no record has the id. `list` may be null and is
// written only on a match. The result stays valid after the temporary view is gone, since it
// points into the economy.
const BaseBuildingEconomy* RecordOf(const LocationEconomy& economy, const std::string& economyId, std::string* list) {
    for (const auto& [name, record] : KindRecords(economy))
        if (record->Id == economyId) {
            if (list) *list = name;
            return record;
        }
    return nullptr;
}

void CheckStartLevels(const std::string& file, const LocationEconomy& economy) {
    for (const auto& entry : economy.BuildingEconomies) {
        std::string list;
        const BaseBuildingEconomy* record = RecordOf(economy, entry.EconomyId, &list);
        // Without a record neither the list nor the type is known, so the start level cannot be
        // judged.
        if (!record) {
            engine::Log::Error("{}: BuildingEconomies/{}/EconomyId names the missing record \"{}\"", file, entry.Name,
                               entry.EconomyId);
            continue;
        }
        // Everything in Management, Vaults and Parking must have a start level of at least 1, and
        // in Services the reception; other services may begin at 0.
        const bool mustStand = list == "Management" || list == "Vaults" || list == "Parking" ||
                               (list == "Services" && record->Type == BuildingType::Reception);
        if (mustStand && entry.StartLevel < 1)
            engine::Log::Error("{}: BuildingEconomies/{}/StartLevel is {}; this building stands from the start", file,
                               entry.Name, entry.StartLevel);
    }
}

// Finds the one upgrade of each vault that carries SafeCapacity, then makes sure that its capacity
// at the start level leaves room above the start coins.
void CheckVault(const std::string& file, const LocationEconomy& economy) {
    const std::string startText = economy.GetLocationConstantValue("SoftCurrencyStartValue").value_or("0");
    // strtof gives 0 for text without a leading number, so a missing or unreadable constant counts
    // as no start coins here. The form of the constant is judged by the value rules of the content
    // check.
    const float startCoins = std::strtof(startText.c_str(), nullptr);
    for (const auto& vault : economy.Vaults) {
        if (!vault) continue;
        const std::string key = "Vaults/" + vault->Id;
        std::vector<const BuildingUpgradeEconomy*> safes;
        for (const auto& upgrade : vault->Upgrades)
            for (const auto& level : upgrade.Levels)
                if (level.Stats.ContainsKey(BuildingStatType::SafeCapacity)) {
                    // The break counts an upgrade once, however many of its levels have the stat.
                    safes.push_back(&upgrade);
                    break;
                }
        if (safes.size() != 1) {
            engine::Log::Error("{}: {}/Upgrades: {} upgrades have SafeCapacity; the vault has exactly one", file, key,
                               safes.size());
            continue;
        }
        const BuildingUpgradeEconomy& safe = *safes.front();
        const std::string at = key + "/Upgrades/" + safe.Id;
        // A level that lacks the stat counts as 0 and is a fault too, so the capacity must be
        // stated on every level of the upgrade.
        for (std::size_t i = 0; i < safe.Levels.size(); ++i)
            if (safe.Levels[i].Stats.Get(BuildingStatType::SafeCapacity).value_or(0) <= 0)
                engine::Log::Error("{}: {}/Levels/{}/Stats: SafeCapacity is not above 0", file, at, i);
        // StartLevel counts from 1 while Levels is indexed from 0: with 3 levels, 1 to 3 pass, and
        // 3 reads Levels[2]. Any other value must leave the loop here, before it becomes an index.
        if (safe.StartLevel < 1 || static_cast<std::size_t>(safe.StartLevel) > safe.Levels.size()) {
            engine::Log::Error("{}: {}/StartLevel is {}; the safe starts at one of its levels", file, at, safe.StartLevel);
            continue;
        }
        const float cap =
            safe.Levels[static_cast<std::size_t>(safe.StartLevel - 1)].Stats.Get(BuildingStatType::SafeCapacity).value_or(0);
        // Equality is a fault as well: with 500 start coins a cap of 500 is reported and 501
        // passes.
        if (cap <= startCoins)
            engine::Log::Error("{}: {}: the start cap {} is not above SoftCurrencyStartValue {}", file, at, cap, startCoins);
    }
}

// A scene without a LocationIndex differs from every LocationId and is shown as "(none)". Names
// are compared in both directions, so a building without a view and a view without a building are
// each reported.
void CheckScene(const std::string& file, const LocationEconomy& economy, const SceneBuildings& scene) {
    if (scene.LocationIndex != economy.LocationId)
        engine::Log::Error("{}: LocationId {} differs from the scene's LocationIndex {}", file, economy.LocationId,
                           scene.LocationIndex ? std::to_string(*scene.LocationIndex) : std::string("(none)"));
    std::set<std::string> names;
    for (const auto& entry : economy.BuildingEconomies) {
        names.insert(entry.Name);
        if (!scene.ViewIds.contains(entry.Name))
            engine::Log::Error("{}: BuildingEconomies/{}: no BuildingView of the scene has this BuildingId", file, entry.Name);
    }
    for (const auto& id : scene.ViewIds)
        if (!names.contains(id)) engine::Log::Error("{}: the scene's BuildingView \"{}\" names no building", file, id);
}

// An icon id is a folder and a name: for "Rooms/Bed" the folder Rooms is looked up under
// iconsRoot, then the file Rooms/Bed.svg. An id without a slash is reported before the disk is
// asked.
void CheckIcons(const std::string& file, const LocationEconomy& economy, const std::string& iconsRoot) {
    auto check = [&](const std::string& key, const std::string& iconId) {
        const auto slash = iconId.find('/');
        if (slash == std::string::npos) return engine::Log::Error("{}: {}/IconId \"{}\" names no icon folder", file, key, iconId);
        // A kind of icon is checked once its folder exists.
        if (!fs::is_directory(fs::path(iconsRoot) / iconId.substr(0, slash))) return;
        if (!fs::exists(fs::path(iconsRoot) / (iconId + ".svg")))
            engine::Log::Error("{}: {}/IconId names the missing icon Icons/{}.svg", file, key, iconId);
    };
    for (const auto& [list, record] : KindRecords(economy)) {
        const std::string key = list + "/" + record->Id;
        check(key, record->IconId);
        for (const auto& upgrade : record->Upgrades) check(key + "/Upgrades/" + upgrade.Id, upgrade.IconId);
    }
}

}  // namespace

void CheckLocationBuildings(const std::string& file, const LocationEconomy& economy,
                            const std::optional<SceneBuildings>& scene, const std::string& iconsRoot) {
    CheckUniqueIds(file, economy);
    CheckRecords(file, economy);
    CheckStartLevels(file, economy);
    CheckVault(file, economy);
    // The last two passes are optional: no scene leaves out the scene comparison, and an empty
    // iconsRoot leaves out the icons.
    if (scene) CheckScene(file, economy, *scene);
    if (!iconsRoot.empty()) CheckIcons(file, economy, iconsRoot);
}

// Meant to be called once per file with the same set, because the insertion both tests an id and
// records it; a second call for one file would report all its researches. Upgrades without a
// research never enter `seen`, so their ids may recur in other locations.
void CheckResearchIdsAcrossLocations(const std::string& file, const LocationEconomy& economy, std::set<std::string>& seen) {
    for (const auto& [list, record] : KindRecords(economy))
        for (const auto& upgrade : record->Upgrades)
            if (IsResearch(upgrade) && !seen.insert(upgrade.Id).second)
                engine::Log::Error("{}: {}/{}/Upgrades: the research \"{}\" repeats another location's", file, list,
                                   record->Id, upgrade.Id);
}

}  // namespace content
