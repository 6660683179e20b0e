/*
 * Decides whether, when and with what title a notification is planned. Until notifications are
 * enabled, the center and the events object do not exist, and sends, cancels and pushes do
 * nothing. Once they do, a push goes to the events object for its texts, comes back to
 * SendNotification for the time rule, and continues to the center. Update lets due plans be
 * delivered, and focus changes plan or cancel the vault warning.
 */
#include "game/notifications/push/NotificationManager.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "game/economy/offline/OfflineIncomeSystem.h"
#include "game/framework/services/Get.h"
#include "game/framework/time/DateTimeUtils.h"
#include "game/notifications/push/DeviceNotificationWrapper.h"
#include "game/notifications/push/NotificationCenterHandler.h"
#include "game/notifications/push/NotificationEvents.h"
#include "game/progress/AppVersion.h"
#include "game/progress/ProgressStorageService.h"
#include "platform/Platform.h"

namespace Tessarn::Notifications {

// Constructor and destructor are defined here because the header only forward-declares the classes
// held by unique_ptr, and destroying those needs the complete types.
NotificationManager::NotificationManager() = default;
NotificationManager::~NotificationManager() = default;

void NotificationManager::Init() {
    _notificationTitle = std::string(kProductName);
    _progressStorageService = Get::Service<ProgressStorageService>();
    const auto progress = _progressStorageService ? _progressStorageService->ProgressData() : nullptr;
    // A player who enabled notifications in an earlier run gets the planning started right here;
    // for others it waits for a call to InitIOSNotification.
    if (!progress || !progress->EnablePush) return;
    InitIOSNotification();
}

engine::Routine NotificationManager::RequestAuthorization() {
    // The desktop asks no permission to notify; a phone would ask here.
    co_await engine::NextFrame();
}

void NotificationManager::InitIOSNotification() {
    StartRoutine(RequestAuthorization());
    if (_progressStorageService) {
        if (const auto& progress = _progressStorageService->ProgressData()) {
            progress->EnablePush = true;
            _progressStorageService->SaveProgress(false);
        }
    }
    // The center comes first: the events constructor already cancels and sends through this
    // manager, and without a center those calls would be ignored. The null checks let a repeated
    // call keep the existing objects and their plans.
    if (!_notificationCenter) _notificationCenter = std::make_unique<NotificationCenterHandler>(std::make_unique<DeviceNotificationWrapper>());
    if (!_notificationEvents) _notificationEvents = std::make_unique<NotificationEvents>(*this);
}

void NotificationManager::Update(float deltaTime, float totalTime) {
    (void)deltaTime, (void)totalTime;
    if (_notificationCenter) _notificationCenter->Tick(_hasFocus);
}

void NotificationManager::OnApplicationFocus(bool isFocused) {
    // Stored before anything else, since both Update and the delayed FocusCheck read the latest
    // state from it.
    _hasFocus = isFocused;
    if (_notificationCenter) StartRoutine(FocusCheck(isFocused));
    if (isFocused || !_notificationEvents) return;
    auto* offlineIncome = Get::Service<OfflineIncomeSystem>();
    std::int32_t secondsLeft = 0;
    // Refused when the vault is already well filled: the warning would come too soon to help.
    if (!offlineIncome || !offlineIncome->TryGetSafeFullTime(secondsLeft, true)) return;
    // The seconds are widened to 64 bits before the multiplication, so the tick count is not
    // computed in 32 bits.
    _notificationEvents->Push(NotificationEventType::SafeFull,
                              DateTimeUtils::GetCurrentDateTime() + TimeSpan{std::int64_t{secondsLeft} * TimeSpan::TicksPerSecond});
}

// Compares the focus at the start with the focus after the 0.6 second wait. If the player returns
// and leaves again 0.3 seconds later, _hasFocus is false by then, and the warning planned on
// leaving survives.
engine::Routine NotificationManager::FocusCheck(bool isFocused) {
    co_await _notificationCenter->DelayedCheck();
    // The vault warning is for a player who is away; one who came back sees the vault.
    if (isFocused && _hasFocus) CancelNotification(static_cast<int>(NotificationEventType::SafeFull));
}

void NotificationManager::PushConstructionFinish(DateTime end) {
    if (_notificationEvents) _notificationEvents->Push(NotificationEventType::ConstructionFinished, end);
}

void NotificationManager::PushResearchFinish(DateTime end) {
    if (_notificationEvents) _notificationEvents->Push(NotificationEventType::ResearchFinished, end);
}

void NotificationManager::SendNotification(NotificationData data, int minimalMinuteDelay) {
    if (!_notificationCenter) return;
    // Cancelling first keeps the new plan from standing beside an older pending one with the same
    // id.
    CancelNotification(data.Id);
    const TimeSpan offset{LocalOffsetSeconds() * TimeSpan::TicksPerSecond};
    const DateTime localNow = DateTimeUtils::GetCurrentDateTime() + offset;
    // The hour limits apply to the player's clock, so the time is shifted to local and back. With
    // an offset of two hours, 21:30 UTC is 23:30 local, moves to 10:30 the next morning and is
    // stored as 08:30 UTC.
    data.Time = GetAvailableNotificationTime(data.Time + offset, localNow, minimalMinuteDelay) - offset;
    if (data.Title.empty()) data.Title = _notificationTitle;
    _notificationCenter->SendNotification(data);
}

void NotificationManager::CancelNotification(int id) {
    if (_notificationCenter) _notificationCenter->CancelNotification(id);
}

std::vector<NotificationEventType> NotificationManager::PlannedNotifications() {
    std::vector<NotificationEventType> planned;
    if (!_notificationCenter) return planned;
    // Delivered saves remain in the list for a while, so they have to be filtered out here.
    for (const auto& save : _notificationCenter->Wrapper().GetNotificationSaves())
        if (!save.Delivered) planned.push_back(static_cast<NotificationEventType>(save.InternalId));
    std::sort(planned.begin(), planned.end());
    return planned;
}

DateTime NotificationManager::GetAvailableNotificationTime(DateTime localTime, DateTime localNow, int minimalMinuteDelay) {
    // Whole minutes, as a clock shows them: a moment 29 min 59 s ahead is still too soon.
    const std::int64_t minutes = (localTime - localNow).Ticks / TimeSpan::TicksPerMinute;
    // The delay is applied before the hour check because it can push a time out of the allowed
    // hours. At 22:40, a plan for 22:45 is 5 minutes ahead and gains 25, giving 23:10, which the
    // check below moves to 10:10 the next day.
    if (minutes < minimalMinuteDelay) localTime = localTime + TimeSpan{(minimalMinuteDelay - minutes) * TimeSpan::TicksPerMinute};
    const int hour = localTime.Hour();
    // Only whole hours are added, so the minutes stay: 07:45 becomes 10:45.
    if (hour < MinNotificationHour) return localTime + TimeSpan{(MinNotificationHour - hour) * TimeSpan::TicksPerHour};
    // Only hour 23 gets here, and 11 hours later it is hour 10 of the next day. A time such as
    // 22:59 still has hour 22 and is kept.
    if (hour > MaxNotificationHour) return localTime + TimeSpan{11 * TimeSpan::TicksPerHour};
    return localTime;
}

// Without an application or a device clock the offset is 0, so local time is then taken to be UTC.
std::int64_t NotificationManager::LocalOffsetSeconds() {
    if (!engine::Application::Exists()) return 0;
    const auto& time = engine::Application::Current().Device().Time;
    return time ? time->LocalOffsetSeconds() : 0;
}

}  // namespace Tessarn::Notifications
