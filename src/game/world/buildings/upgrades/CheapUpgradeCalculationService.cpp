/*
 * Answers two requests for advice by publishing a tap hint on the view bus. The general one tries
 * its answers in order and stops at the first that applies: travel on from a finished location,
 * step back from open popups, the cheapest upgrade of an open building, then the cheapest closed
 * building. The shelter one looks through the management building for an upgrade that raises the
 * pet limit. Prices and levels are read from the buildings on each request, so there is no state
 * to keep up to date between calls.
 */
#include "game/world/buildings/upgrades/CheapUpgradeCalculationService.h"

#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/Enum.h"
#include "game/framework/services/Get.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/world/buildings/BuildingEvents.h"
#include "game/world/buildings/BuildingSelectionService.h"
#include "game/world/buildings/BuildingsSystem.h"
#include "game/world/buildings/ManagementBuilding.h"
#include "game/world/locations/LocationItems.h"
#include "game/world/locations/LocationsSystem.h"

namespace Tessarn {

using PopupSystem::PopupManager;
using PopupSystem::PopupType;

namespace {

// One hard-currency level rules out the whole upgrade, wherever it stands: levels priced soft,
// soft, hard give true even while the first is next. An unknown id gives false, and null levels
// are passed over.
bool HasHardCurrencyLevel(const BuildingViewOrigin& origin, const std::string& upgradeId) {
    auto levels = origin.UpgradeLevels.find(upgradeId);
    if (levels == origin.UpgradeLevels.end()) return false;
    for (const auto& level : levels->second)
        if (level && level->Info.CurrencyType == CurrencyType::Hard) return true;
    return false;
}

}  // namespace

void CheapUpgradeCalculationService::Init() {
    using Self = CheapUpgradeCalculationService;
    _locations = Get::Service<LocationsSystem>();
    _buildings = Get::Service<BuildingsSystem>();
    SubscribeOnView<EventRequestShowCheapUpgrade>(engine::Bind<&Self::OnShowCheapUpgradeRequested>(this));
    SubscribeOnView<EventRequestShowShelterExpandUpgrade>(engine::Bind<&Self::OnShowShelterExpandUpgradeRequested>(this));
}

void CheapUpgradeCalculationService::OnShowCheapUpgradeRequested(const EventRequestShowCheapUpgrade&) {
    if (!_buildings) return;
    auto* manager = PopupManager::Instance();
    const auto& current = Get::ViewVars().CurrentLocationId.Value();
    // Stays null without the locations service or a current location; the stars check is then
    // skipped and the search goes on.
    const GlobalLocationItem* location = _locations && current ? _locations->GetLocation(*current) : nullptr;
    if (location && location->CurrentStars.Value() == kFullStars) {
        // Opened on the location the player last opened.
        if (manager) manager->ShowPopup(PopupType::LocationsWindow, PopupSystem::PopupArgs(std::int32_t{1}));
        return;
    }
    // With popups to go back from, this request does no more than one back step; no hint is
    // published until it is asked for again.
    if (manager && !manager->GetIsBackPopups().empty()) {
        manager->OnBackButtonPress();
        return;
    }

    Building* target = nullptr;
    std::string upgrade;
    // Starts at the largest value so that the first price found replaces it. The comparison is
    // strict, so on a tie the earlier one is kept: of 300, 200, 200 the second wins.
    std::int32_t smallest = std::numeric_limits<std::int32_t>::max();
    _buildings->ForeachBuilding([&](const std::string&, Building& building) {
        // Closed buildings are left to the second pass, which compares the price of the building
        // itself.
        if (building.State() == BuildingState::Closed) return;
        const auto origin = building.GetViewOrigin();
        // An upgrade of a building without a menu (the parking) could not be shown to the player.
        if (!BuildingSelectionService::HasBuildingMenu(origin->BuildingViewType())) return;
        building.ForeachUpgrade([&](const std::string& id, std::int32_t level) {
            // Upgrades at their top level have no next price to compare, and those with a
            // hard-currency level cannot be finished with coins.
            if (origin->IsUpgradeMaxLevel(id) || HasHardCurrencyLevel(*origin, id)) return;
            const std::int32_t price = origin->GetBuildingUpgradeCostForLevel(id, level);
            if (price < smallest) {
                smallest = price;
                // The building and the upgrade id are stored together, so the hint below names a
                // matching pair.
                target = &building;
                upgrade = id;
            }
        });
    });
    if (target) {
        PublishOnView(EventRequestShowHintOnBuildingUpgrade{
            .BuildingId = target->BuildingId,
            .UpgradeId = upgrade,
            .HintElementType = HintClickElementType::BuyUpgrade,
            .HintElementPostfix = engine::EnumName(target->GetViewOrigin()->BuildingViewType())});
        return;
    }

    // Everything open is complete in coins: the advice is the cheapest building still to buy.
    if (manager) manager->ShowPopup(PopupType::ManagementWindow, PopupSystem::PopupArgs(std::string("Build")));
    // The branch above returns once a target is set, so target is still null here and the second
    // search starts clean.
    smallest = std::numeric_limits<std::int32_t>::max();
    _buildings->ForeachBuilding([&](const std::string&, Building& building) {
        if (building.State() != BuildingState::Closed) return;
        const std::int32_t price = building.GetViewOrigin()->GetBuildingLevelUpCost();
        if (price < smallest) {
            smallest = price;
            target = &building;
        }
    });
    // If no building is closed either, the window stays open without a hint. The hint element is
    // found by EconomyId here, not by the view type used for upgrades.
    if (target)
        PublishOnView(EventRequestShowHintOnBuildingUpgrade{.HintElementType = HintClickElementType::BuyBuilding,
                                                            .HintElementPostfix = target->EconomyId});
}

void CheapUpgradeCalculationService::OnShowShelterExpandUpgradeRequested(const EventRequestShowShelterExpandUpgrade&) {
    auto management = _buildings ? _buildings->GetBuildingOfType<ManagementBuilding>() : engine::Shared<ManagementBuilding>();
    if (!management) return;
    const auto origin = management->GetViewOrigin();
    bool anyBelowTop = false;
    // Becomes true at the first upgrade below its top level and stays true; the `||` then skips
    // the remaining lookups.
    management->ForeachUpgrade([&](const std::string& id, std::int32_t) { anyBelowTop = anyBelowTop || !origin->IsUpgradeMaxLevel(id); });
    std::string target;
    // With everything at its top level the search is skipped, and the hint goes out with the
    // building's id and an empty upgrade id.
    if (anyBelowTop)
        for (const auto& [id, levels] : origin->UpgradeLevels) {
            // A single level that carries the PetsAllowed stat is enough to choose the upgrade,
            // and the break below keeps the first match in the order of UpgradeLevels.
            for (const auto& level : levels)
                if (level && level->Info.Stats.ContainsKey(BuildingStatType::PetsAllowed)) target = id;
            if (!target.empty()) break;
        }
    PublishOnView(EventRequestShowHintOnBuildingUpgrade{.BuildingId = management->BuildingId,
                                                        .UpgradeId = target,
                                                        .HintElementType = HintClickElementType::BuyUpgrade,
                                                        .HintElementPostfix = engine::EnumName(origin->BuildingViewType())});
}

}  // namespace Tessarn
