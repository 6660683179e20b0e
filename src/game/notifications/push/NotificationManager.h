#pragma once
#include <memory>
#include <vector>

#include "game/framework/services/Service.h"
#include "game/framework/time/DateTime.h"
#include "game/notifications/push/NotificationTypes.h"

namespace Tessarn {
class ProgressStorageService;
}

namespace Tessarn::Notifications {

class NotificationCenterHandler;
class NotificationEvents;

/// Plans the game's local notifications: day reminders after each start, the vault-full warning
/// when the player leaves, and the end of a construction or research. Nothing is planned until the
/// player has enabled notifications (the tutorial's push step); every plan lands between 10:00 and
/// 22:59 local time.
class NotificationManager : public Service {
public:
    static constexpr int MinNotificationHour = 10;
    static constexpr int MaxNotificationHour = 22;

    NotificationManager();
    ~NotificationManager() override;

    void Init() override;
    void Update(float deltaTime, float totalTime) override;
    void OnApplicationFocus(bool isFocused) override;

    /// Enables notifications for this player and starts planning (the name says nothing of the device).
    void InitIOSNotification();
    /// Plans the notification of a construction that ends at `end` (UTC); ignored until enabled.
    void PushConstructionFinish(DateTime end);
    /// Plans the notification of a research that ends at `end` (UTC); ignored until enabled.
    void PushResearchFinish(DateTime end);
    /// Replaces the plan of the same id, moved into the allowed hours and at least
    /// `minimalMinuteDelay` minutes from now; a missing title becomes the product name.
    void SendNotification(NotificationData data, int minimalMinuteDelay);
    void CancelNotification(int id);

    /// The kinds planned and not yet delivered, in id order.
    std::vector<NotificationEventType> PlannedNotifications();

    /// The time rule on local clock times.
    static DateTime GetAvailableNotificationTime(DateTime localTime, DateTime localNow, int minimalMinuteDelay);
    static std::int64_t LocalOffsetSeconds();

private:
    engine::Routine RequestAuthorization();
    engine::Routine FocusCheck(bool isFocused);

    std::string _notificationTitle;
    ProgressStorageService* _progressStorageService = nullptr;
    std::unique_ptr<NotificationCenterHandler> _notificationCenter;
    std::unique_ptr<NotificationEvents> _notificationEvents;
    bool _hasFocus = true;
};

}  // namespace Tessarn::Notifications
