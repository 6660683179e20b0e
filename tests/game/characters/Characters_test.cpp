/*
 * Checks the registry of characters and the countdown of an interaction. The registry tests spawn
 * a small character kind, step the system by hand and look at who was stepped and who is still
 * listed; hooks inside a step destroy, spawn or throw to disturb the walk over the list. The
 * countdown tests need no fixture: they start an action, feed it time and count the callbacks.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/core/Application.h"
#include "game/characters/framework/BaseCharacter.h"
#include "game/characters/framework/CharacterInteractionProgress.h"
#include "game/characters/framework/CharactersSystem.h"
#include "game/framework/events/EventBuses.h"
#include "game/world/locations/LocationEvents.h"
#include "platform/Platform.h"
#include "support/ErrorLog.h"

using namespace Tessarn;

namespace {

/// A character kind of its own for the registry: it counts its frame steps and may run a hook in them.
class Walker : public BaseCharacter<CharacterViewOrigin> {
public:
    // The origin is made here and not in the base constructor, because a virtual call made there
    // would not reach this class's CreateViewOrigin.
    Walker(std::int32_t id, glm::vec3 position) : BaseCharacter(id, position) { InitViewOrigin(); }
    CharacterType Type() const override { return CharacterType::Volunteer; }
    // The step is counted before the hook runs, so a hook that throws still leaves its step
    // counted.
    void Update(float deltaTime, float totalTime) override {
        BaseCharacter::Update(deltaTime, totalTime);
        ++Steps;
        if (OnStep) OnStep();
    }
    int Steps = 0;
    std::function<void()> OnStep;

protected:
    std::unique_ptr<CharacterViewOrigin> CreateViewOrigin() override { return std::make_unique<CharacterViewOrigin>(); }
};

class Characters : public ::testing::Test {
protected:
    // The members are all built before this body runs, so Init is called with the application
    // already in place.
    Characters() {
        device.AssetsRoot = SHELTER_ASSETS_DIR;
        system.Init();
    }
    // The returned handle shares ownership, so a test can still read a walker that the system has
    // dropped from its list.
    engine::Shared<Walker> Spawn() { return system.SpawnCharacter<Walker>(glm::vec3(0.0f), nullptr); }
    void Unload() { EventBuses::Current().Service.Publish(EventLocationUnloaded{{}, "Location1"}); }

    support::ErrorLog log;
    platform::Platform device;
    engine::Application app{device};
    CharactersSystem system;
};

TEST_F(Characters, ADestroyedCharacterIsSkippedForTheRestOfTheWalkAndLeavesAtTheNextStep) {
    auto first = Spawn();
    auto second = Spawn();
    auto third = Spawn();
    // The first one's step ends the third one, as an arrival callback might.
    first->OnStep = [&] { third->Destroy(); };
    // The walk goes in spawn order: the first ends the third, the second steps as usual, and the
    // third is passed over.
    system.Update(0.1f, 0.1f);
    EXPECT_EQ(third->Steps, 0);
    EXPECT_EQ(second->Steps, 1);
    // The destroyed one is still listed, as it leaves the list only at the following step. The
    // list therefore does not shrink under the walk.
    EXPECT_EQ(system.Characters().size(), 3u);

    first->OnStep = nullptr;
    system.Update(0.1f, 0.2f);
    ASSERT_EQ(system.Characters().size(), 2u);
    EXPECT_EQ(system.Characters()[1].TryGet(), second.TryGet());
}

TEST_F(Characters, DestroyActsOnceAndEndsTheCharactersHandlers) {
    auto walker = Spawn();
    int nextDestroy = 0, viewDestroy = 0;
    walker->OnNextDestroy().Add(engine::Delegate<void()>::Unowned([&] { ++nextDestroy; }));
    walker->ViewOrigin().OnDestroy.Add(engine::Delegate<void()>::Unowned([&] { ++viewDestroy; }));
    // This handle does not keep the character going: it reads false after the destroy even though
    // walker still holds the object in memory.
    engine::Ref<ICharacter> handle(walker.Get());

    walker->Destroy();
    walker->Destroy();
    EXPECT_EQ(nextDestroy, 1);
    EXPECT_EQ(viewDestroy, 1);
    // Handlers bound to the character fall silent from the destroy on.
    EXPECT_FALSE(handle);
    system.Update(0.1f, 0.1f);
    EXPECT_TRUE(system.Characters().empty());
}

TEST_F(Characters, IdsGoOnAcrossAnUnloadAndTheSpawnIsAnnouncedOnceRegistered) {
    std::vector<std::size_t> countsSeen;
    EventBuses::Current().Service.Subscribe<EventCharacterSpawned>(engine::Delegate<void(const EventCharacterSpawned&)>::Unowned(
        [&](const EventCharacterSpawned&) { countsSeen.push_back(system.Characters().size()); }));
    auto before = Spawn();
    auto last = Spawn();
    // An unload empties the list at once, with no step needed, unlike a single Destroy.
    Unload();
    EXPECT_TRUE(before->IsDestroyed());
    EXPECT_TRUE(last->IsDestroyed());
    EXPECT_TRUE(system.Characters().empty());

    auto after = Spawn();
    EXPECT_EQ(after->Id(), last->Id() + 1);
    // The count is taken inside the event, so 1 for the very first spawn shows that the character
    // was listed before it was announced. The last 1 is the spawn after the unload.
    EXPECT_EQ(countsSeen, (std::vector<std::size_t>{1, 2, 1}));
}

TEST_F(Characters, ACharacterSpawnedInTheWalkWaitsForTheNextStepAndAFailingOneStallsNoOther) {
    auto spawner = Spawn();
    auto failing = Spawn();
    auto after = Spawn();
    engine::Shared<Walker> born;
    spawner->OnStep = [&] {
        // The check on born keeps the second step from spawning another.
        if (!born) born = Spawn();
    };
    failing->OnStep = [] { throw std::runtime_error("broken step"); };
    system.Update(0.1f, 0.1f);
    ASSERT_TRUE(born);
    EXPECT_EQ(born->Steps, 0);
    EXPECT_EQ(after->Steps, 1);
    // The exception is caught for that one character and logged. The count is checked now because
    // the next step throws and logs again.
    ASSERT_EQ(log.Lines.size(), 1u);
    EXPECT_NE(log.Lines[0].find("broken step"), std::string::npos);

    system.Update(0.1f, 0.2f);
    EXPECT_EQ(born->Steps, 1);
}

TEST(CharacterInteractionProgress, CountsDownOnceAndIgnoresStartsWhileRunning) {
    CharacterInteractionProgress progress;
    int done = 0;
    EXPECT_EQ(progress.GetActionProgress(), std::nullopt);
    progress.StartAction(2.0f, [&] {
        ++done;
        // Still counted as running inside its own callback: this start is ignored.
        progress.StartAction(5.0f, [&] { done += 100; });
    });
    progress.StartAction(9.0f, [&] { done += 10; });
    EXPECT_EQ(progress.GetActionProgress(), 0.0f);
    progress.Update(0.5f);
    // 0.5 of 2 seconds is 0.25. Had the start with 9 seconds been accepted, this would read about
    // 0.06.
    EXPECT_FLOAT_EQ(*progress.GetActionProgress(), 0.25f);
    progress.Update(1.5f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(progress.GetActionProgress(), std::nullopt);
    // Ten more seconds would finish a start of 5 seconds wrongly taken from inside the callback
    // and bring the count to 101.
    progress.Update(10.0f);
    EXPECT_EQ(done, 1);
}

TEST(CharacterInteractionProgress, AZeroDurationEndsAtTheFirstStepAndStopNeverCallsBack) {
    struct Case {
        float Duration;
        bool StopFirst;
        int Calls;
    };
    for (const Case& c : {Case{0.0f, false, 1}, Case{-1.0f, false, 1}, Case{3.0f, true, 0}}) {
        CharacterInteractionProgress progress;
        int calls = 0;
        progress.StartAction(c.Duration, [&] { ++calls; });
        // A duration of 0 or less reads as done rather than dividing by it.
        if (c.Duration <= 0) {
            EXPECT_EQ(progress.GetActionProgress(), 1.0f);
        }
        if (c.StopFirst) progress.Stop();
        // A step of no time is enough to end the actions of 0 and -1 seconds; the 5 seconds after
        // it must not call them again. For the stopped action those 5 seconds exceed its 3, so a
        // call would show here.
        progress.Update(0.0f);
        progress.Update(5.0f);
        EXPECT_EQ(calls, c.Calls) << c.Duration;
        EXPECT_EQ(progress.GetActionProgress(), std::nullopt);
    }
}

}  // namespace
