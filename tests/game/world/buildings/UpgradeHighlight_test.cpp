/*
 * Checks how a selected building upgrade is highlighted and how its animated parts are triggered.
 * The first fixture builds upgrade views with one renderer per state; the tests pass selections to
 * the service as the new view and the old one, then read each state back as hidden, plain, glowing
 * or ghosted. The service also reacts to level changes of the selected view until that view is
 * deselected or its location is unloaded. The second fixture puts two recording animators under an
 * activator, so a test can compare the exact order of triggers over a number of frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/ParticleEmitter.h"
#include "game/world/buildings/upgrades/BuildingUpgradeAnimationActivator.h"
#include "game/world/buildings/upgrades/BuildingUpgradeHighlightingService.h"
#include "game/world/buildings/views/BuildingUpgradeView.h"
#include "game/world/locations/LocationEvents.h"
#include "support/HeadlessDevice.h"

namespace {

using namespace Tessarn;

const engine::Color kWood{0.8f, 0.55f, 0.3f, 1.0f};
// What a state looks like to the player, reduced from its active flag, surface kind and glow so
// that whole upgrades can be compared as lists.
enum class Look { Hidden, Plain, Glow, Ghost };

class UpgradeHighlight : public support::HeadlessDevice {
protected:
    UpgradeHighlight() {
        app->Scenes().Register("Yard", 0, [](engine::Scene&) {});
        scene = app->Scenes().Load("Yard");
    }
    /// An upgrade with `states` states of one renderer each and a particle effect.
    BuildingUpgradeView& Upgrade(const std::string& id, int states, bool additive) {
        // The guard lasts until the method returns, so the view has its id, its states and its
        // particle effect before the guard is released.
        engine::Scene::WakeGuard guard(*scene);
        auto& object = scene->CreateObject(id);
        auto& view = object.AddComponent<BuildingUpgradeView>();
        view.Id = id;
        view.StatesAdditive = additive;
        for (int i = 0; i < states; ++i) {
            auto& state = scene->CreateObject(id + std::to_string(i), &object);
            state.AddComponent<engine::MeshRenderer>().SetColor(kWood);
            view.States.emplace_back(&state);
        }
        object.AddComponent<engine::ParticleEmitter>();
        return view;
    }
    // The order of the checks decides the answer: a hidden state is reported as hidden whatever
    // its material, and a ghost before any glow. A plain state must also have its original colour
    // back, which catches a highlight that was removed but left its tint. That check is an EXPECT
    // because ASSERT macros can't be used in a function that returns a value.
    static Look LookOf(const BuildingUpgradeView& view, int state) {
        const auto& object = *view.States[static_cast<std::size_t>(state)];
        if (!object.ActiveSelf()) return Look::Hidden;
        const auto& r = *object.GetComponent<engine::MeshRenderer>();
        if (r.Surface() == engine::SurfaceKind::Ghost) return Look::Ghost;
        if (r.Glow() > 0.0f) return Look::Glow;
        EXPECT_EQ(r.GetColor(), kWood);
        return Look::Plain;
    }
    static std::vector<Look> Looks(const BuildingUpgradeView& view) {
        std::vector<Look> looks;
        for (int i = 0; i < static_cast<int>(view.States.size()); ++i) looks.push_back(LookOf(view, i));
        return looks;
    }
    static bool EffectsOn(const BuildingUpgradeView& view) { return view.Owner().GetComponent<engine::ParticleEmitter>()->Enabled(); }

    engine::Scene* scene = nullptr;
    BuildingUpgradeHighlightingService service;
};


// Level 0 owns nothing, so there is nothing to glow and the first state is previewed instead. The
// particle effect is off during the preview and has to come back on deselection, when the ghosted
// state is hidden again.
TEST_F(UpgradeHighlight, AnUpgradeWithoutLevelShowsItsFirstStateAsGhostUntilDeselected) {
    auto& lamps = Upgrade("Lamps", 3, false);
    lamps.SetLevel(0);
    service.OnSelection(&lamps, nullptr);
    EXPECT_EQ(Looks(lamps), (std::vector<Look>{Look::Ghost, Look::Hidden, Look::Hidden}));
    EXPECT_FALSE(EffectsOn(lamps));
    service.OnSelection(nullptr, &lamps);
    EXPECT_EQ(Looks(lamps), (std::vector<Look>{Look::Hidden, Look::Hidden, Look::Hidden}));
    EXPECT_TRUE(EffectsOn(lamps));
}

// At level 2 of 4 the states 0 and 1 are owned and glow, state 2 is the preview and state 3 stays
// hidden. Toys is not additive and stands at its level 1 of 2, so it shows a single glowing state
// and no ghost.
TEST_F(UpgradeHighlight, AnAdditiveUpgradeGlowsWhatItHasAndGhostsItsNextState) {
    auto& beds = Upgrade("Beds", 4, true);
    auto& toys = Upgrade("Toys", 2, false);
    beds.SetLevel(2);
    toys.SetLevel(1);
    service.OnSelection(&beds, nullptr);
    EXPECT_EQ(Looks(beds), (std::vector<Look>{Look::Glow, Look::Glow, Look::Ghost, Look::Hidden}));

    // Bought while selected: highlighted again at its new level, glowing sets replaced, not stacked.
    beds.SetLevel(3);
    EXPECT_EQ(Looks(beds), (std::vector<Look>{Look::Glow, Look::Glow, Look::Glow, Look::Ghost}));

    // The new view comes first and the old one second; a single call has to restore the old one
    // and highlight the new one. Beds keeps its three owned states visible, and its ghosted fourth
    // is hidden again.
    service.OnSelection(&toys, &beds);
    EXPECT_EQ(Looks(beds), (std::vector<Look>{Look::Plain, Look::Plain, Look::Plain, Look::Hidden}));
    EXPECT_EQ(Looks(toys), (std::vector<Look>{Look::Glow, Look::Hidden}));
    EXPECT_EQ(service.Selected(), &toys);
}

TEST_F(UpgradeHighlight, UnloadingTheLocationDropsTheSelectedViewAndItsGlow) {
    auto& beds = Upgrade("Beds", 2, false);
    beds.SetLevel(1);
    service.OnSelection(&beds, nullptr);
    service.OnLocationUnloaded(EventLocationUnloaded{});
    EXPECT_EQ(service.Selected(), nullptr);
    EXPECT_EQ(Looks(beds), (std::vector<Look>{Look::Plain, Look::Hidden}));
    // A level change of the dropped view no longer reaches the service.
    beds.SetLevel(2);
    // The view itself still follows its level: state 1 replaces state 0. It appears plain, because
    // a service that was still listening would have made it glow.
    EXPECT_EQ(Looks(beds), (std::vector<Look>{Look::Hidden, Look::Plain}));
    // A late deselection of the dropped view changes nothing.
    service.OnSelection(nullptr, &beds);
    EXPECT_EQ(Looks(beds), (std::vector<Look>{Look::Hidden, Look::Plain}));
}

/// An activator above two animated parts that record the triggers they get.
class AnimationActivator : public UpgradeHighlight {
protected:
    // May be called more than once in a test: the parts are appended, so parts[0] belongs to the
    // first activator, while the effect points to the latest. Both activators number their parts 0
    // and 1 in the record.
    BuildingUpgradeAnimationActivator& Make(std::vector<std::pair<int, std::string>> chain, float randomDelay = 0.0f) {
        // Keeps the activator from waking before its chain, animators and effects are set; the
        // chain then starts by itself, without a call from the test.
        engine::Scene::WakeGuard guard(*scene);
        auto& root = scene->CreateObject("Fridge");
        auto& activator = root.AddComponent<BuildingUpgradeAnimationActivator>();
        for (auto& [moment, trigger] : chain) activator._periodicChainTriggers.Set(moment, trigger);
        activator._maxRandomDelayForTrigger = randomDelay;
        for (int i = 0; i < 2; ++i) {
            auto& part = scene->CreateObject("Door" + std::to_string(i), &root);
            auto& animator = part.AddComponent<BuildingUpgradeAnimator>();
            animator.OnTrigger.Add(engine::Delegate<void(const std::string&)>::Unowned(
                [this, i](const std::string& t) { fired.push_back(std::to_string(i) + t); }));
            parts.push_back(&animator);
        }
        effect = &scene->CreateObject("Steam", &root);
        activator._vfxLookup.Set("Steam", engine::Ref<engine::GameObject>(effect));
        return activator;
    }
    // Hands the count back so that a test can derive its limits from the frames it ran.
    int Frames(int count) {
        for (int i = 0; i < count; ++i) app->RunFrame(0.1, false);
        return count;
    }
    std::vector<std::string> fired;
    std::vector<BuildingUpgradeAnimator*> parts;
    engine::GameObject* effect = nullptr;
};

TEST_F(AnimationActivator, FansTriggersOutToItsEnabledPartsInOrder) {
    // With no chain to fire, the record holds only what the test triggers itself.
    auto& activator = Make({});
    EXPECT_FALSE(activator.IsSequenceRunning());  // an empty chain starts nothing
    EXPECT_FALSE(effect->ActiveSelf());           // effects wait for their key
    activator.Play_Open();
    parts[1]->SetEnabled(false);
    activator.Play_Close();
    EXPECT_EQ(fired, (std::vector<std::string>{"0Open", "1Open", "0Close"}));
    // The count covers enabled parts only, so it follows the part switched off above.
    EXPECT_EQ(activator.AnimatorCount(), 1u);
}

TEST_F(AnimationActivator, ChainFiresAtItsMomentsAndNeverSpinsOnZeroOrFallingMoments) {
    // The moments count from the start of the chain, not from the trigger before: B comes at 5
    // seconds, not at 7. After 6 seconds the restarted chain has run for about one, too short for
    // its next A at 2.
    auto& activator = Make({{2, "A"}, {5, "B"}});
    Frames(30);  // 3 s: A at 2
    EXPECT_EQ(fired, (std::vector<std::string>{"0A", "1A"}));
    Frames(30);  // B at 5, then the chain starts again
    EXPECT_EQ(fired, (std::vector<std::string>{"0A", "1A", "0B", "1B"}));
    // Both activators write to the same record, so the first one is silenced before the list is
    // cleared for the second.
    activator.SetEnabled(false);

    fired.clear();
    auto& flat = Make({{0, "Z"}, {3, "X"}, {1, "Y"}});
    (void)flat;
    // Zero and falling moments wait one frame each: a handful of triggers a frame, never a hang.
    const int frames = Frames(6);
    EXPECT_GE(fired.size(), 2u);
    // Two parts record each trigger, so one trigger a frame gives at most 2 x 6 = 12 entries; the
    // lower limit of 2 is a single trigger reaching both.
    EXPECT_LE(fired.size(), static_cast<std::size_t>(2 * frames));
}

TEST_F(AnimationActivator, ARestartedSequenceReplacesTheOldAndDelayedCallsEndWithTheirComponent) {
    auto& activator = Make({}, 1.0f);
    activator.Play_TriggerSequence("Old");
    activator.Play_TriggerSequence("New");
    // The random delay is at most 1 second, so after 1.5 seconds the sequence has fired whatever
    // was drawn, and a surviving "Old" would show up too.
    Frames(15);
    EXPECT_EQ(fired, (std::vector<std::string>{"0New", "1New"}));

    fired.clear();
    activator.Stop_TriggerSequence();
    activator.Play_Close_Delayed(0.0f);
    activator.Play_Open_Delayed(2.0f);
    Frames(1);
    EXPECT_EQ(fired, (std::vector<std::string>{"0Close", "1Close"}));  // a zero delay still waits a frame
    activator.SetEnabled(false);
    activator.SetEnabled(true);
    // 3 seconds go past the 2 seconds of the delayed open, so its absence means that it was
    // cancelled and not merely late.
    Frames(30);
    EXPECT_EQ(fired, (std::vector<std::string>{"0Close", "1Close"}));  // the delayed open was cancelled
}

TEST_F(AnimationActivator, ClipEventsRestartTheirEffectEachTime) {
    auto& activator = Make({});
    (void)activator;
    int restarts = 0;
    bool was = effect->ActiveSelf();
    parts[0]->AnimationEvent("Steam");
    restarts += effect->ActiveSelf() && !was;
    // Hidden by hand so that the next event has something visible to do; if the key worked only
    // once, the effect would stay off and the count would stop at 1.
    effect->SetActive(false);
    parts[0]->AnimationEvent("Steam");  // the same key again restarts it again
    restarts += effect->ActiveSelf();
    // Neither a blank key nor "Smoke" has an entry in the lookup, so both events have to pass
    // without effect or failure.
    parts[0]->AnimationEvent("  ");
    parts[0]->AnimationEvent("Smoke");
    EXPECT_EQ(restarts, 2);
}

}  // namespace
