#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/framework/services/Service.h"

namespace Tessarn {

class BuildingsSystem;
class HintClickService;
class IEnergyConsumingObject;
class IEnergyGeneratingObject;
struct EventEnergyConsumingObjectUpdate;
struct EventEnergyGeneratingObjectUpdate;
struct EventLocationLoaded;
struct EventLocationUnloaded;
struct EventRequestBuildingLevelUp;
struct EventRequestShowEnergyBuilding;
struct EventRequestShowHintOnCurrencyPanelEnergy;

/// The location's energy budget: what the generators produce and every building draws, and
/// whether a level-up or an upgrade level still fits.
class EnergySystem : public Service {
public:
    void Init() override;

    /// Whether the free energy covers going from `currConsumption` to `requiredConsumption`.
    bool IsEnoughEnergy(std::int32_t currConsumption, std::int32_t requiredConsumption) const;
    /// Whether `amount` fits in what is free now.
    bool IsEnoughEnergy(float amount) const;
    std::int32_t TotalConsumption() const { return _totalConsumption; }
    std::int32_t TotalEnergy() const { return _totalEnergy; }

private:
    void OnConsumerUpdate(const EventEnergyConsumingObjectUpdate& update);
    void OnGeneratorUpdate(const EventEnergyGeneratingObjectUpdate& update);
    void OnLevelUpRequested(const EventRequestBuildingLevelUp& request);
    void OnLocationLoaded(const EventLocationLoaded& loaded);
    void OnLocationUnloaded(const EventLocationUnloaded& unloaded);
    void OnShowEnergyBuilding(const EventRequestShowEnergyBuilding& request);
    void OnHintOnCurrencyPanel(const EventRequestShowHintOnCurrencyPanelEnergy& request);
    void RecountConsumption(IEnergyConsumingObject* consumer);
    void PublishViewValues() const;

    std::vector<IEnergyConsumingObject*> _consumptingObjects;
    std::vector<IEnergyGeneratingObject*> _energyObjects;
    std::int32_t _totalConsumption = 0;
    std::int32_t _totalEnergy = 0;
    std::optional<std::string> _energyBuildingName;
    BuildingsSystem* _buildings = nullptr;
    HintClickService* _hintClickService = nullptr;
};

}  // namespace Tessarn
