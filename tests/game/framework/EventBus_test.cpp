/*
 * Checks the typed event bus by comparing whole delivery sequences: who was called, in what order,
 * and how often. Listeners write their names into one shared trace; the fixture's Add subscribes
 * them to its own bus, and its Publish clears the trace, sends one bell event and returns what was
 * written. A listener's OnHandle hook changes the bus or throws in the middle of a delivery, which
 * is where most of the rules tested here apply. The later tests build an engine::Application first
 * and use the service and view buses instead of the fixture's bus.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "game/framework/events/EventBusExtensions.h"
#include "game/framework/events/EventBuses.h"
#include "game/framework/events/ServiceEventDispatcher.h"
#include "game/framework/events/ServiceEventBus.h"
#include "game/framework/events/ViewEventBus.h"
#include "platform/Platform.h"
#include "support/ErrorLog.h"

namespace {

using Tessarn::EventBase;
using Tessarn::EventBus;
using Tessarn::SubscriptionToken;

struct EventBellRang : EventBase {
    // The amount tells two publishes apart: the threading test sends 1 directly and 3
    // asynchronously, so the sum shows which of them arrived.
    int Times = 1;
};
struct EventKennelCleaned : EventBase {};

/// A subscriber that writes its name into a shared trace and can act on the bus while handling.
class Listener : public engine::Lifetime {
public:
    // The trace is kept by reference and has to outlive the listener.
    Listener(std::string name, std::vector<std::string>& trace) : Name(std::move(name)), _trace(trace) {}
    void OnBell(const EventBellRang&) {
        // The name goes in before the hook runs, so a hook that throws or unsubscribes still
        // leaves proof of the call.
        _trace.push_back(Name);
        // Calling an empty std::function throws std::bad_function_call, so listeners without a
        // hook need this check.
        if (OnHandle) OnHandle();
    }
    engine::Delegate<void(const EventBellRang&)> Handler() { return engine::Bind<&Listener::OnBell>(this); }

    std::string Name;
    std::function<void()> OnHandle;
    // Filled by Add; a listener subscribed by hand leaves it default-constructed.
    SubscriptionToken Token;

private:
    std::vector<std::string>& _trace;
};

class EventBusTest : public ::testing::Test {
protected:
    // The returned reference stays valid when later calls grow the vector, because the vector
    // holds pointers and the listener itself does not move. Tests depend on this, since they call
    // Add again while holding earlier references, even from inside a handler.
    Listener& Add(const std::string& name) {
        auto& l = *listeners.emplace_back(std::make_unique<Listener>(name, trace));
        l.Token = bus.Subscribe<EventBellRang>(l.Handler());
        return l;
    }
    std::vector<std::string> Publish() {
        // Clearing here makes the result cover one publish, including nested publishes that its
        // handlers set off.
        trace.clear();
        bus.Publish(EventBellRang{});
        return trace;
    }

    EventBus bus;
    std::vector<std::string> trace;
    // Declared after the trace, so the listeners are destroyed before the vector they refer to.
    std::vector<std::unique_ptr<Listener>> listeners;
};

using Trace = std::vector<std::string>;

TEST_F(EventBusTest, AHandlerThatUnsubscribesItselfDoesNotMakeTheNextOneMissTheEvent) {
    Listener& a = Add("A");
    Add("B");
    Add("C");
    // A leaves while the list is being walked. Removing index 0 of A, B, C moves B to index 0, so
    // a walk that simply went on to index 1 would call C and skip B.
    a.OnHandle = [&] { bus.Unsubscribe(a.Token); };
    EXPECT_EQ(Publish(), (Trace{"A", "B", "C"}));
    EXPECT_EQ(Publish(), (Trace{"B", "C"}));
}

TEST_F(EventBusTest, ASubscriberAddedDuringDeliveryReceivesTheSameEventLast) {
    Listener& a = Add("A");
    Add("B");
    bool once = true;
    a.OnHandle = [&] {
        // std::exchange returns the old flag and clears it, so D is added by the first publish
        // alone. Without the guard the second publish would add another D and the trace would
        // grow.
        if (std::exchange(once, false)) Add("D");
    };
    EXPECT_EQ(Publish(), (Trace{"A", "B", "D"}));
    EXPECT_EQ(Publish(), (Trace{"A", "B", "D"}));
}

TEST_F(EventBusTest, RemovingOthersDuringDeliveryNeverReadsOutsideTheList) {
    // A removes both the one before it and the one behind it; the one behind is not called.
    Listener& first = Add("first");
    Listener& a = Add("A");
    Listener& b = Add("B");
    Add("C");
    // The list shrinks from first, A, B, C to C alone while A, at index 1, is being called. The
    // walk has to go on at index 0; stepping on to index 2 would read past the end.
    a.OnHandle = [&] {
        bus.Unsubscribe(first.Token);
        bus.Unsubscribe(b.Token);
        bus.Unsubscribe(a.Token);
    };
    EXPECT_EQ(Publish(), (Trace{"first", "A", "C"}));
    EXPECT_EQ(Publish(), (Trace{"C"}));
    EXPECT_EQ(bus.SubscriberCount<EventBellRang>(), 1u);
}

TEST_F(EventBusTest, ANestedPublishOfTheSameClassKeepsBothDeliveriesWhole) {
    Listener& a = Add("A");
    Listener& b = Add("B");
    Add("C");
    bool once = true;
    a.OnHandle = [&] {
        // Without the flag the inner delivery would call A, which would publish again, without
        // end.
        if (std::exchange(once, false)) bus.Publish(EventBellRang{});
    };
    b.OnHandle = [&] { bus.Unsubscribe(b.Token); };
    // The inner delivery runs inside A's call; B leaves during it and misses the outer one.
    EXPECT_EQ(Publish(), (Trace{"A", "A", "B", "C", "C"}));
    EXPECT_EQ(Publish(), (Trace{"A", "C"}));
    EXPECT_EQ(bus.SubscriberCount<EventBellRang>(), 2u);
}

TEST_F(EventBusTest, AFailingHandlerIsLoggedAndTheOthersStillReceive) {
    support::ErrorLog log;
    Listener& a = Add("A");
    Add("B");
    // The exception must stay inside the bus: if it left Publish, B would not be called and the
    // test itself would fail.
    a.OnHandle = [] { throw std::runtime_error("the bell is cracked"); };
    EXPECT_EQ(Publish(), (Trace{"A", "B"}));
    ASSERT_EQ(log.Lines.size(), 1u);
    EXPECT_NE(log.Lines[0].find("the bell is cracked"), std::string::npos);
}

TEST_F(EventBusTest, TokensNameOneSubscriptionOfOneClass) {
    Listener& a = Add("A");
    // The same handler may be subscribed twice. Each subscription has its own token, and removing
    // one leaves the other in place.
    SubscriptionToken second = bus.Subscribe<EventBellRang>(a.Handler());
    EXPECT_NE(second.Token, a.Token.Token);
    EXPECT_EQ(Publish(), (Trace{"A", "A"}));
    bus.Unsubscribe(second);
    bus.Unsubscribe(second);  // again: nothing more happens
    EXPECT_EQ(Publish(), (Trace{"A"}));

    // Another class, another bus and an empty token change nothing here.
    EventBus other;
    other.Unsubscribe(a.Token);
    bus.Unsubscribe(SubscriptionToken{});
    bus.Publish(EventKennelCleaned{});
    EXPECT_EQ(Publish(), (Trace{"A"}));
}

TEST_F(EventBusTest, ADeadReceiverIsSkipped) {
    Add("A");
    Add("B");
    // The listener is destroyed without unsubscribing, so the bus still holds an entry whose
    // receiver is gone and must pass over it to reach B.
    listeners[0].reset();
    EXPECT_EQ(Publish(), (Trace{"B"}));
}

TEST_F(EventBusTest, PublishingOffTheMainThreadIsRefusedWhileAsyncPublishingPostsToIt) {
    platform::Platform device;
    device.MainThread = std::make_unique<platform::MainThreadQueue>();
    engine::Application app{device};
    auto& buses = Tessarn::EventBuses::Current();
    int received = 0, done = 0;
    Listener owner("owner", trace);
    // The lambda is bound together with the owner, whose lifetime governs whether it may still be
    // called.
    buses.Service.Subscribe<EventBellRang>(engine::Delegate<void(const EventBellRang&)>::Bound(
        engine::Ref<Listener>(&owner), [&](const EventBellRang& e) { received += e.Times; }));

    support::ErrorLog log;
    std::thread worker([&] {
        buses.Service.Publish(EventBellRang{});
        buses.Service.PublishAsync(EventBellRang{{}, 3},
                                   engine::Delegate<void()>::Bound(engine::Ref<Listener>(&owner), [&] { ++done; }));
    });
    // Joining before the checks rules out a late call from the worker and lets the plain int
    // counters be read without a data race.
    worker.join();
    EXPECT_EQ(received, 0);
    // The single line comes from the refused direct Publish.
    EXPECT_EQ(log.Lines.size(), 1u);
    // Posted work waits until the queue is run, here on the test's own thread. The sum becomes 3;
    // it would be 4 if the refused event had been delivered as well.
    device.MainThread->RunPending();
    EXPECT_EQ(received, 3);
    EXPECT_EQ(done, 1);
}

TEST(EventBusesTest, TheServiceAndViewAccessPointsReachTheirOwnBus) {
    platform::Platform device;
    engine::Application app{device};
    std::vector<std::string> trace;
    Listener service("service", trace), view("view", trace);
    Tessarn::ServiceEventBus access;
    SubscriptionToken serviceToken = access.Subscribe<EventBellRang>(service.Handler());
    SubscriptionToken viewToken = Tessarn::ViewEventBus::Subscribe<EventBellRang>(view.Handler());

    // A different ServiceEventBus object from the one subscribed through: both lead to the same
    // bus underneath.
    Tessarn::ServiceEventBus().Publish(EventBellRang{});
    Tessarn::ViewEventBus::Publish(EventBellRang{});
    EXPECT_EQ(trace, (Trace{"service", "view"}));

    // A token of the other bus is not found there.
    access.Unsubscribe(viewToken);
    Tessarn::ViewEventBus::Unsubscribe(serviceToken);
    trace.clear();
    Tessarn::ServiceEventBus().Publish(EventBellRang{});
    Tessarn::ViewEventBus::Publish(EventBellRang{});
    EXPECT_EQ(trace, (Trace{"service", "view"}));
}

TEST(EventBusesTest, ADispatcherDropsItsSubscriptionsOnBothBusesAtShutdown) {
    platform::Platform device;
    engine::Application app{device};
    std::vector<std::string> trace;
    Listener service("service", trace), view("view", trace), loose("loose", trace);
    Tessarn::ServiceEventDispatcher dispatcher{Tessarn::ServiceEventBus()};
    dispatcher.Subscribe<EventBellRang>(service.Handler());
    dispatcher.SubscribeOnView<EventBellRang>(view.Handler());
    auto& bus = Tessarn::EventBuses::Current().Service;
    // Subscribed on the bus directly, so the dispatcher knows nothing of it.
    SubscriptionToken looseToken = bus.Subscribe<EventBellRang>(loose.Handler());

    dispatcher.Publish(EventBellRang{});
    dispatcher.PublishOnView(EventBellRang{});
    EXPECT_EQ(trace, (Trace{"service", "loose", "view"}));

    dispatcher.Shutdown();
    // Shutdown removes the dispatcher's two subscriptions but not this one, which has to go by its
    // own token before the trace can stay empty.
    Tessarn::EventBusExtensions::Unsubscribe(looseToken, bus);
    trace.clear();
    Tessarn::EventBusExtensions::Publish(EventBellRang{}, bus);
    dispatcher.PublishOnView(EventBellRang{});
    EXPECT_TRUE(trace.empty());
}

}  // namespace
