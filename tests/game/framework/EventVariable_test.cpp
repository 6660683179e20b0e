/*
 * Checks a value holder that tells its listeners about changes: which writes count as a change,
 * who is told, and what happens when listeners come, go, die or throw during a notification.
 * Watcher objects record each value they receive, and their OnSeen hook acts on the variable or on
 * other watchers while the notification is still running. Subscriptions are made either with a
 * plain listener, removed by passing an equal one, or through a Disposables list, whose entries
 * end them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <utility>
#include <stdexcept>
#include <vector>

#include "game/framework/values/EventVariable.h"

namespace {

using Tessarn::EventVariable;

/// Records every value it is told, and can act on the variable while being told.
template <class T>
class Watcher : public engine::Lifetime {
public:
    void Seen(Tessarn::ListenerArg<T> value) {
        // Recorded before the hook runs, so the value is kept even when the hook throws.
        Values.push_back(value);
        if (OnSeen) OnSeen();
    }
    // Every call builds a new delegate. Removal works with a freshly built one because delegates
    // to the same method of the same object compare equal.
    typename EventVariable<T>::Listener Listener() { return engine::Bind<&Watcher::Seen>(this); }
    std::vector<T> Values;
    std::function<void()> OnSeen;
};

TEST(EventVariableTest, OnlyChangesNotifyAndPreviousValueFollowsThem) {
    EventVariable<int> v(0);
    Watcher<int> w;
    v.AddListener(w.Listener(), false);
    // From 0, the first 5 notifies, the second changes nothing and 7 notifies, which leaves 5 as
    // the previous value.
    for (int next : {5, 5, 7}) v = next;
    EXPECT_EQ(w.Values, (std::vector<int>{5, 7}));
    EXPECT_EQ(v.Value(), 7);
    EXPECT_EQ(v.PreviousValue(), 5);
    // Writing the current value must not move 7 into the previous value.
    v = 7;
    EXPECT_EQ(v.PreviousValue(), 5);
}

TEST(EventVariableTest, EqualityIsTheValueTypesOwn) {
    EventVariable<float> nan(std::nanf(""));
    EventVariable<float> zero(0.0f);
    EventVariable<std::optional<float>> maybe(std::nullopt);
    auto list = std::make_shared<std::vector<int>>();
    EventVariable<std::shared_ptr<std::vector<int>>> held(list);
    Watcher<float> wn, wz;
    Watcher<std::optional<float>> wm;
    Watcher<std::shared_ptr<std::vector<int>>> wl;
    nan.AddListener(wn.Listener());
    zero.AddListener(wz.Listener());
    maybe.AddListener(wm.Listener());
    held.AddListener(wl.Listener());

    // NaN is not equal to itself under the plain == operator, so a bare comparison would notify
    // here; the variable counts it as unchanged. Minus zero compares equal to zero anyway.
    nan = std::nanf("");
    zero = -0.0f;
    maybe = std::nullopt;
    list->push_back(1);
    held = list;  // the same list object: nobody is told
    EXPECT_TRUE(wn.Values.empty());
    EXPECT_TRUE(wz.Values.empty());
    EXPECT_TRUE(wm.Values.empty());
    EXPECT_TRUE(wl.Values.empty());

    // An empty optional differs from one holding zero, so this is a change.
    maybe = 0.0f;
    // The way to announce a change made inside the shared list, which the pointer comparison
    // cannot see.
    held.ForceEvent();
    EXPECT_EQ(wm.Values.size(), 1u);
    EXPECT_EQ(wl.Values.size(), 1u);
}

TEST(EventVariableTest, ExecuteCallsOnlyTheNewListenerWithTheCurrentValue) {
    EventVariable<int> v(3);
    Watcher<int> first, second;
    v.AddListener(first.Listener());
    v.AddListener(second.Listener(), true);
    EXPECT_TRUE(first.Values.empty());
    EXPECT_EQ(second.Values, (std::vector<int>{3}));
}

TEST(EventVariableTest, ANotificationCallsTheListenersItBeganWith) {
    EventVariable<int> v(0);
    Watcher<int> a, b, late;
    v.AddListener(a.Listener());
    v.AddListener(b.Listener());
    bool once = true;
    a.OnSeen = [&] {
        // Without the guard the second write would add the late watcher again, and it would then
        // be told twice from the next write on.
        if (!std::exchange(once, false)) return;
        v.RemoveListener(b.Listener());
        v.AddListener(late.Listener());
    };
    v = 1;
    EXPECT_EQ(b.Values, (std::vector<int>{1}));  // removed meanwhile, still told this time
    EXPECT_TRUE(late.Values.empty());            // added meanwhile, told from the next one
    v = 2;
    EXPECT_EQ(b.Values, (std::vector<int>{1}));
    EXPECT_EQ(late.Values, (std::vector<int>{2}));
}

TEST(EventVariableTest, AListenerWhoseOwnerDiedMeanwhileIsSkipped) {
    EventVariable<int> v(0);
    Watcher<int> a;
    auto b = std::make_unique<Watcher<int>>();
    v.AddListener(a.Listener());
    v.AddListener(b->Listener());
    // Destroys b after the notification has begun but before its turn. Its entry must be skipped,
    // since calling it would use a deleted object.
    a.OnSeen = [&] { b.reset(); };
    v = 1;
    EXPECT_EQ(a.Values, (std::vector<int>{1}));
}

TEST(EventVariableTest, ListenersAddedTwiceRunTwiceAndRemovalTakesTheLatest) {
    EventVariable<int> v(0);
    Watcher<int> a, b;
    v.AddListener(a.Listener());
    v.AddListener(b.Listener());
    v.AddListener(a.Listener());
    // Takes out one of a's two entries, leaving two listeners that are called once each.
    v.RemoveListener(a.Listener());
    v.RemoveListener(Watcher<int>().Listener());  // never added: nothing changes
    v = 1;
    EXPECT_EQ(a.Values.size(), 1u);
    EXPECT_EQ(b.Values.size(), 1u);
    EXPECT_EQ(v.ListenerCount(), 2u);
}

TEST(EventVariableTest, AFailingListenerStopsTheNotificationAndReachesTheWriter) {
    EventVariable<int> v(0);
    Watcher<int> a, b;
    v.AddListener(a.Listener());
    v.AddListener(b.Listener());
    a.OnSeen = [] { throw std::runtime_error("no"); };
    // The new value and the previous one are stored before anyone is told, so both stand although
    // the write throws. The exception ends the round before b's turn.
    EXPECT_THROW(v = 4, std::runtime_error);
    EXPECT_EQ(v.Value(), 4);
    EXPECT_EQ(v.PreviousValue(), 0);
    EXPECT_TRUE(b.Values.empty());
}

TEST(EventVariableTest, ForceEventAndDisposables) {
    EventVariable<int> v(2);
    v.ForceEvent();  // no listeners: nothing to do
    Watcher<int> a, b;
    Tessarn::Disposables subs;
    v.AddListener(&subs, a.Listener(), false);
    v.AddListener(b.Listener());
    v.ForceEvent();
    EXPECT_EQ(a.Values, (std::vector<int>{2}));
    EXPECT_EQ(v.PreviousValue(), 2);

    ASSERT_EQ(subs.size(), 1u);
    subs[0]->Dispose();
    // Disposing a second time does nothing; b stays subscribed and is the one told about 3.
    subs[0]->Dispose();
    v = 3;
    EXPECT_EQ(a.Values, (std::vector<int>{2}));
    EXPECT_EQ(b.Values, (std::vector<int>{2, 3}));

    // Drops the listeners, yet the variable can still be written and read.
    v.Dispose();
    v = 4;
    EXPECT_EQ(v.Value(), 4);
    EXPECT_EQ(b.Values.size(), 2u);
}

TEST(EventVariableTest, ADisposableOutlivingItsVariableIsHarmless) {
    Tessarn::Disposables subs;
    Watcher<int> a;
    {
        EventVariable<int> v(0);
        v.AddListener(&subs, a.Listener(), false);
    }
    // The variable is already destroyed, so these entries must not reach for it. DisposeAll also
    // empties the list.
    Tessarn::DisposeAll(subs);
    EXPECT_TRUE(subs.empty());
}

}  // namespace
