/*
 * Checks when the scene system calls component hooks, by letting small components append
 * "object.Hook" to gCalls and comparing the whole list. Scenes are registered with a builder
 * function, built by Load and then advanced with RunFrame. Awake and OnEnable come once the scene
 * is built and the object is active, while Start waits for a frame. Most tests clear gCalls after
 * loading, so that only the hooks of the following frames are compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/scene/SceneManager.h"
#include "platform/Platform.h"

namespace {

// Global because the components have no other way to reach the test; the fixture empties it before
// each one.
std::vector<std::string> gCalls;

// Records all of its hooks under the owner's name and can destroy its owner from inside Update.
class Probe : public engine::Component {
    ENGINE_CLASS(Probe, engine::Component)
public:
    static void Describe(engine::ClassBuilder<Probe>&) {}
    // Components opt in to the update passes they need; Quiet below asks for none and gets only
    // its Start.
    Probe() { WantsUpdates(engine::kUpdate); }
    bool DestroyOnUpdate = false;
    void Update(float) override {
        gCalls.push_back(Owner().Name() + ".Update");
        if (DestroyOnUpdate) Owner().Destroy();
    }

protected:
    void Awake() override { gCalls.push_back(Owner().Name() + ".Awake"); }
    void OnEnable() override { gCalls.push_back(Owner().Name() + ".OnEnable"); }
    void Start() override { gCalls.push_back(Owner().Name() + ".Start"); }
    void OnDisable() override { gCalls.push_back(Owner().Name() + ".OnDisable"); }
    void OnDestroy() override { gCalls.push_back(Owner().Name() + ".OnDestroy"); }
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override { gCalls.clear(); }
    platform::Platform device;
    engine::Application app{device};
};

TEST_F(SceneTest, HooksFollowActivationAndDestructionEndsAfterTheFrame) {
    engine::Scene* scene = nullptr;
    app.Scenes().Register("Main", 0, [&](engine::Scene& s) {
        auto& root = s.CreateObject("root");
        root.AddComponent<Probe>();
        auto& child = s.CreateObject("child", &root);
        child.AddComponent<Probe>().DestroyOnUpdate = true;
        gCalls.push_back("built");
    });
    // Starts at -1 because 0 is the index expected from the event.
    int loadedIndex = -1;
    // The lambda writes to a local by reference, so no scene may be loaded through this
    // application after the test body ends.
    app.Scenes().SceneLoaded.Add(engine::Delegate<void(engine::Scene&)>::Unowned(
        [&](engine::Scene& s) { loadedIndex = s.BuildIndex(); }));
    scene = app.Scenes().Load("Main");
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(loadedIndex, 0);
    // Nothing wakes before the scene is built.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"built", "root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"}));

    engine::GameObject* child = scene->Find("root/child");
    ASSERT_NE(child, nullptr);
    // The reference empties itself when the object goes away, whereas the plain child pointer must
    // not be used after the frame.
    engine::Ref<engine::GameObject> childRef(child);
    gCalls.clear();
    app.RunFrame(1.0 / 60, false);
    EXPECT_FALSE(childRef);
    // Start comes directly before a component's own first Update, not in a pass of its own. The
    // child's Update completes before OnDisable and OnDestroy follow.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"root.Start", "root.Update", "child.Start", "child.Update",
                                                "child.OnDisable", "child.OnDestroy"}));
    EXPECT_EQ(scene->ObjectCount(), 1u);

    gCalls.clear();
    scene->Find("root")->SetActive(false);
    scene->Find("root")->SetActive(true);
    // Both calls take effect without a frame, and Awake is not repeated on reactivation.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"root.OnDisable", "root.OnEnable"}));
}

TEST_F(SceneTest, ObjectsMadeInactiveWakeWhenFirstActivated) {
    app.Scenes().Register("Main", 0, [&](engine::Scene& s) {
        auto& hidden = s.CreateObject("hidden");
        // Made inactive before the component is added, so loading the scene wakes nothing at all.
        hidden.SetActive(false);
        hidden.AddComponent<Probe>();
    });
    auto* scene = app.Scenes().Load("Main");
    EXPECT_TRUE(gCalls.empty());
    scene->Find("hidden")->SetActive(true);
    // The delayed Awake runs inside SetActive itself, ahead of OnEnable.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"hidden.Awake", "hidden.OnEnable"}));
}

class Thrower : public engine::Component {
    ENGINE_CLASS(Thrower, engine::Component)
public:
    static void Describe(engine::ClassBuilder<Thrower>&) {}
    Thrower() { WantsUpdates(engine::kUpdate); }
    // Throws on each Update, to see whether components behind it in the pass still get their turn.
    void Update(float) override { throw std::runtime_error("broken"); }
};

TEST_F(SceneTest, FailingHookIsLoggedAndTheFrameGoesOn) {
    app.Scenes().Register("Main", 0, [&](engine::Scene& s) {
        // The thrower is created first, so b is reached only if the exception stops at the
        // component that raised it.
        s.CreateObject("a").AddComponent<Thrower>();
        s.CreateObject("b").AddComponent<Probe>();
    });
    app.Scenes().Load("Main");
    gCalls.clear();
    app.RunFrame(1.0 / 60, false);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"b.Start", "b.Update"}));
}

class Quiet : public engine::Component {
    ENGINE_CLASS(Quiet, engine::Component)
public:
    static void Describe(engine::ClassBuilder<Quiet>&) {}

protected:
    void Start() override { gCalls.push_back(Owner().Name() + ".Start"); }
};

// Asks for the late pass only; its entry is expected after the Update of objects that were added
// later.
class Late : public engine::Component {
    ENGINE_CLASS(Late, engine::Component)
public:
    static void Describe(engine::ClassBuilder<Late>&) {}
    Late() { WantsUpdates(engine::kLateUpdate); }
    void LateUpdate(float) override { gCalls.push_back(Owner().Name() + ".LateUpdate"); }

protected:
    void Start() override { gCalls.push_back(Owner().Name() + ".Start"); }
};

// Each pass visits only whom it concerns, in the order they were added; one that starts disabled
// still starts once enabled, and a moved object goes on updating in its new scene.
TEST_F(SceneTest, EachPassReachesItsOwnComponentsInOrder) {
    engine::Scene* other = nullptr;
    app.Scenes().Register("Main", 0, [&](engine::Scene& s) {
        s.CreateObject("quiet").AddComponent<Quiet>();
        s.CreateObject("late").AddComponent<Late>();
        s.CreateObject("probe").AddComponent<Probe>();
        s.CreateObject("off").AddComponent<Quiet>().SetEnabled(false);
    });
    // The builder creates nothing and just hands out the scene, which later receives the moved
    // object.
    app.Scenes().Register("Other", 1, [&](engine::Scene& s) { other = &s; });
    engine::Scene* scene = app.Scenes().Load("Main");
    // Additive loading keeps Main alive, so scene stays valid and both scenes take part in the
    // frames.
    app.Scenes().Load("Other", engine::LoadSceneMode::Additive);
    ASSERT_NE(other, nullptr);
    gCalls.clear();
    app.RunFrame(1.0 / 60, false);
    // "off" is missing because a disabled component is not started.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"quiet.Start", "late.Start", "probe.Start", "probe.Update",
                                                "late.LateUpdate"}));
    scene->Find("off")->GetComponent<Quiet>()->SetEnabled(true);
    scene->CreateObject("added").AddComponent<Probe>();
    gCalls.clear();
    app.RunFrame(1.0 / 60, false);
    // The newly enabled component starts at its place in creation order: after probe, which has
    // already started, and before added.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"probe.Update", "off.Start", "added.Start", "added.Update",
                                                "late.LateUpdate"}));
    gCalls.clear();
    scene->MoveTo(*scene->Find("probe"), *other);
    scene->Find("late")->Destroy();
    app.RunFrame(1.0 / 60, false);
    app.RunFrame(1.0 / 60, false);
    // The moved probe now follows added, because Other is updated after Main. It does not start a
    // second time, and the destroyed late component gets no further call.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"added.Update", "probe.Update", "added.Update", "probe.Update"}));
}

}  // namespace
