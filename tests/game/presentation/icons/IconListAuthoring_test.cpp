/*
 * Checks how icon ids are gathered from location economies and how an authored icon list is
 * brought in line with them. CollectIds yields ids without repeats, and ValidateIcons uses them to
 * drop, keep or add entries, remembering them until ClearCache.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/economy/files/LocationEconomy.h"
#include "game/presentation/icons/IconListAuthoring.h"

namespace {

using namespace Tessarn;
using Kind = IconListAuthoring::Kind;

// Works for any building record with an IconId and Upgrades. The list is taken by value, so its
// strings can be moved out.
template <class Record>
engine::Shared<Record> Make(const std::string& icon, std::vector<std::string> upgradeIcons) {
    auto record = engine::MakeShared<Record>();
    record->IconId = icon;
    for (auto& id : upgradeIcons) {
        BuildingUpgradeEconomy upgrade;
        upgrade.IconId = std::move(id);
        record->Upgrades.push_back(upgrade);
    }
    return record;
}

/// Two locations whose buildings sit in every kind of list, with a repeat and a blank id.
struct Economies {
    Economies() {
        first.Services = {Make<ServiceBuildingEconomy>("Buildings/Canteen", {"Upgrades/Bowls", " "})};
        first.Vaults = {Make<VaultBuildingEconomy>("Buildings/Vault", {"Upgrades/Safe"})};
        second.Parking = {Make<ParkingBuildingEconomy>("Buildings/Parking", {"Upgrades/Gate"})};
        second.Management = {Make<ManagementBuildingEconomy>("Buildings/Management", {"Upgrades/Bowls"})};
        second.Services = {Make<ServiceBuildingEconomy>("Buildings/Canteen", {})};
    }
    // The pointers lead into this object, so it must outlive each use of the returned list.
    std::vector<const LocationEconomy*> All() const { return {&first, &second}; }
    LocationEconomy first, second;
};

TEST(IconListAuthoring, EveryKindListOfEveryLocationGivesItsIdsOnceInOrderOfFirstAppearance) {
    const Economies economies;
    EXPECT_EQ(IconListAuthoring::CollectIds(Kind::Buildings, economies.All()),
              (std::vector<std::string>{"Buildings/Canteen", "Buildings/Vault", "Buildings/Parking", "Buildings/Management"}));
    // Bowls appears in both locations but is listed once, at its first place. The blank id is
    // still collected here; it is left out only when entries are validated.
    EXPECT_EQ(IconListAuthoring::CollectIds(Kind::Upgrades, economies.All()),
              (std::vector<std::string>{"Upgrades/Bowls", " ", "Upgrades/Safe", "Upgrades/Gate"}));
}

// Gate and Bowls keep their order and sprites, Old goes because no economy uses it, and Safe is
// appended with an empty sprite.
TEST(IconListAuthoring, ValidationDropsUnusedEntriesKeepsSpritesAndAddsNewIdsWithoutASprite) {
    const Economies economies;
    IconListAuthoring upgrades(Kind::Upgrades);
    IdIconsList icons{{"Upgrades/Gate", "Icons/Upgrades/Gate.svg"}, {"Upgrades/Old", "Icons/Upgrades/Old.svg"},
                      {"Upgrades/Bowls", "Icons/Upgrades/Bowls.svg"}};
    upgrades.ValidateIcons(icons, economies.All());
    const IdIconsList expected{{"Upgrades/Gate", "Icons/Upgrades/Gate.svg"}, {"Upgrades/Bowls", "Icons/Upgrades/Bowls.svg"},
                               {"Upgrades/Safe", ""}};
    ASSERT_EQ(icons.size(), expected.size()) << "the blank id adds no entry";
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(icons[i].Id, expected[i].Id);
        EXPECT_EQ(icons[i].Icon, expected[i].Icon);
    }

    // The cache holds until it is cleared: a later economy change is read only after ClearCache.
    const std::vector<const LocationEconomy*> none;
    // With no locations at all, fresh ids would empty the list. It keeps its three entries because
    // the ids from the first call are still used.
    upgrades.ValidateIcons(icons, none);
    EXPECT_EQ(icons.size(), 3u);
    upgrades.ClearCache();
    upgrades.ValidateIcons(icons, none);
    EXPECT_TRUE(icons.empty());
}

}  // namespace
