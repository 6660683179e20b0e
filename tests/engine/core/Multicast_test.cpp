/*
 * Tests how a Multicast delivers a call to its listeners, especially when a listener changes or
 * destroys the list in the middle of a delivery. The listeners append their name and the value to
 * a shared vector of strings, so one comparison shows who was called, in which order and with
 * what. The last test covers Ref, which notices when its target's lifetime has ended and throws
 * instead of reaching a dead object.
 */
#include "engine/core/Multicast.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The pointers are borrowed and stay null until a test sets those its handler needs: each handler
// needs Calls, RemoveSelf and RaiseAgain also need Source, and DestroySender needs Owner.
struct Listener : engine::Lifetime {
    std::vector<std::string>* Calls = nullptr;
    std::string Name;
    engine::Multicast<int>* Source = nullptr;
    std::unique_ptr<engine::Multicast<int>>* Owner = nullptr;

    void Record(int v) { Calls->push_back(Name + std::to_string(v)); }
    void RemoveSelf(int v) {
        Record(v);
        // Takes the running entry off the list while Invoke is still going through it.
        Source->Remove<&Listener::RemoveSelf>(this);
    }
    void DestroySender(int v) {
        Record(v);
        Owner->reset();
    }
    void RaiseAgain(int v) {
        Record(v);
        // Only the value 1 raises again; without this condition the nested Invoke(2) would call
        // itself without end.
        if (v == 1) Source->Invoke(2);
    }
    // Ends the lifetime while the object's memory remains, so a test can look at a dead receiver
    // without touching freed storage.
    void Die() { EndLifetime(); }
};

TEST(Multicast, CallsInOrderAndTwiceWhenAddedTwice) {
    std::vector<std::string> calls;
    Listener a, b;
    a.Calls = b.Calls = &calls;
    a.Name = "a", b.Name = "b";
    engine::Multicast<int> m;
    m.Add<&Listener::Record>(&a);
    m.Add<&Listener::Record>(&b);
    m.Add<&Listener::Record>(&a);
    m.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "a1"}));

    calls.clear();
    m.Remove<&Listener::Record>(&a);  // the most recently added one
    m.Remove<&Listener::Record>(&a);
    m.Remove<&Listener::Record>(&a);  // absent: nothing happens
    m.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"b2"}));
}

TEST(Multicast, SurvivesSelfRemovalSenderDestructionAndReentry) {
    std::vector<std::string> calls;
    Listener remover, tail;
    remover.Calls = tail.Calls = &calls;
    remover.Name = "r", tail.Name = "t";

    engine::Multicast<int> m;
    remover.Source = &m;
    m.Add<&Listener::RemoveSelf>(&remover);
    m.Add<&Listener::Record>(&tail);
    // Removing "r" during this call must not make the delivery skip "t", which has moved up in the
    // list; from the second call on only "t" is left.
    m.Invoke(1);
    m.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"r1", "t1", "t2"}));

    calls.clear();
    auto owned = std::make_unique<engine::Multicast<int>>();
    Listener destroyer;
    destroyer.Calls = &calls, destroyer.Name = "d", destroyer.Owner = &owned;
    owned->Add<&Listener::DestroySender>(&destroyer);
    owned->Add<&Listener::Record>(&tail);
    owned->Invoke(3);  // the list is kept alive until the notification ends
    EXPECT_EQ(owned, nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"d3", "t3"}));

    calls.clear();
    engine::Multicast<int> again;
    Listener raiser;
    raiser.Calls = &calls, raiser.Name = "x", raiser.Source = &again;
    again.Add<&Listener::RaiseAgain>(&raiser);
    again.Add<&Listener::Record>(&tail);
    // The nested delivery runs to its end inside the outer one: x1 raises 2, which gives x2 and
    // t2, and only then does the outer call reach "t" with t1.
    again.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"x1", "x2", "t2", "t1"}));
}

TEST(Multicast, SkipsDeadReceiversAndListenersAddedDuringDelivery) {
    std::vector<std::string> calls;
    Listener a, dead;
    a.Calls = dead.Calls = &calls;
    a.Name = "a", dead.Name = "dead";
    engine::Multicast<int> m;
    m.Add<&Listener::Record>(&dead);
    m.Add(engine::Delegate<void(int)>::Bound(engine::Ref<Listener>(&a), [&](int v) {
        // The entry for "a" joins during the delivery and is not called in that round, hence the
        // single "added1". The line after it still reads the lambda's captures, so the running
        // delegate has to outlive the growth of the list.
        m.Add<&Listener::Record>(&a);
        calls.push_back("added" + std::to_string(v));  // the list grew under this very call
    }));
    dead.Die();
    m.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"added1"}));
    // Three entries were added in all, but the dead one no longer counts: the lambda and the new
    // entry for "a" remain.
    EXPECT_EQ(m.Count(), 2u);
}

TEST(Multicast, ThrowingListenerStopsTheRestAndReachesTheCaller) {
    engine::Multicast<> m;
    int after = 0;
    m.Add(engine::Delegate<void()>::Unowned([] { throw std::runtime_error("boom"); }));
    m.Add(engine::Delegate<void()>::Unowned([&] { ++after; }));
    EXPECT_THROW(m.Invoke(), std::runtime_error);
    EXPECT_EQ(after, 0);
    m.Clear();
    m.Invoke();  // the list is usable after the failure
}

TEST(Ref, IsFalseFromDestructionAndThrowsOnUse) {
    Listener target;
    engine::Ref<Listener> ref(&target);
    EXPECT_TRUE(ref);
    target.Die();
    EXPECT_FALSE(ref);
    // The throw comes from the arrow itself, before Die could run a second time.
    EXPECT_THROW(ref->Die(), engine::DeadReference);
    engine::Ref<Listener> empty;
    EXPECT_THROW(*empty, engine::DeadReference);

    auto shared = engine::MakeShared<int>(5);
    engine::Ref<int> weak(shared);
    EXPECT_EQ(*weak, 5);
    // A Ref does not keep its target alive: dropping the only Shared ends the value, and the
    // emptied Shared throws the same exception when used.
    shared.Reset();
    EXPECT_FALSE(weak);
    EXPECT_THROW(*shared, engine::DeadReference);
}

}  // namespace
