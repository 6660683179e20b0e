/*
 * Turns a kind of notification and a moment into a full notification with localized texts, and
 * hands it to the manager. Construction clears the plans tied to game events and plans the four
 * day reminders anew, each replacing the one from the previous start. All sending goes back
 * through the manager, whose notification center must therefore exist before this object is made.
 */
#include "game/notifications/push/NotificationEvents.h"

#include <cctype>
#include <string>

#include "game/framework/time/DateTimeUtils.h"
#include "game/notifications/push/NotificationManager.h"
#include "game/presentation/localization/Lang.h"

namespace Tessarn::Notifications {

namespace {

struct DayReminder {
    NotificationEventType Type;
    int Days;
};
constexpr DayReminder kDayReminders[] = {{NotificationEventType::Day1, 1},
                                         {NotificationEventType::Day3, 3},
                                         {NotificationEventType::Day7, 7},
                                         {NotificationEventType::Day14, 14}};

/// "push_day1_title" and "push_day1_description" for Day1.
std::string TextKey(NotificationEventType type, const char* suffix) {
    // Only the case changes, with no separator put between words: SafeFull gives
    // "push_safefull_title". The cast to unsigned char is needed because std::tolower is undefined
    // for negative values other than EOF.
    std::string name = engine::EnumName(type);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return "push_" + name + suffix;
}

}  // namespace

NotificationEvents::NotificationEvents(NotificationManager& manager) : _manager(manager) {
    for (auto type : {NotificationEventType::SafeFull, NotificationEventType::ResearchFinished,
                      NotificationEventType::ConstructionFinished})
        _manager.CancelNotification(static_cast<int>(type));
    const DateTime now = DateTimeUtils::GetCurrentDateTime();
    const std::int64_t offset = NotificationManager::LocalOffsetSeconds();
    for (const auto& reminder : kDayReminders) Push(reminder.Type, DayReminderTime(reminder.Days, now, offset));
}

void NotificationEvents::Push(NotificationEventType type, DateTime time) {
    // The id is the enum value itself, so a new push replaces the earlier plan of its kind. If the
    // title comes out empty, the manager fills it in.
    NotificationData data{.Id = static_cast<std::int32_t>(type),
                          .Title = Lang::Get(TextKey(type, "_title"), ESheet::PushNotifications, true),
                          .Text = Lang::Get(TextKey(type, "_description"), ESheet::PushNotifications),
                          .Time = time};
    _manager.SendNotification(data, MinimalMinuteDelay);
}

DateTime NotificationEvents::DayReminderTime(int days, DateTime nowUtc, std::int64_t localOffsetSeconds) {
    // The day is counted on the local calendar, so the offset is added before the time is cut off
    // and taken away at the end. With days 1 and offset 7200, Monday 23:30 UTC is Tuesday 01:30
    // local; the result is Wednesday 12:00 local, or 10:00 UTC.
    const TimeSpan offset{localOffsetSeconds * TimeSpan::TicksPerSecond};
    const DateTime localNoon = (nowUtc + offset).Date() + TimeSpan{days * TimeSpan::TicksPerDay + 12 * TimeSpan::TicksPerHour};
    return localNoon - offset;
}

}  // namespace Tessarn::Notifications
