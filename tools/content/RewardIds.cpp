/*
 * Checks that the things named by quest rewards and by pass milestone rewards exist, and logs an
 * error for each that doesn't. CheckRewardIds builds the set of known names for a file, hands it
 * to a RewardRules object and calls Check once per reward, which runs one rule over each kind of
 * entry. The scope differs by source: a quest may name only buildings and upgrades of its own
 * location, a global file those of any location in its group.
 */
#include "tools/content/RewardIds.h"

#include <set>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "game/economy/files/GlobalEconomy.h"
#include "game/economy/files/LocationEconomy.h"
#include "game/economy/rewards/RewardArray.h"

namespace content {

using namespace Tessarn;

namespace {

/// What the rewards of one file may name.
struct Known {
    // While this is null, every card entry faults, since no card record can be found.
    const GlobalEconomy* Global = nullptr;
    // Holds the ids of one location for quests, or of all locations in a group for a global file.
    std::set<std::string> Buildings;
    std::set<std::string> Upgrades;
};

// The number comes from a file and can lie outside the enum, so it is looked up in the enum's
// table instead of being trusted to have a name.
template <class E>
bool IsNamed(E value) {
    return engine::EnumOf<E>().NameOf(static_cast<std::int64_t>(value)) != nullptr;
}

// "GroupA/GlobalEconomy" gives "GroupA"; a path without a slash is its own group.
std::string GroupOf(const std::string& path) { return path.substr(0, path.find('/')); }

// Tries the group's own global file first and falls back to the one of GroupA; null when neither
// was read.
const GlobalEconomy* GlobalOf(const GlobalFiles& globals, const std::string& group) {
    for (const std::string& path : {group + "/GlobalEconomy", std::string("GroupA/GlobalEconomy")})
        if (auto found = globals.find(path); found != globals.end()) return found->second.Get();
    return nullptr;
}

void AddLocation(Known& known, LocationEconomy& location) {
    for (const auto& id : location.BuildingIds()) known.Buildings.insert(id);
    for (const auto& id : location.BuildingUpgradeIds()) known.Upgrades.insert(id);
}

// Keeps references to the path and the known names, so both must outlive the object. The place and
// index of the entry being checked are held as state, which lets the rules report a fault without
// passing them along.
class RewardRules {
public:
    RewardRules(const std::string& path, const Known& known) : _path(path), _known(known) {}

    void Check(const std::string& place, const RewardArray& reward) {
        _place = place;
        Each(reward.CurrencyRewards, [&](const CurrencyRewardEntity& e) {
            if (!IsNamed(e.Type)) Fault("CR", "the currency type {} names no currency", static_cast<int>(e.Type));
        });
        Each(reward.CardChest, [&](const CardChestRewardEntity& e) {
            if (!IsNamed(e.Rarity)) Fault("CC", "the rarity {} names no rarity", static_cast<int>(e.Rarity));
        });
        // A number without a name and None share one fault. The record lookup comes after it, so
        // it sees named cards only.
        Each(reward.Card, [&](const CardRewardEntity& e) {
            if (!IsNamed(e.Card) || e.Card == CardType::None)
                Fault("C", "the card type {} names no card", static_cast<int>(e.Card));
            else if (!_known.Global || !_known.Global->GetCardUpgrades(e.Card))
                Fault("C", "the card {} has no record in the global file's Cards", engine::EnumName(e.Card));
        });
        Each(reward.SoftInHCurrency, [&](const SoftCurrencyInHRewardEntity& e) {
            if (e.AmountOfTime <= 0) Fault("SIHC", "an hour-income entry of {} minutes", e.AmountOfTime);
        });
        Each(reward.ManagerRewards, [&](const ManagerRewardEntity& e) {
            if (!IsNamed(e.Offer)) Fault("M", "the manager offer type {} names no offer", static_cast<int>(e.Offer));
        });
        Each(reward.BuildingRewards, [&](const BuildingRewardEntity& e) {
            if (!_known.Buildings.contains(e.EconomyId)) Fault("BR", "the building \"{}\" does not exist", e.EconomyId);
        });
        // The building and the upgrade are looked up separately, so one entry can log two faults.
        Each(reward.UpgradeRewards, [&](const UpgradeRewardEntity& e) {
            if (!_known.Buildings.contains(e.EconomyId)) Fault("UR", "the building \"{}\" does not exist", e.EconomyId);
            if (!_known.Upgrades.contains(e.UpgradeId)) Fault("UR", "the upgrade \"{}\" does not exist", e.UpgradeId);
        });
        Each(reward.TokenRewards, [&](const TokenRewardEntity& e) {
            if (!IsNamed(e.Type)) Fault("TOK", "the token type {} names no token", static_cast<int>(e.Type));
        });
        Each(reward.AdoptionPassRewards, [&](const AdoptionPassRewardEntity&) {
            Fault("APR", "an adoption-pass entry, which is granted by its purchase and never with a reward");
        });
    }

private:
    // Counts with the member _index because Fault prints it. Null entries are skipped but still
    // counted, so the printed index is the position in the list.
    template <class T, class F>
    void Each(const std::vector<engine::Shared<T>>& list, F rule) {
        for (_index = 0; _index < list.size(); ++_index)
            if (list[_index]) rule(*list[_index]);
    }

    // Call it only from a rule run by Each, after Check has set the place; otherwise the index and
    // place belong to an earlier entry.
    template <class... A>
    void Fault(const char* key, fmt::format_string<A...> format, A&&... args) {
        engine::Log::Error("assets/{}.json: {}: {}[{}]: {}", _path, _place, key, _index,
                           fmt::format(format, std::forward<A>(args)...));
    }

    const std::string& _path;
    const Known& _known;
    std::string _place;
    std::size_t _index = 0;
};

}  // namespace

void CheckRewardIds(const GlobalFiles& globals, const LocationFiles& locations) {
    // Collected over all locations before any global file is checked, since a global reward may
    // name a building from whichever location of the group.
    std::map<std::string, Known> groups;
    for (const auto& [path, location] : locations) AddLocation(groups[GroupOf(path)], *location);

    for (const auto& [path, location] : locations) {
        Known known;
        known.Global = GlobalOf(globals, GroupOf(path));
        AddLocation(known, *location);
        RewardRules rules(path, known);
        for (std::size_t i = 0; i < location->Quests.size(); ++i)
            rules.Check("Quests[" + std::to_string(i) + "] \"" + location->Quests[i].QuestID + "\" RewardArray", location->Quests[i].RewardArray);
    }
    for (const auto& [path, global] : globals) {
        // A copy, so that setting Global leaves the shared group entry as it was. A group without
        // locations gets empty sets, and each building its rewards name then faults.
        Known known = groups[GroupOf(path)];
        known.Global = global.Get();
        RewardRules rules(path, known);
        for (std::size_t p = 0; p < global->AdoptionPassesList.size(); ++p) {
            const auto& milestones = global->AdoptionPassesList[p].Milestones;
            for (std::size_t m = 0; m < milestones.size(); ++m)
                rules.Check("AdoptionPassesList[" + std::to_string(p) + "].Milestones[" + std::to_string(m) + "] Rewards",
                            milestones[m].Rewards);
        }
    }
}

}  // namespace content
