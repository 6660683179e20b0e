/*
 * Checks when a queued window request is allowed to open, using probe windows over a HUD that
 * stays open throughout. A request goes into the queue service, which opens it through the window
 * manager once no other window stands in the way, so the tests drive the queue by closing windows.
 * Which window opens next depends on priority first and on the order of requests second.
 */
#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "game/world/locations/LocationEvents.h"

namespace windows_test {
namespace {

class Callback : public engine::Lifetime {
public:
    void Run() { ++Runs; }
    int Runs = 0;
};

class WindowQueue : public WindowFixture {
protected:
    WindowQueue() {
        WriteProbe(PopupType::IngameHud, R"("Escapable": false, "Locks": false)");
        for (PopupType type : {PopupType::RateWindow, PopupType::IDFAWindow, PopupType::NewBundlesWindow,
                               PopupType::NewLocationWindow, PopupType::MentorWindow, PopupType::ShopWindow})
            WriteProbe(type);
        // The queue is told that a location is loaded, because only then does closing a window try
        // the next request; the second test publishes the opposite event to show the difference.
        Tessarn::EventBuses::Current().Service.Publish(Tessarn::EventLocationLoaded{});
        // The HUD is open in both tests and must not count as a window that holds requests back.
        Manager().ShowPopup(PopupType::IngameHud);
    }
    void Request(PopupType type, int priority) { Queue().RequestPopupShow(type, PopupArgs{}, {}, priority); }
    bool Showing(PopupType type) { return Manager().IsPopupShowed(type); }
};

TEST_F(WindowQueue, ARequestOverTheHudOpensAtOnceAndLaterOnesWaitInPriorityOrder) {
    Request(PopupType::RateWindow, 0);
    EXPECT_TRUE(Showing(PopupType::RateWindow));
    EXPECT_FALSE(Queue().CanShowNewPopup());

    // Expected order: 7 first, then 4, then the two requests of priority 0 as they were made. The
    // repeated request with 9 neither adds an entry nor raises the first one.
    Request(PopupType::NewLocationWindow, 0);
    Request(PopupType::IDFAWindow, 7);
    Request(PopupType::MentorWindow, 0);
    Request(PopupType::NewBundlesWindow, 4);
    Request(PopupType::IDFAWindow, 9);  // already queued: dropped
    EXPECT_EQ(Queue().QueuedCount(), 4u);

    std::vector<PopupType> order;
    // Closing the open window should open the next one within the same call. The loop records it
    // and closes it in turn, and ends when a close opens nothing.
    for (PopupType open = PopupType::RateWindow; open != PopupType::None;) {
        Manager().HidePopupByType(open);
        open = PopupType::None;
        for (PopupType t : {PopupType::IDFAWindow, PopupType::NewBundlesWindow, PopupType::NewLocationWindow,
                            PopupType::MentorWindow})
            if (Showing(t)) order.push_back(open = t);
    }
    EXPECT_EQ(order, (std::vector<PopupType>{PopupType::IDFAWindow, PopupType::NewBundlesWindow,
                                             PopupType::NewLocationWindow, PopupType::MentorWindow}));
    EXPECT_TRUE(Queue().CanShowNewPopup());
}

TEST_F(WindowQueue, AWindowOpenedDirectlyHoldsTheQueueAndACallbackRunsInsteadOfAWindow) {
    Manager().ShowPopup(PopupType::ShopWindow);
    Callback callback;
    Queue().RequestPopupShow(PopupType::RateWindow, PopupArgs{}, engine::Bind<&Callback::Run>(&callback), 0);
    // Shop was opened past the queue but still blocks it, so the callback waits until Shop closes.
    EXPECT_EQ(callback.Runs, 0);
    Manager().HidePopupByType(PopupType::ShopWindow);
    EXPECT_EQ(callback.Runs, 1);
    EXPECT_FALSE(Showing(PopupType::RateWindow));
    EXPECT_EQ(Queue().QueuedCount(), 0u);

    // Between locations only requests and game minutes try the queue.
    Tessarn::EventBuses::Current().Service.Publish(Tessarn::EventLocationUnloaded{});
    Manager().ShowPopup(PopupType::ShopWindow);
    Request(PopupType::MentorWindow, 0);
    Manager().HidePopupByType(PopupType::ShopWindow);
    EXPECT_FALSE(Showing(PopupType::MentorWindow));
    // The new request makes the queue try again, and Mentor, waiting longer at equal priority,
    // goes first.
    Request(PopupType::RateWindow, 0);
    EXPECT_TRUE(Showing(PopupType::MentorWindow));
}

}  // namespace
}  // namespace windows_test
