/*
 * Keeps the list of planned notifications and the part of their handling that does not depend on
 * the device. The list is read from the preferences on first use, then lives in memory, and
 * SaveNotificationSaves writes it back whole. Checking and cancelling walk the list to collect ids
 * first and call the device-specific overrides afterwards.
 */
#include "game/notifications/push/BaseMobileNotificationWrapper.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "game/framework/time/DateTimeUtils.h"
#include "platform/Platform.h"

namespace Tessarn::Notifications {

namespace {

platform::Preferences* Prefs() {
    return engine::Application::Exists() ? engine::Application::Current().Device().Prefs.get() : nullptr;
}

std::vector<NotificationSave> ReadSaves(const std::string& text) {
    std::vector<NotificationSave> saves;
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) return saves;
    if (!engine::FromJson(text, saves, engine::JsonOptions::Save(), "preferences.json: NotificationSavesDatas")) {
        engine::Log::Warning("[Notifications] preferences.json: \"{}\" is not a list of planned notifications; none are kept",
                             BaseMobileNotificationWrapper::SavesKey);
        // A fresh list is returned instead of saves, so entries parsed before the failure are not
        // kept either.
        return {};
    }
    // Old deliveries and saves whose moment cannot be read are dropped, so the list cannot grow for ever.
    const DateTime oldest = DateTimeUtils::GetCurrentDateTime() - TimeSpan{BaseMobileNotificationWrapper::PruneAfterDays * TimeSpan::TicksPerDay};
    std::erase_if(saves, [&](const NotificationSave& save) {
        if (!DateTime::ParseIsoUtc(save.FireTime)) {
            engine::Log::Warning("[Notifications] preferences.json: \"{}\": notification {} has no readable fire time; dropped",
                                 BaseMobileNotificationWrapper::SavesKey, save.Id);
            return true;
        }
        // With the limit at 30 days, a plan due 31 days ago goes, while one due 29 days ago or
        // still ahead stays.
        return save.FireAt() < oldest;
    });
    return saves;
}

}  // namespace

// The optional tells "not read yet" from "read and empty", so the text is parsed once. Callers get
// the live list: their edits reach the preferences only through SaveNotificationSaves.
std::vector<NotificationSave>& BaseMobileNotificationWrapper::GetNotificationSaves() {
    if (!_notificationSaves) {
        auto* prefs = Prefs();
        _notificationSaves = ReadSaves(prefs ? prefs->GetString(SavesKey) : std::string());
    }
    return *_notificationSaves;
}

void BaseMobileNotificationWrapper::SaveNotificationSaves() {
    if (auto* prefs = Prefs()) prefs->SetString(SavesKey, engine::ToJson(GetNotificationSaves(), {-1, false, false}));
}

// The pointer leads into the vector and holds only until a save is added or removed. With
// duplicate ids the first save wins.
NotificationSave* BaseMobileNotificationWrapper::FindSave(int id) {
    auto& saves = GetNotificationSaves();
    auto found = std::find_if(saves.begin(), saves.end(), [id](const NotificationSave& save) { return save.Id == id; });
    return found == saves.end() ? nullptr : &*found;
}

void BaseMobileNotificationWrapper::CheckStatusAll() {
    // The ids are copied because a status or click check may remove a save, which would invalidate
    // a loop over the list itself.
    std::vector<int> ids;
    for (const auto& save : GetNotificationSaves()) ids.push_back(save.Id);
    const bool openedFromNotification = HasClickOnMassage();
    for (int id : ids) {
        auto save = GetStatus(id);
        if (save && openedFromNotification && !save->IsClicked) CheckClick(id, true);
    }
}

// At 12:00, a plan for 13:00 is removed, and so is one for 11:00 recorded as delivered at 11:05. A
// plan for 11:00 without a readable delivery time stays, since that time counts as the earliest
// moment.
void BaseMobileNotificationWrapper::CancelNotification(int id) {
    const DateTime now = DateTimeUtils::GetCurrentDateTime();
    std::vector<int> ids;
    for (const auto& save : GetNotificationSaves()) {
        if (save.InternalId != id) continue;
        // A plan whose moment has passed unseen stays, as the device may still deliver it.
        if (save.FireAt() > now || save.DeliveredAt() >= save.FireAt()) ids.push_back(save.Id);
    }
    for (int removed : ids) RemoveFromSystem(removed);
    RemoveFromData(ids);
}

void BaseMobileNotificationWrapper::RemoveFromData(const std::vector<int>& ids) {
    std::erase_if(GetNotificationSaves(), [&ids](const NotificationSave& save) {
        return std::find(ids.begin(), ids.end(), save.Id) != ids.end();
    });
    SaveNotificationSaves();
}

}  // namespace Tessarn::Notifications
