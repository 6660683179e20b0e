#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "game/progression/tutorial/triggers/TutorialTrigger.h"
#include "game/world/buildings/BuildingTypes.h"

namespace Tessarn {

class Building;
class CurrencySystem;
struct Progress;
struct EventBuildingPurchased;
struct EventLocationBuildingsLoaded;
struct EventPetUpgraded;
struct EventRequestShowResearchTutorial;

/// A building of a location was bought, or (with IsTriggerWhenPurchaseAvailable) can be bought
/// now with the coins the player holds.
struct TutorialTriggerData_BuildingPurchase : TutorialTriggerData {
    ENGINE_CLASS(TutorialTriggerData_BuildingPurchase, TutorialTriggerData)
public:
    std::string LocationId;
    std::string BuildingId;
    bool IsTriggerWhenPurchaseAvailable = false;
    static void Describe(engine::ClassBuilder<TutorialTriggerData_BuildingPurchase>& c) {
        c.Field<&TutorialTriggerData_BuildingPurchase::LocationId>("LocationId")
            .Field<&TutorialTriggerData_BuildingPurchase::BuildingId>("BuildingId")
            .Field<&TutorialTriggerData_BuildingPurchase::IsTriggerWhenPurchaseAvailable>("IsTriggerWhenPurchaseAvailable");
    }
};

/// The shelter's free energy fell to the threshold or below in a location.
struct TutorialTriggerData_Energy : TutorialTriggerData {
    ENGINE_CLASS(TutorialTriggerData_Energy, TutorialTriggerData)
public:
    std::string LocationId;
    float EnergyThreshold = 0;
    static void Describe(engine::ClassBuilder<TutorialTriggerData_Energy>& c) {
        c.Field<&TutorialTriggerData_Energy::LocationId>("LocationId")
            .Field<&TutorialTriggerData_Energy::EnergyThreshold>("EnergyThreshold");
    }
};

/// A pet became ready for adoption.
struct TutorialTriggerData_PetCheckout : TutorialTriggerData {
    ENGINE_CLASS(TutorialTriggerData_PetCheckout, TutorialTriggerData)
public:
    static void Describe(engine::ClassBuilder<TutorialTriggerData_PetCheckout>&) {}
};

/// Every quest of the location was claimed.
struct TutorialTriggerData_QuestsProgress : TutorialTriggerData {
    ENGINE_CLASS(TutorialTriggerData_QuestsProgress, TutorialTriggerData)
public:
    bool AllQuestsCompleted = false;
    static void Describe(engine::ClassBuilder<TutorialTriggerData_QuestsProgress>& c) {
        c.Field<&TutorialTriggerData_QuestsProgress::AllQuestsCompleted>("AllQuestsCompleted");
    }
};

/// The check-in flow asked for the research tutorial of a kind in a location.
struct TutorialTriggerData_Research : TutorialTriggerData {
    ENGINE_CLASS(TutorialTriggerData_Research, TutorialTriggerData)
public:
    std::string LocationId;
    Tessarn::ResearchType ResearchType = ResearchType::Pets;
    static void Describe(engine::ClassBuilder<TutorialTriggerData_Research>& c) {
        c.Field<&TutorialTriggerData_Research::LocationId>("LocationId")
            .Field<&TutorialTriggerData_Research::ResearchType>("ResearchType");
    }
};

/// The vault filled to the threshold share of its capacity in a location.
struct TutorialTriggerData_SafeExpansion : TutorialTriggerData {
    ENGINE_CLASS(TutorialTriggerData_SafeExpansion, TutorialTriggerData)
public:
    std::string LocationId;
    float SafeFillThreshold = 0.8f;
    static void Describe(engine::ClassBuilder<TutorialTriggerData_SafeExpansion>& c) {
        c.Field<&TutorialTriggerData_SafeExpansion::LocationId>("LocationId")
            .Field<&TutorialTriggerData_SafeExpansion::SafeFillThreshold>("SafeFillThreshold");
    }
};

class TutorialTrigger_BuildingPurchase : public TutorialTrigger<TutorialTriggerData_BuildingPurchase> {
public:
    using TutorialTrigger::TutorialTrigger;
    void Init() override;
    bool TryTriggerTutorial() override;
    void Deinit() override;

private:
    void OnPurchased(const EventBuildingPurchased& e);
    void OnBuildingsLoaded(const EventLocationBuildingsLoaded& e);
    bool IsPurchaseAvailable();

    engine::Shared<Building> _building;
    CurrencySystem* _currency = nullptr;
};

class TutorialTrigger_Energy : public TutorialTrigger<TutorialTriggerData_Energy> {
public:
    using TutorialTrigger::TutorialTrigger;
    void Init() override;
    void Deinit() override;

private:
    void OnEnergy(std::int32_t freeEnergy);
};

class TutorialTrigger_SafeExpansion : public TutorialTrigger<TutorialTriggerData_SafeExpansion> {
public:
    using TutorialTrigger::TutorialTrigger;
    void Init() override;
    void Deinit() override;

private:
    void OnFill(float fill);
};

class TutorialTrigger_QuestsProgress : public TutorialTrigger<TutorialTriggerData_QuestsProgress> {
public:
    using TutorialTrigger::TutorialTrigger;
    void Init() override;
    void Deinit() override;

private:
    void OnProgress(const engine::Shared<Progress>& progress);
};

class TutorialTrigger_Research : public TutorialTrigger<TutorialTriggerData_Research> {
public:
    using TutorialTrigger::TutorialTrigger;
    void Init() override;

private:
    void OnRequest(const EventRequestShowResearchTutorial& e);
};

class TutorialTrigger_PetCheckout : public TutorialTrigger<TutorialTriggerData_PetCheckout> {
public:
    using TutorialTrigger::TutorialTrigger;
    void Init() override;

protected:
    /// A pet ready to leave is worth pointing at even over a window.
    bool WaitsForWindows() const override { return false; }

private:
    void OnPetUpgraded(const EventPetUpgraded& e);
};

/// Makes the trigger of a module's record by the record's class.
class TutorialTriggerFactory {
public:
    /// None, with an error line, for a missing record or one of no known class.
    static std::unique_ptr<ITutorialTrigger> CreateTutorialTrigger(const std::string& moduleId,
                                                                   const TutorialTriggerData* data);
};

/// Lists the trigger record classes for module files.
void RegisterTutorialTriggerKinds(engine::ClassRegistry& classes);

}  // namespace Tessarn
