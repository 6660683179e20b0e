#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "engine/core/Ref.h"
#include "game/framework/services/Service.h"
#include "game/progression/quests/IQuestTask.h"
#include "game/progression/quests/QuestTaskData.h"

namespace Tessarn {

struct EventLocationLoaded;
struct EventLocationUnloaded;
struct EventRequestClaimQuestReward;
struct EventRequestRedirectToQuestTask;
struct EventRequestShowQuestInfoPopup;
struct LocationModel;
struct QuestLogModel;
namespace PopupSystem {
class IngameHud;
}

/// The quest book of the loaded location: up to three active quests (the slots) taken in the
/// economy's order, each watched by a task; a claimed quest pays its reward and hands its slot to
/// the next unclaimed one. It also keeps the location's overall progress (claimed of all), whose
/// end completes the location.
class QuestSystem : public Service {
public:
    static constexpr std::size_t kMaxQuests = 3;

    void Init() override;

    /// The active tasks in slot order.
    const std::vector<std::unique_ptr<IQuestTask>>& ActiveTasks() const { return _activeTasks; }
    /// The quests of the loaded location that can be slotted, in offer order.
    std::size_t QuestsCount() const { return _taskDataLookup.size(); }
    /// The claimed quests of the loaded location that are still in its quest book.
    std::size_t ClaimedCount() const;
    /// Whether the loaded location's quest was claimed.
    bool IsClaimed(const std::string& questId) const;

private:
    void OnLocationLoaded(const EventLocationLoaded& e);
    void OnLocationUnloaded(const EventLocationUnloaded& e);
    void OnRequestClaimQuestReward(const EventRequestClaimQuestReward& e);
    void OnRequestRedirectToQuestTask(const EventRequestRedirectToQuestTask& e);
    void OnShowInfoPopupRequested(const EventRequestShowQuestInfoPopup& e);

    void LoadQuestTasksData(const std::vector<QuestTaskData>& quests, const std::string& locationId);
    void GenerateNewActiveTasks();
    void CreateQuestAt(const std::string& questId, std::size_t index);
    void OnTaskCompleted(IQuestTask& task);
    void SetAndSaveStateForQuest(IQuestTask& task, RewardItemState state, bool forceSave);
    void UpdateQuestsCompletionProgress();
    void CreateNewQuestInsteadOf(const std::string& questId);
    void UpdateQuestsInPopup();
    void UpdateHudWholeProgress();
    void DisposeActiveTasks();

    IQuestTask* FindActive(const std::string& questId) const;
    QuestLogModel* Log() const;
    PopupSystem::IngameHud* Hud();

    std::vector<std::unique_ptr<IQuestTask>> _activeTasks;
    tsl::ordered_map<std::string, QuestTaskData> _taskDataLookup;
    engine::Shared<LocationModel> _currentLocModel;
    engine::Ref<PopupSystem::IngameHud> _ingameHud;
    bool _canPlayCompleteSound = false;
};

}  // namespace Tessarn
