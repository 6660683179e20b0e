/*
 * Raises buildings by a level over real time, each in a slot that holds the building and its
 * floating countdown. A start takes a slot, pays and saves the end moment as Unix time; a tick
 * each second works out the time left from that moment and finishes what has run out. A paid skip
 * and a building loaded after its end reach the same finish, which levels up, saves, frees the
 * slot and publishes an event. A non-zero saved end moment marks a construction to resume, so
 * unloading a location frees the slots without touching it.
 */
#include "game/world/buildings/construction/BuildingConstructionService.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/economy/wallet/CurrencyEvents.h"
#include "game/economy/wallet/CurrencySystem.h"
#include "game/economy/wallet/HardCurrencySkipService.h"
#include "game/framework/services/Get.h"
#include "game/framework/time/DateTimeUtils.h"
#include "game/framework/time/GameTimeService.h"
#include "game/notifications/push/NotificationManager.h"
#include "engine/scene/GameObject.h"
#include "game/presentation/icons/IconSettings.h"
#include "game/presentation/views/TemplatePath.h"
#include "game/presentation/views/ViewGenerator.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/presentation/windows/PopupQueueService.h"
#include "game/progress/ProgressStorageService.h"
#include "game/world/buildings/BuildingEvents.h"
#include "game/world/buildings/BuildingLevelUpService.h"
#include "game/world/buildings/BuildingRequestEvents.h"
#include "game/world/buildings/BuildingSelectionService.h"
#include "game/world/buildings/BuildingsSystem.h"
#include "game/world/buildings/construction/BuildingConstructTimer.h"
#include "game/world/buildings/construction/ConstructionInProgressWindow.h"
#include "game/world/buildings/views/BuildingTierView.h"
#include "game/world/buildings/views/BuildingView.h"
#include "game/world/locations/LocationEvents.h"

namespace Tessarn {

using PopupSystem::PopupManager;
using PopupSystem::PopupType;

void BuildingSlot::SetCurrentTime() {
    if (!Building) return;
    // The time left is worked out from the saved end moment, not counted down, so missed ticks
    // cause no drift: an end of 1000 at time 970 gives 30, and at 1003 gives -3. A building
    // without a model counts as finished.
    const std::int32_t left = Building->Model ? Building->Model->UpgradeEndUnixTime - DateTimeUtils::GetCurrentTime() : 0;
    Building->GetViewOrigin()->ConstructionTimer.SetValue(left);
    OnBuildTimeChanged.Invoke(left);
}

std::int32_t BuildingSlot::TimeLeft() const { return Building ? Building->GetViewOrigin()->ConstructionTimeLeft() : 0; }

void BuildingSlot::Take(const engine::Shared<Tessarn::Building>& building, BuildingView* view) {
    // The building is stored before the timer is set up, because the setup reads the view-model
    // through it. Without a view the slot is still taken and the construction runs with no
    // countdown over it.
    Building = building;
    if (view && building) SetupConstructionTimer(*view);
}

void BuildingSlot::Free() {
    Building = {};
    // Listeners belong to the construction that ends here; left in place, they would receive the
    // times of the next building to use this slot.
    OnBuildTimeChanged.Clear();
    ReleaseConstructionTimer();
}

void BuildingSlot::SetupConstructionTimer(BuildingView& view) {
    // A timer still held is given back first, so the slot never has two.
    ReleaseConstructionTimer();
    BuildingConstructTimer* timer = nullptr;
    try {
        timer = ViewGenerator::GetOrCreateItemView<BuildingConstructTimer>(TemplatePath::WorldUI_BuildingConstructTimer, true);
    } catch (const InvalidViewCastError& error) {
        // A broken template costs the countdown over the building, never the construction.
        engine::Log::Error("[Construction] {}: {}", TemplatePath::WorldUI_BuildingConstructTimer, error.what());
    }
    if (!timer) return;
    _constructTimer = engine::Ref<BuildingConstructTimer>(timer);
    timer->Initialize(std::any(Building->GetViewOrigin()));
    // The anchor of the tier being built, else the building itself.
    engine::Transform* anchor = &view.Owner().GetTransform();
    if (BuildingTierView* tier = view.GetNextTier())
        if (auto* holder = tier->ConstructionTimerHolder.TryGet()) anchor = &holder->GetTransform();
    // With no layer in the scene the timer keeps the parent it came with.
    if (auto* layer = BuildingConstructTimersLayer::Instance()) timer->SetParent(&layer->Owner().GetTransform());
    // The anchor's position is read once, here. The timer goes on projecting this fixed world
    // point and does not follow an anchor that moves later.
    timer->SetAnchor(anchor->Position());
}

void BuildingSlot::ReleaseConstructionTimer() {
    // The timer may have been destroyed already; then only the reference is cleared.
    if (auto* timer = _constructTimer.TryGet()) ViewGenerator::ReleaseItemView(*timer);
    _constructTimer = {};
}

void BuildingConstructionService::Init() {
    using Self = BuildingConstructionService;
    // The services are fetched before any handler is hooked up, because the handlers use these
    // pointers. Any of them may be null and is checked where it is used: without the currency
    // service, for example, no construction can start.
    _storage = Get::Service<ProgressStorageService>();
    _buildings = Get::Service<BuildingsSystem>();
    _levelUp = Get::Service<BuildingLevelUpService>();
    _skip = Get::Service<HardCurrencySkipService>();
    _currency = Get::Service<CurrencySystem>();
    _popupQueue = Get::Service<PopupQueueService>();
    Get::ViewVars().ActiveManagerOffers.AddListener(
        engine::Delegate<void(const engine::Shared<std::vector<ManagerOfferType>>&)>::Bound(
            engine::Ref<Self>(this), [this](const auto&) { _buildingSlots.OnActiveManagersChanged(); }),
        true);
    if (auto* clock = Get::Service<GameTimeService>()) clock->OnRealTimeSecond.Add(engine::Bind<&Self::OnRealtimeSecond>(this));
    Subscribe<EventBuildingLoaded>(engine::Bind<&Self::HandleBuildingAdded>(this));
    Subscribe<EventLocationUnloaded>(engine::Bind<&Self::OnLocationUnloaded>(this));
    SubscribeOnView<EventBoostBuildingLevelUpWithHardCurrency>(engine::Bind<&Self::HandleBoostUpgradeWithHardCurrency>(this));
}

BuildingSlot* BuildingConstructionService::SlotById(const std::string& buildingId) const {
    // Free slots hold no building and are passed over. Callers take a null result to mean that the
    // building is not under construction in any slot.
    for (const auto& slot : _buildingSlots.Slots)
        if (slot->Building && slot->Building->BuildingId == buildingId) return slot.get();
    return nullptr;
}

void BuildingConstructionService::SaveProgress() const {
    if (_storage) _storage->SaveProgress(false);
}

void BuildingConstructionService::TryStartNewBuildingUpgradeProcess(Building& building) {
    // A building already being raised (or with a saved end moment still to resume) is never started twice.
    if (SlotById(building.BuildingId) || (building.Model && building.Model->UpgradeEndUnixTime != 0)) {
        engine::Log::Info("[Construction] {} is already under construction", building.BuildingId);
        return;
    }
    if (_buildingSlots.AllSlotsTaken()) {
        // With no slot free, the player is shown the construction that ends soonest, the one whose
        // slot opens up first.
        BuildingSlot* first = _buildingSlots.SlotWithLessTime();
        auto* manager = PopupManager::Instance();
        if (first && manager)
            if (auto args = GetCurrentConstructionArgs(*first->Building))
                manager->ShowPopup(PopupType::ConstructionInProgress, PopupSystem::PopupArgs(*args));
        return;
    }
    // Without the level-up service the unlock check is skipped and CanLevelUp alone decides.
    if (!building.CanLevelUp() || (_levelUp && !_levelUp->IsBuildingLevelUpUnlocked(building))) return;

    // The slot needs shared ownership, so the building is looked up again by its id. An object
    // that is not the very one the buildings system holds is turned away before anything is taken
    // or paid.
    auto shared = _buildings ? _buildings->GetBuildingById(building.BuildingId) : engine::Shared<Building>();
    auto freeSlot = std::find_if(_buildingSlots.Slots.begin(), _buildingSlots.Slots.end(),
                                 [](const auto& slot) { return slot->IsFree(); });
    if (!shared || shared.Get() != &building || freeSlot == _buildingSlots.Slots.end()) return;
    (*freeSlot)->Take(shared, ViewOf(building.BuildingId));

    auto origin = building.GetViewOrigin();
    const std::int32_t price = origin->GetBuildingLevelUpCost();
    // The slot is taken before the payment and given back if the payment fails. The end moment is
    // written only after the coins are gone, so a refused payment leaves nothing to save.
    if (!_currency || !_currency->TryWasteCurrency(CurrencyType::Soft, static_cast<float>(price))) {
        (*freeSlot)->Free();
        engine::Log::Info("[Construction] {} not started: {} coins are not there", building.BuildingId, price);
        return;
    }
    // Level 0 means the building is being bought, not upgraded; only then does the construction
    // menu open at the end.
    const bool purchase = building.Model && building.Model->Level == 0;
    const std::int32_t seconds = std::max(origin->GetBuildingTime(), 0);
    // The end is an absolute moment, so time spent outside the game counts too: a start at 1000
    // with 60 seconds to build ends at 1060. A negative building time was raised to zero above.
    const std::int32_t end = DateTimeUtils::GetCurrentTime() + seconds;
    building.Model->UpgradeEndUnixTime = end;
    SaveProgress();
    StartConstruction(building, seconds);
    if (auto* notifications = Get::Service<Notifications::NotificationManager>())
        notifications->PushConstructionFinish(DateTimeUtils::UnixTimeToDateTime(end));
    if (purchase)
        if (auto* selection = Get::Service<BuildingSelectionService>()) selection->ShowConstructionMenu(origin);
}

// Shared by a fresh start and a resumed one, which passes only the seconds that remain. It neither
// writes the end moment nor saves; a fresh start has done both before calling.
void BuildingConstructionService::StartConstruction(Building& building, std::int32_t seconds) {
    auto origin = building.GetViewOrigin();
    // The time is set before the flag, so whoever reacts to the flag already finds the new time.
    origin->ConstructionTimer.SetValue(seconds);
    origin->IsUnderConstruction.SetValue(true);
    building.StartConstruction();
    PublishOnView(EventBuildingConstructionStarted{.Building = _buildings ? _buildings->GetBuildingById(building.BuildingId)
                                                                          : engine::Shared<Building>()});
}

void BuildingConstructionService::OnRealtimeSecond(TimeSpan) {
    // A copy: a finish frees its slot during the walk.
    for (BuildingSlot* slot : _buildingSlots.TakenSlots()) {
        // A finish earlier in this walk may have freed this slot too.
        if (!slot->Building) continue;
        const std::string buildingId = slot->Building->BuildingId;
        // Read before the new time reaches the window, which closes itself at zero: a construction
        // that ends under its open window then queues no second, done window.
        const bool windowOpen = IsInProgressWindowOf(buildingId);
        slot->SetCurrentTime();
        // The building is checked again because listeners to the new time run inside
        // SetCurrentTime and may have freed the slot.
        if (slot->Building && slot->TimeLeft() <= 0) FinishConstruction(buildingId, windowOpen);
    }
}

bool BuildingConstructionService::IsInProgressWindowOf(const std::string& buildingId) {
    auto* manager = PopupManager::Instance();
    // This test comes first, so the window is fetched only while it is shown.
    if (!manager || !manager->IsPopupShowed(PopupType::ConstructionInProgress)) return false;
    auto* window = dynamic_cast<ConstructionInProgressWindow*>(&manager->GetPopupByType(PopupType::ConstructionInProgress));
    const auto* origin = window ? window->Shown().Origin.Get() : nullptr;
    // A window whose arguments are unknown counts as this building's: no done window twice.
    return !origin || origin->BuildingId == buildingId;
}

BuildingView* BuildingConstructionService::ViewOf(const std::string& buildingId) const {
    return _buildings ? _buildings->GetBuildingViewById(buildingId) : nullptr;
}

// No window state is passed here; FinishConstruction still checks for an open window and for time
// left by itself.
void BuildingConstructionService::DoUpgradeBuilding(const std::string& id) { FinishConstruction(id, false); }

void BuildingConstructionService::FinishConstruction(const std::string& id, bool inProgressWindowWasOpen) {
    // A copy: the caller may pass the building's own id from the slot being freed.
    const std::string buildingId = id;
    BuildingSlot* slot = SlotById(buildingId);
    // A building without a slot is ignored, so a second finish of the same construction does not
    // level it up twice.
    if (!slot) return;
    // The slot's own reference: the building stays alive while it finishes.
    engine::Shared<Building> building = slot->Building;
    auto origin = building->GetViewOrigin();
    bool showDone = true;
    auto* manager = PopupManager::Instance();
    // The done window is left out when the progress window was open, or when a second or more
    // remains. A skip with 12 seconds left therefore ends without it, while a construction that
    // ran down to zero unwatched gets it.
    if (inProgressWindowWasOpen || (manager && manager->IsPopupShowed(PopupType::ConstructionInProgress)) ||
        origin->ConstructionTimeLeft() >= 1) {
        if (manager) manager->HidePopupByType(PopupType::ConstructionInProgress);
        showDone = false;
    }
    // Only the gem question this construction asked is withdrawn.
    if (manager && _skipAskedFor == buildingId && manager->IsPopupShowed(PopupType::ConfirmWindow))
        manager->HidePopupByType(PopupType::ConfirmWindow);
    // Forgotten in either case, so a later finish of this building does not close a confirm window
    // it did not ask for.
    if (_skipAskedFor == buildingId) _skipAskedFor.clear();

    building->DoLevelUp();
    // Zero means that nothing is being built. It is set before the save, so that the new level and
    // the cleared end moment are stored together and the next load does not resume this
    // construction.
    building->Model->UpgradeEndUnixTime = 0;
    SaveProgress();
    // The arguments are built while the slot is still taken: GetCurrentConstructionArgs returns
    // nothing once all slots are free, so freeing first would lose the done window of a lone
    // construction.
    if (showDone && _popupQueue)
        if (auto args = GetCurrentConstructionArgs(*building))
            _popupQueue->RequestPopupShow(PopupType::ConstructionDone, PopupSystem::PopupArgs(*args), {}, 0);
    const std::int32_t newLevel = building->Model->Level;
    origin->ConstructionTimer.SetValue(0);
    origin->IsUnderConstruction.SetValue(false);
    // The slots are freed before the event goes out, so a listener that starts another
    // construction finds room.
    for (const auto& each : _buildingSlots.Slots)
        if (each->Building == building) each->Free();
    PublishOnView(EventBuildingConstructionFinished{.BuildingId = buildingId, .NewLevel = newLevel});
}

void BuildingConstructionService::AskToSkip(const std::string& buildingId, std::int32_t price) {
    if (!_currency) return;
    // Remembered so that a construction that ends while the question is open can withdraw it. A
    // later question replaces the earlier one.
    _skipAskedFor = buildingId;
    // The id, not the building: the answer may come after the location changed.
    _currency->AskToSpendHardCurrency(
        price, "", engine::Delegate<void()>::Bound(engine::Ref<BuildingConstructionService>(this), [this, buildingId] {
            DoUpgradeBuilding(buildingId);
        }),
        {});
}

void BuildingConstructionService::SkipCurrentResearch(const std::string& buildingId) {
    BuildingSlot* slot = SlotById(buildingId);
    // A construction with no time left has nothing to skip; the coming tick finishes it.
    if (!slot || slot->TimeLeft() <= 0 || !_skip) return;
    AskToSkip(buildingId, _skip->GetSkipCost(static_cast<float>(slot->TimeLeft())));
}

void BuildingConstructionService::HandleBoostUpgradeWithHardCurrency(const EventBoostBuildingLevelUpWithHardCurrency& boost) {
    BuildingSlot* slot = SlotById(boost.BuildingId);
    if (!slot || !_skip || !_currency) return;
    // Priced now, from the time left at the tap.
    const std::int32_t price = _skip->GetSkipCost(static_cast<float>(slot->TimeLeft()));
    // The balance is checked before asking. When it is too low, no question appears and the hard
    // currency panel gets a hint instead. SkipCurrentResearch makes no such check itself.
    if (_currency->IsEnoughCurrency(CurrencyType::Hard, static_cast<float>(price)))
        AskToSkip(boost.BuildingId, price);
    else
        PublishOnView(EventRequestShowHintOnCurrencyPanel{.CurrencyType = CurrencyType::Hard});
}

void BuildingConstructionService::HandleBuildingAdded(const EventBuildingLoaded& loaded) {
    const auto& building = loaded.Building;
    if (!building || !building->Model || building->Model->UpgradeEndUnixTime == 0) return;
    // A building that already holds a slot is not taken into a second one when it is loaded again.
    if (SlotById(building->BuildingId)) return;
    auto freeSlot = std::find_if(_buildingSlots.Slots.begin(), _buildingSlots.Slots.end(),
                                 [](const auto& slot) { return slot->IsFree(); });
    if (freeSlot == _buildingSlots.Slots.end()) {
        // More saved constructions than slots (slots lost with an offer): this one still ends on time.
        _buildingSlots.Slots.push_back(std::make_unique<BuildingSlot>());
        freeSlot = std::prev(_buildingSlots.Slots.end());
    }
    (*freeSlot)->Take(building, loaded.BuildingView.TryGet());
    // A moved-back device clock cannot stretch a construction past its level's own time.
    const std::int32_t left = std::min(building->Model->UpgradeEndUnixTime - DateTimeUtils::GetCurrentTime(),
                                       std::max(building->GetViewOrigin()->GetBuildingTime(), 0));
    if (left <= 0) {
        // The timer is set to zero before the finish, which takes a remaining second or more for
        // an early end and would then leave out the done window.
        building->GetViewOrigin()->ConstructionTimer.SetValue(0);
        DoUpgradeBuilding(building->BuildingId);
    } else {
        // The end moment was saved when the construction began, so a resumed one is neither paid
        // for nor saved again.
        StartConstruction(*building, left);
    }
    Publish(EventBuildingAdded{.Id = loaded.Id, .Building = building, .BuildingView = loaded.BuildingView});
}

void BuildingConstructionService::OnLocationUnloaded(const EventLocationUnloaded&) {
    // The saved end moments stay: the next load of that location resumes or finishes each one once.
    for (const auto& slot : _buildingSlots.Slots) slot->Free();
    // The question belonged to a construction that no longer has a slot.
    _skipAskedFor.clear();
}

std::optional<ConstructionWindowArgs> BuildingConstructionService::GetCurrentConstructionArgs(const Building& building) const {
    // Only the case of no construction at all gives an empty result. Whether this particular
    // building holds a slot is not checked, so that is up to the caller.
    if (_buildingSlots.AllSlotsFree()) return std::nullopt;
    ConstructionWindowArgs args;
    args.Origin = building.GetViewOrigin();
    // The price is a snapshot from when the arguments are built; a tap on skip works it out again
    // from the time left then.
    args.SkipCost = _skip ? _skip->GetSkipCost(static_cast<float>(building.GetViewOrigin()->ConstructionTimeLeft())) : 0;
    // Found again at the tap: a window may hold its arguments for longer than this service.
    args.SkipTimerCallback = [](const std::string& buildingId) {
        if (auto* service = Get::Service<BuildingConstructionService>()) service->SkipCurrentResearch(buildingId);
    };
    args.Icon = GetBuildingConstructIcon(building);
    return args;
}

Sprite BuildingConstructionService::GetBuildingConstructIcon(const Building& building) {
    const auto* settings = IconSettings::Current();
    // Without icon settings the window gets an empty sprite and still opens.
    if (!settings) return {};
    Sprite icon;
    settings->QuestIcons.UpgradeBuildingFully.TryGetValue(building.BuildingType(), icon);
    return icon;
}

std::vector<ConstructionWindowArgs> BuildingConstructionService::AllConstructionsArgs() const {
    std::vector<ConstructionWindowArgs> all;
    // Each entry is dereferenced without a check, which relies on TakenSlots returning only slots
    // that hold a building.
    for (BuildingSlot* slot : _buildingSlots.TakenSlots())
        if (auto args = GetCurrentConstructionArgs(*slot->Building)) all.push_back(std::move(*args));
    return all;
}

}  // namespace Tessarn
