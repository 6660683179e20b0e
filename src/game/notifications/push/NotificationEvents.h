#pragma once
#include "game/notifications/push/NotificationTypes.h"

namespace Tessarn::Notifications {

class NotificationManager;

/// Knows the kinds of notification and their texts (sheet PushNotifications), and plans them
/// through the manager. Made once notifications are enabled; every start moves the day reminders
/// to count from that start and drops the vault, construction and research plans of earlier runs.
class NotificationEvents {
public:
    static constexpr int MinimalMinuteDelay = 30;

    explicit NotificationEvents(NotificationManager& manager);

    /// Plans `type` at `time` (UTC) with the 30-minute minimum.
    void Push(NotificationEventType type, DateTime time);
    /// The day reminder's moment: 12:00 local time, `days` days after today.
    static DateTime DayReminderTime(int days, DateTime nowUtc, std::int64_t localOffsetSeconds);

private:
    NotificationManager& _manager;
};

}  // namespace Tessarn::Notifications
