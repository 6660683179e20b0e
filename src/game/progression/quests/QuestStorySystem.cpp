/*
 * Queues the dialogue scenes attached to quests and shows them one at a time in the mentor window.
 * A claimed quest leads through its dialogue id to a scene in the location economy, which is
 * copied into _waiting. RequestWindow then asks the popup queue for a turn, and ShowNext uses that
 * turn for the front scene. _requestPending allows one outstanding request at a time, and Update
 * asks again while scenes remain.
 */
#include "game/progression/quests/QuestStorySystem.h"

#include <algorithm>
#include <cctype>

#include "game/economy/files/LocationEconomy.h"
#include "game/framework/services/Get.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/presentation/windows/PopupQueueService.h"
#include "game/progression/quests/QuestEvents.h"
#include "game/world/locations/LocationLoadService.h"

namespace Tessarn {
namespace {

// Empty text counts as blank too. The unsigned char parameter matters, since isspace is undefined
// for negative values.
bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char ch) { return std::isspace(ch) != 0; });
}

}  // namespace

void QuestStorySystem::Init() {
    _waiting.clear();
    _requestPending = false;
    _popupQueue = Get::Service<PopupQueueService>();
    _locationLoad = Get::Service<LocationLoadService>();
    Subscribe<EventQuestTaskClaim>(engine::Bind<&QuestStorySystem::OnQuestClaimed>(this));
}

const LocationEconomy* QuestStorySystem::CurrentEconomy() const {
    const auto* load = _locationLoad.TryGet();
    return load ? load->CurrentLocationEconomy().TryGet() : nullptr;
}

void QuestStorySystem::OnQuestClaimed(const EventQuestTaskClaim& e) {
    if (const LocationEconomy* economy = CurrentEconomy()) QueueQuestStory(*economy, e.QuestID);
}

bool QuestStorySystem::QueueQuestStory(const LocationEconomy& economy, std::string_view questId) {
    // An unknown quest id, like a quest without a dialogue, queues nothing and gives false.
    auto quest = std::find_if(economy.Quests.begin(), economy.Quests.end(),
                              [&](const QuestTaskData& q) { return q.QuestID == questId; });
    return quest != economy.Quests.end() && QueueStory(economy, quest->DialogueID);
}

bool QuestStorySystem::QueueStory(const LocationEconomy& economy, std::string_view dialogueId) {
    if (IsBlank(dialogueId)) return false;
    auto scene = std::find_if(economy.Dialogues.begin(), economy.Dialogues.end(),
                              [&](const DialogueData& d) { return d.DialogueId == dialogueId; });
    if (scene == economy.Dialogues.end()) return false;
    // Stored as a copy, so a waiting scene does not depend on the economy staying loaded.
    _waiting.push_back(*scene);
    // While the window is showing the scene just waits, and Update requests it later. With A and B
    // queued together, A makes the request, B finds it pending, and B gets its own once A's window
    // is gone.
    if (!IsMentorWindowShowing()) RequestWindow();
    return true;
}

bool QuestStorySystem::QueueFirstStory() {
    const LocationEconomy* economy = CurrentEconomy();
    return economy && !economy->Dialogues.empty() && QueueStory(*economy, economy->Dialogues.front().DialogueId);
}

bool QuestStorySystem::IsMentorWindowShowing() const {
    auto* manager = PopupSystem::PopupManager::Instance();
    return manager && manager->IsPopupShowed(PopupSystem::PopupType::MentorWindow);
}

// A window counts as showing until its close transition ends, after the window queue's retry on a
// close; so the next scene is asked for here, once the mentor window is really gone.
void QuestStorySystem::Update(float, float) {
    if (!_waiting.empty() && !_requestPending && !IsMentorWindowShowing()) RequestWindow();
}

// The window queue keeps one request per window type, so the scenes wait here and the request
// only says "show the next one".
void QuestStorySystem::RequestWindow() {
    auto* queue = _popupQueue.TryGet();
    // With no popup queue the scenes stay in _waiting, and Update tries again.
    if (!queue || _requestPending) return;
    _requestPending = true;
    queue->RequestPopupShow(PopupSystem::PopupType::MentorWindow, {}, engine::Bind<&QuestStorySystem::ShowNext>(this), 0);
}

void QuestStorySystem::ShowNext() {
    // Cleared before the empty check, because a flag left set would block every later request.
    _requestPending = false;
    if (_waiting.empty()) return;
    // Moved out before pop_front destroys the element it came from.
    DialogueData scene = std::move(_waiting.front());
    _waiting.pop_front();
    if (auto* manager = PopupSystem::PopupManager::Instance())
        manager->ShowPopup(PopupSystem::PopupType::MentorWindow, PopupSystem::PopupArgs(std::move(scene)));
}

}  // namespace Tessarn
