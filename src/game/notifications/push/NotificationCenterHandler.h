#pragma once
#include <memory>

#include "engine/core/Lifetime.h"
#include "engine/routine/Routine.h"
#include "game/notifications/push/DeviceNotificationWrapper.h"

namespace Tessarn::Notifications {

/// Sits between the notification manager and the device's wrapper: logs what is sent, and drops
/// a notification that arrives while the game has focus.
class NotificationCenterHandler : public engine::Lifetime {
public:
    explicit NotificationCenterHandler(std::unique_ptr<DeviceNotificationWrapper> wrapper);
    ~NotificationCenterHandler() override;

    void SendNotification(const NotificationData& data);
    void CancelNotification(int id);
    void CheckStatusAll();
    NotificationSave GetLastStatus();
    /// Waits 600 milliseconds of real time, then checks every status and the last one.
    engine::Routine DelayedCheck();
    /// Hands the plans whose moment has come to the device.
    void Tick(bool hasFocus);

    DeviceNotificationWrapper& Wrapper() { return *_wrapper; }

private:
    void OnReceived(const NotificationSave& save);

    std::unique_ptr<DeviceNotificationWrapper> _wrapper;
    bool _hasFocus = true;
};

}  // namespace Tessarn::Notifications
