/*
 * Turns a loaded location's quest records into at most kMaxQuests running tasks and carries them
 * from completion through claim to replacement. A load fills _taskDataLookup in offer order, and
 * its unclaimed ids become tasks in _activeTasks. A finished task calls back into OnTaskCompleted,
 * which makes it claimable and saves; a claim request then records the id, pays, saves, publishes
 * the claim and refills the slot. Claims live in the location model reached through Log(), so that
 * model has to be set before tasks are created or claims are looked up.
 */
#include "game/progression/quests/QuestSystem.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "game/economy/files/LocationEconomy.h"
#include "game/economy/rewards/RewardArrayApplierService.h"
#include "game/framework/services/Get.h"
#include "game/presentation/audio/AudioHandler.h"
#include "game/presentation/audio/AudioSceneSpawner.h"
#include "game/presentation/hud/IngameHud.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/progress/ProgressModel.h"
#include "game/progress/ProgressStorageService.h"
#include "game/progression/quests/QuestEvents.h"
#include "game/progression/quests/QuestTaskKinds.h"
#include "game/progression/quests/QuestViewOrigin.h"
#include "game/world/locations/LocationEvents.h"

namespace Tessarn {

namespace {

// An enumeration with a fixed underlying type can hold a number that matches no enumerator, so a
// value from a data or progress file is looked up by name; a null name means unknown.
template <engine::DescribedEnum E>
bool IsMember(E value) {
    return engine::EnumOf<E>().NameOf(static_cast<std::int64_t>(value)) != nullptr;
}

/// The record with its enumerations and counts checked: what cannot be read is logged and given a
/// sound value. False when the quest cannot be offered at all.
bool ValidateRecord(QuestTaskData& data, const std::string& where) {
    // The id is the key of the book, of the saved states and of the claimed list, so a record
    // without one could not be tracked.
    if (data.QuestID.empty()) {
        engine::Log::Error("[Quests] {}: a quest without a QuestID is left out", where);
        return false;
    }
    if (!IsMember(data.TaskType)) {
        engine::Log::Error("[Quests] {}: quest \"{}\": TaskType {} names no task kind; the quest is left out", where,
                           data.QuestID, static_cast<std::int32_t>(data.TaskType));
        return false;
    }
    // Unlike an unknown TaskType, this leaves the quest playable, so the value is replaced and the
    // record kept.
    if (!IsMember(data.QuestType)) {
        engine::Log::Error("[Quests] {}: quest \"{}\": QuestType {} is unknown; shown as Default", where, data.QuestID,
                           static_cast<std::int32_t>(data.QuestType));
        data.QuestType = QuestType::Default;
    }
    // A count of 0 stays allowed. For a task that tests `count < RequiredCount` it means the
    // condition holds as soon as the task starts, since 0 < 0 is false.
    if (data.RequiredCount < 0 || data.RequiredLevelForEach < 0) {
        engine::Log::Error("[Quests] {}: quest \"{}\": a required count below 0 is read as 0", where, data.QuestID);
        data.RequiredCount = std::max(data.RequiredCount, 0);
        data.RequiredLevelForEach = std::max(data.RequiredLevelForEach, 0);
    }
    // remove_if only moves the accepted cards to the front; the list keeps its length until the
    // erase below. The error is logged once, however many entries are dropped.
    const auto badCard = std::remove_if(data.CardTypes.begin(), data.CardTypes.end(),
                                        [](CardType type) { return !IsMember(type) || type == CardType::None; });
    if (badCard != data.CardTypes.end()) {
        engine::Log::Error("[Quests] {}: quest \"{}\": CardTypes names an unknown card; it is dropped", where, data.QuestID);
        data.CardTypes.erase(badCard, data.CardTypes.end());
    }
    return true;
}

}  // namespace

void QuestSystem::Init() {
    Subscribe<EventLocationLoaded>(engine::Bind<&QuestSystem::OnLocationLoaded>(this));
    Subscribe<EventLocationUnloaded>(engine::Bind<&QuestSystem::OnLocationUnloaded>(this));
    SubscribeOnView<EventRequestClaimQuestReward>(engine::Bind<&QuestSystem::OnRequestClaimQuestReward>(this));
    SubscribeOnView<EventRequestRedirectToQuestTask>(engine::Bind<&QuestSystem::OnRequestRedirectToQuestTask>(this));
    SubscribeOnView<EventRequestShowQuestInfoPopup>(engine::Bind<&QuestSystem::OnShowInfoPopupRequested>(this));
}

// Creates the quest log on first use, so a location saved without one starts with nothing claimed.
// Null means that no location is loaded, and callers have to check for it. The method is const yet
// may still add the log, because the model is held through a shared handle.
QuestLogModel* QuestSystem::Log() const {
    if (!_currentLocModel) return nullptr;
    if (!_currentLocModel->QuestBookModel) _currentLocModel->QuestBookModel = engine::MakeShared<QuestLogModel>();
    return &*_currentLocModel->QuestBookModel;
}

// CompletedTasks is what decides a claim, not the reward state in QuestStates. With no location
// loaded the answer is false.
bool QuestSystem::IsClaimed(const std::string& questId) const {
    const QuestLogModel* log = Log();
    return log && std::find(log->CompletedTasks.begin(), log->CompletedTasks.end(), questId) != log->CompletedTasks.end();
}

std::size_t QuestSystem::ClaimedCount() const {
    const QuestLogModel* log = Log();
    if (!log) return 0;
    // Ids no longer in the book (a quest renamed or dropped by an update) and repeats of a damaged
    // save would otherwise finish a location whose quests are not all claimed.
    std::size_t count = 0;
    // Walks the book rather than the saved list, so an id counts at most once: with a book of A,
    // B, C and a saved list of A, A, X the result is 1.
    for (const auto& [id, record] : _taskDataLookup)
        if (std::find(log->CompletedTasks.begin(), log->CompletedTasks.end(), id) != log->CompletedTasks.end()) ++count;
    return count;
}

// The pointer is borrowed from _activeTasks and is dead once the slot is refilled or the tasks are
// disposed; don't keep it across a claim.
IQuestTask* QuestSystem::FindActive(const std::string& questId) const {
    for (const auto& task : _activeTasks)
        if (task->GetBaseData().QuestID == questId) return task.get();
    return nullptr;
}

// ---- Loading and unloading ----

void QuestSystem::OnLocationLoaded(const EventLocationLoaded& e) {
    // Tasks whose condition already holds complete inside CreateQuestAt. The sound stays off until
    // the slots are filled, so entering a location does not play it for them.
    _canPlayCompleteSound = false;
    DisposeActiveTasks();
    // Has to come before the tasks are generated: IsClaimed and the saved reward states are read
    // from this model.
    _currentLocModel = e.Model;
    LoadQuestTasksData(e.Economy ? e.Economy->Quests : std::vector<QuestTaskData>{}, e.Id);
    GenerateNewActiveTasks();
    UpdateQuestsInPopup();
    // A fresh Progress for each load, because its target is the number of quests in this
    // location's book.
    Get::ViewVars().CurrentQuestsProgress.SetValue(
        engine::MakeShared<Progress>(Progress::WithTarget(static_cast<std::int64_t>(_taskDataLookup.size()))));
    UpdateHudWholeProgress();
    _canPlayCompleteSound = true;
}

void QuestSystem::OnLocationUnloaded(const EventLocationUnloaded&) {
    DisposeActiveTasks();
    // From here Log() returns null, so claim requests are refused and ClaimedCount() is 0 until
    // another location is loaded.
    _currentLocModel = {};
}

void QuestSystem::DisposeActiveTasks() {
    // The list is emptied before the first Dispose, so code reached from there finds no
    // half-disposed task through FindActive.
    auto tasks = std::move(_activeTasks);
    _activeTasks.clear();
    for (auto& task : tasks) task->Dispose();
}

void QuestSystem::LoadQuestTasksData(const std::vector<QuestTaskData>& quests, const std::string& locationId) {
    _taskDataLookup.clear();
    const std::string where = "GroupA/" + locationId + "Economy.json: Quests";
    for (const QuestTaskData& record : quests) {
        // Validation corrects fields in place, so it works on a copy and leaves the economy's
        // record as it was.
        QuestTaskData checked = record;
        if (!ValidateRecord(checked, where)) continue;
        // A repeated id keeps the first place and takes the later data.
        _taskDataLookup[checked.QuestID] = std::move(checked);
    }
}

void QuestSystem::GenerateNewActiveTasks() {
    // The ordered map iterates in insertion order, which is what makes the slots follow the
    // economy's order. A record refused by the factory leaves the size unchanged, so the loop goes
    // on to later quests until three tasks stand.
    for (const auto& [id, record] : _taskDataLookup) {
        if (_activeTasks.size() >= kMaxQuests) break;
        if (IsClaimed(id)) continue;
        CreateQuestAt(id, _activeTasks.size());
    }
}

// Builds, restores, wires and starts a task, then puts it into its slot. An unknown id or a record
// the factory refuses changes nothing, which callers detect by the size of _activeTasks.
void QuestSystem::CreateQuestAt(const std::string& questId, std::size_t index) {
    const auto found = _taskDataLookup.find(questId);
    if (found == _taskDataLookup.end()) return;
    std::unique_ptr<IQuestTask> task = QuestTaskFactory::CreateQuestTask(found->second);
    if (!task) return;
    // The saved state is restored before Start, because a task that completes at once reads it in
    // OnTaskCompleted. A quest saved as claimable also stays claimable even if its condition no
    // longer holds.
    if (QuestLogModel* log = Log()) {
        const auto saved = log->QuestStates.find(questId);
        if (saved != log->QuestStates.end()) {
            if (IsMember(saved->second)) {
                task->SetRewardState(saved->second);
            } else {
                engine::Log::Error("[Quests] progress: QuestLogModel/QuestStates/{}: state {} is unknown; read as not claimed",
                                   questId, static_cast<std::int32_t>(saved->second));
            }
        }
    }
    // The handler keeps a raw pointer, since ownership moves into the vector below. The task
    // itself stays at the same address when its unique_ptr moves.
    IQuestTask* raw = task.get();
    task->SetOnComplete([this, raw] { OnTaskCompleted(*raw); });
    bool instantlyCompleted = false;
    // May run OnTaskCompleted before returning, while the task is not yet in _activeTasks; that
    // handler therefore works on the reference it is given and not on a lookup by id.
    task->Start(instantlyCompleted);
    // The index is clamped to the end: asking for slot 2 with one active task inserts at 1.
    _activeTasks.insert(_activeTasks.begin() + static_cast<std::ptrdiff_t>(std::min(index, _activeTasks.size())),
                        std::move(task));
}

void QuestSystem::OnTaskCompleted(IQuestTask& task) {
    // A quest already claimed must not fall back to claimable, or it could offer its reward again.
    if (task.GetViewOrigin().RewardState.Value() != RewardItemState::IsClaimed)
        SetAndSaveStateForQuest(task, RewardItemState::CanClaim, true);
    if (!_canPlayCompleteSound) return;
    if (auto* audio = AudioHandler::Instance()) audio->Play("ui_quest_complete");
}

void QuestSystem::SetAndSaveStateForQuest(IQuestTask& task, RewardItemState state, bool forceSave) {
    task.SetRewardState(state);
    // The view state above drives the screens; this entry is what CreateQuestAt restores the next
    // time the quest is slotted.
    if (QuestLogModel* log = Log()) log->QuestStates[task.GetBaseData().QuestID] = state;
    if (!forceSave) return;
    if (auto* storage = Get::Service<ProgressStorageService>()) storage->SaveProgress(true);
}

// ---- Requests from the screens ----

void QuestSystem::OnRequestClaimQuestReward(const EventRequestClaimQuestReward& e) {
    // Only a slotted quest that is claimable and not yet claimed pays, and only once: a second
    // tap, a stale button or a made-up request finds nothing to pay.
    IQuestTask* task = FindActive(e.QuestID);
    QuestLogModel* log = Log();
    if (!task || !log) return;
    if (task->GetViewOrigin().RewardState.Value() != RewardItemState::CanClaim || IsClaimed(e.QuestID)) return;
    // A copy, because CreateNewQuestInsteadOf destroys the task that owns the data while the id is
    // still in use.
    const QuestTaskData record = task->GetBaseData();
    // Recorded before the reward is applied, so a repeated request raised while paying already
    // finds the quest claimed. The save comes after both and so holds the claim together with its
    // reward.
    log->CompletedTasks.push_back(record.QuestID);
    task->SetRewardState(RewardItemState::IsClaimed);
    if (auto* applier = Get::Service<RewardArrayApplierService>()) applier->ApplyReward(record.RewardArray.GetArray());
    if (auto* storage = Get::Service<ProgressStorageService>()) storage->SaveProgress(true);
    Publish(EventQuestTaskClaim{.QuestID = record.QuestID, .RewardArray = record.RewardArray});
    UpdateQuestsCompletionProgress();
    CreateNewQuestInsteadOf(record.QuestID);
    UpdateHudWholeProgress();
}

void QuestSystem::UpdateQuestsCompletionProgress() {
    // An empty book is excluded explicitly: 0 claimed of 0 would otherwise pass the comparison and
    // finish a location that has no quests.
    if (!_taskDataLookup.empty() && ClaimedCount() >= _taskDataLookup.size()) Publish(EventAllLocationQuestsDone{});
}

void QuestSystem::CreateNewQuestInsteadOf(const std::string& questId) {
    const auto slot = std::find_if(_activeTasks.begin(), _activeTasks.end(),
                                   [&](const auto& task) { return task->GetBaseData().QuestID == questId; });
    if (slot == _activeTasks.end()) return;
    // The position is taken before the erase so that the successor appears where the claimed quest
    // stood: claiming B in A, B, C with D next gives A, D, C. With no quest left the list just
    // gets shorter.
    const auto index = static_cast<std::size_t>(slot - _activeTasks.begin());
    std::unique_ptr<IQuestTask> old = std::move(*slot);
    _activeTasks.erase(slot);
    old->Dispose();
    for (const auto& [id, record] : _taskDataLookup) {
        if (IsClaimed(id) || FindActive(id)) continue;
        const std::size_t before = _activeTasks.size();
        CreateQuestAt(id, index);
        // A record the factory refuses takes no slot; the next one is tried.
        if (_activeTasks.size() > before) break;
    }
    UpdateQuestsInPopup();
}

void QuestSystem::UpdateQuestsInPopup() {
    std::vector<engine::Shared<QuestViewOrigin>> views;
    for (std::size_t i = 0; i < std::min(kMaxQuests, _activeTasks.size()); ++i)
        views.push_back(_activeTasks[i]->GetViewOriginShared());
    if (auto* hud = Hud()) hud->SetQuests(views);
}

// Looks the HUD up once and keeps it in _ingameHud; when that reference yields nothing the lookup
// is repeated. Callers get null when there is no HUD.
PopupSystem::IngameHud* QuestSystem::Hud() {
    if (auto* hud = _ingameHud.TryGet()) return hud;
    auto* manager = PopupSystem::PopupManager::Instance();
    if (!manager) return nullptr;
    try {
        if (auto* hud = manager->GetPopupByType<PopupSystem::IngameHud>(PopupSystem::PopupType::IngameHud))
            _ingameHud = engine::Ref<PopupSystem::IngameHud>(hud);
    } catch (const std::out_of_range&) {
        // A scene without the HUD (a test's, a tool's) shows no quest list.
    }
    return _ingameHud.TryGet();
}

void QuestSystem::UpdateHudWholeProgress() {
    auto& vars = Get::ViewVars();
    engine::Shared<Progress> progress = vars.CurrentQuestsProgress.Value();
    if (!progress) {
        progress = engine::MakeShared<Progress>(Progress::WithTarget(static_cast<std::int64_t>(_taskDataLookup.size())));
        vars.CurrentQuestsProgress.SetValue(progress);
    }
    progress->SetValue(static_cast<std::int64_t>(ClaimedCount()));
    // The shared Progress is changed in place and the variable still holds the same pointer, so
    // listeners have to be notified explicitly.
    vars.CurrentQuestsProgress.ForceEvent();
    const float fill = progress->GetFillPercent();
    vars.CurrentLocationProgress.SetValue(fill);
    Publish(EventLocationProgressChanged{.LocationId = vars.CurrentLocationId.Value().value_or(std::string()), .Progress = fill});
}

void QuestSystem::OnShowInfoPopupRequested(const EventRequestShowQuestInfoPopup& e) {
    // Requests name a quest by id, and one that has left its slot since the button was drawn is
    // ignored. The window is given the shared view state and not the task, whose life ends with
    // the slot.
    IQuestTask* task = FindActive(e.QuestId);
    if (!task) return;
    if (auto* manager = PopupSystem::PopupManager::Instance())
        manager->ShowPopup(PopupSystem::PopupType::QuestInfoWindow, PopupSystem::PopupArgs(task->GetViewOriginShared()));
}

void QuestSystem::OnRequestRedirectToQuestTask(const EventRequestRedirectToQuestTask& e) {
    IQuestTask* task = FindActive(e.QuestID);
    if (!task) return;
    // A quest done while its info window stood open has nowhere left to lead (its redirect would find
    // no target): the window closes, and the claim waits on the HUD.
    if (task->IsCompleted()) {
        if (auto* manager = PopupSystem::PopupManager::Instance())
            manager->HidePopupByType(PopupSystem::PopupType::QuestInfoWindow);
        return;
    }
    task->Redirect();
}

}  // namespace Tessarn
