#pragma once
#include <cstdint>
#include <deque>
#include <vector>

#include "engine/core/Delegate.h"
#include "game/framework/services/Service.h"
#include "game/framework/time/TimeSpan.h"
#include "game/presentation/windows/IPopup.h"

namespace Tessarn {

class GameTimeService;
struct EventLocationLoaded;
struct EventLocationUnloaded;

/// One window the game wants to put in front of the player.
struct PopupQueueRequestData {
    PopupSystem::PopupType PopupType = PopupSystem::PopupType::None;
    PopupSystem::PopupArgs PopupArgs;
    /// Run instead of showing the window when set.
    engine::Delegate<void()> ShowCallback;
    /// Larger first.
    std::int32_t Priority = 0;
};

/// Holds the windows the game raises on its own and shows one at a time, only while nothing but
/// the HUD and the reward-effects overlay is showing.
class PopupQueueService : public Service {
public:
    void Init() override;

    /// Queues the request (a type already queued keeps its first request) and tries to show.
    void RequestPopupShow(PopupSystem::PopupType type, const PopupSystem::PopupArgs& args,
                          engine::Delegate<void()> callback, std::int32_t priority);
    /// The queue is empty and no window other than the excepted ones is showing.
    bool CanShowNewPopup() const;

    std::size_t QueuedCount() const { return _popupQueue.size(); }

private:
    void TryShowPopup();
    void OnGameMinute(TimeSpan) { TryShowPopup(); }
    void OnLocationLoaded(const EventLocationLoaded&);
    void OnLocationUnloaded(const EventLocationUnloaded&);
    bool IsBlockedByShowingWindow() const;

    engine::Ref<GameTimeService> _gameTimeService;
    std::deque<PopupQueueRequestData> _popupQueue;
    std::vector<PopupSystem::PopupType> _exceptionPopups;
};

}  // namespace Tessarn
