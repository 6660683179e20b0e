/*
 * Runs the notification manager on a simulated device whose clock and preferences the tests set by
 * hand. Device::Run starts the game again on the same preferences, so a list saved by one run is
 * there for the next. Results are read in three places: the planned types, the saved JSON text and
 * the notifications the simulated system has shown. A test first moves the clock or seeds the
 * preferences, and then makes the call that should react to it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Application.h"
#include "game/framework/services/Get.h"
#include "game/framework/services/ServiceLocator.h"
#include "game/framework/services/ServiceRegistration.h"
#include "game/notifications/push/BaseMobileNotificationWrapper.h"
#include "game/notifications/push/NotificationManager.h"
#include "platform/simulated/SimClock.h"
#include "platform/simulated/SimDevice.h"
#include "platform/simulated/SimulatedPlatform.h"
#include "support/ErrorLog.h"

namespace {

using Tessarn::DateTime;
using Tessarn::Notifications::BaseMobileNotificationWrapper;
using Tessarn::Notifications::NotificationEventType;
using Tessarn::Notifications::NotificationManager;
using Type = NotificationEventType;

std::unique_ptr<Tessarn::Service> MakeManager() { return std::make_unique<NotificationManager>(); }
const Tessarn::ServiceRegistration kServices[] = {{"NotificationManager", {}, &MakeManager}};

// The result of FromCivil is dereferenced unchecked, so the arguments must form a real day and
// time in January 2030.
DateTime At(int day, int hour, int minute) { return *DateTime::FromCivil(2030, 1, day, hour, minute); }

/// A player's device on 2030-01-01 at 09:00 local time (UTC), with the manager alone; each Run is
/// one start of the game on the same preferences.
struct Device {
    // Declared before app, so it is destroyed after it and the application never outlives its
    // device.
    platform::simulated::Simulated sim =
        platform::simulated::MakeSimulatedPlatform({.AssetsRoot = SHELTER_ASSETS_DIR, .WithGraphics = false});
    std::unique_ptr<engine::Application> app;

    Device() { sim.Clock->SetUtcMs(At(1, 9, 0).UnixMilliseconds()); }

    // The next Run destroys the application behind the returned reference, so a manager from an
    // earlier run must not be used after it.
    NotificationManager& Run() {
        // make_unique would build the new application before the old one is released; the reset
        // keeps two from living on one device.
        app.reset();
        app = std::make_unique<engine::Application>(sim.Device);
        app->Install(std::make_unique<Tessarn::ServiceLocator>()).Init(kServices);
        return *Tessarn::Get::Service<NotificationManager>();
    }
    std::string Saves() const { return sim.Device.Prefs->GetString(BaseMobileNotificationWrapper::SavesKey); }
};

TEST(Notifications, TheTimeRuleKeepsEveryNotificationWithinTheDaysAllowedHours) {
    struct Case {
        DateTime Asked;
        DateTime Given;
    };
    // The minutes of the asked time are kept while the hour moves: 03:40 becomes 10:40, and 23:15
    // becomes 10:15 the next day. The lead of 30 minutes counts before the hour does: 09:10 is too
    // close to 09:00, becomes 09:30 and then 10:30, not 10:10.
    const DateTime now = At(1, 9, 0);
    for (const Case& c : {Case{At(2, 3, 40), At(2, 10, 40)}, Case{At(2, 23, 15), At(3, 10, 15)},
                          Case{At(2, 22, 59), At(2, 22, 59)}, Case{At(1, 9, 10), At(1, 10, 30)},
                          Case{At(1, 12, 0) , At(1, 12, 0)}}) {
        SCOPED_TRACE(c.Asked.ToIso());
        EXPECT_EQ(NotificationManager::GetAvailableNotificationTime(c.Asked, now, 30), c.Given);
    }
    // A research ending in ten minutes at noon is announced thirty minutes from now.
    EXPECT_EQ(NotificationManager::GetAvailableNotificationTime(At(1, 12, 10), At(1, 12, 0), 30), At(1, 12, 30));
}

TEST(Notifications, NothingIsPlannedOrSavedUntilThePlayerEnablesThem) {
    Device device;
    auto& manager = device.Run();
    manager.PushConstructionFinish(At(1, 15, 0));
    manager.OnApplicationFocus(false);
    EXPECT_TRUE(manager.PlannedNotifications().empty());
    // The key must be absent altogether; a saved empty list would fail here.
    EXPECT_FALSE(device.sim.Device.Prefs->HasKey(BaseMobileNotificationWrapper::SavesKey));
}

TEST(Notifications, EveryStartMovesTheDayRemindersAndDropsTheEarlierRunsOtherPlans) {
    Device device;
    auto& first = device.Run();
    first.InitIOSNotification();
    first.PushConstructionFinish(At(1, 15, 0));
    // Vectors compare in order, so this also fixes the day reminders ahead of the construction
    // notice.
    EXPECT_EQ(first.PlannedNotifications(), (std::vector<Type>{Type::Day1, Type::Day3, Type::Day7, Type::Day14,
                                                               Type::ConstructionFinished}));
    EXPECT_NE(device.Saves().find("\"FireTime\":\"2030-01-02T12:00:00Z\""), std::string::npos) << device.Saves();

    device.sim.Clock->Advance(3600);
    auto& second = device.Run();
    second.InitIOSNotification();
    // The reminders saved by the first run are replaced, not added to, or the types would appear
    // twice.
    EXPECT_EQ(second.PlannedNotifications(), (std::vector<Type>{Type::Day1, Type::Day3, Type::Day7, Type::Day14}));
}

TEST(Notifications, ADueNotificationIsShownOnlyToAnAbsentPlayerAndIsMarkedDelivered) {
    Device device;
    auto& manager = device.Run();
    manager.InitIOSNotification();
    manager.PushConstructionFinish(At(1, 11, 0));
    manager.PushResearchFinish(At(1, 11, 0) + Tessarn::TimeSpan::FromTicks(Tessarn::TimeSpan::TicksPerHour));

    // One minute past the construction time and 59 minutes before the research ends, so a single
    // notification is due.
    device.sim.Clock->SetUtcMs(At(1, 11, 1).UnixMilliseconds());
    manager.OnApplicationFocus(false);
    manager.Update(0, 0);
    ASSERT_EQ(device.sim.System->ShownNotifications().size(), 1u);
    // rfind with start position 0 can match only at the front, which makes this a prefix test.
    EXPECT_EQ(device.sim.System->ShownNotifications()[0].rfind("5 ", 0), 0u);
    EXPECT_NE(device.Saves().find("\"Delivered\":true"), std::string::npos) << device.Saves();

    // The player is back when the research ends: nothing pops up, and its plan is gone.
    manager.OnApplicationFocus(true);
    device.sim.Clock->SetUtcMs(At(1, 12, 1).UnixMilliseconds());
    manager.Update(0, 0);
    EXPECT_EQ(device.sim.System->ShownNotifications().size(), 1u);
    const auto planned = manager.PlannedNotifications();
    EXPECT_EQ(std::count(planned.begin(), planned.end(), Type::ResearchFinished), 0);
}

TEST(Notifications, ADamagedOrOldSavesListIsLoggedAndDropped) {
    struct Case {
        const char* Saves;
        bool Logged;
    };
    // Text that is no JSON and an entry with an unreadable time are both reported. The last entry
    // is well formed but was delivered 61 days before the device's date, so it goes without a
    // message.
    for (const Case& c : {Case{"{not json", true}, Case{R"([{"Id":4,"InternalId":4,"FireTime":"yesterday"}])", true},
                          Case{R"([{"Id":4,"InternalId":4,"Delivered":true,"FireTime":"2029-11-01T10:00:00Z"}])", false}}) {
        SCOPED_TRACE(c.Saves);
        Device device;
        device.sim.Device.Prefs->SetString(BaseMobileNotificationWrapper::SavesKey, c.Saves);
        // Opened before Run, so messages from the start of the game are caught as well as those
        // from InitIOSNotification.
        support::ErrorLog log;
        auto& manager = device.Run();
        manager.InitIOSNotification();
        EXPECT_EQ(manager.PlannedNotifications(), (std::vector<Type>{Type::Day1, Type::Day3, Type::Day7, Type::Day14}));
        // The quote before Id keeps InternalId from matching.
        EXPECT_EQ(device.Saves().find("\"Id\":4"), std::string::npos);
        EXPECT_EQ(!log.Warnings.empty() || !log.Lines.empty(), c.Logged);
    }
}

}  // namespace
