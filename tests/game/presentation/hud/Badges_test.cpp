/*
 * Checks the red-dot side of the HUD from both ends: counted badges fed by notifiers, and dots fed
 * by notification flags. A notifier is registered with a target, writes its current state at once
 * and then again on its events, so the tests compare the list of writes before and after each
 * event. Dots are built from small JSON templates and read back through IsOn after a flag or a
 * location state changes. Listener counts taken around a lifetime show that subscriptions end with
 * their owner.
 */
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "game/device/support/SupportService.h"
#include "game/presentation/badges/BadgeNotification.h"
#include "game/presentation/badges/NotificationService.h"
#include "game/presentation/badges/UINotificationBar.h"
#include "game/presentation/badges/UINotificationService_old.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/world/buildings/BuildingEvents.h"
#include "game/world/locations/LocationItems.h"
#include "game/presentation/hud/HudFixture.h"

namespace hud_test {
namespace {

using Tessarn::BadgeNotificationSourceType;
using Tessarn::UINotificationType;

/// Records what a notifier writes.
struct RecordingBadge : Tessarn::INotificationText {
    // Writes are kept oldest first, so back() is the state the badge would show now and size()
    // tells whether an event caused a write. Numbers are stored as plain decimals without the "+9"
    // cap, which belongs to BadgeNotification.
    std::vector<std::string> Writes;
    void SetValue(int value) override { Writes.push_back(std::to_string(value)); }
    void SetExclamation(bool value) override { Writes.push_back(value ? "!" : "-"); }
};

class Badges : public HudFixture {
protected:
    Tessarn::NotificationService& Hub() { return Service<Tessarn::NotificationService>(); }
    // Counts subscribers on the shared Service bus. Other parts may listen to purchases too, so
    // tests compare with an earlier count and not with a fixed number.
    std::size_t PurchaseListeners() const {
        return Tessarn::EventBuses::Current().Service.SubscriberCount<Tessarn::EventBuildingPurchased>();
    }
};

TEST_F(Badges, ACounterReadsUpToNineThenPlusNineAndHidesAtZeroOrBelow) {
    auto& hud = ShowHud();
    auto& badge = *Part(hud, "Panel/BottomBar/Build").GetComponent<Tessarn::BadgeNotification>();
    auto& marker = Part(hud, "Panel/BottomBar/Build/Badge");
    EXPECT_TRUE(badge.HasNotifier());
    EXPECT_FALSE(marker.ActiveSelf()) << "nothing to count yet: hidden at once";
    struct Case {
        int Value;
        bool Shown;
        const char* Text;
    };
    // The same badge runs through the cases in order, so each starts from the state the last one
    // left: 1 has to show a marker that 0 hid, and -3 has to hide one that 25 showed. The text is
    // written even while hidden, and the cap applies from 10 upwards, so -3 reads "-3".
    for (const Case& c : {Case{0, false, "0"}, Case{1, true, "1"}, Case{9, true, "9"}, Case{10, true, "+9"},
                          Case{25, true, "+9"}, Case{-3, false, "-3"}}) {
        badge.SetValue(c.Value);
        EXPECT_EQ(marker.ActiveSelf(), c.Shown) << c.Value;
        EXPECT_EQ(Text(hud, "Panel/BottomBar/Build/Badge/Value"), c.Text) << c.Value;
    }
    // The last case left the marker hidden at -3, so the exclamation mark has to show it again by
    // itself.
    badge.SetExclamation(true);
    EXPECT_TRUE(marker.ActiveSelf());
    EXPECT_EQ(Text(hud, "Panel/BottomBar/Build/Badge/Value"), "!");
    badge.SetExclamation(false);
    EXPECT_FALSE(marker.ActiveSelf());
}

TEST_F(Badges, ANotifierWritesAtRegistrationAndOnItsEventsAndUnsubscribesWithItsBadge) {
    const std::size_t before = PurchaseListeners();
    RecordingBadge recorded;
    // The returned handle owns the subscription, so it must be kept for as long as the badge
    // should follow its events. The recorder is declared first and so outlives the notifier that
    // writes into it.
    auto notifier = Hub().RegisterBadgeNotification(BadgeNotificationSourceType::Construction, recorded);
    EXPECT_EQ(recorded.Writes, std::vector<std::string>{"0"});
    Tessarn::EventBuses::Current().Service.Publish(Tessarn::EventBuildingPurchased{});
    EXPECT_EQ(recorded.Writes.size(), 2u);
    EXPECT_EQ(PurchaseListeners(), before + 1);
    notifier.reset();
    EXPECT_EQ(PurchaseListeners(), before);

    // The same through a badge of the HUD: destroying the badge leaves no listener behind.
    auto& hud = ShowHud();
    // Taken after the HUD is up, because its own badges listen as well. Destroying one badge must
    // then lower the count by exactly one.
    const std::size_t withHud = PurchaseListeners();
    engine::DestroyComponent(*Part(hud, "Panel/BottomBar/Build").GetComponent<Tessarn::BadgeNotification>());
    Frames(1);
    EXPECT_EQ(PurchaseListeners(), withHud - 1);
}

TEST_F(Badges, EverySourceTypeHasANotifierAndAnUnknownOneIsRefusedByName) {
    for (const auto& [name, value] : engine::EnumOf<BadgeNotificationSourceType>().Members) {
        const auto type = static_cast<BadgeNotificationSourceType>(value);
        // A fresh recorder for each type keeps the count of one write tied to one registration.
        // The handle is dropped at the end of the statement, so no notifier lives on to write into
        // a recorder that is gone.
        RecordingBadge recorded;
        EXPECT_NO_THROW(Hub().RegisterBadgeNotification(type, recorded)) << engine::EnumName(type);
        EXPECT_EQ(recorded.Writes.size(), 1u) << engine::EnumName(type);
    }
    RecordingBadge recorded;
    try {
        Hub().CreateNotifier(static_cast<BadgeNotificationSourceType>(42), recorded);
        ADD_FAILURE() << "an unknown source type made a notifier";
    } catch (const Tessarn::UnsupportedBadgeSourceError& e) {
        EXPECT_STREQ(e.what(), "BadgeNotificationSourceType is not supported with Notifier");
    }
}

TEST_F(Badges, DotsFollowTheirFlagsAndAFlagNoDotShowsIsDropped) {
    // "Daily" switches a separate child object, "Daily/Mark", while "AlsoDaily" names none, so one
    // flag drives two dots of different setup. "Either" lists two flags. Animation is off in all
    // three, which lets the checks follow each flag change without running frames.
    assets.Write("Tests/Dots.json", R"({"children": [
        {"name": "Daily", "components": {"UINotificationBar": {"_types": ["NewDailyGems"], "_useAnimation": false, "_customSceneObject": "Daily/Mark"}},
         "children": [{"name": "Mark", "components": {}}]},
        {"name": "AlsoDaily", "components": {"UINotificationBar": {"_types": ["NewDailyGems"], "_useAnimation": false}}},
        {"name": "Either", "components": {"UINotificationBar": {"_types": ["NewDailyChest", "NewInventoryItem"], "_useAnimation": false}}}]})");
    auto& scene = *app->Scenes().Active();
    ASSERT_TRUE(templates->BuildScene("Tests/Dots", scene));
    Frames(1);
    const auto on = [&](const char* name) { return scene.Find(name)->GetComponent<Tessarn::UINotificationBar>()->IsOn(); };

    // The scene must be built first: none of its dots lists Prestige, and so the flag leaves no
    // entry in the stored set.
    Tessarn::UINotificationService_old::SetNotificationStatus(UINotificationType::Prestige, true);
    EXPECT_FALSE(Tessarn::Get::ViewVars().UINotifications.Value()->contains(UINotificationType::Prestige));

    Tessarn::UINotificationService_old::SetNotificationStatus(UINotificationType::NewDailyGems, true);
    EXPECT_TRUE(on("Daily"));
    EXPECT_TRUE(on("AlsoDaily"));
    EXPECT_TRUE(scene.Find("Daily/Mark")->ActiveSelf());
    EXPECT_FALSE(on("Either"));

    // Traced for "Either": chest on, item on, chest off leaves the item flag true and the dot on.
    // Only when the item flag falls too are both false and the dot goes off.
    Tessarn::UINotificationService_old::SetNotificationStatus(UINotificationType::NewDailyChest, true);
    Tessarn::UINotificationService_old::SetNotificationStatus(UINotificationType::NewInventoryItem, true);
    Tessarn::UINotificationService_old::SetNotificationStatus(UINotificationType::NewDailyChest, false);
    EXPECT_TRUE(on("Either")) << "one true flag of two keeps the dot on";
    Tessarn::UINotificationService_old::SetNotificationStatus(UINotificationType::NewInventoryItem, false);
    EXPECT_FALSE(on("Either"));
    Tessarn::UINotificationService_old::SetNotificationStatus(UINotificationType::NewDailyGems, false);
    EXPECT_FALSE(scene.Find("Daily/Mark")->ActiveSelf());
}

TEST_F(Badges, TheNextLocationDotFollowsTheListedLocationsStates) {
    assets.Write("Tests/NextDot.json", R"({"children": [
        {"name": "Map", "components": {"UINotificationBar": {"_types": ["NextLocationAvailable"], "_useAnimation": false}}}]})");
    auto& scene = *app->Scenes().Active();
    ASSERT_TRUE(templates->BuildScene("Tests/NextDot", scene));
    Frames(1);
    const auto on = [&] { return scene.Find("Map")->GetComponent<Tessarn::UINotificationBar>()->IsOn(); };
    using Tessarn::LocationState;
    using Origin = Tessarn::RegularLocationItemViewOrigin;
    using List = std::vector<engine::Shared<Origin>>;
    auto& shown = Tessarn::Get::ViewVars().AllLocations;

    auto first = engine::MakeShared<Origin>(nullptr);
    auto second = engine::MakeShared<Origin>(nullptr);
    // Both items are in the list before any state changes. The dot then goes off, on, off as the
    // second item moves from its starting state to AvailableForPurchase and on to Current: a
    // location already reached no longer calls for the dot.
    shown.SetValue(engine::MakeShared<List>(List{first, second}));
    EXPECT_FALSE(on()) << "every location locked";
    second->LocationItemState.SetValue(LocationState::AvailableForPurchase);
    EXPECT_TRUE(on()) << "a state change inside the list is followed";
    second->LocationItemState.SetValue(LocationState::Current);
    EXPECT_FALSE(on());

    // A new list: its items are followed, the old ones no longer count.
    auto next = engine::MakeShared<Origin>(nullptr);
    shown.SetValue(engine::MakeShared<List>(List{next}));
    // The old item changes after the swap, to the very state that would light the dot if it were
    // still followed.
    first->LocationItemState.SetValue(LocationState::AvailableForPurchase);
    EXPECT_FALSE(on());
    next->LocationItemState.SetValue(LocationState::AvailableForPurchase);
    EXPECT_TRUE(on());
    EXPECT_EQ(first->LocationItemState.ListenerCount(), 0u) << "the old list's items are let go";
}

TEST_F(Badges, TheSupportBadgeFollowsTheDesksUnreadFlagFromRegistrationOn) {
    auto& desk = app->Scenes().Active()->CreateObject("Support").AddComponent<Tessarn::SupportService>();
    // The flag is raised before registration, so no change event follows it; the notifier has to
    // read the present value itself.
    desk.IsReceiveUnreadMessage.SetValue(true);
    RecordingBadge recorded;
    auto notifier = Hub().RegisterBadgeNotification(BadgeNotificationSourceType::NewSupportMessage, recorded);
    ASSERT_FALSE(recorded.Writes.empty());
    EXPECT_EQ(recorded.Writes.back(), "!") << "a message already waiting shows at once";
    desk.IsReceiveUnreadMessage.SetValue(false);
    EXPECT_EQ(recorded.Writes.back(), "-");
    // Counted before the notifier goes. The flag then changes from false to true, a real change
    // that a living notifier would have written.
    const std::size_t writes = recorded.Writes.size();
    notifier.reset();
    desk.IsReceiveUnreadMessage.SetValue(true);
    EXPECT_EQ(recorded.Writes.size(), writes) << "a destroyed notifier writes nothing";
}

TEST_F(Badges, TheSupportBadgeShowsTheDesksCountsAndKeepsItsStateOnAnUnreadableOne) {
    auto& desk = app->Scenes().Active()->CreateObject("Support").AddComponent<Tessarn::SupportService>();
    RecordingBadge recorded;
    auto notifier = Hub().RegisterBadgeNotification(BadgeNotificationSourceType::NewSupportMessage, recorded);
    // The three desk callbacks used in this test take their counts as text and all move the same
    // badge: "3" raises the mark and "0" clears it.
    desk.didReceiveUnreadMessagesCount("3");
    EXPECT_EQ(recorded.Writes.back(), "!");
    // Empty text, a word, a number with a trailing space and a number too large for 64 bits. None
    // may be read as zero, which would clear the mark, nor as a part of the number.
    for (const char* unreadable : {"", "three", "3 ", "99999999999999999999"}) {
        desk.didReceiveNotificationCount(unreadable);
        EXPECT_EQ(recorded.Writes.back(), "!") << '"' << unreadable << '"';
    }
    desk.didReceiveInAppNotificationCount("0");
    EXPECT_EQ(recorded.Writes.back(), "-");
}

}  // namespace
}  // namespace hud_test
