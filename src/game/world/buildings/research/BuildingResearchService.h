#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Multicast.h"
#include "engine/core/Ref.h"
#include "game/framework/services/Service.h"
#include "game/framework/time/TimeSpan.h"
#include "game/world/buildings/construction/ManagerOfferSlots.h"
#include "game/world/buildings/research/ResearchTimer.h"
#include "game/world/buildings/research/ResearchWindowArgs.h"

namespace Tessarn {

class Building;
class BuildingsSystem;
class CurrencySystem;
class HardCurrencySkipService;
class PopupQueueService;
class ProgressStorageService;
struct EventBuildingLoaded;
struct EventLocationUnloaded;

/// One research slot: the building and the research it runs, and its countdown.
class ResearchSlot : public ManagerOfferSlot {
public:
    engine::Shared<Tessarn::Building> Building;
    std::string ResearchId;
    engine::Shared<Tessarn::ResearchTimer> ResearchTimer = engine::MakeShared<Tessarn::ResearchTimer>();
    engine::Multicast<std::int32_t> OnResearchTimeChanged;

    bool IsFree() const override { return !Building && ResearchId.empty(); }
    void SetCurrentTime() override;
    std::int32_t TimeLeft() const override { return ResearchTimer->Value(); }
    void Take(const engine::Shared<Tessarn::Building>& building, const std::string& researchId) {
        Building = building;
        ResearchId = researchId;
    }
    void Free() {
        Building = {};
        ResearchId.clear();
        ResearchTimer->SetValue(0);
        OnResearchTimeChanged.Clear();
    }
};

class ResearchSlotsManager : public SlotsManager<ResearchSlot> {
public:
    std::int32_t DefaultSlotsCount() const override { return 1; }
    ManagerOfferType OfferType() const override { return ManagerOfferType::ExtraResearch; }
};

/// Research slots and timers: the start after payment, the countdown on the device clock, the
/// finish, the gem skip and the resumption at load.
class BuildingResearchService : public Service {
public:
    void Init() override;

    /// Starts the research `upgradeId` of the building when a slot and the price allow it; a
    /// research already running asks for its gem skip instead.
    void TryStartResearch(const std::string& buildingId, const std::string& upgradeId);
    void StartResearch(Building& building, const std::string& researchId, std::int32_t seconds);
    /// Finishes the research held by a slot; without a slot, nothing.
    void DoUpgradeBuildingResearch(const std::string& researchId);
    void SkipCurrentResearch(const std::string& buildingId, const std::string& researchId);

    bool IsResearchInProgress(const std::string& researchId) const { return SlotById(researchId) != nullptr; }
    ResearchSlot* SlotById(const std::string& researchId) const;
    std::optional<ResearchWindowArgs> GetCurrentResearchArgs(const std::string& researchId) const;
    /// One entry per taken research slot, in slot order.
    std::vector<ResearchWindowArgs> AllResearchArgs() const;
    const ResearchSlotsManager& Slots() const { return _researchSlots; }

private:
    void OnRealtimeSecond(TimeSpan);
    void HandleBuildingAdded(const EventBuildingLoaded& loaded);
    void OnLocationUnloaded(const EventLocationUnloaded&);
    ResearchSlot* TakeSlot(const engine::Shared<Building>& building, const std::string& researchId);
    void SaveProgress() const;

    ResearchSlotsManager _researchSlots;
    ProgressStorageService* _storage = nullptr;
    BuildingsSystem* _buildings = nullptr;
    HardCurrencySkipService* _skip = nullptr;
    CurrencySystem* _currency = nullptr;
    PopupQueueService* _popupQueue = nullptr;
    /// The research whose gem skip question is open, so a finish withdraws only its own question.
    std::string _skipAskedFor;
};

}  // namespace Tessarn
