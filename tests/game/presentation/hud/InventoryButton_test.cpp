/*
 * Taps the inventory button and checks that it only sends a request naming the window, caught on
 * ViewEventBus, then switches the new-item mark on and off and watches the dot.
 */
#include <vector>

#include "game/framework/events/ViewEventBus.h"
#include "game/presentation/badges/UINotificationService_old.h"
#include "game/presentation/hud/HudFixture.h"
#include "game/presentation/windows/PopupQueueEvents.h"

namespace hud_test {
namespace {

using Tessarn::PopupSystem::PopupType;

// The HUD's inventory button asks for the inventory window, and its dot shows while a held item is new.
TEST_F(HudFixture, TheInventoryButtonAsksForTheInventoryAndItsDotFollowsTheNewItemMark) {
    auto& hud = ShowHud();
    std::vector<PopupType> asked;
    auto token = Tessarn::ViewEventBus::Subscribe<Tessarn::EventRequestShowPopup>(
        engine::Delegate<void(const Tessarn::EventRequestShowPopup&)>::Unowned(
            [&](const Tessarn::EventRequestShowPopup& e) { asked.push_back(e.PopupType); }));
    Click(hud, "Panel/Inventory");
    EXPECT_EQ(asked, std::vector<PopupType>{PopupType::InventoryWindow});
    Tessarn::ViewEventBus::Unsubscribe(token);

    // The dot starts hidden because no new item is marked. Each change is checked with no frame in
    // between, so the dot has to follow within the SetNotificationStatus call itself. The mark
    // ends switched off again.
    EXPECT_FALSE(Part(hud, "Panel/Inventory/Dot").ActiveSelf());
    Tessarn::UINotificationService_old::SetNotificationStatus(Tessarn::UINotificationType::NewInventoryItem, true);
    EXPECT_TRUE(Part(hud, "Panel/Inventory/Dot").ActiveSelf());
    Tessarn::UINotificationService_old::SetNotificationStatus(Tessarn::UINotificationType::NewInventoryItem, false);
    EXPECT_FALSE(Part(hud, "Panel/Inventory/Dot").ActiveSelf());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace hud_test
