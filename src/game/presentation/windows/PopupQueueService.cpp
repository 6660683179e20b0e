/*
 * Holds requested windows in a queue ordered by priority and opens the front one once no window
 * outside the exception list is showing. TryShowPopup does the opening, at most one request per
 * call. It is tried on a new request, on each game minute and, between a location's load and
 * unload, whenever the manager reports a closed window.
 */
#include "game/presentation/windows/PopupQueueService.h"

#include <algorithm>

#include "game/framework/services/Get.h"
#include "game/framework/time/GameTimeService.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/world/locations/LocationEvents.h"

namespace Tessarn {

using PopupSystem::PopupManager;
using PopupSystem::PopupType;

void PopupQueueService::Init() {
    _popupQueue.clear();
    _exceptionPopups = {PopupType::IngameHud, PopupType::RewardClaimEffectsOverlay};
    _gameTimeService = Get::Service<GameTimeService>();
    if (auto* clock = _gameTimeService.TryGet())
        clock->OnGameTimeMinute.Add(engine::Bind<&PopupQueueService::OnGameMinute>(this));
    Subscribe<EventLocationLoaded>(engine::Bind<&PopupQueueService::OnLocationLoaded>(this));
    Subscribe<EventLocationUnloaded>(engine::Bind<&PopupQueueService::OnLocationUnloaded>(this));
}

void PopupQueueService::OnLocationLoaded(const EventLocationLoaded&) {
    if (auto* manager = PopupManager::Instance())
        manager->OnClosePopup.Add(engine::Bind<&PopupQueueService::TryShowPopup>(this));
}

void PopupQueueService::OnLocationUnloaded(const EventLocationUnloaded&) {
    if (auto* manager = PopupManager::Instance())
        manager->OnClosePopup.Remove(engine::Bind<&PopupQueueService::TryShowPopup>(this));
}

void PopupQueueService::RequestPopupShow(PopupType type, const PopupSystem::PopupArgs& args,
                                         engine::Delegate<void()> callback, std::int32_t priority) {
    const bool queued = std::any_of(_popupQueue.begin(), _popupQueue.end(),
                                    [type](const PopupQueueRequestData& r) { return r.PopupType == type; });
    if (queued) return;
    _popupQueue.push_back(PopupQueueRequestData{type, args, std::move(callback), priority});
    // The stable sort keeps requests of equal priority in order of arrival: a 5 added behind 5 and
    // 1 gives 5, 5, 1, with the new one second.
    std::stable_sort(_popupQueue.begin(), _popupQueue.end(),
                     [](const PopupQueueRequestData& a, const PopupQueueRequestData& b) { return a.Priority > b.Priority; });
    TryShowPopup();
}

// The HUD and the reward overlay are excepted because the queue would otherwise wait as long as
// either is showing.
bool PopupQueueService::IsBlockedByShowingWindow() const {
    auto* manager = PopupManager::Instance();
    return manager && manager->IsAnyPopupShowed(_exceptionPopups);
}

bool PopupQueueService::CanShowNewPopup() const { return _popupQueue.empty() && !IsBlockedByShowingWindow(); }

void PopupQueueService::TryShowPopup() {
    if (_popupQueue.empty() || IsBlockedByShowingWindow()) return;
    // Taken off the queue before anything runs, so a callback that requests the same type again is
    // not refused as a duplicate, and a nested call cannot show this request twice.
    PopupQueueRequestData request = std::move(_popupQueue.front());
    _popupQueue.pop_front();
    if (!request.ShowCallback.IsEmpty()) {
        // A callback whose target has gone still uses up its request, and no window opens in its
        // place.
        if (request.ShowCallback.IsAlive()) request.ShowCallback();
        return;
    }
    if (auto* manager = PopupManager::Instance()) manager->ShowPopup(request.PopupType, request.PopupArgs);
}

}  // namespace Tessarn
