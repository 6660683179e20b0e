#pragma once
#include <map>
#include <string>
#include <utility>

#include "game/notifications/push/BaseMobileNotificationWrapper.h"

namespace Tessarn::Notifications {

/// The local notifications of a device whose notification service shows at once and plans
/// nothing ahead (the desktop): the game keeps the plan itself and, while it runs, hands each
/// notification to the device when its moment comes. A notification that comes due while the game
/// has focus is not shown: the player is already here. Nothing opens the game from a notification.
class DeviceNotificationWrapper : public BaseMobileNotificationWrapper {
public:
    void Initialize() override;
    void SendNotification(const NotificationData& data) override;
    NotificationSave GetLastStatus() override;
    bool CheckClick(int id, bool hasClick) override;
    bool HasClickOnMassage() override { return false; }

    /// Marks every plan whose moment has passed as delivered, shows those planned in this run
    /// unless the game has focus, and raises ReceivedCallback for each.
    void DeliverDue(bool hasFocus);

protected:
    std::optional<NotificationSave> GetStatus(int id) override;
    void RemoveFromSystem(int id) override;

private:
    /// Titles and texts of the plans made in this run, by device id; a plan from an earlier run
    /// is only marked when it comes due.
    std::map<int, std::pair<std::string, std::string>> _texts;
};

}  // namespace Tessarn::Notifications
