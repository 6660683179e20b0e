/*
 * Checks the card chests of each global economy file, from the title down to the single weights,
 * and logs every fault. CheckChests walks the files and watches for repeated store ids, while
 * CheckChest judges one chest against the cards of the same file. The slots are read first and
 * yield the set of rarities that can be drawn; only those are then held against the shard factors
 * and the cards.
 */
#include "tools/content/ChestRules.h"

#include <algorithm>
#include <set>

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "game/economy/files/GlobalEconomy.h"

namespace content {

using namespace Tessarn;

namespace {

void CheckChest(const std::string& file, std::size_t index, const CardChestData& chest, const GlobalEconomy& economy,
                const TextLookup& hasText) {
    // The index stands beside the store id because ids may repeat, and the position still tells
    // the chests apart.
    const std::string at = file + ": CardChests/" + std::to_string(index) + " \"" + chest.StoreId + "\"";
    auto fault = [&at](const std::string& message) { engine::Log::Error("{}{}", at, message); };
    if (!hasText("Interface", chest.TitleKey()))
        fault(": the title \"" + chest.TitleKey() + "\" is missing from the sheet Interface");
    if (chest.TotalShards <= 0) fault(": TotalShards is not above 0");
    if (chest.Cards.empty()) fault(": the chest has no slot");
    // A set, so a rarity that several slots draw is checked once.
    std::set<RarityType> drawn;
    for (std::size_t s = 0; s < chest.Cards.size(); ++s) {
        const auto& slot = chest.Cards[s].CardsChance;
        const std::string place = "/Cards/" + std::to_string(s);
        if (slot.empty()) fault(place + ": the slot has no weight");
        for (std::size_t w = 0; w < slot.size(); ++w) {
            // Only a weight above 0 makes its rarity count as drawn. An entry with a bad weight
            // gets this fault alone and asks for no factor or card.
            if (!(slot[w].Value > 0))
                fault(place + "/CardsChance/" + std::to_string(w) + ": the weight of " + engine::EnumName(slot[w].RarityType) +
                      " is not above 0");
            else
                drawn.insert(slot[w].RarityType);
        }
    }
    for (const RarityType rarity : drawn) {
        const std::string name = engine::EnumName(rarity);
        // Takes the first factor of the rarity. Its range leaves out 0 and includes 1: a factor of
        // 1 passes, while 0 and 1.5 are faults.
        const auto factor = std::find_if(chest.CardsAmountK.begin(), chest.CardsAmountK.end(),
                                         [rarity](const ChestRarityChanceData& f) { return f.RarityType == rarity; });
        if (factor == chest.CardsAmountK.end())
            fault(": CardsAmountK has no factor for " + name + ", which a slot draws");
        else if (!(factor->Value > 0 && factor->Value <= 1))
            fault(": CardsAmountK: the factor for " + name + " is not above 0 and at most 1");
        const bool hasCard = std::any_of(economy.Cards.begin(), economy.Cards.end(),
                                         [rarity](const CardGlobalEconomyData& c) { return c.RarityType == rarity; });
        if (!hasCard) fault(": a slot draws " + name + ", but no card is of that rarity");
    }
}

}  // namespace

void CheckChests(const GlobalFiles& globals, const TextLookup& hasText) {
    for (const auto& [path, economy] : globals) {
        if (!economy) continue;
        const std::string file = "assets/" + path + ".json";
        std::set<std::string> ids;
        for (std::size_t i = 0; i < economy->CardChests.size(); ++i) {
            const CardChestData& chest = economy->CardChests[i];
            // A repeated id does not end the work on the chest; its slots are still checked.
            if (!ids.insert(chest.StoreId).second)
                engine::Log::Error("{}: CardChests: the store id \"{}\" repeats", file, chest.StoreId);
            CheckChest(file, i, chest, *economy, hasText);
        }
    }
}

}  // namespace content
