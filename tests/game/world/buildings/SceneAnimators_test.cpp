/*
 * Drives the small timed controllers of a location's scenery (fishing rod, props, gates, bridge,
 * lever, barrel, knife, parking) frame by frame in a headless application. Each test builds its
 * objects by hand, sets the component's references and delays, starts an action and lets a chosen
 * amount of time pass before looking at the result. The rules they share are that work waits at
 * least a frame even with no delay, that asking again restarts the wait, and that switching a
 * component off ends what it still had pending.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Delegate.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene3d/ParticleEmitter.h"
#include "game/presentation/audio/AudioSceneSpawner.h"
#include "game/world/buildings/animators/AudioParkingContoller.h"
#include "game/world/buildings/animators/BridgeAnimatorController.h"
#include "game/world/buildings/animators/CatapultLeverAnimatorController.h"
#include "game/world/buildings/animators/CookingKnifeFollower.h"
#include "game/world/buildings/animators/ExportLoadingBayBarrelAnimation.h"
#include "game/world/buildings/animators/FishingPlaceAnimatorController.h"
#include "game/world/buildings/animators/FishingPlaceCustomLogic.h"
#include "game/world/buildings/animators/Location3SeaGatesAnimatorController.h"
#include "game/world/buildings/upgrades/BuildingUpgradeAnimationActivator.h"
#include "game/world/useplaces/InteractableObjectView.h"
#include "support/HeadlessDevice.h"

namespace {

using namespace Tessarn;
using engine::GameObject;
using engine::Ref;

class SceneAnimators : public support::HeadlessDevice {
protected:
    SceneAnimators() {
        app->Scenes().Register("Harbour", 0, [](engine::Scene&) {});
        scene = app->Scenes().Load("Harbour");
    }
    GameObject& Object(const std::string& name, GameObject* parent = nullptr) { return scene->CreateObject(name, parent); }
    /// An animation controller with the flag and the trigger the harbour's parts use.
    engine::Animator& Animated(const std::string& name) {
        auto controller = engine::MakeShared<engine::AnimatorController>();
        controller->Parameters.push_back({"IsOpen", engine::AnimatorParameterType::Bool});
        controller->Parameters.push_back({"Push", engine::AnimatorParameterType::Trigger});
        // A lever rests until pushed, then stays thrown: its state tells whether the trigger fired.
        engine::AnimatorState rest, thrown;
        rest.Name = "Rest";
        // The trigger is the sole way out of Rest, and Thrown has no way back, so a test has to
        // return the animator to Rest itself before it can detect another push.
        rest.Transitions.push_back({"Thrown", {{"Push", engine::ConditionMode::If, 0}}});
        thrown.Name = "Thrown";
        // The states are copied into the controller here, so their names and transitions have to
        // be complete by this line.
        controller->States = {rest, thrown};
        auto& animator = Object(name).AddComponent<engine::Animator>();
        animator.Controller = controller;
        return animator;
    }
    /// Runs frames of a tenth of a second of scaled time.
    void Seconds(float seconds) {
        // Half a frame is added before the cast so that a product just under a whole number
        // doesn't lose a frame: 3.5 seconds gives 35.5, cut to 35 frames.
        for (int i = 0; i < static_cast<int>(seconds * 10.0f + 0.5f); ++i) app->RunFrame(0.1, false);
    }
    engine::Scene* scene = nullptr;
};

// With an up delay of 2 and a down delay of 1, a run dips at 0, lifts at 2, dips at 3 and would
// lift again at 5. Stopping at 3.5 therefore leaves the rod down, with no further trigger.
TEST_F(SceneAnimators, FishingDipsAndLiftsUntilStoppedAndStartsAgainWithADip) {
    auto& root = Object("Pier");
    auto& activator = root.AddComponent<BuildingUpgradeAnimationActivator>();
    auto& rod = Object("Rod", &root).AddComponent<BuildingUpgradeAnimator>();
    std::vector<std::string> fired;
    rod.OnTrigger.Add(engine::Delegate<void(const std::string&)>::Unowned([&](const std::string& t) { fired.push_back(t); }));
    auto& fishing = root.AddComponent<FishingPlaceAnimatorController>();
    fishing._animationActivator = Ref<BuildingUpgradeAnimationActivator>(&activator);
    fishing._upDelay = 2.0f;
    fishing._downDelay = 1.0f;

    fishing.PlaySequence(true);
    fishing.PlaySequence(true);  // a second start replaces the first rather than doubling the rod's moves
    // Each start fires its dip at once, before any frame runs, which is why both are already
    // recorded.
    EXPECT_EQ(fired, (std::vector<std::string>{"Down", "Down"}));
    // Had the first sequence survived the second start, the lift at 2 and the dip at 3 would each
    // appear twice.
    Seconds(3.5f);  // up at 2, down again at 3
    EXPECT_EQ(fired, (std::vector<std::string>{"Down", "Down", "Up", "Down"}));

    fishing.PlaySequence(false);  // between a dip and its lift: the dip stays the last trigger
    Seconds(5.0f);
    EXPECT_EQ(fired.back(), "Down");
    EXPECT_EQ(fired.size(), 4u);

    fired.clear();
    fishing.PlaySequence(true);
    // Disabling the component does the same as stopping: the dip has fired already, but the lift
    // due at 2 must not come, and the controller no longer reports that it is playing.
    fishing.SetEnabled(false);
    Seconds(5.0f);
    EXPECT_EQ(fired, (std::vector<std::string>{"Down"}));
    EXPECT_FALSE(fishing.IsPlaying());
}

TEST_F(SceneAnimators, FishingPropsChangeAfterTheirDelaysAndHidingLeavesTheRod) {
    auto& root = Object("Pier");
    auto& logic = root.AddComponent<FishingPlaceCustomLogic>();
    GameObject& rod = Object("Rod", &root);
    GameObject& bread = Object("Bread", &root);
    GameObject& fish = Object("Fish", &root);
    auto& drops = Object("Drops", &root).AddComponent<engine::ParticleEmitter>();
    for (GameObject* o : {&rod, &bread, &fish}) o->SetActive(false);
    drops.Owner().SetActive(false);
    logic._fishingRod = Ref<GameObject>(&rod);
    logic._breadObjects = {Ref<GameObject>(&bread)};
    logic._fishObjects = {Ref<GameObject>(&fish)};
    // The wavelet and splash calls below therefore run with unset references and must get through
    // their delay without failing.
    logic._waterDropsVfx = Ref<engine::ParticleEmitter>(&drops);  // the ripples and the splash are not authored here

    logic.ShowFishingRodDelayed(0.0f);
    logic.ShowBreadDelayed(1.0f);
    logic.ToggleBreadToFishDelayed(2.0f);
    logic.PlayWaterDropsEffectDelayed(0.5f);
    logic.PlayWaveletsEffectDelayed(0.5f);
    logic.PlayWaterSplashSoundDelayed(0.5f);
    EXPECT_FALSE(rod.ActiveSelf());  // even no delay waits a frame
    // At 1.2 seconds the rod, the drops and the bread are due, but not the swap at 2.0; the next
    // second carries the clock to 2.2, past it.
    Seconds(1.2f);
    EXPECT_TRUE(rod.ActiveSelf());
    EXPECT_TRUE(bread.ActiveSelf());
    EXPECT_TRUE(drops.IsActiveAndEnabled());
    Seconds(1.0f);
    EXPECT_FALSE(bread.ActiveSelf());
    EXPECT_TRUE(fish.ActiveSelf());

    logic.HideAdditionalObjects(0.0f);
    Seconds(0.1f);
    EXPECT_FALSE(fish.ActiveSelf());
    EXPECT_FALSE(drops.Owner().ActiveSelf());
    EXPECT_TRUE(rod.ActiveSelf());

    // Steps still waiting when the place is switched off never run.
    logic.ShowBreadDelayed(1.0f);
    // Switching on again must not revive the waiting step: 2 seconds are twice its delay, and the
    // bread is still hidden.
    logic.SetEnabled(false);
    logic.SetEnabled(true);
    Seconds(2.0f);
    EXPECT_FALSE(bread.ActiveSelf());
}

// East opens at 0 and would close at 2. Opening it again at 1.5 moves that to 3.5, so it is still
// open at 3.0 and closed at 4.0, when the open count is back to zero.
TEST_F(SceneAnimators, GatesInTheSceneOpenForTheirDelayAndCloseWhenSwitchedOff) {
    auto& gates = Object("Harbour").AddComponent<Location3SeaGatesAnimatorController>();
    engine::Animator& east = Animated("East");
    engine::Animator& west = Animated("West");
    west.Owner().SetActive(false);
    gates.Items = {{Ref<engine::Animator>(&east), 2.0f}, {Ref<engine::Animator>(&west), 2.0f}};

    gates.OpenPassage();
    EXPECT_TRUE(east.GetBool("IsOpen"));
    EXPECT_FALSE(west.GetBool("IsOpen"));  // an inactive gate is left untouched
    Seconds(1.5f);
    gates.OpenPassage();  // opened again: its wait starts anew
    Seconds(1.5f);
    EXPECT_TRUE(east.GetBool("IsOpen"));
    Seconds(1.0f);
    EXPECT_FALSE(east.GetBool("IsOpen"));
    EXPECT_EQ(gates.OpenCount(), 0u);

    gates.OpenPassage();
    // Without the immediate close the gate would stand open for good, since the wait that should
    // shut it is gone.
    gates.SetEnabled(false);  // its close wait ends with it, so the gate closes now
    EXPECT_FALSE(east.GetBool("IsOpen"));

    auto& bridge = Object("River").AddComponent<BridgeAnimatorController>();
    engine::Animator& span = Animated("Span");
    bridge.Animator = Ref<engine::Animator>(&span);
    bridge.CloseDelay = 0.0f;
    bridge.OpenPassage();
    EXPECT_TRUE(span.GetBool("IsOpen"));
    Seconds(0.1f);  // no delay still waits a frame
    EXPECT_FALSE(span.GetBool("IsOpen"));
}

TEST_F(SceneAnimators, TheLeverIsPushedOnceAfterTheLatestDelay) {
    engine::Animator& lever = Animated("Lever");
    auto& catapult = lever.Owner().AddComponent<CatapultLeverAnimatorController>();
    catapult._animator = Ref<engine::Animator>(&lever);
    catapult._triggerKey = "Push";
    // Reads the state and puts the lever back to Rest, so each call tells whether a push happened
    // since the call before.
    auto pushed = [&] {
        const bool thrown = lever.CurrentStateInfo().Name == "Thrown";
        lever.Play("Rest");
        return thrown;
    };
    Seconds(0.1f);
    catapult.PushLever(1.0f);
    catapult.PushLever(2.0f);  // the later push replaces the pending one
    // The first push would have come at 1.0, so a lever at rest after 1.5 seconds proves that it
    // was replaced; the second arrives by 2.5.
    Seconds(1.5f);
    EXPECT_FALSE(pushed());
    Seconds(1.0f);
    EXPECT_TRUE(pushed());
    // A further 2 seconds without a new request must bring no second push.
    Seconds(2.0f);
    EXPECT_FALSE(pushed());

    catapult.PushLever(0.5f);
    catapult.SetEnabled(false);  // a push still waiting ends with the lever's component
    catapult.SetEnabled(true);
    Seconds(1.0f);
    EXPECT_FALSE(pushed());

    // A key of nothing but blanks counts as no key, so the lever stays at rest even though the
    // delay has passed.
    catapult._triggerKey = " ";
    catapult.PushLever(0.0f);
    Seconds(0.2f);
    EXPECT_FALSE(pushed());
}

TEST_F(SceneAnimators, TheBarrelRollsEvenlyFromItsPlaceToTheTargetAndVanishes) {
    auto& bay = Object("Bay");
    GameObject& barrel = Object("Barrel", &bay);
    GameObject& target = Object("Ramp", &bay);
    barrel.GetTransform().SetLocalPosition({0, 0, 0});
    target.GetTransform().SetLocalPosition({4, 0, 0});
    // The bay is inactive while the component is added, so its references are set before it first
    // wakes. Activating the bay then hides the barrel.
    bay.SetActive(false);
    auto& roll = bay.AddComponent<ExportLoadingBayBarrelAnimation>();
    roll._barrel = Ref<GameObject>(&barrel);
    roll._targetForRoll = Ref<GameObject>(&target);
    roll._moveDuration = 2.0f;
    bay.SetActive(true);
    EXPECT_FALSE(barrel.ActiveSelf());

    roll.StartAnimationDelayed(1.0f);
    Seconds(0.5f);
    EXPECT_FALSE(barrel.ActiveSelf());
    Seconds(1.5f);  // one second into a two-second roll
    EXPECT_TRUE(barrel.ActiveSelf());
    // One second of delay and one of rolling cover half of the 4 units, so x is near 2. A frame
    // moves the barrel 0.2 units, and the tolerance of 0.25 allows for one frame either way.
    EXPECT_NEAR(barrel.GetTransform().LocalPosition().x, 2.0f, 0.25f);

    roll.StartAnimationDelayed(0.0f);  // asked again mid-roll: it starts over from its place
    Seconds(0.2f);
    // Starting over puts the barrel at about 0.4 at most after 0.2 seconds; carrying on from the
    // middle would leave it beyond 2.
    EXPECT_LT(barrel.GetTransform().LocalPosition().x, 1.0f);
    Seconds(2.5f);
    EXPECT_FALSE(barrel.ActiveSelf());
    EXPECT_FALSE(roll.IsRolling());

    roll.StartAnimationDelayed(0.0f);
    Seconds(0.5f);
    roll.SetEnabled(false);  // switched off mid-roll: nothing is left standing half-way
    EXPECT_FALSE(barrel.ActiveSelf());
    roll.SetEnabled(true);
    roll.StartAnimationDelayed(0.0f);
    Seconds(0.1f);
    // The interrupted roll had covered up to 1 unit, so a value under 0.5 shows that the barrel
    // went back to its start.
    EXPECT_LT(barrel.GetTransform().LocalPosition().x, 0.5f);  // and the next roll starts from its place
}

// Only x and z follow the knife: 1.0 + 0.1 gives 1.1 and 2.0 - 0.2 gives 1.8. The height is the
// offset's own 0.05, not 0.85, so raising the knife doesn't lift its companion off the ground.
TEST_F(SceneAnimators, TheKnifesCompanionFollowsItOnTheGroundAtAFixedHeight) {
    auto& kitchen = Object("Kitchen");
    GameObject& knife = Object("Knife", &kitchen);
    GameObject& board = Object("Board", &kitchen);
    auto& follower = board.AddComponent<CookingKnifeFollower>();
    follower._knife = Ref<GameObject>(&knife);
    follower._offset = {0.1f, 0.05f, -0.2f};
    knife.GetTransform().SetLocalPosition({1.0f, 0.8f, 2.0f});
    Seconds(0.1f);
    const glm::vec3 at = board.GetTransform().LocalPosition();
    EXPECT_FLOAT_EQ(at.x, 1.1f);
    EXPECT_FLOAT_EQ(at.y, 0.05f);
    EXPECT_FLOAT_EQ(at.z, 1.8f);
}

TEST_F(SceneAnimators, TheParkingIsSilentWhileNoListedBayIsTaken) {
    auto& parking = Object("Parking");
    GameObject& engines = Object("Engines", &parking);
    auto& spawner = engines.AddComponent<AudioSceneSpawner>();
    auto& bay = Object("Bay", &parking).AddComponent<InteractableObjectView>();
    // Switched off while the component is set up, so that the spawner and the list of bays are
    // known when it wakes. The one listed bay is not taken, so waking alone has to switch the
    // engines off.
    parking.SetActive(false);
    auto& sound = parking.AddComponent<AudioParkingContoller>();
    sound._audioSceneSpawner = Ref<AudioSceneSpawner>(&spawner);
    sound._views = {Ref<InteractableObjectView>(&bay)};
    parking.SetActive(true);
    EXPECT_FALSE(engines.ActiveSelf());
}

}  // namespace
