#pragma once
#include <optional>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/core/Multicast.h"
#include "game/notifications/push/NotificationTypes.h"

namespace Tessarn::Notifications {

/// Talks to the device's local notifications and remembers every planned one in the preference
/// "NotificationSavesDatas", read on first use and rewritten whole after each change. A device
/// supplies the last seven operations.
class BaseMobileNotificationWrapper : public engine::Lifetime {
public:
    static constexpr const char* SavesKey = "NotificationSavesDatas";
    static constexpr const char* LastIdKey = "NotificationID";
    /// A save whose delivery moment is this long past is dropped when the list is read.
    static constexpr int PruneAfterDays = 30;

    ~BaseMobileNotificationWrapper() override = default;

    virtual void Initialize() = 0;
    virtual void SendNotification(const NotificationData& data) = 0;
    /// The save of the last notification sent, its status refreshed; a dummy with Id -1 when none was.
    virtual NotificationSave GetLastStatus() = 0;
    /// True when `id` is the notification the game was opened from; that one is then removed.
    virtual bool CheckClick(int id, bool hasClick) = 0;
    virtual void CheckStatusAll();
    /// Cancels every plan of the game's id `id` that is still ahead or was seen delivered.
    virtual void CancelNotification(int id);
    virtual bool HasClickOnMassage() = 0;

    std::vector<NotificationSave>& GetNotificationSaves();
    void SaveNotificationSaves();

    /// Raised with the save of a notification delivered while the game runs.
    engine::Multicast<const NotificationSave&> ReceivedCallback;

protected:
    /// Refreshes the save of the device id `id` from the device; none for an id without a save.
    virtual std::optional<NotificationSave> GetStatus(int id) = 0;
    /// Takes the notification of the device id `id` off the device.
    virtual void RemoveFromSystem(int id) = 0;
    void RemoveFromData(const std::vector<int>& ids);
    NotificationSave* FindSave(int id);

private:
    std::optional<std::vector<NotificationSave>> _notificationSaves;
};

}  // namespace Tessarn::Notifications
