/*
 * Keeps the registry of the loaded location's buildings and turns what happens to them into
 * events. A location load fills the registry, then announces each building; an unload destroys the
 * buildings and parks them until the next tick or load. Player requests arrive as events and pass
 * through lookup, checks and payment before the building changes, while grants and developer
 * commands change buildings directly and charge nothing here. Buildings report back through
 * delegates attached at load, which is how a change made by either route reaches the rest of the
 * game.
 */
#include "game/world/buildings/BuildingsSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/device/rating/AppRatingService.h"
#include "game/device/vibration/VibrationManager.h"
#include "game/economy/files/LocationEconomy.h"
#include "game/economy/income/IPassiveIncomeObject.h"
#include "game/economy/income/IPeriodicMoneySpendingObject.h"
#include "game/economy/income/PassiveIncomeEvents.h"
#include "game/economy/wallet/CurrencySystem.h"
#include "game/framework/services/Get.h"
#include "game/presentation/audio/AudioEvents.h"
#include "game/presentation/audio/AudioHandler.h"
#include "game/presentation/audio/AudioSceneSpawner.h"
#include "game/presentation/audio/AudioSourceShell.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/progression/cards/Card.h"
#include "game/progression/cards/CardBonusEvents.h"
#include "game/progression/cards/VolunteerCardService.h"
#include "game/progression/tutorial/HintClickService.h"
#include "game/world/buildings/BuildingEvents.h"
#include "game/world/buildings/ServiceBuilding.h"
#include "game/world/buildings/construction/BuildingConstructionService.h"
#include "game/world/buildings/research/BuildingResearchService.h"
#include "game/world/buildings/views/BuildingView.h"
#include "game/world/locations/LocationBuildingsLoader.h"
#include "game/world/locations/LocationEvents.h"
#include "game/world/locations/LocationLoadService.h"
#include "game/world/locations/LocationView.h"

namespace Tessarn {

BuildingsSystem::BuildingsSystem() : _buildingsLoader(std::make_unique<LocationBuildingsLoader>(*this)) {}
// Defined here because the header only forward-declares LocationBuildingsLoader, and destroying a
// unique_ptr needs the complete type.
BuildingsSystem::~BuildingsSystem() = default;

// The services are kept as raw pointers that may be null, so each use below checks its pointer
// first; new code here has to do the same.
void BuildingsSystem::Init() {
    using Self = BuildingsSystem;
    _locationLoad = Get::Service<LocationLoadService>();
    _currency = Get::Service<CurrencySystem>();
    _construction = Get::Service<BuildingConstructionService>();
    _research = Get::Service<BuildingResearchService>();
    _hints = Get::Service<HintClickService>();
    Subscribe<EventLocationLoaded>(engine::Bind<&Self::OnLocationLoaded>(this));
    Subscribe<EventLocationUnloaded>(engine::Bind<&Self::OnLocationUnloaded>(this));
    Subscribe<EventCardBonusUpdated>(engine::Bind<&Self::OnCardBonusUpdated>(this));
    Subscribe<EventRequestBuildingUpgrade>(engine::Bind<&Self::OnRequestBuildingUpgrade>(this));
    Subscribe<EventRequestBuildingLevelUp>(engine::Bind<&Self::OnRequestBuildingLevelUp>(this));
    SubscribeOnView<EventRequestShowHintOnServiceRequirementsPanel>(engine::Bind<&Self::OnHintOnServiceRequirements>(this));
    SubscribeOnView<EventRequestShowHintOnRoomRequirementsPanel>(engine::Bind<&Self::OnHintOnRoomRequirements>(this));
}

std::optional<std::string> BuildingsSystem::CurrentLocationId() const {
    return _locationLoad ? _locationLoad->CurrentLocationId() : std::nullopt;
}

void BuildingsSystem::OnLocationLoaded(const EventLocationLoaded& loaded) {
    // Whatever the previous unload parked is released here if no Update has run in between.
    _retired.clear();
    LocationView* view = loaded.View.TryGet();
    if (!loaded.Economy || !view || !loaded.Model) {
        engine::Log::Error("[Buildings] Location {} came without its economy, scene or record; no buildings", loaded.Id);
        return;
    }
    // Has to come before the snapshot below, which copies the registry as it stands at that
    // moment.
    _buildingsLoader->Load(*loaded.Economy, *view, *loaded.Model);
    // A snapshot: a listener of the announcements may reach back into the registry.
    std::vector<engine::Shared<Building>> buildings;
    for (const auto& [id, building] : _buildings) buildings.push_back(building);
    for (const auto& building : buildings) {
        // A building made without a view has no entry here and is announced with an empty view
        // reference, so listeners of EventBuildingLoaded must allow for that.
        auto found = _buildingViews.find(building->BuildingId);
        engine::Ref<BuildingView> buildingView = found == _buildingViews.end() ? engine::Ref<BuildingView>{} : found->second;
        // Both calls come before EventBuildingLoaded so that the delegates are already in place:
        // if a listener of that event changes the building, the change is published too. Each may
        // run only once per building, because a second run would add the delegates again and
        // double every event.
        CheckBuildingSpecialization(building);
        AttachListeners(building);
        Publish(EventBuildingLoaded{.Id = building->BuildingId, .Building = building, .BuildingView = buildingView});
    }
    // Sent once, after each building has had its own announcement, and also for a location with no
    // buildings. The early return above skips it.
    Publish(EventLocationBuildingsLoaded{});
}

void BuildingsSystem::OnLocationUnloaded(const EventLocationUnloaded&) {
    for (const auto& [id, building] : _buildings) {
        building->Destroy();
        // The shared handle keeps the object alive after the maps are cleared. Other systems were
        // given raw pointers to it by CheckBuildingSpecialization, and those must stay valid while
        // the unload event is still being delivered.
        _retired.push_back(building);
    }
    _buildings.clear();
    _buildingViews.clear();
    // All three maps describe the same set of buildings, so they are emptied together; an entry
    // left here would let the lookups by class return a destroyed building.
    _typeBuildingsLookup.clear();
}

void BuildingsSystem::OnCardBonusUpdated(const EventCardBonusUpdated&) {
    for (const auto& [id, building] : _buildings) building->TryRecalculateCardBonus();
}

void BuildingsSystem::OnRequestBuildingUpgrade(const EventRequestBuildingUpgrade& request) {
    TryUpgradeBuilding(request.BuildingId, request.UpgradeId);
}

void BuildingsSystem::OnRequestBuildingLevelUp(const EventRequestBuildingLevelUp& request) {
    TryLevelUpBuilding(request.BuildingId);
}

void BuildingsSystem::OnHintOnServiceRequirements(const EventRequestShowHintOnServiceRequirementsPanel&) {
    if (_hints) _hints->ShowClickHint("ServiceBuildingMenuRequirements");
}

void BuildingsSystem::OnHintOnRoomRequirements(const EventRequestShowHintOnRoomRequirementsPanel&) {
    if (_hints) _hints->ShowClickHint("RoomBuildingMenuRequirements");
}

// The delegates capture a plain pointer because the building itself holds them: a shared handle
// inside would make the building keep itself alive. The pointer is valid whenever a delegate runs,
// since only the building fires it.
void BuildingsSystem::AttachListeners(const engine::Shared<Building>& shared) {
    Building* building = shared.Get();
    building->OnUpgrade.Add(engine::Delegate<void(const std::string&, std::int32_t)>::Unowned(
        [this, building](const std::string& upgradeId, std::int32_t level) {
            // The shared handle is looked up when the event fires. Once the building has left the
            // registry, Building is empty while the ids, read through the pointer, are still
            // filled in.
            Publish(EventBuildingUpgraded{.LocationId = CurrentLocationId(),
                                          .Building = GetBuildingById(building->BuildingId),
                                          .BuildingId = building->BuildingId,
                                          .BuildingEconomyId = building->EconomyId,
                                          .UpgradeId = upgradeId,
                                          .Level = level});
        }));
    building->OnLevelUp.Add(engine::Delegate<void(std::int32_t)>::Unowned([this, building](std::int32_t level) {
        Publish(EventBuildingLeveledUp{.LocationId = CurrentLocationId(),
                                       .Building = GetBuildingById(building->BuildingId),
                                       .BuildingId = building->BuildingId,
                                       .BuildingEconomyId = building->EconomyId,
                                       .Level = level});
    }));
    building->OnState.Add(engine::Delegate<void(BuildingState)>::Unowned([this, building](BuildingState state) {
        Publish(EventBuildingStateChanged{.BuildingId = building->BuildingId, .State = state});
    }));
}

// What a building is announced as depends on the interfaces its class implements, so one building
// can be income, spending and generator at once. Each building is announced as an energy consumer,
// with no test.
void BuildingsSystem::CheckBuildingSpecialization(const engine::Shared<Building>& shared) {
    Building* building = shared.Get();
    if (auto* income = dynamic_cast<IPassiveIncomeObject*>(building))
        Publish(EventPassiveIncomeObjectAdded{.IncomeObject = income});
    if (auto* spending = dynamic_cast<IPeriodicMoneySpendingObject*>(building))
        Publish(EventPeriodicSpendingObjectAdded{.SpendingObject = spending});

    Publish(EventEnergyConsumingObjectUpdate{.ConsumingObject = building});
    auto* generator = dynamic_cast<IEnergyGeneratingObject*>(building);
    if (generator) Publish(EventEnergyGeneratingObjectUpdate{.GeneratingObjectObject = generator});
    // Later changes send the same two energy events again, so a listener handles the first
    // announcement and an update alike. The generator pointer is found once and captured; it is
    // null for a building that generates nothing, and generation changes are then ignored.
    building->OnStatChanged.Add(engine::Delegate<void(BuildingStatType, float)>::Unowned(
        [this, building, generator](BuildingStatType stat, float) {
            if (stat == BuildingStatType::EnergyConsumption)
                Publish(EventEnergyConsumingObjectUpdate{.ConsumingObject = building});
            if (generator && stat == BuildingStatType::EnergyGeneration)
                Publish(EventEnergyGeneratingObjectUpdate{.GeneratingObjectObject = generator});
        }));
}

engine::Shared<Building> BuildingsSystem::CreateBuilding(const std::string& id,
                                                         const engine::Shared<BaseBuildingEconomy>& economy,
                                                         BuildingView* view) {
    // The first building with an id wins: a second request gets an empty handle and leaves the
    // registered building and its view untouched.
    if (_buildings.contains(id)) {
        engine::Log::Error("BuildingId {} already exists in building system. Duplicate denied.", id);
        return {};
    }
    if (view) _buildingViews[id] = engine::Ref<BuildingView>(view);
    engine::Shared<Building> building = _buildingFactory.CreateBuilding(id, economy, view);
    if (!building) {
        engine::Log::Error("Couldn't create building. Id: {}", id);
        return {};
    }
    _buildings[id] = building;
    Building& made = *building;
    // Through a reference to a polymorphic object, typeid gives the real class and not Building.
    // The key is therefore the exact class, and a building of a derived class is not found under
    // its base.
    _typeBuildingsLookup[std::type_index(typeid(made))].push_back(building);
    return building;
}

engine::Shared<Building> BuildingsSystem::GetBuildingById(const std::string& buildingId) const {
    auto found = _buildings.find(buildingId);
    return found == _buildings.end() ? engine::Shared<Building>{} : found->second;
}

// Null has two meanings here: the id has no view, or the stored reference no longer resolves to
// one.
BuildingView* BuildingsSystem::GetBuildingViewById(const std::string& buildingId) const {
    auto found = _buildingViews.find(buildingId);
    return found == _buildingViews.end() ? nullptr : found->second.TryGet();
}

engine::Shared<ServiceBuilding> BuildingsSystem::GetServiceBuildingByType(BuildingType buildingType) const {
    // Searches only buildings whose exact class is ServiceBuilding, as the lookup is keyed that
    // way. If two share a type, the one made first is returned.
    for (const auto& service : GetBuildingsOfType<ServiceBuilding>())
        if (service->BuildingType() == buildingType) return service;
    return {};
}

void BuildingsSystem::ForeachBuilding(const std::function<void(const std::string&, Building&)>& action) const {
    // The live map is walked, unlike the snapshot in OnLocationLoaded, so `action` must not create
    // buildings or cause an unload.
    for (const auto& [id, building] : _buildings) action(id, *building);
}

void BuildingsSystem::Update(float deltaTime, float totalTime) {
    // By the first tick after an unload, its listeners have had their turn and the parked
    // buildings can go.
    _retired.clear();
    bool available = false;
    const float balance = _currency ? _currency->GetCurrency(CurrencyType::Soft) : 0.0f;
    for (const auto& [id, building] : _buildings) {
        building->Update(deltaTime, totalTime);
        if (building->State() != BuildingState::Closed) continue;
        const std::int32_t cost = building->GetViewOrigin()->GetBuildingLevelUpCost();
        // A cost of 0 means there are no levels to buy and must not raise the flag. With a balance
        // of 500, closed buildings costing 0 and 600 give false; one costing exactly 500 gives
        // true.
        available = available || (cost > 0 && balance >= static_cast<float>(cost));
    }
    // Written once after the loop, so observers get the final answer and no intermediate false.
    Get::ViewVars().IsBuyBuildingAvailable.SetValue(available);
}

void BuildingsSystem::TryUpgradeBuilding(const std::string& buildingId, const std::string& upgradeId) {
    auto building = GetBuildingById(buildingId);
    if (!building) {
        engine::Log::Error("Building '{}' not found. Couldn't upgrade '{}'", buildingId, upgradeId);
        return;
    }
    // Research upgrades leave before CanUpgrade and the payment: the research service takes over
    // from here and nothing is charged on this path.
    if (building->IsResearchUpgrade(upgradeId)) {
        if (_research) _research->TryStartResearch(buildingId, upgradeId);
        return;
    }
    if (!building->CanUpgrade(upgradeId)) return;
    // The callback carries ids and no building handle, because it may run much later, after a
    // confirmation. For soft currency it runs before this call returns.
    PayCostForBuildingUpgrade(buildingId, upgradeId, [this, buildingId, upgradeId] { FinishPaidUpgrade(buildingId, upgradeId); });
}

void BuildingsSystem::FinishPaidUpgrade(const std::string& buildingId, const std::string& upgradeId) {
    // Looked up again: a confirmation may come after the location changed.
    auto building = GetBuildingById(buildingId);
    if (!building) return;
    building->DoUpgrade(upgradeId);
    PublishOnView(EventBuildingUpgradeFinished{.BuildingId = buildingId, .UpgradeId = upgradeId});
    VibrationManager::HapticVibrate();
    // Level 1 right after the upgrade means it was just bought for the first time. Going from 1 to
    // 2 sends no audio trigger.
    if (building->GetUpgradeLevel(upgradeId) == 1)
        PublishOnView(EventAudioTrigger{.Key = upgradeId, .IsHardCurrency = building->IsHardCurrencyUpgrade(upgradeId)});
}

void BuildingsSystem::PayCostForBuildingUpgrade(const std::string& buildingId, const std::string& upgradeId,
                                                const std::function<void()>& callback) {
    auto building = GetBuildingById(buildingId);
    const BuildingUpgradeEconomy* upgrade = building ? building->GetUpgradeEconomy(upgradeId) : nullptr;
    const std::int32_t level = building ? building->GetUpgradeLevel(upgradeId) : 0;
    // The current level is also the index of the next level's row. With three rows, level 2 pays
    // by row 2, while level 3 is the top and returns with nothing charged and no callback.
    if (!upgrade || level < 0 || static_cast<std::size_t>(level) >= upgrade->Levels.size() || !_currency) return;
    const CurrencyType currency = upgrade->Levels[static_cast<std::size_t>(level)].CurrencyType;
    // The currency comes from the economy row, but the amount comes from the view origin, the
    // model the menus read.
    const std::int32_t cost = building->GetViewOrigin()->GetBuildingUpgradeCostForLevel(upgradeId, level);

    // Any currency other than soft waits for the player's confirmation, so this branch returns
    // before the callback has run. The delegate holds its own copy of the callback, since the
    // parameter is a reference that may not outlive the call.
    if (currency != CurrencyType::Soft) {
        // The confirmation outlives this call; the building system may not, so the callback is bound to it.
        _currency->AskToSpendHardCurrency(cost, "Upgrade",
                                          engine::Delegate<void()>::Bound(engine::Ref<BuildingsSystem>(this), [callback] {
                                              callback();
                                              if (auto* audio = AudioHandler::Instance()) audio->Play("ui_premium_purchase");
                                          }),
                                          {upgradeId + "(" + std::to_string(level) + ")"});
        return;
    }
    // The amount is a change, so a cost of 250 is passed as -250. Charging before the callback
    // means listeners of the upgrade events already see the reduced balance.
    _currency->ModifyCurrency(CurrencyType::Soft, static_cast<float>(-cost), true);
    callback();
    if (auto* audio = AudioHandler::Instance()) audio->Play("ui_item_purchase");
}

void BuildingsSystem::TryLevelUpBuilding(const std::string& buildingId) {
    auto building = GetBuildingById(buildingId);
    if (!building) {
        engine::Log::Error("Building '{}' not found. Couldn't level up '{}'", buildingId, buildingId);
        return;
    }
    // No price or state is checked here; both are left to the construction service.
    if (_construction) _construction->TryStartNewBuildingUpgradeProcess(*building);
}

bool BuildingsSystem::BuyBuilding(const std::string& economyId) {
    // Tells an economy id that is absent from the location, logged as an error, from one whose
    // buildings are all open or under construction, which is only logged as information.
    bool known = false;
    for (const auto& [id, building] : _buildings) {
        if (building->EconomyId != economyId) continue;
        known = true;
        // Several buildings may share an economy id. If the first is already open and the second
        // closed, the grant goes to the second.
        if (building->State() != BuildingState::Closed) continue;
        // A grant at level 0 would close again on the next load and could be bought a second time.
        if (building->Level() == 0) building->SetLevel(1);
        building->Open();
        Publish(EventBuildingPurchased{.BuildingId = id, .EconomyId = economyId});
        if (auto* rating = Get::Service<AppRatingService>()) rating->BuildTrigger(id);
        engine::Log::Info("Successful building purchase {}", id);
        return true;
    }
    if (!known)
        engine::Log::Error("[Buildings] A granted building {} is not in the loaded location; not granted", economyId);
    else
        engine::Log::Info("Unsuccessful building purchase {}", economyId);
    return false;
}

bool BuildingsSystem::TryUpgradeBuildingWithEconomyId(const std::string& economyId, const std::string& upgradeId,
                                                      std::int32_t amount, bool) {
    for (const auto& [id, building] : _buildings) {
        if (building->EconomyId != economyId) continue;
        // Only the first building with the economy id is considered: if it lacks the upgrade, the
        // search ends without trying others.
        if (!building->GetUpgradeEconomy(upgradeId)) {
            engine::Log::Error("[Buildings] A granted upgrade {} is not in building {}; not granted", upgradeId, id);
            return false;
        }
        // `amount` is a target level, not a number of steps. True therefore means the building and
        // upgrade were found, even if the level was already high enough.
        building->SetUpgradesFullById(upgradeId, amount);
        return true;
    }
    engine::Log::Info("Building not found! {}", economyId);
    return false;
}

void BuildingsSystem::TryUpgradeAllGemObjects(std::int32_t amount, bool) {
    for (const auto& [buildingId, building] : _buildings) {
        // The ids are collected first so that no upgrade changes while ForeachUpgrade is still
        // walking them.
        std::vector<std::string> ids;
        building->ForeachUpgrade([&](const std::string& id, std::int32_t) {
            if (building->IsHardCurrencyUpgrade(id)) ids.push_back(id);
        });
        for (const auto& id : ids) {
            for (std::int32_t i = 0; i < amount; ++i) building->SetUpgradesFullById(id);
            engine::Log::Info("Successful upgrade {}", id);
        }
    }
}

// Opens each closed building at no cost. Unlike BuyBuilding, it neither publishes
// EventBuildingPurchased nor triggers the rating service.
void BuildingsSystem::BuyAllBuildings() {
    for (const auto& [id, building] : _buildings) {
        // One under construction is being bought already: its construction finishes it.
        if (building->State() != BuildingState::Closed) continue;
        // A building granted at level 0 would stand open with nothing built, and be bought again.
        if (building->Level() <= 0) building->SetLevel(1);
        building->Open();
    }
}

void BuildingsSystem::FullyUpgradeAllBuildings() {
    for (const auto& [id, building] : _buildings) {
        // Closed buildings are left alone, so BuyAllBuildings has to run first if they are to be
        // raised as well.
        if (building->State() == BuildingState::Closed) continue;
        building->SetBuildingMaxLevel();
        building->SetAllUpgradesFull();
    }
}

void BuildingsSystem::FullyUpgradeBuildingById(const std::string& buildingId) {
    auto building = GetBuildingById(buildingId);
    // Only existence is checked: unlike the command for all buildings, this one raises a closed
    // building too.
    if (!building) return;
    building->SetBuildingMaxLevel();
    building->SetAllUpgradesFull();
}

void BuildingsSystem::UpgradeAllInBuildingById(const std::string& buildingId) {
    auto building = GetBuildingById(buildingId);
    if (!building) return;
    auto origin = building->GetViewOrigin();
    // Moves each upgrade up by a single level: one at level 2 gets target 3, and one at its top is
    // skipped.
    for (const auto& [id, level] : origin->Upgrades.Entries())
        if (!origin->IsUpgradeMaxLevel(id)) building->SetUpgradesFullById(id, level + 1);
    // The building then gains one level directly, without the construction service and its waiting
    // time.
    if (building->CanLevelUp()) building->DoLevelUp();
}

void BuildingsSystem::HireAllEmployees() {
    auto* cards = Get::Service<VolunteerCardService>();
    const auto* economy = _locationLoad ? _locationLoad->CurrentLocationEconomy().TryGet() : nullptr;
    if (!cards || !economy) return;
    // Each card of a post rises to the level its post asks for, as far as its rows go; the
    // upgrade is announced like any other, so the post fills at once.
    for (const auto& post : economy->LocationVolunteers) {
        engine::Shared<Card> card = cards->GetCard(post.CardType);
        // A post that asks for level 0 or less needs no raise. When two posts name the same card,
        // the second starts from the level the first left, so the higher demand decides.
        if (!card || post.LevelToStartWorking <= 0) continue;
        bool raised = false;
        // Relies on IncreaseLevel adding to the level each time. A card at level 1 with rows up to
        // 2 and a post asking for 3 rises to 2, then stops for lack of a row.
        while (card->Level.Value() < post.LevelToStartWorking) {
            const std::int32_t next = card->Level.Value() + 1;
            const auto& rows = card->EconomyData().Levels;
            // A card with no row for the next level stays where it is.
            if (std::none_of(rows.begin(), rows.end(), [next](const auto& row) { return row.Level == next; })) break;
            card->IncreaseLevel();
            raised = true;
        }
        // A card that already met the demand, or could not rise at all, is neither updated nor
        // announced. One that rose only part of the way still is.
        if (!raised) continue;
        cards->UpdateCard(card);
        Publish(EventCardUpgraded{.Card = card});
    }
}

}  // namespace Tessarn
