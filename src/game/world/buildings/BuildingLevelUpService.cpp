/*
 * Vets a request to raise a building one level and forwards it as EventRequestBuildingLevelUp once
 * the building is found, has a level left, and coins and energy both suffice. The first check that
 * fails ends the request, with a log entry or an event that sends the player elsewhere.
 * Separately, it refreshes the research lock on the buildings' view origins after a research
 * finishes, a location or its buildings load, or a building levels up. Both paths treat the
 * current level as the index of the next level's record. Nothing is deducted here.
 */
#include "game/world/buildings/BuildingLevelUpService.h"

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "game/economy/wallet/CurrencyEvents.h"
#include "game/framework/services/Get.h"
#include "game/presentation/audio/AudioHandler.h"
#include "game/presentation/audio/AudioSceneSpawner.h"
#include "game/presentation/audio/AudioSourceShell.h"
#include "game/world/buildings/BuildingEvents.h"
#include "game/world/buildings/BuildingRequestEvents.h"
#include "game/world/buildings/BuildingsSystem.h"
#include "game/world/buildings/ManagementBuilding.h"
#include "game/world/locations/LocationEvents.h"

namespace Tessarn {

void BuildingLevelUpService::Init() {
    using Self = BuildingLevelUpService;
    _buildings = Get::Service<BuildingsSystem>();
    SubscribeOnView<EventRequestTryingBuildingLevelUp>(engine::Bind<&Self::OnTryingLevelUp>(this));
    SubscribeOnView<EventBuildingResearchFinished>(engine::Delegate<void(const EventBuildingResearchFinished&)>::Bound(
        engine::Ref<Self>(this), [this](const auto&) { RecalculateBuildingLevelUpRequirements(); }));
    Subscribe<EventLocationLoaded>(engine::Delegate<void(const EventLocationLoaded&)>::Bound(
        engine::Ref<Self>(this), [this](const auto&) { RecalculateBuildingLevelUpRequirements(); }));
    Subscribe<EventLocationBuildingsLoaded>(engine::Delegate<void(const EventLocationBuildingsLoaded&)>::Bound(
        engine::Ref<Self>(this), [this](const auto&) { RecalculateBuildingLevelUpRequirements(); }));
    Subscribe<EventBuildingLeveledUp>(engine::Delegate<void(const EventBuildingLeveledUp&)>::Bound(
        engine::Ref<Self>(this), [this](const auto&) { RecalculateBuildingLevelUpRequirements(); }));
}

bool BuildingLevelUpService::IsBuildingLevelUpUnlocked(const Building& building) const {
    const auto origin = building.GetViewOrigin();
    const std::int32_t level = origin->CurrentBuildingLevel.Value();
    // Levels outside the records have no next level to hold back, so they count as unlocked.
    if (level < 0 || static_cast<std::size_t>(level) >= origin->BuildingLevels.size()) return true;
    const BuildingUpgradeLevelInfo& next = origin->BuildingLevels[static_cast<std::size_t>(level)];
    auto management = _buildings ? _buildings->GetBuildingOfType<ManagementBuilding>() : engine::Shared<ManagementBuilding>();
    std::int32_t reached = 0;
    // The research level decides only when the management building knows the research: with level
    // 2 required, a reached level of 1 locks and 2 unlocks.
    if (management && management->TryGetResearchLevel(next.ResearchTypeRequired, reached))
        return reached >= next.ResearchLevelRequired;
    // This point is reached when there is no management building or it does not know the research.
    // A level that names no research passes silently, a named one is logged, and both count as
    // unlocked, so absent data never blocks a building.
    if (next.ResearchTypeRequired != ResearchType::None)
        engine::Log::Error("Could not find research {} in management", engine::EnumName(next.ResearchTypeRequired));
    return true;
}

void BuildingLevelUpService::RecalculateBuildingLevelUpRequirements() {
    if (!_buildings) return;
    _buildings->ForeachBuilding([this](const std::string&, Building& building) {
        const auto origin = building.GetViewOrigin();
        // With three records, a building at level 2 still has a next level, while at level 3 the
        // test 3 < 3 fails and the lock is cleared whatever the research says.
        const bool hasNext = origin->CurrentBuildingLevel.Value() < static_cast<std::int32_t>(origin->BuildingLevels.size());
        origin->IsLevelUpLocked.SetValue(hasNext && !IsBuildingLevelUpUnlocked(building));
    });
}

void BuildingLevelUpService::OnTryingLevelUp(const EventRequestTryingBuildingLevelUp& request) {
    auto building = _buildings ? _buildings->GetBuildingById(request.BuildingId) : engine::Shared<Building>();
    if (!building) {
        engine::Log::Error("[Buildings] A level-up was asked for {}, which the location does not hold", request.BuildingId);
        return;
    }
    // A building that cannot level up is not treated as an error: the open menu is pointed at its
    // cheapest upgrade instead.
    if (!building->CanLevelUp()) {
        PublishOnView(EventActivateBuildingUpgradePanel{.UpgradeId = building->GetCheapestUpgradeId(false)});
        return;
    }
    const auto origin = building->GetViewOrigin();
    // The index is not checked here; it relies on CanLevelUp having passed above, so this lookup
    // must stay after that test.
    const auto& next = origin->BuildingLevels[static_cast<std::size_t>(origin->CurrentBuildingLevel.Value())];
    if (next.CurrencyType != CurrencyType::Soft)
        engine::Log::Error("[Buildings] {} level {} is priced in {}; building levels are paid in coins", building->BuildingId,
                           origin->CurrentBuildingLevel.Value() + 1, engine::EnumName(next.CurrencyType));
    std::int32_t coinsLacking = 0;
    // Coins are tested before energy, so a player short of both hears only about the coins. The
    // call fills coinsLacking, and Source names the level being bought: with Level() at 2 it ends
    // in "_levelup_3".
    if (!building->IsEnoughCurrencyForLevelUp(coinsLacking)) {
        Publish(EventRequestNotEnoughCurrency{
            .CurrencyType = CurrencyType::Soft,
            .CurrencyLacking = coinsLacking,
            .OpenFrom = "Upgrade",
            .Source = building->BuildingId + "_levelup_" + std::to_string(building->Level() + 1)});
        return;
    }
    if (!building->IsEnoughEnergyForLevelUp()) {
        PublishOnView(EventRequestShowHintOnCurrencyPanelEnergy{});
        return;
    }
    Publish(EventRequestBuildingLevelUp{.BuildingId = request.BuildingId});
    if (auto* audio = AudioHandler::Instance()) audio->Play("sfx_ui_coinSpend");
    // The callback comes last, so a refused request never runs it and the screen can take the call
    // as acceptance.
    if (request.ConfirmCallback) request.ConfirmCallback();
}

}  // namespace Tessarn
