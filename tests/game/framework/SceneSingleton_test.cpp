/*
 * Checks two kinds of component that allow one instance of a class. Scenes are built by small
 * lambdas whose order of creation decides which component wakes first; wakes, searches and waiting
 * callbacks write to one global trace that shows the resulting order. The tests follow an instance
 * from its wake or explicit creation, through duplicates and scene changes, to its loss.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/scene/SceneManager.h"
#include "game/framework/singletons/SceneSingleton.h"
#include "game/framework/singletons/SingletonBehaviour.h"
#include "platform/Platform.h"
#include "support/ErrorLog.h"

namespace {

// Global because the scene makes the components itself and a test cannot hand them a reference.
std::vector<std::string> gTrace;

class Lamp : public Tessarn::SceneSingleton<Lamp> {
    using Base = Tessarn::SceneSingleton<Lamp>;
    ENGINE_CLASS(Lamp, Base)
public:
    static void Describe(engine::ClassBuilder<Lamp>&) {}

protected:
    // Run by the base class as part of waking. A duplicate does not get this far, so the trace
    // shows which lamp was accepted.
    void Init() override { gTrace.push_back("init " + Owner().Name()); }
};

/// Wakes first and asks for the lamp before the lamp has woken.
class EarlyAsker : public engine::Component {
    ENGINE_CLASS(EarlyAsker, engine::Component)
public:
    static void Describe(engine::ClassBuilder<EarlyAsker>&) {}

protected:
    void Awake() override {
        // No lamp has registered itself yet, so Instance has to search the scene.
        Lamp* found = Lamp::Instance();
        gTrace.push_back(found ? "found " + found->Owner().Name() : "found none");
    }
};

class Desk : public Tessarn::Utils::SingletonBehaviour<Desk> {
    using Base = Tessarn::Utils::SingletonBehaviour<Desk>;
    ENGINE_CLASS(Desk, Base)
public:
    static void Describe(engine::ClassBuilder<Desk>&) {}
    // Opens the inherited static handle to the tests.
    static Desk* Kept() { return instance.TryGet(); }
};

class Receiver : public engine::Lifetime {
public:
    void OnLamp(Lamp& lamp) { gTrace.push_back("waiter " + lamp.Owner().Name()); }
    engine::Delegate<void(Lamp&)> Waiter() { return engine::Bind<&Receiver::OnLamp>(this); }
};

class SceneSingletonTest : public ::testing::Test {
protected:
    // The trace outlives each test, so leftovers must go before a scene is loaded.
    SceneSingletonTest() { gTrace.clear(); }
    platform::Platform device;
    engine::Application app{device};
    Receiver receiver;
};

TEST_F(SceneSingletonTest, TheFirstToWakeIsTheInstanceAndALaterOneDestroysItsObject) {
    // Subscribed while no lamp exists: the callback is kept until one has run its Init, hence
    // "init first" before "waiter first".
    Lamp::SubscribeOnInstance(receiver.Waiter());
    app.Scenes().Register("Room", 0, [](engine::Scene& s) {
        // Creation order is wake order here, which makes "first" the instance.
        s.CreateObject("first").AddComponent<Lamp>();
        s.CreateObject("second").AddComponent<Lamp>();
    });
    engine::Scene* room = app.Scenes().Load("Room");
    EXPECT_EQ(gTrace, (std::vector<std::string>{"init first", "waiter first"}));
    ASSERT_TRUE(Lamp::HasInstance());
    EXPECT_EQ(Lamp::Instance()->Owner().Name(), "first");
    EXPECT_TRUE(Lamp::AwakeDone());
    // The whole object of the later lamp is removed, not just its component.
    EXPECT_EQ(room->Find("second"), nullptr);

    // A later waiter runs at once.
    gTrace.clear();
    Lamp::SubscribeOnInstance(receiver.Waiter());
    EXPECT_EQ(gTrace, (std::vector<std::string>{"waiter first"}));

    // Gone with its scene: the next search finds nothing.
    app.Scenes().Register("Empty", 1, [](engine::Scene&) {});
    app.Scenes().Load("Empty");
    // Asked before Instance, which would start a search of its own.
    EXPECT_FALSE(Lamp::HasInstance());
    EXPECT_EQ(Lamp::Instance(), nullptr);
}

TEST_F(SceneSingletonTest, InstanceFindsAnObjectBeforeItsOwnWakeWhichStillRunsInit) {
    app.Scenes().Register("Room", 0, [](engine::Scene& s) {
        // Created before the lamp so that it wakes first and meets a lamp that has not woken.
        s.CreateObject("asker").AddComponent<EarlyAsker>();
        s.CreateObject("lamp").AddComponent<Lamp>();
    });
    app.Scenes().Load("Room");
    // Being found early does not count as waking: Init still runs, once, when the lamp's own turn
    // comes.
    EXPECT_EQ(gTrace, (std::vector<std::string>{"found lamp", "init lamp"}));
}

TEST_F(SceneSingletonTest, CreateInstanceMakesOneSurvivingObjectNamedAfterTheClass) {
    app.Scenes().Register("Room", 0, [](engine::Scene&) {});
    app.Scenes().Load("Room");
    Lamp& made = Lamp::CreateInstance(true);
    EXPECT_EQ(made.Owner().Name(), "Lamp");
    // Init has already run when CreateInstance returns, without a frame.
    EXPECT_EQ(gTrace, (std::vector<std::string>{"init Lamp"}));
    // With an instance present the call hands back that one and makes no second.
    EXPECT_EQ(&Lamp::CreateInstance(true), &made);
    app.Scenes().Load("Room");
    EXPECT_EQ(Lamp::Instance(), &made);

    // Destroyed: missing again, and the next search finds nothing.
    made.Owner().Destroy();
    EXPECT_FALSE(Lamp::HasInstance());
    EXPECT_EQ(Lamp::Instance(), nullptr);
}

TEST_F(SceneSingletonTest, CreateInstanceWarnsWhenASceneAlreadyHoldsOne) {
    app.Scenes().Register("Room", 0, [](engine::Scene& s) { s.CreateObject("placed").AddComponent<Lamp>(); });
    app.Scenes().Load("Room");
    support::ErrorLog log;
    // Forget the registration as a quit does, so CreateInstance has to search.
    Lamp::Instance()->OnApplicationQuit();
    EXPECT_FALSE(Lamp::HasInstance());
    // The search finds the lamp placed by the scene, so that one is returned, with a warning,
    // instead of a new object.
    EXPECT_EQ(Lamp::CreateInstance(true).Owner().Name(), "placed");
    EXPECT_EQ(log.Warnings.size(), 1u);
}

TEST_F(SceneSingletonTest, SingletonBehaviourKeepsTheFirstAndRemovesLaterOnes) {
    // Has to exist before the load, because the duplicate is reported while the scene wakes.
    support::ErrorLog log;
    app.Scenes().Register("Room", 0, [](engine::Scene& s) {
        s.CreateObject("desk").AddComponent<Desk>();
        s.CreateObject("copy").AddComponent<Desk>();
    });
    engine::Scene* room = app.Scenes().Load("Room");
    ASSERT_NE(Desk::Kept(), nullptr);
    EXPECT_EQ(Desk::Kept()->Owner().Name(), "desk");
    EXPECT_EQ(room->Find("copy"), nullptr);
    ASSERT_EQ(log.Warnings.size(), 1u);
    // The warning must name both objects, the one removed and the one kept.
    EXPECT_NE(log.Warnings[0].find("eliminating copy while preserving desk"), std::string::npos);
}

}  // namespace
