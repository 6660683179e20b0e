#pragma once
#include <deque>
#include <string_view>

#include "engine/core/Ref.h"
#include "game/framework/services/Service.h"
#include "game/progression/story/DialogueData.h"

namespace Tessarn {

class LocationEconomy;
class LocationLoadService;
class PopupQueueService;
struct EventQuestTaskClaim;

/// Shows the story scene of a claimed quest in the mentor window. Scenes claimed while one is
/// waiting or on screen wait here and follow one another in the order they were claimed.
class QuestStorySystem : public Service {
public:
    void Init() override;
    void Update(float deltaTime, float totalTime) override;

    /// Queues the scene that follows the claim of `questId` in `economy`; false when it has none.
    bool QueueQuestStory(const LocationEconomy& economy, std::string_view questId);
    /// Queues the scene `dialogueId` of `economy`; false when it has none.
    bool QueueStory(const LocationEconomy& economy, std::string_view dialogueId);
    /// Queues the loaded location's first scene, for the developer menu; false when it has none.
    bool QueueFirstStory();
    /// Scenes claimed and not yet shown.
    std::size_t WaitingCount() const { return _waiting.size(); }

private:
    void OnQuestClaimed(const EventQuestTaskClaim& e);
    const LocationEconomy* CurrentEconomy() const;
    bool IsMentorWindowShowing() const;
    void RequestWindow();
    void ShowNext();

    engine::Ref<PopupQueueService> _popupQueue;
    engine::Ref<LocationLoadService> _locationLoad;
    std::deque<DialogueData> _waiting;
    /// A request of the mentor window is in the window queue.
    bool _requestPending = false;
};

}  // namespace Tessarn
