/*
 * Runs timed upgrades in a limited set of slots. A start pays the price, writes the end moment
 * into the building's model, saves, and sets the slot's timer. The clock's second tick works the
 * time left out again from that end moment. A tick that reaches zero, a paid skip and a load after
 * the end all go through DoUpgradeBuildingResearch, which applies the upgrade and frees the slot.
 * The saved end moments outlive a location change, while the slots are emptied on unload and
 * filled again on load.
 */
#include "game/world/buildings/research/BuildingResearchService.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/economy/wallet/CurrencySystem.h"
#include "game/economy/wallet/HardCurrencySkipService.h"
#include "game/framework/services/Get.h"
#include "game/framework/time/DateTimeUtils.h"
#include "game/framework/time/GameTimeService.h"
#include "game/notifications/push/NotificationManager.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/presentation/windows/PopupQueueService.h"
#include "game/progress/ProgressStorageService.h"
#include "game/world/buildings/BuildingEvents.h"
#include "game/world/buildings/BuildingsSystem.h"
#include "game/world/locations/LocationEvents.h"

namespace Tessarn {

using PopupSystem::PopupManager;
using PopupSystem::PopupType;

// The time left is worked out from the saved end moment instead of being counted down, so missed
// ticks cause no drift: with an end of 1000 and a clock of 940 the timer gets 60. A late tick can
// give a negative number, which the caller treats as finished.
void ResearchSlot::SetCurrentTime() {
    // A timer already at zero or below is left alone, so its listeners hear nothing more.
    if (!Building || !Building->Model || ResearchTimer->Value() <= 0) return;
    const auto& ends = Building->Model->ResearchesEndUnixTime;
    auto end = ends.find(ResearchId);
    // A research with no saved end moment counts as having no time left.
    const std::int32_t left = end == ends.end() ? 0 : end->second - DateTimeUtils::GetCurrentTime();
    ResearchTimer->SetValue(left);
    OnResearchTimeChanged.Invoke(left);
}

void BuildingResearchService::Init() {
    using Self = BuildingResearchService;
    _storage = Get::Service<ProgressStorageService>();
    _buildings = Get::Service<BuildingsSystem>();
    _skip = Get::Service<HardCurrencySkipService>();
    _currency = Get::Service<CurrencySystem>();
    _popupQueue = Get::Service<PopupQueueService>();
    Get::ViewVars().ActiveManagerOffers.AddListener(
        engine::Delegate<void(const engine::Shared<std::vector<ManagerOfferType>>&)>::Bound(
            engine::Ref<Self>(this), [this](const auto&) { _researchSlots.OnActiveManagersChanged(); }),
        true);
    if (auto* clock = Get::Service<GameTimeService>()) clock->OnRealTimeSecond.Add(engine::Bind<&Self::OnRealtimeSecond>(this));
    Subscribe<EventBuildingLoaded>(engine::Bind<&Self::HandleBuildingAdded>(this));
    Subscribe<EventLocationUnloaded>(engine::Bind<&Self::OnLocationUnloaded>(this));
}

// Matches on the research id alone, whichever building holds it. Free slots are passed over, and
// the pointer returned still belongs to the slot list.
ResearchSlot* BuildingResearchService::SlotById(const std::string& researchId) const {
    for (const auto& slot : _researchSlots.Slots)
        if (!slot->IsFree() && slot->ResearchId == researchId) return slot.get();
    return nullptr;
}

// Takes the first free slot in list order. Null means all are taken, and the caller has to handle
// it.
ResearchSlot* BuildingResearchService::TakeSlot(const engine::Shared<Building>& building, const std::string& researchId) {
    for (const auto& slot : _researchSlots.Slots)
        if (slot->IsFree()) {
            slot->Take(building, researchId);
            return slot.get();
        }
    return nullptr;
}

void BuildingResearchService::SaveProgress() const {
    if (_storage) _storage->SaveProgress(false);
}

// A tap on a research that already runs becomes a skip request. With no free slot, the window of
// the research nearest its end opens instead. Only after both checks is the upgrade tested and the
// price asked.
void BuildingResearchService::TryStartResearch(const std::string& buildingId, const std::string& upgradeId) {
    auto building = _buildings ? _buildings->GetBuildingById(buildingId) : engine::Shared<Building>();
    if (!building) return;
    if (SlotById(upgradeId)) {
        SkipCurrentResearch(buildingId, upgradeId);
        return;
    }
    if (_researchSlots.AllSlotsTaken()) {
        ResearchSlot* first = _researchSlots.SlotWithLessTime();
        auto* manager = PopupManager::Instance();
        if (first && manager)
            if (auto args = GetCurrentResearchArgs(first->ResearchId))
                manager->ShowPopup(PopupType::ResearchInProgress, PopupSystem::PopupArgs(*args));
        return;
    }
    // Tested before any payment is asked for.
    if (!building->CanUpgrade(upgradeId)) return;
    _buildings->PayCostForBuildingUpgrade(buildingId, upgradeId, [this, buildingId, upgradeId] {
        // Looked up again: a gem confirmation may come after the location changed.
        auto paid = _buildings->GetBuildingById(buildingId);
        if (!paid || SlotById(upgradeId)) return;
        const std::int32_t seconds = std::max(paid->GetViewOrigin()->GetUpgradeTime(upgradeId), 0);
        if (!TakeSlot(paid, upgradeId)) return;
        // The end is an absolute moment: a clock of 1000 and 90 seconds give 1090. It is saved
        // before the start is announced, so the running research can be restored from the model.
        const std::int32_t end = DateTimeUtils::GetCurrentTime() + seconds;
        paid->Model->ResearchesEndUnixTime[upgradeId] = end;
        SaveProgress();
        StartResearch(*paid, upgradeId, seconds);
        if (auto* notifications = Get::Service<Notifications::NotificationManager>())
            notifications->PushResearchFinish(DateTimeUtils::UnixTimeToDateTime(end));
    });
}

// Expects the slot to be taken already. The timer is set before the event goes out, so a listener
// that reads it finds the new time.
void BuildingResearchService::StartResearch(Building& building, const std::string& researchId, std::int32_t seconds) {
    if (ResearchSlot* slot = SlotById(researchId)) slot->ResearchTimer->SetValue(seconds);
    PublishOnView(EventBuildingResearchStarted{.BuildingId = building.BuildingId, .ResearchId = researchId});
}

void BuildingResearchService::OnRealtimeSecond(TimeSpan) {
    // A copy: a finish frees its slot during the walk.
    for (ResearchSlot* slot : _researchSlots.TakenSlots()) {
        // Refreshed before the test below, so a research ends in the same tick in which its time
        // runs out.
        slot->SetCurrentTime();
        if (slot->TimeLeft() <= 0) DoUpgradeBuildingResearch(slot->ResearchId);
    }
}

// The single way a research ends. An id without a taken slot returns at once, so a second call for
// the same research does not upgrade twice.
void BuildingResearchService::DoUpgradeBuildingResearch(const std::string& id) {
    // A copy: the caller may pass the slot's own id, which the slot clears when it is freed.
    const std::string researchId = id;
    ResearchSlot* slot = SlotById(researchId);
    if (!slot || !slot->Building) return;
    // Keeps the building alive and reachable after the slot lets go of it.
    engine::Shared<Building> building = slot->Building;
    bool showDone = true;
    auto* manager = PopupManager::Instance();
    // Time still left means that the finish was paid for. In that case, or when the in-progress
    // window is open, that window closes and no done window follows.
    if ((manager && manager->IsPopupShowed(PopupType::ResearchInProgress)) || slot->TimeLeft() > 0) {
        if (manager) manager->HidePopupByType(PopupType::ResearchInProgress);
        showDone = false;
    }
    // A gem confirmation still open for this research would ask the player to pay for something
    // already finished.
    if (manager && _skipAskedFor == researchId && manager->IsPopupShowed(PopupType::ConfirmWindow))
        manager->HidePopupByType(PopupType::ConfirmWindow);
    if (_skipAskedFor == researchId) _skipAskedFor.clear();

    slot->ResearchTimer->SetValue(0);
    // The upgrade is applied and its end moment erased before the save, so the stored progress
    // holds both changes together.
    building->DoUpgrade(researchId);
    building->Model->ResearchesEndUnixTime.erase(researchId);
    SaveProgress();
    // Has to come before the slot is freed, because the arguments are built from the taken slot.
    if (showDone && _popupQueue)
        if (auto args = GetCurrentResearchArgs(researchId))
            _popupQueue->RequestPopupShow(PopupType::ResearchDoneWindow, PopupSystem::PopupArgs(*args), {}, 0);
    slot->Free();
    // Sent after the slot is freed, so a listener that asks for the running researches no longer
    // gets this one.
    PublishOnView(EventBuildingResearchFinished{.BuildingId = building->BuildingId, .ResearchId = researchId});
}

void BuildingResearchService::SkipCurrentResearch(const std::string& buildingId, const std::string& researchId) {
    ResearchSlot* slot = SlotById(researchId);
    if (!slot || slot->TimeLeft() <= 0 || !_skip || !_currency) return;
    (void)buildingId;
    // Remembered so that a finish on time can close the confirmation this request opens.
    _skipAskedFor = researchId;
    // Priced now; the answer finds the research again by its id.
    _currency->AskToSpendHardCurrency(
        _skip->GetSkipCost(static_cast<float>(slot->TimeLeft())), "",
        engine::Delegate<void()>::Bound(engine::Ref<BuildingResearchService>(this),
                                        [this, researchId] { DoUpgradeBuildingResearch(researchId); }),
        {});
}

// Restores the researches of a building from its saved end moments.
void BuildingResearchService::HandleBuildingAdded(const EventBuildingLoaded& loaded) {
    const auto& building = loaded.Building;
    if (!building || !building->Model || building->Model->ResearchesEndUnixTime.empty()) return;
    // A copy: a finish removes its entry from the saved table.
    const auto saved = building->Model->ResearchesEndUnixTime;
    for (const auto& [researchId, end] : saved) {
        // An id that already has a slot is left alone, so a repeated load event does not take a
        // second one.
        if (end == 0 || SlotById(researchId)) continue;
        if (!TakeSlot(building, researchId)) {
            // More saved researches than slots: this one still ends on time.
            _researchSlots.Slots.push_back(std::make_unique<ResearchSlot>());
            _researchSlots.Slots.back()->Take(building, researchId);
        }
        const std::int32_t cap = std::max(building->GetViewOrigin()->GetUpgradeTime(researchId), 0);
        const std::int32_t left = std::min(end - DateTimeUtils::GetCurrentTime(), cap);
        // A research that ended while the location was away finishes here: an end of 1000 and a
        // clock of 1200 give -200.
        if (left <= 0)
            DoUpgradeBuildingResearch(researchId);
        else
            StartResearch(*building, researchId, left);
    }
}

void BuildingResearchService::OnLocationUnloaded(const EventLocationUnloaded&) {
    // The saved end moments stay: the next load of that location resumes or finishes each one once.
    for (const auto& slot : _researchSlots.Slots) slot->Free();
    // A confirmation asked for before the unload must not be matched with a research restored
    // later.
    _skipAskedFor.clear();
}

// Empty when the research holds no slot. The timer is shared, so a window follows the live
// countdown, while the skip cost is fixed at the time of the call.
std::optional<ResearchWindowArgs> BuildingResearchService::GetCurrentResearchArgs(const std::string& researchId) const {
    ResearchSlot* slot = SlotById(researchId);
    if (!slot) return std::nullopt;
    ResearchWindowArgs args;
    args.Timer = slot->ResearchTimer;
    args.Origin = slot->Building->GetViewOrigin();
    args.ResearchId = researchId;
    args.SkipCost = _skip ? _skip->GetSkipCost(static_cast<float>(slot->TimeLeft())) : 0;
    // The service is looked up when the skip is tapped and not captured, so the arguments may
    // outlive it.
    args.SkipTimerCallback = [](const std::string& buildingId, const std::string& id) {
        if (auto* service = Get::Service<BuildingResearchService>()) service->SkipCurrentResearch(buildingId, id);
    };
    return args;
}

std::vector<ResearchWindowArgs> BuildingResearchService::AllResearchArgs() const {
    std::vector<ResearchWindowArgs> all;
    for (ResearchSlot* slot : _researchSlots.TakenSlots())
        if (auto args = GetCurrentResearchArgs(slot->ResearchId)) all.push_back(std::move(*args));
    return all;
}

}  // namespace Tessarn
