/*
 * Checks the cards of each global economy file together with the upgrades and texts they refer to,
 * logging every fault. For each file CheckCards gathers the upgrade ids of the locations in the
 * same group folder and hands the first record of each card kind to CheckCard. There every level
 * row is judged alone, then against the row before it and against the first row. Once the cards
 * are done, the CardType enumeration is walked to report the kinds that have no record.
 */
#include "tools/content/CardRules.h"

#include <algorithm>
#include <set>

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "game/economy/files/GlobalEconomy.h"
#include "game/economy/files/LocationEconomy.h"

namespace content {

using namespace Tessarn;

namespace {

// Both bounds are included, so 10 rows and 15 rows pass.
constexpr std::size_t kFewestLevels = 10;
constexpr std::size_t kMostLevels = 15;
constexpr int kFewestBiographies = 2;

/// The bonus types some part of the game reads.
const std::set<CardBonusType> kActingBonuses = {
    CardBonusType::MovementSpeed,      CardBonusType::ParkingSpeed,  CardBonusType::ParkingIncome,
    CardBonusType::RegistrationChestIncome, CardBonusType::TotalIncome, CardBonusType::VipDonationIncome,
    CardBonusType::RoomUpgradesCost,   CardBonusType::IncreasesOfflineTime, CardBonusType::PrestigeCardBonus,
};

// Gives the text before the first slash: "GroupA/GlobalEconomy" becomes "GroupA". A path without a
// slash comes back whole.
std::string GroupOf(const std::string& path) { return path.substr(0, path.find('/')); }

// Unites the upgrade ids of all loaded locations of the group, so a card may name an upgrade of
// any of them. Null economies and null records are skipped.
std::set<std::string> UpgradeIdsOfGroup(const LocationFiles& locations, const std::string& group) {
    std::set<std::string> ids;
    auto add = [&ids](const auto& records) {
        for (const auto& record : records)
            if (record)
                for (const auto& upgrade : record->Upgrades) ids.insert(upgrade.Id);
    };
    for (const auto& [path, economy] : locations) {
        if (GroupOf(path) != group || !economy) continue;
        add(economy->Services);
        add(economy->Parking);
        add(economy->Vaults);
        add(economy->Management);
    }
    return ids;
}

// `at` holds the file and the card, so each fault adds only its own tail. Nothing returns early: a
// card with too few rows still has those rows checked.
void CheckCard(const std::string& file, const CardGlobalEconomyData& card, const std::set<std::string>& upgradeIds,
               const TextLookup& hasText) {
    const std::string type = engine::EnumName(card.CardType);
    const std::string at = file + ": Cards/" + type;
    auto fault = [&at](const std::string& message) { engine::Log::Error("{}{}", at, message); };
    if (!hasText("Characters", type)) fault(": the name \"" + type + "\" is missing from the sheet Characters");
    const auto& levels = card.Levels;
    if (levels.size() < kFewestLevels || levels.size() > kMostLevels)
        fault(": " + std::to_string(levels.size()) + " levels, not " + std::to_string(kFewestLevels) + " to " +
              std::to_string(kMostLevels));
    int biographies = 0;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const CardEconomyData& row = levels[i];
        const std::string place = "/Levels/" + std::to_string(i);
        // One comparison with the position rules out gaps, repeats and a start at 1: the levels 0,
        // 1, 3 give a fault at index 2.
        if (row.Level != static_cast<std::int32_t>(i))
            fault(place + "/Level is " + std::to_string(row.Level) + ", not " + std::to_string(i));
        // The negated comparison is also true for a NaN, which a plain test for <= 0 would let
        // through.
        if (!(row.UnlockSpeed > 0)) fault(place + "/UnlockSpeed is not above 0");
        if (!(row.MoveSpeed > 0)) fault(place + "/MoveSpeed is not above 0");
        if (!kActingBonuses.contains(row.BonusType))
            fault(place + "/BonusType " + engine::EnumName(row.BonusType) + " is read by nothing");
        for (const auto& id : row.AffectedUpgradeIds)
            if (!upgradeIds.contains(id)) fault(place + "/AffectedUpgradeIds: the upgrade \"" + id + "\" does not exist");
        if (!row.BioRecord.empty()) {
            ++biographies;
            if (!hasText("Characters", row.BioRecord))
                fault(place + "/BioRecord: the text key \"" + row.BioRecord + "\" is missing from the sheet Characters");
        }
        // A row that takes no shards has no upgrade to pay for, so its price and currency are left
        // alone.
        if (row.Cards > 0) {
            if (row.UpgradePrice <= 0) fault(place + "/UpgradePrice is not above 0");
            if (row.UpgradeCurrency != CurrencyType::Soft && row.UpgradeCurrency != CurrencyType::Hard)
                fault(place + "/UpgradeCurrency is not coins or gems");
        }
        if (i == 0) continue;
        const CardEconomyData& previous = levels[i - 1];
        if (!(row.UnlockSpeed > previous.UnlockSpeed)) fault(place + "/UnlockSpeed does not rise");
        if (!(row.MoveSpeed > previous.MoveSpeed)) fault(place + "/MoveSpeed does not rise");
        // The price must rise strictly on rows that take shards: 100, 200, 200 is a fault at the
        // third row, unless that row's Cards is 0.
        if (row.Cards > 0 && row.UpgradePrice <= previous.UpgradePrice)
            fault(place + "/UpgradePrice " + std::to_string(row.UpgradePrice) + " does not rise");
        // Compared with the first row and not with the one before, so a single odd row gives one
        // fault and no second one when the value changes back.
        if (row.BonusType != levels[0].BonusType) fault(place + "/BonusType differs from the first level's");
        if (row.AffectedUpgradeIds != levels[0].AffectedUpgradeIds)
            fault(place + "/AffectedUpgradeIds differ from the first level's");
    }
    if (biographies < kFewestBiographies)
        fault(": " + std::to_string(biographies) + " levels have a BioRecord, not at least " +
              std::to_string(kFewestBiographies));
}

}  // namespace

void CheckCards(const GlobalFiles& globals, const LocationFiles& locations, const TextLookup& hasText) {
    for (const auto& [path, economy] : globals) {
        if (!economy) continue;
        const std::string file = "assets/" + path + ".json";
        const std::set<std::string> upgradeIds = UpgradeIdsOfGroup(locations, GroupOf(path));
        std::set<CardType> seen;
        for (const auto& card : economy->Cards) {
            if (card.CardType == CardType::None) {
                engine::Log::Error("{}: Cards: a card of kind None", file);
                continue;
            }
            // Only the first record of a kind reaches CheckCard; a repeated one gets this line and
            // its rows are not examined.
            if (!seen.insert(card.CardType).second) {
                engine::Log::Error("{}: Cards: the card {} repeats", file, engine::EnumName(card.CardType));
                continue;
            }
            CheckCard(file, card, upgradeIds, hasText);
        }
        // Needs the complete `seen`, so it runs after the cards. A kind newly added to the
        // enumeration is reported here for each file until the file has a record for it.
        for (const auto& [name, value] : engine::EnumOf<CardType>().Members) {
            const auto type = static_cast<CardType>(value);
            if (type != CardType::None && !seen.contains(type))
                engine::Log::Error("{}: Cards: the card {} has no record", file, name);
        }
    }
}

}  // namespace content
