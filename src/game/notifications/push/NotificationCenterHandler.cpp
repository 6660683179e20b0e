/*
 * Owns the device wrapper and passes sends, cancels and checks on to it. Tick drives delivery: the
 * wrapper raises its callback for each plan that came due, and OnReceived cancels that plan at
 * once if the game has focus.
 */
#include "game/notifications/push/NotificationCenterHandler.h"

#include "engine/core/Log.h"

namespace Tessarn::Notifications {

NotificationCenterHandler::NotificationCenterHandler(std::unique_ptr<DeviceNotificationWrapper> wrapper)
    : _wrapper(std::move(wrapper)) {
    // The saves are loaded first. The status check then marks plans that came due before this
    // start, so the first Tick does not announce them.
    _wrapper->Initialize();
    _wrapper->ReceivedCallback.Add(engine::Bind<&NotificationCenterHandler::OnReceived>(this));
    _wrapper->CheckStatusAll();
}

NotificationCenterHandler::~NotificationCenterHandler() {
    _wrapper->ReceivedCallback.Remove(engine::Bind<&NotificationCenterHandler::OnReceived>(this));
}

void NotificationCenterHandler::SendNotification(const NotificationData& data) {
    engine::Log::Info("SendNotification: {} {} {} {}", data.Id, data.Title, data.Text, data.Time.ToIso());
    _wrapper->SendNotification(data);
}

void NotificationCenterHandler::CancelNotification(int id) { _wrapper->CancelNotification(id); }
void NotificationCenterHandler::CheckStatusAll() { _wrapper->CheckStatusAll(); }
NotificationSave NotificationCenterHandler::GetLastStatus() { return _wrapper->GetLastStatus(); }

engine::Routine NotificationCenterHandler::DelayedCheck() {
    co_await engine::RealSeconds(0.6f);
    CheckStatusAll();
    // The returned save is dropped; the call matters for refreshing and storing the status.
    GetLastStatus();
}

void NotificationCenterHandler::Tick(bool hasFocus) {
    // Must be set before DeliverDue, which calls OnReceived before it returns, and OnReceived
    // reads this flag.
    _hasFocus = hasFocus;
    _wrapper->DeliverDue(hasFocus);
}

void NotificationCenterHandler::OnReceived(const NotificationSave& save) {
    if (_hasFocus) CancelNotification(save.InternalId);
}

}  // namespace Tessarn::Notifications
