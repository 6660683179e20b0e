/*
 * Keeps two totals, energy produced and energy drawn, and answers from them whether more
 * consumption fits. Update events bring in generators and consumers, which are registered on first
 * sight and summed afresh each time; the new totals then go to the view variables. Loading a
 * location notes which building supplies the energy, so that a view request can point the player
 * to it, and unloading forgets the registered objects.
 */
#include "game/world/buildings/EnergySystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/economy/files/LocationEconomy.h"
#include "game/framework/services/Get.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/progression/tutorial/HintClickService.h"
#include "game/world/buildings/BuildingEvents.h"
#include "game/world/buildings/BuildingsSystem.h"
#include "game/world/locations/LocationEvents.h"

namespace Tessarn {

void EnergySystem::Init() {
    using Self = EnergySystem;
    _buildings = Get::Service<BuildingsSystem>();
    _hintClickService = Get::Service<HintClickService>();
    Subscribe<EventRequestBuildingLevelUp>(engine::Bind<&Self::OnLevelUpRequested>(this));
    Subscribe<EventEnergyConsumingObjectUpdate>(engine::Bind<&Self::OnConsumerUpdate>(this));
    Subscribe<EventEnergyGeneratingObjectUpdate>(engine::Bind<&Self::OnGeneratorUpdate>(this));
    Subscribe<EventLocationLoaded>(engine::Bind<&Self::OnLocationLoaded>(this));
    Subscribe<EventLocationUnloaded>(engine::Bind<&Self::OnLocationUnloaded>(this));
    SubscribeOnView<EventRequestShowEnergyBuilding>(engine::Bind<&Self::OnShowEnergyBuilding>(this));
    SubscribeOnView<EventRequestShowHintOnCurrencyPanelEnergy>(engine::Bind<&Self::OnHintOnCurrencyPanel>(this));
}

bool EnergySystem::IsEnoughEnergy(std::int32_t currConsumption, std::int32_t requiredConsumption) const {
    // Use is capped at the energy produced, so an overdrawn location has nothing free instead of a
    // deficit, and a change that adds no consumption still passes. With 100 produced and 120
    // drawn, going from 30 to 30 compares 0 >= 0 and fits, while 30 to 31 does not.
    const std::int64_t used = std::min<std::int64_t>(std::max(_totalConsumption, 0), _totalEnergy);
    return static_cast<std::int64_t>(_totalEnergy) - used >=
           static_cast<std::int64_t>(requiredConsumption) - currConsumption;
}

bool EnergySystem::IsEnoughEnergy(float amount) const {
    // There is no cap here: with 100 produced and 120 drawn the free amount is -20, so even 0 does
    // not fit.
    return amount <= static_cast<float>(_totalEnergy - _totalConsumption);
}

void EnergySystem::RecountConsumption(IEnergyConsumingObject* consumer) {
    // A null consumer only triggers the recount, and a known one is not added again, so it is not
    // summed twice.
    if (consumer && std::find(_consumptingObjects.begin(), _consumptingObjects.end(), consumer) == _consumptingObjects.end())
        _consumptingObjects.push_back(consumer);
    // Summed in 64 bits and clamped at the end, so a large total saturates instead of wrapping.
    std::int64_t total = 0;
    for (const auto* object : _consumptingObjects) total += object->CalculateConsumption();
    _totalConsumption = static_cast<std::int32_t>(std::clamp<std::int64_t>(total, INT32_MIN, INT32_MAX));
    PublishViewValues();
}

void EnergySystem::OnConsumerUpdate(const EventEnergyConsumingObjectUpdate& update) {
    RecountConsumption(update.ConsumingObject);
}

void EnergySystem::OnLevelUpRequested(const EventRequestBuildingLevelUp& request) {
    auto building = _buildings ? _buildings->GetBuildingById(request.BuildingId) : engine::Shared<Building>{};
    // An unknown building id arrives as null and still recounts the consumers already registered.
    RecountConsumption(building.Get());
}

void EnergySystem::OnGeneratorUpdate(const EventEnergyGeneratingObjectUpdate& update) {
    auto* generator = update.GeneratingObjectObject;
    if (generator && std::find(_energyObjects.begin(), _energyObjects.end(), generator) == _energyObjects.end())
        _energyObjects.push_back(generator);
    std::int64_t total = 0;
    for (const auto* object : _energyObjects) total += object->CalculateEnergy();
    _totalEnergy = static_cast<std::int32_t>(std::clamp<std::int64_t>(total, INT32_MIN, INT32_MAX));
    PublishViewValues();
}

void EnergySystem::PublishViewValues() const {
    // Both callers store their total before this runs, so an exception here costs only the display
    // and is logged.
    try {
        auto& vars = Get::ViewVars();
        vars.FreeEnergyLeft.SetValue(_totalEnergy - _totalConsumption);
        vars.TotalEnergyConsumption.SetValue(_totalConsumption);
        vars.TotalEnergy.SetValue(_totalEnergy);
    } catch (const std::exception& e) {
        engine::Log::Error("[Energy] The energy counters could not be shown: {}", e.what());
    }
}

void EnergySystem::OnLocationLoaded(const EventLocationLoaded& loaded) {
    // Cleared first, so a location without an energy building does not keep the previous one's
    // name.
    _energyBuildingName.reset();
    if (!loaded.Economy) return;
    std::string economyId;
    // The first Energy service gives an economy id; the first building entry with that id gives
    // the name, which OnShowEnergyBuilding later uses as a building id.
    for (const auto& service : loaded.Economy->Services)
        if (service && service->Type == BuildingType::Energy) {
            economyId = service->Id;
            break;
        }
    if (economyId.empty()) return;
    for (const auto& entry : loaded.Economy->BuildingEconomies)
        if (entry.EconomyId == economyId) {
            _energyBuildingName = entry.Name;
            return;
        }
}

void EnergySystem::OnLocationUnloaded(const EventLocationUnloaded&) {
    // Both lists hold raw pointers, so they are emptied before a later recount could call objects
    // of the unloaded location.
    _consumptingObjects.clear();
    _energyObjects.clear();
}

void EnergySystem::OnShowEnergyBuilding(const EventRequestShowEnergyBuilding&) {
    if (!_energyBuildingName || !_buildings) return;
    auto building = _buildings->GetBuildingById(*_energyBuildingName);
    if (!building) return;
    PublishOnView(EventRequestShowHintOnBuildingUpgrade{
        .BuildingId = building->BuildingId,
        .UpgradeId = building->GetCheapestUpgradeId(false),
        .ShowHirePanel = false,
        .HintElementType = HintClickElementType::BuyUpgrade,
        .HintElementPostfix = engine::EnumName(building->GetViewOrigin()->BuildingViewType())});
}

void EnergySystem::OnHintOnCurrencyPanel(const EventRequestShowHintOnCurrencyPanelEnergy&) {
    if (_hintClickService) _hintClickService->ShowClickHint("CurrencyPanelEnergy");
}

}  // namespace Tessarn
