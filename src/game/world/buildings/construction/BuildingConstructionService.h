#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Multicast.h"
#include "engine/core/Ref.h"
#include "game/framework/services/Service.h"
#include "game/framework/time/TimeSpan.h"
#include "game/world/buildings/construction/ConstructionWindowArgs.h"
#include "game/world/buildings/construction/ManagerOfferSlots.h"

namespace Tessarn {

class Building;
class BuildingConstructTimer;
class BuildingLevelUpService;
class BuildingView;
class BuildingsSystem;
class CurrencySystem;
class GameTimeService;
class HardCurrencySkipService;
class PopupQueueService;
class ProgressStorageService;
struct EventBoostBuildingLevelUpWithHardCurrency;
struct EventBuildingLoaded;
struct EventLocationUnloaded;

/// One construction slot: the building being raised, and the listeners of its time left.
class BuildingSlot : public ManagerOfferSlot {
public:
    engine::Shared<Tessarn::Building> Building;
    /// Seconds left, after every recomputation.
    engine::Multicast<std::int32_t> OnBuildTimeChanged;

    bool IsFree() const override { return !Building; }
    void SetCurrentTime() override;
    std::int32_t TimeLeft() const override;
    /// Holds the building and raises its countdown over `view` (none: the slot counts unseen).
    void Take(const engine::Shared<Tessarn::Building>& building, BuildingView* view = nullptr);
    void Free();
    /// The countdown over the building while the slot holds it; none when free or unseen.
    BuildingConstructTimer* ConstructTimer() const { return _constructTimer.TryGet(); }

private:
    void SetupConstructionTimer(BuildingView& view);
    void ReleaseConstructionTimer();

    engine::Ref<BuildingConstructTimer> _constructTimer;
};

class BuildingSlotsManager : public SlotsManager<BuildingSlot> {
public:
    std::int32_t DefaultSlotsCount() const override { return 1; }
    ManagerOfferType OfferType() const override { return ManagerOfferType::ExtraConstruction; }
};

/// Construction slots and timers: the start of a level (price paid, end moment saved), the
/// countdown on the device clock, the finish, the gem skip and the resumption at load.
class BuildingConstructionService : public Service {
public:
    void Init() override;

    /// Starts the construction of the building's next level when a slot, the coins and the
    /// requirements allow it; with every slot busy, shows the construction that ends first.
    void TryStartNewBuildingUpgradeProcess(Building& building);
    /// Puts the building into its constructing state with `seconds` left.
    void StartConstruction(Building& building, std::int32_t seconds);
    /// Finishes the construction of the building held by a slot; without a slot, nothing.
    void DoUpgradeBuilding(const std::string& buildingId);
    /// The gem skip offered by the construction-in-progress window (after its confirmation).
    void SkipCurrentResearch(const std::string& buildingId);

    BuildingSlot* SlotById(const std::string& buildingId) const;
    /// None when every slot is free.
    std::optional<ConstructionWindowArgs> GetCurrentConstructionArgs(const Building& building) const;
    /// One entry per taken construction slot, in slot order.
    std::vector<ConstructionWindowArgs> AllConstructionsArgs() const;
    /// The picture of a construction of that kind of building; empty when the settings have none.
    static Sprite GetBuildingConstructIcon(const Building& building);
    const BuildingSlotsManager& Slots() const { return _buildingSlots; }

private:
    void OnRealtimeSecond(TimeSpan);
    void HandleBuildingAdded(const EventBuildingLoaded& loaded);
    void HandleBoostUpgradeWithHardCurrency(const EventBoostBuildingLevelUpWithHardCurrency& boost);
    void OnLocationUnloaded(const EventLocationUnloaded&);
    void AskToSkip(const std::string& buildingId, std::int32_t price);
    /// Whether the in-progress window shows this building's construction, open or closing.
    static bool IsInProgressWindowOf(const std::string& buildingId);
    void FinishConstruction(const std::string& buildingId, bool inProgressWindowWasOpen);
    BuildingView* ViewOf(const std::string& buildingId) const;
    void SaveProgress() const;

    BuildingSlotsManager _buildingSlots;
    ProgressStorageService* _storage = nullptr;
    BuildingsSystem* _buildings = nullptr;
    BuildingLevelUpService* _levelUp = nullptr;
    HardCurrencySkipService* _skip = nullptr;
    CurrencySystem* _currency = nullptr;
    PopupQueueService* _popupQueue = nullptr;
    /// The building whose gem skip question is open, so a finish withdraws only its own question.
    std::string _skipAskedFor;
};

}  // namespace Tessarn
