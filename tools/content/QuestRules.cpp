/*
 * Checks the quests of each location against the buildings, dialogues and sheet text they point
 * to, and logs one error per fault. CheckQuests walks the locations in path order, gathers the
 * lookup tables of one location, then runs each quest through the option and reward checks with a
 * callback that puts the file and quest in front of the message. Those tables are rebuilt for
 * every location, so a quest can't lean on content of another one, while the table of quest ids
 * lasts for the whole run.
 */
#include "tools/content/QuestRules.h"

#include <map>
#include <set>

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "game/economy/files/LocationEconomy.h"
#include "game/economy/rewards/RewardEntities.h"

namespace content {

using namespace Tessarn;

namespace {

constexpr std::int32_t kMostFirstGems = 50;

/// Each building economy id of the location and the ids of its upgrades.
std::map<std::string, std::set<std::string>> BuildingsOf(const LocationEconomy& economy) {
    std::map<std::string, std::set<std::string>> buildings;
    // Indexing alone creates the entry, so a building without upgrades still counts as existing,
    // with an empty set.
    for (const auto& building : economy.BuildingEconomies) buildings[building.EconomyId];
    // The four lists hold different record types, hence the generic lambda. A record's Id has to
    // equal the building's EconomyId for its upgrades to land in that building's set.
    auto add = [&buildings](const auto& records) {
        for (const auto& record : records)
            if (record)
                for (const auto& upgrade : record->Upgrades) buildings[record->Id].insert(upgrade.Id);
    };
    add(economy.Services);
    add(economy.Parking);
    add(economy.Vaults);
    add(economy.Management);
    return buildings;
}

void CheckOptions(const QuestTaskData& quest, const std::map<std::string, std::set<std::string>>& buildings,
                  const std::function<void(const std::string&)>& fault) {
    const QuestTaskType kind = quest.TaskType;
    const bool needsBuildings = kind == QuestTaskType::PurchaseBuilding || kind == QuestTaskType::PurchaseBuildingUpgrade ||
                                kind == QuestTaskType::PurchaseBuildingUpgradeMultiple ||
                                kind == QuestTaskType::CompleteAllSoftCurrencyUpgradesInBuilding;
    // Completing all soft-currency upgrades needs a building but no upgrade list, so that kind is
    // left out here.
    const bool needsUpgrades =
        kind == QuestTaskType::PurchaseBuildingUpgrade || kind == QuestTaskType::PurchaseBuildingUpgradeMultiple;
    if (needsBuildings && quest.BuildingEconomyIdOptions.empty()) fault(": BuildingEconomyIdOptions is empty");
    if (needsUpgrades && quest.PossibleUpgradeIds.empty()) fault(": PossibleUpgradeIds is empty");
    std::set<std::string> upgradesOfOptions;
    for (const auto& id : quest.BuildingEconomyIdOptions) {
        const auto found = buildings.find(id);
        if (found == buildings.end()) {
            fault(": BuildingEconomyIdOptions: the building \"" + id + "\" does not exist");
            // An unknown building adds no upgrades, so upgrades that only it could supply are
            // reported below as well.
            continue;
        }
        upgradesOfOptions.insert(found->second.begin(), found->second.end());
    }
    for (const auto& id : quest.PossibleUpgradeIds)
        if (!upgradesOfOptions.contains(id))
            fault(": PossibleUpgradeIds: the upgrade \"" + id + "\" belongs to no building of the options");
    // PurchaseBuildingUpgrade alone may leave the count at 0; the level below must be at least 1
    // for every kind.
    if (quest.RequiredCount < 1 && kind != QuestTaskType::PurchaseBuildingUpgrade) fault(": RequiredCount is not above 0");
    if (quest.RequiredLevelForEach < 1) fault(": RequiredLevelForEach is not above 0");
}

void CheckReward(const QuestTaskData& quest, const std::function<void(const std::string&)>& fault) {
    const auto entries = quest.RewardArray.GetArray();
    // The order matters: front() may only be read once the array is known to have an entry. For
    // hard currency 50 passes and 51 faults; other currencies, and entries that are no currency,
    // have no upper limit here.
    if (entries.empty() || !entries.front() || entries.front()->Amount() == 0) {
        fault(": the first reward is zero");
    } else if (const auto currency = entries.front().Cast<CurrencyRewardEntity>();
               currency && currency->Type == CurrencyType::Hard && currency->Amount() > kMostFirstGems) {
        fault(": the first reward is " + std::to_string(currency->Amount()) + " gems, more than " +
              std::to_string(kMostFirstGems));
    }
    // Chests and cards share one allowance: one chest plus one card makes 2 and faults, as do two
    // chests.
    if (quest.RewardArray.CardChest.size() + quest.RewardArray.Card.size() > 1)
        fault(": the reward holds more than one chest or card entry");
    if (!quest.RewardArray.AdoptionPassRewards.empty()) fault(": the reward holds an adoption pass");
}

}  // namespace

void CheckQuests(const LocationFiles& locations, const TextLookup& hasText) {
    // Maps each quest id to the file that used it first, in path order, so a repeat can name both
    // files.
    std::map<std::string, std::string> seen;
    for (const auto& [path, economy] : locations) {
        if (!economy) continue;
        // "GroupA/Farm" gives "Farm.json". Without a slash, npos + 1 wraps to 0 and the whole path
        // is kept.
        const std::string file = path.substr(path.rfind('/') + 1) + ".json";
        const auto buildings = BuildingsOf(*economy);
        std::set<std::string> dialogues;
        for (const auto& dialogue : economy->Dialogues) dialogues.insert(dialogue.DialogueId);
        for (std::size_t i = 0; i < economy->Quests.size(); ++i) {
            const QuestTaskData& quest = economy->Quests[i];
            const std::string at = file + ": Quests[" + std::to_string(i) + "] \"" + quest.QuestID + "\"";
            auto fault = [&at](const std::string& message) { engine::Log::Error("{}{}", at, message); };
            if (quest.QuestID.empty()) fault(": QuestID is empty");
            // Empty ids are stored too, so the repeat test leaves them out; two unnamed quests
            // would otherwise be reported as repeats.
            const auto [first, isNew] = seen.emplace(quest.QuestID, file);
            if (!isNew && !quest.QuestID.empty()) fault(": the QuestID repeats (first in " + first->second + ")");
            // The kind decides which options are required, so a number outside the enum skips the
            // option check only; reward, title and dialogue are still checked.
            if (!engine::EnumOf<QuestTaskType>().NameOf(static_cast<std::int64_t>(quest.TaskType))) {
                fault(": TaskType " + std::to_string(static_cast<std::int32_t>(quest.TaskType)) + " names no task kind");
            } else {
                CheckOptions(quest, buildings, fault);
            }
            CheckReward(quest, fault);
            if (!hasText("Quests", quest.Title))
                fault(": the title \"" + quest.Title + "\" is missing from the sheet Quests");
            // The story scenes come with their own dialogues; a location without any yet is not held to them.
            const bool blank = quest.DialogueID.find_first_not_of(" \t") == std::string::npos;
            if (!blank && !economy->Dialogues.empty() && !dialogues.contains(quest.DialogueID))
                fault(": DialogueID \"" + quest.DialogueID + "\" names no entry of Dialogues");
        }
    }
}

}  // namespace content
