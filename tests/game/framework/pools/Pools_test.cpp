/*
 * Exercises spawning and releasing of pooled clones through ObjectPoolExtensions, which works on
 * the shared CommonLocalPool while one exists and falls back to plain objects after it is
 * destroyed. A released clone is switched off, parked under the pool's object and queued, and the
 * next spawn of the same template takes the one that has waited longest. The fixture builds the
 * assets, platform, application, classes and pool in that order, since each step uses the earlier
 * ones. UnitPool is checked apart, as a queue of views by name.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/framework/pools/CommonLocalPool.h"
#include "game/framework/pools/PoolClasses.h"
#include "game/framework/pools/ScenePoolObject.h"
#include "game/framework/pools/UnitPool.h"
#include "platform/simulated/SimulatedPlatform.h"
#include "support/AssetFolder.h"

using namespace Tessarn;

namespace {

/// A poolable that writes down its hooks.
class Bed : public engine::Component, public IScenePoolObject {
    ENGINE_CLASS(Bed, engine::Component)
public:
    static void Describe(engine::ClassBuilder<Bed>&) {}
    // The counts show which path a spawn took: a reused clone has 2, a clone warmed up and then
    // spawned has 1, and an object made without the pool has 0.
    void OnSpawnFromPool() override { ++Spawned; }
    void OnReturnToPool() override { ++Returned; }
    int Spawned = 0;
    int Returned = 0;
};

/// A scene with the shared pool and two templates: a bed and a plain poolable sign.
class Pools : public testing::Test {
protected:
    // The asset root must be in the options before the platform is made from them, and both
    // classes must be registered before a spawn reads a template that names them.
    Pools() {
        assets.Write("Props/Bed.json", R"({"name": "Bed", "components": {"Bed": {}}})");
        assets.Write("Props/Sign.json", R"({"name": "Sign", "components": {"SimpleScenePoolObject": {}}})");
        platform::simulated::Options options;
        options.WithGraphics = false;
        options.AssetsRoot = assets.Root();
        sim = platform::simulated::MakeSimulatedPlatform(options);
        app = std::make_unique<engine::Application>(sim.Device);
        RegisterPoolClasses(app->Classes());
        app->Classes().Add<Bed>();
        pool = &CommonLocalPool::CreateInstance(true);
    }

    Bed* SpawnBed() { return ObjectPoolExtensions::Spawn<Bed>("Props/Bed"); }

    // Members are destroyed in reverse order, so the application goes before the platform and the
    // asset folder it uses.
    support::AssetFolder assets;
    platform::simulated::Simulated sim;
    std::unique_ptr<engine::Application> app;
    // Not owned: it dangles once a test destroys the pool's object and runs a frame.
    CommonLocalPool* pool = nullptr;
};

}  // namespace

TEST_F(Pools, ReusesTheCloneReleasedLongestAgo) {
    Bed* a = SpawnBed();
    Bed* b = SpawnBed();
    Bed* c = SpawnBed();
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(pool->GetSpawnedCount("Props/Bed"), 3);
    // b goes back before a, so b is handed out first below; a last-in, first-out pool would give
    // a.
    EXPECT_TRUE(ObjectPoolExtensions::Release(*b));
    EXPECT_TRUE(ObjectPoolExtensions::Release(*a));
    EXPECT_FALSE(b->Owner().ActiveSelf());
    EXPECT_EQ(&b->Owner().GetTransform().Parent()->Owner(), &pool->Owner());

    EXPECT_EQ(SpawnBed(), b);
    EXPECT_EQ(SpawnBed(), a);
    EXPECT_TRUE(a->Owner().ActiveSelf());
    EXPECT_EQ(a->Spawned, 2);
    EXPECT_EQ(a->Returned, 1);
    // Counts are kept per template path, so the beds don't show up under the sign.
    EXPECT_EQ(pool->GetSpawnedCount("Props/Sign"), 0);
}

TEST_F(Pools, ASecondReleaseDoesNothingButTellsTheAfterReleaseListeners) {
    Bed* bed = SpawnBed();
    int handled = 0;
    ObjectPoolExtensions::AddOnReleaseHandler(
        *bed, engine::Delegate<void(engine::Component&)>::Unowned([&handled](engine::Component&) { ++handled; }));
    // The first release runs the hook and the handler. The second returns false and runs neither,
    // so both counts stay at 1.
    EXPECT_TRUE(ObjectPoolExtensions::Release(*bed));
    EXPECT_FALSE(ObjectPoolExtensions::Release(*bed));
    EXPECT_EQ(bed->Returned, 1);
    EXPECT_EQ(handled, 1);

    // A handler runs at the next release only.
    ASSERT_EQ(SpawnBed(), bed);
    EXPECT_TRUE(ObjectPoolExtensions::Release(*bed));
    EXPECT_EQ(handled, 1);

    // Something the pool did not make is refused.
    auto& stranger = app->Scenes().Persistent().CreateObject("Stranger").AddComponent<Bed>();
    EXPECT_FALSE(ObjectPoolExtensions::Release(stranger));
}

TEST_F(Pools, WarmedClonesWaitInactiveAndDeadOnesAreDropped) {
    // Warming makes the clones without calling OnSpawnFromPool, otherwise the count checked below
    // would be 2.
    pool->Warm("Props/Bed", 5);
    std::vector<Bed*> beds;
    for (int i = 0; i < 5; ++i) beds.push_back(SpawnBed());
    EXPECT_EQ(pool->GetSpawnedCount("Props/Bed"), 5);
    // All five were made by the warm-up: each was spawned once.
    for (Bed* bed : beds) EXPECT_EQ(bed->Spawned, 1);

    // The bed is destroyed while it waits in the queue, so the next spawn has to pass over a dead
    // entry.
    ObjectPoolExtensions::Release(*beds[0]);
    beds[0]->Owner().Destroy();
    app->RunFrame(0.02, false);  // frees it
    Bed* next = SpawnBed();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->Spawned, 1);  // a fresh clone, not the destroyed one
    // Five were out, one was released and one spawned again: 5 - 1 + 1 = 5. Destroying a waiting
    // clone doesn't change the count.
    EXPECT_EQ(pool->GetSpawnedCount("Props/Bed"), 5);
}

TEST_F(Pools, AReleaseHookCannotHandTheCloneOutTwice) {
    Bed* bed = SpawnBed();
    Bed* spawnedDuringRelease = nullptr;
    // The handler spawns from the same template in the middle of the release. The bed must not be
    // in the queue yet, or it would be handed out while its release is still running.
    ObjectPoolExtensions::AddOnReleaseHandler(*bed, engine::Delegate<void(engine::Component&)>::Unowned(
                                                        [&](engine::Component&) { spawnedDuringRelease = SpawnBed(); }));
    ObjectPoolExtensions::Release(*bed);
    ASSERT_NE(spawnedDuringRelease, nullptr);
    EXPECT_NE(spawnedDuringRelease, bed);
    // Once the release is over the bed is queued as usual, and the next spawn finds it.
    EXPECT_EQ(SpawnBed(), bed);
}

TEST_F(Pools, WithoutTheSharedPoolSpawnsMakePlainObjects) {
    pool->Owner().Destroy();
    // Destroy takes effect in the frame, so the shared pool is gone only after this; `pool` must
    // not be used from here on.
    app->RunFrame(0.02, false);
    Bed* bed = ObjectPoolExtensions::Spawn<Bed>("Props/Bed", glm::vec3(1, 2, 3));
    ASSERT_NE(bed, nullptr);
    EXPECT_EQ(bed->Spawned, 0);
    EXPECT_EQ(bed->Owner().GetTransform().Position(), glm::vec3(1, 2, 3));
    // With no pool there is nothing to give the object back to, so the release is refused.
    EXPECT_FALSE(ObjectPoolExtensions::Release(*bed));
}

TEST_F(Pools, UnitPoolQueuesViewsByNameOldestFirst) {
    auto& scene = app->Scenes().Persistent();
    Bed& first = scene.CreateObject("A").AddComponent<Bed>();
    Bed& second = scene.CreateObject("B").AddComponent<Bed>();
    Bed& third = scene.CreateObject("C").AddComponent<Bed>();
    UnitPool views;
    EXPECT_EQ(views.GetViewByName<Bed>("PetView"), nullptr);
    views.AddViewByName("PetView", first);
    views.AddViewByName("PetView", second);
    views.AddViewByName("CarView", third);
    views.RemoveFromPool("PetView", third);  // not queued there: unchanged
    // Getting a view also takes it out of the queue. Adding first again puts it behind second,
    // which is why the final list starts with second.
    EXPECT_EQ(views.GetViewByName<Bed>("PetView"), &first);
    views.AddViewByName("PetView", first);
    // Empties the queues of all names at once, each still oldest first, so the lookup after it
    // finds nothing.
    EXPECT_EQ(views.GetAndRemoveFromPool<Bed>(), (std::vector<Bed*>{&second, &first, &third}));
    EXPECT_EQ(views.GetViewByName<Bed>("PetView"), nullptr);
}
