/*
 * Tests the building views on scene objects made by hand, without templates. The first fixture
 * makes single upgrade views and checks which states a level shows, whom it tells and where
 * effects play. The second builds a whole building and drives it through a BuildingViewOrigin,
 * including construction and entry into the shared BuildingViews registry. That registry outlives
 * a single test, so the fixture clears it before and after each one. Levels count from 1
 * throughout, while state indices count from 0, with -1 for nothing shown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene3d/MeshRenderer.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/world/buildings/BuildingViewOrigin.h"
#include "game/world/buildings/views/BuildingTierView.h"
#include "game/world/buildings/views/BuildingUpgradeView.h"
#include "game/world/buildings/views/BuildingView.h"
#include "game/world/buildings/views/BuildingViewDecor.h"
#include "game/world/locations/LocationEvents.h"
#include "support/ErrorLog.h"
#include "support/HeadlessDevice.h"

namespace {

using namespace Tessarn;

/// An upgrade view that counts where its level-up effect plays.
class CountingUpgradeView : public BuildingUpgradeView {
public:
    std::vector<glm::vec3> Effects;

protected:
    // Records the position instead of playing anything, so a test can check both how many effects
    // were asked for and where.
    void SpawnUpgradeVfx(const glm::vec3& position) override { Effects.push_back(position); }
};

class BuildingViews : public support::HeadlessDevice {
protected:
    BuildingViews() {
        app->Scenes().Register("Yard", 0, [](engine::Scene&) {});
        scene = app->Scenes().Load("Yard");
        // The registry is reached statically, so an entry left by an earlier test could otherwise
        // pass for one of this test's views.
        ViewCommonVars::Current().BuildingViews.Clear();
    }
    // This body runs before the base class is torn down, so the registry is emptied while the
    // application still exists.
    ~BuildingViews() override { ViewCommonVars::Current().BuildingViews.Clear(); }

    // A null parent puts the object at the top of the scene.
    engine::GameObject& Object(const std::string& name, engine::GameObject* parent) {
        return scene->CreateObject(name, parent);
    }
    /// States named "<prefix>1".. below the parent, each with one renderer.
    std::vector<engine::Ref<engine::GameObject>> StatesBelow(engine::GameObject& parent, const std::string& prefix, int count) {
        std::vector<engine::Ref<engine::GameObject>> states;
        for (int i = 0; i < count; ++i) {
            auto& state = Object(prefix + std::to_string(i + 1), &parent);
            // Each state stands at its own x, equal to its index, so a position recorded later
            // tells which state it came from.
            state.GetTransform().SetLocalPosition({static_cast<float>(i), 0, 0});
            state.AddComponent<engine::MeshRenderer>().SetColor(engine::Color{0.9f, 0.5f, 0.2f, 1});
            states.emplace_back(&state);
        }
        return states;
    }
    // Makes an upgrade view whose id is also its object's name and the prefix of its states. The
    // guard covers both the creation and the field writes, so the view has its id, states and mode
    // by the time the guard ends. T lets a test put a subclass in its place.
    template <class T = BuildingUpgradeView>
    T& Upgrade(engine::GameObject* parent, const std::string& id, int states, bool additive) {
        engine::Scene::WakeGuard guard(*scene);
        auto& object = Object(id, parent);
        auto& view = object.AddComponent<T>();
        view.Id = id;
        view.States = StatesBelow(object, id, states);
        view.StatesAdditive = additive;
        return view;
    }
    // Every reference must be alive here, since each one is dereferenced without a check.
    static std::vector<bool> Shown(const std::vector<engine::Ref<engine::GameObject>>& objects) {
        std::vector<bool> shown;
        for (const auto& o : objects) shown.push_back(o->ActiveSelf());
        return shown;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) app->RunFrame(1.0 / 60.0, false);
    }

    engine::Scene* scene = nullptr;
};

// Level 2 of three states shows only the second in the plain mode and the first two in the
// additive mode. The additional states fill up to the level in the plain mode and stay hidden in
// the additive one. Level 0 and a negative level hide everything and give index -1.
TEST_F(BuildingViews, ALevelShowsItsStateOrEveryStateUpToIt) {
    struct Case {
        bool additive;
        int level;
        std::vector<bool> states;
        std::vector<bool> extras;
        int stateIndex;
    };
    const std::vector<Case> cases{
        {false, 2, {false, true, false}, {true, true}, 1},
        {false, 1, {true, false, false}, {true, false}, 0},
        {true, 2, {true, true, false}, {false, false}, 1},
        {false, 0, {false, false, false}, {false, false}, -1},
        {true, -3, {false, false, false}, {false, false}, -1},
    };
    for (const auto& c : cases) {
        auto& view = Upgrade(nullptr, "Bowls", 3, c.additive);
        auto& holder = Object("Extras", &view.Owner());
        view.AdditionalStates = StatesBelow(holder, "Extra", 2);
        // All extras start hidden, so one that is active afterwards must have been shown by
        // SetLevel.
        for (auto& extra : view.AdditionalStates) extra->SetActive(false);
        std::vector<int> told;
        // The listener refers to this pass's local list, so the view must not be given another
        // level after the pass has ended.
        view.OnLevelChanged.Add(engine::Delegate<void(std::int32_t)>::Unowned([&](std::int32_t l) { told.push_back(l); }));
        view.SetLevel(c.level);
        SCOPED_TRACE(testing::Message() << "additive " << c.additive << " level " << c.level);
        EXPECT_EQ(Shown(view.States), c.states);
        EXPECT_EQ(Shown(view.AdditionalStates), c.extras);
        EXPECT_EQ(view.CurrentStateIndex(), c.stateIndex);
        // Nothing shown tells nobody; a shown level is told as it was asked.
        EXPECT_EQ(told, c.stateIndex < 0 ? std::vector<int>{} : std::vector<int>{c.level});
        view.Owner().Destroy();
    }
}

// Level 5 with three states falls back to the third and logs one line. The listeners still hear 5,
// the level asked for, and not the 3 that was used.
TEST_F(BuildingViews, ALevelPastTheStatesShowsTheLastAndSaysSo) {
    auto& view = Upgrade(nullptr, "Beds", 3, false);
    std::vector<int> told;
    view.OnLevelChanged.Add(engine::Delegate<void(std::int32_t)>::Unowned([&](std::int32_t l) { told.push_back(l); }));
    support::ErrorLog log;
    view.SetLevel(5);
    EXPECT_EQ(Shown(view.States), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(told, std::vector<int>{5});
    EXPECT_EQ(log.Lines, std::vector<std::string>{"[View] UpgradableViewId 'Beds': State of upgrade level 5 was not "
                                                  "found. The highest available state (3) was used."});
}

// Going from level 1 to 2 without custom points plays one effect at the new state. Three points in
// the plain mode play three effects. In the additive mode with three states, two points give one
// effect and three points give none.
TEST_F(BuildingViews, LevelUpEffectsPlayFromTheFirstFrameAtTheirPoints) {
    struct Case {
        bool additive;
        int points;
        std::size_t effects;
    };
    for (const Case c : {Case{false, 0, 1}, Case{false, 3, 3}, Case{true, 3, 0}, Case{true, 2, 1}}) {
        auto& view = Upgrade<CountingUpgradeView>(nullptr, "Toys", 3, c.additive);
        for (int i = 0; i < c.points; ++i) view.CustomUpgradeVfxPoints.emplace_back(&Object("Point", &view.Owner()));
        view.SetLevel(1);  // while the location loads: no effect
        EXPECT_TRUE(view.Effects.empty());
        // One frame has to pass between the two levels: a level set before the first frame counts
        // as loading and plays nothing.
        Frames(1);
        view.SetLevel(2);
        view.SetLevel(2);  // the same level again plays nothing
        SCOPED_TRACE(testing::Message() << "additive " << c.additive << " points " << c.points);
        EXPECT_EQ(view.Effects.size(), c.effects);
        if (c.points == 0) {
            // With no custom points the effect takes the place of the state at index 1, which
            // StatesBelow put at x = 1.
            EXPECT_EQ(view.Effects.front(), glm::vec3(1, 0, 0));  // at the new state
        }
        view.Owner().Destroy();
    }
}

/// A building view with two tiers (each with a scaffold and a shape of its next level), an open
/// and a closed look, and one upgrade.
class BuildingViewWithOrigin : public BuildingViews {
protected:
    BuildingViewWithOrigin() {
        // Held for the whole constructor, so the view, its states, its tiers and the upgrade are
        // all in place before the guard ends. Upgrade takes a second guard inside this one.
        engine::Scene::WakeGuard guard(*scene);
        root = &Object("Canteen", nullptr);
        view = &root->AddComponent<BuildingView>();
        view->BuildingId = "Canteen";
        view->States = StatesBelow(*root, "Level", 3);
        auto& states = Object("States", root);
        states.AddComponent<BuildingStatesView>();
        // No field links these two objects to the states view; they are set apart only by their
        // names and their place below "States".
        open = &Object("Open", &states);
        closed = &Object("Closed", &states);
        for (int i = 0; i < 3; ++i) {
            auto& tierObject = Object("Tier" + std::to_string(i), root);
            auto& tier = tierObject.AddComponent<BuildingTierView>();
            auto& props = Object("Props", &tierObject);
            auto& prop = props.AddComponent<engine::MeshRenderer>();
            prop.SetColor(engine::Color{0.8f, 0.6f, 0.3f, 1});
            // Static and coloured from the start, so the ghost test can see the static flag
            // dropped and then both values put back.
            prop.SetStatic(true);
            // Hidden at first, so a prop that shows later was switched on by the construction.
            props.SetActive(false);
            tier.ConstructionProps.emplace_back(&props);
            view->Tiers.emplace_back(&tier);
            tiers.push_back(&tier);
        }
        bowls = &Upgrade(root, "L1_Canteen_Bowls", 3, true);
        // Made here but not attached: each test decides what the origin holds before it calls
        // SetOrigin.
        origin = engine::MakeShared<BuildingViewOrigin>();
        origin->BuildingId = "Canteen";
    }
    engine::MeshRenderer& PropRenderer(int tier) { return *tiers[tier]->ConstructionProps[0]->GetComponent<engine::MeshRenderer>(); }
    bool PropShown(int tier) { return tiers[tier]->ConstructionProps[0]->ActiveSelf(); }

    // These pointers own nothing. The scene's objects belong to the scene, so after a test
    // destroys root neither it nor anything below it may be used.
    engine::GameObject* root = nullptr;
    BuildingView* view = nullptr;
    engine::GameObject* open = nullptr;
    engine::GameObject* closed = nullptr;
    std::vector<BuildingTierView*> tiers;
    BuildingUpgradeView* bowls = nullptr;
    engine::Shared<BuildingViewOrigin> origin;
};

// The origin is filled before it is attached, so the first checks prove that SetOrigin applies the
// values already there. The second half changes the same values afterwards and proves that the
// view follows.
TEST_F(BuildingViewWithOrigin, FollowsTheLevelStateAndUpgradesOfItsOrigin) {
    origin->Upgrades.Set("L1_Canteen_Bowls", 2);
    origin->CurrentBuildingLevel.SetValue(1);
    origin->State.SetValue(BuildingState::Open);
    view->SetOrigin(origin);
    EXPECT_EQ(view->CurrentStateIndex(), 0);
    EXPECT_TRUE(open->ActiveSelf());
    EXPECT_FALSE(closed->ActiveSelf());
    EXPECT_EQ(bowls->CurrentStateIndex(), 1);

    origin->CurrentBuildingLevel.SetValue(3);
    origin->Upgrades.Set("L1_Canteen_Bowls", 3);
    origin->State.SetValue(BuildingState::Closed);
    EXPECT_EQ(view->CurrentStateIndex(), 2);
    EXPECT_EQ(bowls->CurrentStateIndex(), 2);
    EXPECT_FALSE(open->ActiveSelf());
    EXPECT_TRUE(closed->ActiveSelf());

    support::ErrorLog log;
    // An upgrade id the building has no view for is reported in the log and changes nothing else;
    // looking it up gives null, not an error.
    origin->Upgrades.Set("L1_Canteen_Lamps", 1);
    EXPECT_EQ(log.Lines, std::vector<std::string>{"[View] Building upgrade not found: building 'Canteen', upgrade "
                                                  "'L1_Canteen_Lamps'. Couldn't set upgrade level."});
    EXPECT_EQ(view->GetUpgradeView("L1_Canteen_Bowls"), bowls);
    EXPECT_EQ(view->GetUpgradeView("L1_Canteen_Lamps"), nullptr);
}

// The origin's level is never set, so this counts as a new building: the closed look stays and the
// first tier's scaffold stands in its normal Lit surface.
TEST_F(BuildingViewWithOrigin, AFirstConstructionShowsThePlotAndScaffoldWithoutGhost) {
    view->SetOrigin(origin);
    origin->State.SetValue(BuildingState::Constructing);
    origin->IsUnderConstruction.SetValue(true);
    EXPECT_TRUE(view->IsNewBuilding());
    EXPECT_TRUE(closed->ActiveSelf());
    EXPECT_FALSE(open->ActiveSelf());
    EXPECT_TRUE(PropShown(0));
    EXPECT_FALSE(PropShown(1));
    EXPECT_EQ(PropRenderer(0).Surface(), engine::SurfaceKind::Lit);
    // Props move under the view, keeping their place.
    EXPECT_EQ(tiers[0]->ConstructionProps[0]->Parent(), root);
}

// At level 2 the next tier is the one at index 2. Unlike a first construction, the open look stays
// visible and the new tier's props are drawn as ghosts over it.
TEST_F(BuildingViewWithOrigin, AnUpgradeConstructionGhostsTheNextTierAndFinishingClearsEveryTier) {
    origin->CurrentBuildingLevel.SetValue(2);
    origin->State.SetValue(BuildingState::Open);
    view->SetOrigin(origin);
    origin->State.SetValue(BuildingState::Constructing);
    origin->IsUnderConstruction.SetValue(true);
    EXPECT_TRUE(open->ActiveSelf());
    EXPECT_FALSE(closed->ActiveSelf());
    EXPECT_EQ(view->GetNextTier(), tiers[2]);
    EXPECT_TRUE(PropShown(2));
    EXPECT_EQ(PropRenderer(2).Surface(), engine::SurfaceKind::Ghost);
    // A see-through look is drawn apart from the merged still world, and goes back to it after.
    EXPECT_FALSE(PropRenderer(2).IsStatic());

    origin->IsUnderConstruction.SetValue(false);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(PropShown(i));
        EXPECT_EQ(PropRenderer(i).Surface(), engine::SurfaceKind::Lit);
    }
    // The ghost look must leave no trace, so the colour is compared with the exact value given in
    // the constructor.
    EXPECT_EQ(PropRenderer(2).GetColor(), (engine::Color{0.8f, 0.6f, 0.3f, 1}));
    EXPECT_TRUE(PropRenderer(2).IsStatic());
}

TEST_F(BuildingViewWithOrigin, RegistersTwoFramesOnAndNotifiesOnlyOnceRegistered) {
    auto& views = ViewCommonVars::Current().BuildingViews;
    int told = 0;
    views.KeyModified.Add(engine::Delegate<void(const std::string&, const engine::Ref<BuildingView>&)>::Unowned(
        [&](const std::string&, const engine::Ref<BuildingView>&) { ++told; }));
    view->SetOrigin(origin);
    origin->State.SetValue(BuildingState::Open);  // before registration: no notification
    EXPECT_EQ(told, 0);
    // One frame is not enough for the view to enter the registry; the second one does it.
    Frames(1);
    EXPECT_FALSE(views.ContainsKey("Canteen"));
    Frames(1);
    ASSERT_TRUE(views.ContainsKey("Canteen"));
    EXPECT_EQ(views.At("Canteen").TryGet(), view);
    // The count is exactly 1 once the view is registered, so the state change made earlier does
    // not add a notification of its own.
    EXPECT_EQ(told, 1);
    origin->Upgrades.Set("L1_Canteen_Bowls", 1);
    EXPECT_EQ(told, 2);
    // The handler refers to the local counter and the registry outlives this test, so the handler
    // must go before the counter does.
    views.KeyModified.Clear();
}

TEST_F(BuildingViewWithOrigin, ADuplicateKeepsTheFirstAndADestroyedViewRemovesOnlyItsOwnEntry) {
    BuildingView* second = nullptr;
    {
        engine::Scene::WakeGuard guard(*scene);
        // The second view takes the same id while the guard is held, so it already carries the
        // duplicate id when the guard ends.
        second = &Object("CanteenCopy", nullptr).AddComponent<BuildingView>();
        second->BuildingId = "Canteen";
    }
    support::ErrorLog log;
    // Registration takes two frames, so the clash can be seen only after both have run.
    Frames(2);
    EXPECT_EQ(log.Lines, std::vector<std::string>{"[View] Duplicate building id: Canteen"});
    // Both views have the same key, so removing by id alone would also drop the first view's
    // entry. The checks below prove that the first one is still there.
    second->Owner().Destroy();
    Frames(1);
    auto& views = ViewCommonVars::Current().BuildingViews;
    ASSERT_TRUE(views.ContainsKey("Canteen"));
    EXPECT_EQ(views.At("Canteen").TryGet(), view);
    root->Destroy();
    // Gives the destruction a frame to take effect before the registry is read.
    Frames(1);
    EXPECT_FALSE(views.ContainsKey("Canteen"));
}

// Decor entries are chosen by level minus 1, so level 2 shows the second mat. Levels 3 and 0 have
// no entry in this list of two and leave the last look standing.
TEST_F(BuildingViews, DecorShowsTheEntryOfItsLevelAndTheSoundStartsOnce) {
    auto& bowls = Upgrade(nullptr, "Bowls", 3, false);
    std::vector<engine::Ref<engine::GameObject>> decor;
    BuildingUpgradeSoundView* sound = nullptr;
    {
        engine::Scene::WakeGuard guard(*scene);
        auto& d = bowls.Owner().AddComponent<BuildingCustomUpgradeDecor>();
        for (int i = 0; i < 2; ++i) decor.emplace_back(&Object("Mat" + std::to_string(i), &bowls.Owner()));
        d._statesDecor = decor;
        sound = &bowls.Owner().AddComponent<BuildingUpgradeSoundView>();
    }
    // Both mats are hidden as soon as the guard ends, before any level has been set, and the sound
    // has not fired either.
    EXPECT_EQ(Shown(decor), (std::vector<bool>{false, false}));
    EXPECT_FALSE(sound->IsSoundFired());
    bowls.SetLevel(2);
    EXPECT_EQ(Shown(decor), (std::vector<bool>{false, true}));
    EXPECT_TRUE(sound->IsSoundFired());
    bowls.SetLevel(3);  // past the decor list: it keeps its look
    EXPECT_EQ(Shown(decor), (std::vector<bool>{false, true}));
    bowls.SetLevel(0);
    EXPECT_EQ(Shown(decor), (std::vector<bool>{false, true}));
}

}  // namespace
