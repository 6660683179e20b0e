/*
 * Builds a small room from JSON without graphics and checks how the views of its places react to
 * the state bound to them. A test binds an origin to the bed or starts a partner's interaction,
 * lets time pass with Play, and compares the requests collected in `asked` or the calls counted by
 * its own delegates. The calls between components are written in the JSON, so the tests cover that
 * wiring as well as the classes. Listeners have to be attached before the step under test, since
 * some reports come at once.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateLibrary.h"
#include "game/world/locations/LocationClasses.h"
#include "game/world/useplaces/InteractableObjectView.h"
#include "game/world/useplaces/InteractableObjectViewParams.h"
#include "platform/simulated/SimulatedPlatform.h"
#include "support/AssetFolder.h"
#include "support/ErrorLog.h"

using namespace Tessarn;

namespace {

// A bed whose use starts a repeated animation, a partner that animates the bed's user while it
// is in use, a capped repeat that asks the bed for a custom interaction, and action steps.
constexpr const char* kPlaces = R"({"name": "Room", "children": [
  {"name": "Bed", "components": {
    "InteractableObjectView": {"Id": "Bed", "Params": ["Bed", "Bed/Steps"], "OccupiedStateObjects": ["Bed/Blanket"], "DirtyStateObjects": ["Bed/Grime"],
      "OnInteractionStart": ["Bed:InteractableObjectParam_AnimationTrigger.PlayRepeatedAction"],
      "OnInteractionEnd": ["Bed:InteractableObjectParam_AnimationTrigger.StopRepeatedAction"]},
    "InteractableObjectParam_AnimationTrigger": {"_self": "Bed", "_animationData": [
      {"ActionDelayBounds": {"x": 1, "y": 1}, "ActionDurationBounds": {"x": 1, "y": 1}, "AnimationKey": "Yawn", "IsAnimationTrigger": true},
      {"ActionDelayBounds": {"x": 1, "y": 1}, "ActionDurationBounds": {"x": 1, "y": 1}, "AnimationKey": "IsStretching"},
      {"ActionDelayBounds": {"x": 1, "y": 1}, "ActionDurationBounds": {"x": 1, "y": 1}, "AnimationKey": "Purr", "IsAnimationTrigger": true}]}},
   "children": [{"name": "Blanket", "active": false}, {"name": "Grime", "active": true},
     {"name": "Steps", "components": {"InteractableObjectParam_ActionStates": {"_interactableActionStates": [
       {"ActionType": 1, "Duration": 3, "AnimationKey": "IsWorking"},
       {"ActionType": 2, "Duration": 1.5, "UseAnimations": true, "AnimationKey": "Shake"}]}}}]},
  {"name": "Brush", "components": {
    "InteractableObjectView": {"Id": "Brush", "Params": ["Brush"]},
    "InteractableObjectParam_RequiredPairInteractable": {"Pair": "Bed", "_self": "Brush", "_pairAnimationBoolKey": "IsGroomed",
      "_isRepeatedInteraction": true, "_setBoolWithRepeatedAction": true, "_hasRepeatCap": true,
      "_repeatAction": ["Bed:InteractableObjectView.TriggerCustomInteractionDelayed"]}}},
  {"name": "Comb", "components": {
    "InteractableObjectView": {"Id": "Comb", "Params": ["Comb"]},
    "InteractableObjectParam_RequiredPairInteractable": {"Pair": "Bed", "_canManagePairAnimator": false, "_pairAnimationBoolKey": "IsGroomed"}}}
]})";

class PlaceViews : public ::testing::Test {
protected:
    // The room file is written before the platform takes over the asset folder, and the location
    // classes are registered before the scene loads, because the template names those components.
    PlaceViews() {
        assets.Write("Room.json", kPlaces);
        platform::simulated::Options options;
        options.WithGraphics = false;
        options.AssetsRoot = assets.Root();
        sim = platform::simulated::MakeSimulatedPlatform(options);
        app = std::make_unique<engine::Application>(sim.Device);
        RegisterLocationClasses(app->Classes());
        auto& templates = engine::InstallTemplates(*app);
        app->Scenes().Register("Room", 0, [&templates](engine::Scene& scene) { templates.Instantiate("Room", scene); });
        app->Scenes().Load("Room");
        Frames(1);
        root = app->Scenes().Active()->Roots().front();
    }

    template <class T = InteractableObjectView>
    T& At(const std::string& path) {
        // Paths start below the room's root, so "Bed" and not "Room/Bed". Neither the object nor
        // the component is checked, so both have to be in the JSON.
        return *root->Find(path)->GetComponent<T>();
    }
    /// Seconds of play in tenth-of-a-second frames.
    void Play(float seconds) {
        // The half rounds to the nearest frame, so a product that lands just under a whole number
        // isn't cut short: Play(7.5f) runs 75 frames.
        for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5f); ++i) app->RunFrame(0.1, false);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) app->RunFrame(1.0 / 60, false);
    }
    /// Every request the place makes of its user, as "T:key" for a trigger and "B:key" for a flag.
    std::vector<std::string> Watch(InteractableObjectView& view) {
        // Attaching adds no entry by itself; entries come with later changes. "none" stands for a
        // cleared request, and an empty key after "T:" or "B:" for the end of an animation.
        view.CustomAnimationKey.AddListener(engine::Delegate<void(const std::optional<CustomInteractableAnimationData>&)>::Unowned(
            [this](const std::optional<CustomInteractableAnimationData>& data) {
                asked.push_back(!data ? "none" : data->IsTrigger ? "T:" + data->AnimationTriggerKey : "B:" + data->AnimationBoolKey);
            }));
        // A copy of the list as it is now; later requests show up in the `asked` member, which is
        // what the tests read.
        return asked;
    }

    support::ErrorLog log;
    support::AssetFolder assets;
    // Declared before the application, which is built on its device, so that the application is
    // destroyed first.
    platform::simulated::Simulated sim;
    std::unique_ptr<engine::Application> app;
    engine::GameObject* root = nullptr;
    std::vector<std::string> asked;
};

TEST_F(PlaceViews, BindingTellsTheOccupiedFlagAtOnceAndAUseRunsTheAuthoredCalls) {
    auto& bed = At("Bed");
    auto origin = engine::MakeShared<InteractableObjectViewOrigin>();
    origin->IsOccupied.SetValue(true);
    std::vector<bool> occupied;
    // Attached before SetOrigin, or the report made during the binding would be missed.
    bed.OccupiedStateChanged.Add(engine::Delegate<void(bool)>::Unowned([&](bool v) { occupied.push_back(v); }));
    Watch(bed);
    bed.SetOrigin(origin);
    EXPECT_EQ(occupied, std::vector<bool>{true});
    // The grime follows the dirt flag from the binding on.
    EXPECT_FALSE(root->Find("Bed/Grime")->ActiveSelf());
    origin->IsDirty.SetValue(true);
    EXPECT_TRUE(root->Find("Bed/Grime")->ActiveSelf());
    origin->IsDirty.SetValue(false);
    EXPECT_FALSE(root->Find("Bed/Grime")->ActiveSelf());
    Play(5);
    EXPECT_TRUE(asked.empty());  // no use started yet

    // A use shows the blanket and starts the repeated animations, cycling through the three entries.
    origin->IsInteracted.SetValue(true);
    EXPECT_TRUE(root->Find("Bed/Blanket")->ActiveSelf());
    Play(7.5f);
    // Each entry waits one second and lasts one: Yawn starts at 1 and ends at 2, the stretch runs
    // from 3 to 4, Purr from 5 to 6, and Yawn comes round at 7. Stopping at 7.5 leaves its end,
    // due at 8, out of the list.
    EXPECT_EQ(asked, (std::vector<std::string>{"T:Yawn", "T:", "B:IsStretching", "B:", "T:Purr", "T:", "T:Yawn"}));
    origin->IsInteracted.SetValue(false);
    EXPECT_FALSE(root->Find("Bed/Blanket")->ActiveSelf());
    // Cleared after the use has ended, so a request made by the stop itself isn't counted against
    // the silence that follows.
    asked.clear();
    // A full round of the three entries takes six seconds, so ten would show a repeat that is
    // still running.
    Play(10);
    EXPECT_TRUE(asked.empty());

    // Rebinding drops the old view-model.
    auto next = engine::MakeShared<InteractableObjectViewOrigin>();
    bed.SetOrigin(next);
    origin->IsOccupied.SetValue(false);
    // The single false is the new origin's own value, told at the binding. The old origin also
    // went from true to false, and would have added a second one if the view still listened to it.
    EXPECT_EQ(occupied, (std::vector<bool>{true, false}));
    next->IsOccupied.SetValue(true);
    EXPECT_EQ(occupied, (std::vector<bool>{true, false, true}));
}

TEST_F(PlaceViews, ParametersAreFoundByKindAndTheStepsByAction) {
    auto& bed = At("Bed");
    EXPECT_EQ(bed.GetParam<InteractableObjectParam_AnimationTrigger>(), &At<InteractableObjectParam_AnimationTrigger>("Bed"));
    // Asking for the base kind matches every parameter, and the one on "Bed" is returned, which
    // stands first in the view's Params.
    EXPECT_EQ(bed.GetParam<InteractableObjectViewParam>(), bed.GetParam<InteractableObjectParam_AnimationTrigger>());
    EXPECT_FALSE(bed.GetParam<InteractableObjectParam_Synchronize>());
    auto* steps = bed.GetParam<InteractableObjectParam_ActionStates>();
    ASSERT_TRUE(steps);
    // Matches the entry with ActionType 2, the second in the JSON, so the search goes by action
    // and not by position.
    const auto end = steps->GetInteractableActionState(InteractableActionType::EndInteraction);
    EXPECT_EQ(end.View.TryGet(), root->Find("Bed/Steps"));
    ASSERT_TRUE(end.Data);
    EXPECT_EQ(end.Data->AnimationKey, "Shake");
    EXPECT_FLOAT_EQ(end.Data->Duration, 1.5f);
    EXPECT_FALSE(steps->GetInteractableActionState(InteractableActionType::Idle).Data);
}

TEST_F(PlaceViews, APartnerAnimatesTheOtherUserAndACappedRepeatRunsFiveTimesTenSecondsApart) {
    auto& bed = At("Bed");
    Watch(bed);
    int custom = 0;
    bed.CustomInteractionTrigger.Add(engine::Delegate<void()>::Unowned([&] { ++custom; }));
    auto& brush = At<InteractableObjectParam_RequiredPairInteractable>("Brush");
    brush.PlayInteractionForPair(true);
    EXPECT_EQ(asked, std::vector<std::string>{"B:IsGroomed"});
    Play(1);
    EXPECT_EQ(custom, 1);
    Play(9.5f);
    EXPECT_EQ(custom, 2);
    Play(60);
    // The calls come about 0, 10, 20, 30 and 40 seconds into the use; without the cap there would
    // be eight by now. The JSON only switches the cap on, and neither the five nor the ten seconds
    // is written there.
    EXPECT_EQ(custom, 5);
    EXPECT_EQ(brush.CurrentRepeatsCount(), 5);
    // The count starts again with the next use.
    brush.PlayInteractionForPair(false);
    EXPECT_EQ(asked.back(), "none");
    brush.PlayInteractionForPair(true);
    Play(25);
    // Five from the first use and three from this one, at about 0, 10 and 20 seconds.
    EXPECT_EQ(custom, 8);

    // One that may not manage the partner's animator leaves it alone.
    asked.clear();
    // The comb names the same pair and the same key as the brush, so the flag that denies it the
    // animator makes the difference. No frame runs between the clearing and the check, so the
    // brush's repeat can't add an entry.
    At<InteractableObjectParam_RequiredPairInteractable>("Comb").PlayInteractionForPair(true);
    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(log.Lines.empty());
}

}  // namespace
