/*
 * Turns game events and watched view values into readiness for tutorial modules, and builds the
 * trigger that fits a module's record. Init hooks a kind up to its source, the handlers set or
 * clear CanTriggerTutor, and the base TryTriggerTutorial spends that flag when it is asked. Init
 * has to run before the first ask, because it also fetches the window queue that the base check
 * consults. Deinit takes the hooks off again. Conditions are judged when the event or value
 * arrives, except for an affordable building, which is judged anew at each ask.
 */
#include "game/progression/tutorial/triggers/TutorialTriggers.h"

#include <cmath>

#include "engine/core/Log.h"
#include "game/characters/pets/PetCharacter.h"
#include "game/characters/pets/PetUpgradeEvents.h"
#include "game/economy/wallet/CurrencySystem.h"
#include "game/framework/services/Get.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/presentation/windows/PopupQueueService.h"
#include "game/progression/quests/Progress.h"
#include "game/progression/tutorial/TutorialEvents.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingEvents.h"
#include "game/world/buildings/BuildingViewOrigin.h"
#include "game/world/buildings/BuildingsSystem.h"
#include "game/world/buildings/VaultBuilding.h"

namespace Tessarn {

void TutorialTriggerBase::Init() { _popupQueue = Get::Service<PopupQueueService>(); }

bool TutorialTriggerBase::TryTriggerTutorial() {
    if (!CanTriggerTutor) return false;
    // A busy window queue returns before the flag is cleared, so the readiness is kept for a later
    // ask. Without a queue service, a kind that waits for windows does not fire.
    if (WaitsForWindows() && !(_popupQueue && _popupQueue->CanShowNewPopup())) return false;
    CanTriggerTutor = false;
    return true;
}

bool TutorialTriggerBase::IsCurrentLocation(const std::string& locationId) {
    // While no location is current the answer is false, whatever id is asked for.
    const auto& current = Get::ViewVars().CurrentLocationId.Value();
    return current && *current == locationId;
}

void TutorialTriggerBase::Unsubscribe() {
    auto& bus = EventBuses::Current().Service;
    for (const auto& token : _serviceTokens) bus.Unsubscribe(token);
    ViewEventBus::Unsubscribe(_viewTokens);
    // Emptying both lists leaves a second Deinit with no tokens to hand back.
    _serviceTokens.clear();
    _viewTokens.clear();
}

void TutorialTrigger_BuildingPurchase::Init() {
    TutorialTriggerBase::Init();
    // One mode remembers a purchase event. The other needs the building itself, so it waits for
    // the buildings to load and then checks the price when asked.
    if (Data.IsTriggerWhenPurchaseAvailable)
        Subscribe<EventLocationBuildingsLoaded>(engine::Bind<&TutorialTrigger_BuildingPurchase::OnBuildingsLoaded>(this));
    else
        Subscribe<EventBuildingPurchased>(engine::Bind<&TutorialTrigger_BuildingPurchase::OnPurchased>(this));
}

void TutorialTrigger_BuildingPurchase::OnPurchased(const EventBuildingPurchased& e) {
    // Sets the flag but does not clear it, so buying another building later cannot wipe out a
    // readiness that is still unspent.
    if (IsCurrentLocation(Data.LocationId) && e.BuildingId == Data.BuildingId) CanTriggerTutor = true;
}

void TutorialTrigger_BuildingPurchase::OnBuildingsLoaded(const EventLocationBuildingsLoaded&) {
    auto* buildings = Get::Service<BuildingsSystem>();
    // Looked up again at each load, so the object held belongs to the latest set of buildings. If
    // the service is missing, the old building is dropped and the purchase counts as unavailable.
    _building = buildings ? buildings->GetBuildingById(Data.BuildingId) : engine::Shared<Building>();
}

bool TutorialTrigger_BuildingPurchase::IsPurchaseAvailable() {
    if (!IsCurrentLocation(Data.LocationId) || !_building || _building->State() != BuildingState::Closed) return false;
    const auto origin = _building->GetViewOrigin();
    const std::int32_t price = origin ? origin->GetBuildingLevelUpCost() : 0;
    // A building without a view origin gets price 0 and ends here, as does a free one. At a price
    // of 500, a balance of 499 is refused and 500 is enough.
    if (price <= 0) return false;
    // Fetched on first need and kept; a lookup that finds nothing is repeated at the next ask.
    if (!_currency) _currency = Get::Service<CurrencySystem>();
    return _currency && _currency->GetCurrency(CurrencyType::Soft) >= static_cast<float>(price);
}

bool TutorialTrigger_BuildingPurchase::TryTriggerTutorial() {
    // The flag is overwritten at each ask, so a readiness held back by a window is lost if the
    // coins are spent meanwhile, and it comes back as long as the building stays closed and
    // affordable.
    if (Data.IsTriggerWhenPurchaseAvailable) CanTriggerTutor = IsPurchaseAvailable();
    return TutorialTriggerBase::TryTriggerTutorial();
}

void TutorialTrigger_BuildingPurchase::Deinit() {
    TutorialTriggerBase::Deinit();
    // With the building gone, a later ask in the availability mode finds nothing to buy.
    _building.Reset();
}

void TutorialTrigger_Energy::Init() {
    TutorialTriggerBase::Init();
    Get::ViewVars().FreeEnergyLeft.AddListener(engine::Bind<&TutorialTrigger_Energy::OnEnergy>(this), true);
}

void TutorialTrigger_Energy::OnEnergy(std::int32_t freeEnergy) {
    // Assigned rather than only set, so the readiness is withdrawn if energy recovers before it is
    // spent. With a threshold of 5, a value of 5 makes it ready and 6 clears it.
    CanTriggerTutor = Data.EnergyThreshold >= static_cast<float>(freeEnergy) && IsCurrentLocation(Data.LocationId);
}

void TutorialTrigger_Energy::Deinit() {
    // The base gives back bus tokens only, so a listener on a view value has to be removed by the
    // kind that added it.
    Get::ViewVars().FreeEnergyLeft.RemoveListener(engine::Bind<&TutorialTrigger_Energy::OnEnergy>(this));
    TutorialTriggerBase::Deinit();
}

void TutorialTrigger_SafeExpansion::Init() {
    TutorialTriggerBase::Init();
    Get::ViewVars().CurrentSafeFill.AddListener(engine::Bind<&TutorialTrigger_SafeExpansion::OnFill>(this), true);
}

namespace {
// The lesson leads to the vault's safe upgrade: once the safe is as big as it gets, the menu has no
// upgrade to point at. Without a loaded vault the lesson's own steps say what is missing.
bool VaultCanGrow() {
    const auto* buildings = Get::Service<BuildingsSystem>();
    const engine::Shared<VaultBuilding> vault = buildings ? buildings->GetBuildingOfType<VaultBuilding>() : engine::Shared<VaultBuilding>();
    if (!vault || !vault->ViewOrigin) return true;
    const std::string safe = vault->ViewOrigin->GetSafeUpgradeId();
    // An empty id means there is no safe upgrade to offer, which counts the same as one at its
    // highest level.
    return !safe.empty() && !vault->ViewOrigin->IsUpgradeMaxLevel(safe);
}
}  // namespace

void TutorialTrigger_SafeExpansion::OnFill(float fill) {
    // The vault is looked up last, once the fill and the location already match. With the default
    // threshold of 0.8, a fill of 0.85 qualifies, and a later drop to 0.5 clears the flag.
    CanTriggerTutor = fill >= Data.SafeFillThreshold && IsCurrentLocation(Data.LocationId) && VaultCanGrow();
}

void TutorialTrigger_SafeExpansion::Deinit() {
    Get::ViewVars().CurrentSafeFill.RemoveListener(engine::Bind<&TutorialTrigger_SafeExpansion::OnFill>(this));
    TutorialTriggerBase::Deinit();
}

void TutorialTrigger_QuestsProgress::Init() {
    TutorialTriggerBase::Init();
    Get::ViewVars().CurrentQuestsProgress.AddListener(engine::Bind<&TutorialTrigger_QuestsProgress::OnProgress>(this),
                                                      true);
}

void TutorialTrigger_QuestsProgress::OnProgress(const engine::Shared<Progress>& progress) {
    // A trigger that does not wait for every quest never fires: the record has no other rule.
    if (!Data.AllQuestsCompleted) return;
    // The tolerance absorbs rounding in the fill share: 0.999995 counts as complete, 0.9999 does
    // not. Missing progress clears the flag.
    CanTriggerTutor = progress && std::abs(progress->GetFillPercent() - 1.0f) < 1e-5f;
}

void TutorialTrigger_QuestsProgress::Deinit() {
    Get::ViewVars().CurrentQuestsProgress.RemoveListener(
        engine::Bind<&TutorialTrigger_QuestsProgress::OnProgress>(this));
    TutorialTriggerBase::Deinit();
}

void TutorialTrigger_Research::Init() {
    TutorialTriggerBase::Init();
    SubscribeOnView<EventRequestShowResearchTutorial>(engine::Bind<&TutorialTrigger_Research::OnRequest>(this));
}

void TutorialTrigger_Research::OnRequest(const EventRequestShowResearchTutorial& e) {
    // A request for another research kind, or one made in another location, clears a readiness
    // that was not spent yet.
    CanTriggerTutor = e.ResearchType == Data.ResearchType && IsCurrentLocation(Data.LocationId);
}

void TutorialTrigger_PetCheckout::Init() {
    TutorialTriggerBase::Init();
    Subscribe<EventPetUpgraded>(engine::Bind<&TutorialTrigger_PetCheckout::OnPetUpgraded>(this));
}

void TutorialTrigger_PetCheckout::OnPetUpgraded(const EventPetUpgraded& e) {
    // A later upgrade of a pet that is not ready leaves the flag alone.
    if (e.Pet && e.Pet->ViewOrigin().IsReadyForAdoption.Value()) CanTriggerTutor = true;
}

namespace {

template <class TData, class TTrigger>
std::unique_ptr<ITutorialTrigger> MakeIf(const std::string& moduleId, const TutorialTriggerData& data) {
    // Compares the exact class, which is what makes the cast below valid; a record of a derived
    // class does not match. The trigger keeps a reference to the record, so the record must
    // outlive it.
    if (&data.GetClass() != &TData::StaticClass()) return nullptr;
    return std::make_unique<TTrigger>(moduleId, static_cast<const TData&>(data));
}

}  // namespace

std::unique_ptr<ITutorialTrigger> TutorialTriggerFactory::CreateTutorialTrigger(const std::string& moduleId,
                                                                              const TutorialTriggerData* data) {
    if (!data) {
        engine::Log::Error("No Tutorial trigger created for data. data is null");
        return nullptr;
    }
    std::unique_ptr<ITutorialTrigger> made;
    // A record has one exact class, so at most one of these lines makes a trigger and their order
    // does not matter.
    if (!made) made = MakeIf<TutorialTriggerData_BuildingPurchase, TutorialTrigger_BuildingPurchase>(moduleId, *data);
    if (!made) made = MakeIf<TutorialTriggerData_PetCheckout, TutorialTrigger_PetCheckout>(moduleId, *data);
    if (!made) made = MakeIf<TutorialTriggerData_Energy, TutorialTrigger_Energy>(moduleId, *data);
    if (!made) made = MakeIf<TutorialTriggerData_SafeExpansion, TutorialTrigger_SafeExpansion>(moduleId, *data);
    if (!made) made = MakeIf<TutorialTriggerData_QuestsProgress, TutorialTrigger_QuestsProgress>(moduleId, *data);
    if (!made) made = MakeIf<TutorialTriggerData_Research, TutorialTrigger_Research>(moduleId, *data);
    if (!made) engine::Log::Error("No Tutorial trigger created for data {}", data->GetClass().Name);
    return made;
}

// A new kind needs an entry both here and in the factory: without a MakeIf line its record ends in
// the factory's error and gets no trigger.
void RegisterTutorialTriggerKinds(engine::ClassRegistry& classes) {
    classes.Add<TutorialTriggerData>();
    classes.Add<TutorialTriggerData_BuildingPurchase>();
    classes.Add<TutorialTriggerData_Energy>();
    classes.Add<TutorialTriggerData_PetCheckout>();
    classes.Add<TutorialTriggerData_QuestsProgress>();
    classes.Add<TutorialTriggerData_Research>();
    classes.Add<TutorialTriggerData_SafeExpansion>();
}

}  // namespace Tessarn
