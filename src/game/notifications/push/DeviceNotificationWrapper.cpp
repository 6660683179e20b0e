/*
 * Runs the notification plan inside the game, for a device that can only show a notification at
 * once. Sending stores a save in the preferences and the texts in memory; DeliverDue, called
 * regularly, later finds the saves whose moment has come, marks them, shows them and raises the
 * callback. GetStatus makes the same mark without showing or raising anything. Both leave the save
 * in the list until it is cancelled or pruned.
 */
#include "game/notifications/push/DeviceNotificationWrapper.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "game/framework/time/DateTimeUtils.h"
#include "platform/Platform.h"

namespace Tessarn::Notifications {

namespace {

platform::Platform* Device() { return engine::Application::Exists() ? &engine::Application::Current().Device() : nullptr; }

}  // namespace

void DeviceNotificationWrapper::Initialize() { GetNotificationSaves(); }

// Appends without looking for a save of the same id; NotificationManager cancels the earlier plan
// before it gets here. The device id and the game's id are the same number on this device.
void DeviceNotificationWrapper::SendNotification(const NotificationData& data) {
    if (auto* device = Device(); device && device->Prefs) device->Prefs->SetInt(LastIdKey, data.Id);
    _texts[data.Id] = {data.Title, data.Text};
    GetNotificationSaves().push_back(NotificationSave{.Id = data.Id, .InternalId = data.Id, .FireTime = data.Time.ToIso()});
    SaveNotificationSaves();
}

std::optional<NotificationSave> DeviceNotificationWrapper::GetStatus(int id) {
    NotificationSave* save = FindSave(id);
    if (!save) return std::nullopt;
    const DateTime now = DateTimeUtils::GetCurrentDateTime();
    // The device counts a plan as delivered once its moment has passed, shown or not.
    if (save->Delivered || save->FireAt() <= now) {
        // DeliverDue passes over delivered saves, so a plan first found due here is neither shown
        // nor announced later.
        save->Delivered = true;
        save->DeliveryTime = now.ToIso();
    }
    NotificationSave copy = *save;
    SaveNotificationSaves();
    return copy;
}

NotificationSave DeviceNotificationWrapper::GetLastStatus() {
    auto* device = Device();
    const int id = device && device->Prefs ? device->Prefs->GetInt(LastIdKey, -1) : -1;
    if (id == -1) return NotificationSave{};
    // The remembered id can outlive its save, for example after a cancel; the dummy with Id -1 is
    // returned then too.
    return GetStatus(id).value_or(NotificationSave{});
}

bool DeviceNotificationWrapper::CheckClick(int id, bool hasClick) {
    (void)id, (void)hasClick;
    return false;
}

void DeviceNotificationWrapper::DeliverDue(bool hasFocus) {
    const DateTime now = DateTimeUtils::GetCurrentDateTime();
    std::vector<NotificationSave> due;
    for (auto& save : GetNotificationSaves()) {
        if (save.Delivered || save.FireAt() > now) continue;
        save.Delivered = true;
        save.DeliveryTime = now.ToIso();
        // Copies are collected because a ReceivedCallback listener may cancel the notification,
        // which erases from the list being walked here.
        due.push_back(save);
    }
    if (due.empty()) return;
    SaveNotificationSaves();
    auto* device = Device();
    for (const auto& save : due) {
        auto text = _texts.find(save.Id);
        if (!hasFocus && text != _texts.end() && device && device->System)
            device->System->ShowNotification(save.Id, text->second.first, text->second.second);
    }
    // Listeners run last, after the marks are saved and the notifications shown: a cancel from a
    // listener also erases the texts and withdraws the notification.
    for (const auto& save : due) ReceivedCallback.Invoke(save);
}

void DeviceNotificationWrapper::RemoveFromSystem(int id) {
    _texts.erase(id);
    if (auto* device = Device(); device && device->System) device->System->WithdrawNotification(id);
}

}  // namespace Tessarn::Notifications
