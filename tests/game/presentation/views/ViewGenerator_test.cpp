/*
 * Exercises the pooling of views: ViewGenerator creates a view from a template or hands out a
 * released one, for a model or for a bare template path. The fixture writes small JSON templates
 * to a folder, starts an application without graphics on it and registers the view classes those
 * templates name. The tests follow a view through its cycle of request, use, release and reuse,
 * checking which instance comes back and what a release ends. They also cover ViewPool, which
 * tracks the views of one list on top of the generator, and binding a view that was built by hand.
 * Identity matters throughout, so most checks compare pointers and indices.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RegisterUiClasses.h"
#include "game/framework/events/EventBase.h"
#include "game/framework/routines/RoutineHelper.h"
#include "game/presentation/views/TemplatePath.h"
#include "game/presentation/views/ViewClasses.h"
#include "game/presentation/views/ViewGenerator.h"
#include "game/presentation/views/ViewPool.h"
#include "platform/simulated/SimulatedPlatform.h"
#include "support/AssetFolder.h"

using namespace Tessarn;

namespace {

/// A list item view that counts its switch hooks.
class BadgeView : public AbstractBaseViewUI {
    ENGINE_CLASS(BadgeView, AbstractBaseViewUI)
public:
    // Nothing is described because the view has no fields that a template could set; the class
    // still has to be registered before the JSON can name it.
    static void Describe(engine::ClassBuilder<BadgeView>&) {}
    // A view that is requested again while handed out must not be switched on twice, and this
    // counter makes that visible.
    void SwitchOn() override { ++On; }
    int On = 0;
};

struct EventPing : EventBase {};

/// A model shown by a BadgeView.
class Badge : public AbstractViewOrigin {
public:
    // The view class leads to the template of the same name: views made for a Badge go back to the
    // pool of Prefabs/BadgeView, where a request by path finds them.
    const engine::ClassInfo& ViewType() const override { return BadgeView::StaticClass(); }
};

class ViewGeneratorTest : public testing::Test {
protected:
    ViewGeneratorTest() {
        // The templates are written before the application starts. The two Dot files share a file
        // name but differ in folder and view class, and Plain has no view component at all, which
        // the error test relies on.
        assets.Write("Prefabs/BadgeView.json", R"({"name": "Badge", "components": {"BadgeView": {}}})");
        assets.Write("Prefabs/UI/Dot.json", R"({"name": "Dot", "components": {"GenericUIView": {}}})");
        assets.Write("Prefabs/WorldUI/Dot.json", R"({"name": "WorldDot", "components": {"GenericView": {}}})");
        assets.Write("Prefabs/Plain.json", R"({"name": "Plain"})");
        platform::simulated::Options options;
        options.WithGraphics = false;
        options.AssetsRoot = assets.Root();
        sim = platform::simulated::MakeSimulatedPlatform(options);
        app = std::make_unique<engine::Application>(sim.Device);
        // The classes have to be known before the first template is instantiated, since the JSON
        // refers to components by class name.
        engine::RegisterUiClasses(app->Classes());
        RegisterViewClasses(app->Classes());
        app->Classes().Add<BadgeView>();
        app->Scenes().Register("Gameplay", 0, [](engine::Scene& s) { s.CreateObject("List"); });
        app->Scenes().Load("Gameplay");
        list = app->Scenes().Active()->Find("List");
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) app->RunFrame(0.1, false);
    }

    // The folder and the simulated platform are declared before the application, so they outlive
    // it when the fixture is destroyed.
    support::AssetFolder assets;
    platform::simulated::Simulated sim;
    std::unique_ptr<engine::Application> app;
    engine::GameObject* list = nullptr;
};

}  // namespace

TEST_F(ViewGeneratorTest, AModelKeepsItsViewWhileHandedOutAndAReleasedViewIsReusedOldestFirst) {
    Badge a, b;
    // The request stores the view's index in the model. That index is how a later request for the
    // same model finds its view again.
    auto* first = ViewGenerator::GetOrCreateItemView<BadgeView>(a, true);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(a.GlobalIndex, first->Index());
    EXPECT_EQ(first->Name(), "BadgeView#" + std::to_string(first->Index()));
    EXPECT_TRUE(first->isActive());
    EXPECT_EQ(first->On, 1);
    // A second request changes nothing, the active flag included.
    EXPECT_EQ(ViewGenerator::GetOrCreateItemView<BadgeView>(a, false), first);
    EXPECT_TRUE(first->SceneObject().ActiveSelf());

    auto* second = ViewGenerator::GetOrCreateItemView<BadgeView>(b, true);
    ASSERT_NE(second, first);
    // The second view is released first on purpose: the pool is a queue, so the requests below
    // must return second and then first.
    ViewGenerator::ReleaseItemView(*second);
    ViewGenerator::ReleaseItemView(*first);
    // If the repeated release queued the view again, the pool could later hand the same instance
    // to two users.
    ViewGenerator::ReleaseItemView(*first);  // twice: nothing
    EXPECT_FALSE(first->isActive());
    EXPECT_FALSE(first->SceneObject().ActiveSelf());
    EXPECT_EQ(ViewGenerator::ActiveCount(), 0u);

    // Two BadgeViews are waiting at this point, but the pool is chosen by template and not by the
    // class asked for, so neither may be returned for this path.
    auto* again = ViewGenerator::GetOrCreateItemView<BadgeView>(TemplatePath::UI_CardItem, true);
    EXPECT_EQ(again, nullptr);  // another template: nothing of the pool
    EXPECT_EQ(ViewGenerator::GetOrCreateItemView<BadgeView>("Prefabs/BadgeView", true), second);
    EXPECT_EQ(ViewGenerator::GetOrCreateItemView<BadgeView>("Prefabs/BadgeView", true), first);
    // Reuse keeps the view's index and name; a new number is not assigned.
    EXPECT_EQ(first->Name(), "BadgeView#" + std::to_string(first->Index()));
}

TEST_F(ViewGeneratorTest, AStaleIndexNeverHandsAModelAnotherModelsView) {
    Badge a, b;
    auto* viewOfA = ViewGenerator::GetOrCreateItemView<BadgeView>(a, true);
    // Releasing does not clear the index held by the model, so A goes on naming a view that it no
    // longer owns.
    ViewGenerator::ReleaseItemView(*viewOfA);
    // B is handed A's old view from the pool; A's index still names it.
    auto* viewOfB = ViewGenerator::GetOrCreateItemView<BadgeView>(b, true);
    ASSERT_EQ(viewOfB, viewOfA);
    ASSERT_EQ(a.GlobalIndex, b.GlobalIndex);

    // The index alone would lead to B's view. The generator also has to check whom the view now
    // belongs to, and so gives A another view and updates its index.
    auto* newOfA = ViewGenerator::GetOrCreateItemView<BadgeView>(a, true);
    ASSERT_NE(newOfA, nullptr);
    EXPECT_NE(newOfA, viewOfB);
    EXPECT_EQ(a.GlobalIndex, newOfA->Index());
    EXPECT_EQ(ViewGenerator::GetOrCreateItemView<BadgeView>(b, true), viewOfB);

    // A copied model is a model of its own.
    Badge copy = a;
    // The copy is taken while A's view is in use. Sharing that view would let two models drive one
    // object, so the copy gets its own.
    EXPECT_NE(ViewGenerator::GetOrCreateItemView<BadgeView>(copy, true), newOfA);
}

// Pools are told apart by the whole path. Keyed by the file name Dot alone, the released
// GenericUIView would be found for a request that expects a GenericView.
TEST_F(ViewGeneratorTest, TemplatesOfOneFileNameInTwoFoldersKeepTheirOwnPools) {
    auto* ui = ViewGenerator::GetOrCreateItemView<GenericUIView>("Prefabs/UI/Dot", true);
    auto* world = ViewGenerator::GetOrCreateItemView<GenericView>("Prefabs/WorldUI/Dot", true);
    ASSERT_TRUE(ui && world);
    ViewGenerator::ReleaseItemView(*ui);
    // The world template's next view is a new one of its own class, not the released UI view.
    auto* next = ViewGenerator::GetOrCreateItemView<GenericView>("Prefabs/WorldUI/Dot", true);
    ASSERT_NE(next, nullptr);
    // The two pointers have different static types, so both are converted to their common base
    // before they are compared.
    EXPECT_NE(static_cast<AbstractBaseView*>(next), static_cast<AbstractBaseView*>(ui));
    EXPECT_EQ(ViewGenerator::GetOrCreateItemView<GenericUIView>("Prefabs/UI/Dot", true), ui);
}

TEST_F(ViewGeneratorTest, ARenamedViewWaitsUnderItsNameAndIsNotHandedOutForItsTemplate) {
    auto* view = ViewGenerator::GetOrCreateItemView<GenericUIView>("Prefabs/UI/Dot", true);
    // The name decides which pool a released view goes to. Once renamed, the view is reachable
    // through GetFromPool under the new name, and the next request for its template makes a fresh
    // one.
    view->SetName("PetCharacter (id 7)");
    ViewGenerator::ReleaseItemView(*view);
    auto* fresh = ViewGenerator::GetOrCreateItemView<GenericUIView>("Prefabs/UI/Dot", true);
    EXPECT_NE(fresh, view);
    EXPECT_EQ(ViewGenerator::GetFromPool<GenericUIView>("PetCharacter (id 7)"), view);
}

TEST_F(ViewGeneratorTest, AMissingTemplateOrAWrongClassYieldsNoViewOrAnError) {
    std::vector<std::string> info;
    // The listener writes to a local vector by reference, so it has to be removed before the
    // vector goes out of scope.
    int id = engine::Log::AddListener([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Info) info.emplace_back(line);
    });
    EXPECT_EQ(ViewGenerator::GetOrCreateItemView<IView>("Prefabs/UI/Gone", true), nullptr);
    EXPECT_EQ(ViewGenerator::GetOrCreateItemView<IView>("Prefabs/UI/Gone", true), nullptr);
    engine::Log::RemoveListener(id);
    // The absence is logged on both requests, with the file name in place of the full path. A
    // missing template is an ordinary null result, not an exception.
    EXPECT_EQ(std::count(info.begin(), info.end(), "[Views] Gone in absence"), 2);

    // An existing template of the wrong kind does throw: Dot carries a GenericUIView, not the
    // BadgeView asked for, and Plain carries no view. A path that climbs out of the folder is
    // treated like a missing one and gives null.
    EXPECT_THROW(ViewGenerator::GetOrCreateItemView<BadgeView>("Prefabs/UI/Dot", true), InvalidViewCastError);
    EXPECT_THROW(ViewGenerator::GetOrCreateItemView<IView>("Prefabs/Plain", true), InvalidViewCastError);
    EXPECT_EQ(ViewGenerator::GetOrCreateItemView<IView>("../outside", true), nullptr);
}

TEST_F(ViewGeneratorTest, ReleasingEndsTheViewsTweensRoutinesAndSwitchOffSubscriptions) {
    auto* view = ViewGenerator::GetOrCreateItemView<GenericView>("Prefabs/WorldUI/Dot", true);
    int pings = 0, kept = 0, fired = 0;
    // The last argument decides whether the subscription ends when the view is switched off: true
    // for pings, false for kept, which should survive the release.
    view->SubscribeOnView<EventPing>(engine::Delegate<void(const EventPing&)>::Unowned([&](const EventPing&) { ++pings; }), true);
    view->Subscribe<EventPing>(engine::Delegate<void(const EventPing&)>::Unowned([&](const EventPing&) { ++kept; }), false);
    // An empty delegate is refused with an invalid token instead of being stored and called later.
    EXPECT_FALSE(view->SubscribeOnView<EventPing>({}, true).IsValid());
    auto tween = engine::Tweens::Move(view->Transform(), {5, 0, 0}, 1);
    RoutineExtensions::After(view, 0.5f, engine::Delegate<void()>::Unowned([&] { ++fired; }));
    // At 0.2 s both the one-second move and the 0.5 s routine are still unfinished, so the release
    // has something to cut short.
    Frames(2);

    ViewGenerator::ReleaseItemView(*view);
    // A further second would be enough to finish both. The position staying below 5 and fired
    // staying 0 show that they were stopped, not completed.
    Frames(10);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_LT(view->Transform().Position().x, 5);
    EXPECT_EQ(fired, 0);
    // Each bus gets one event after the release. Kept ends at 1, so that subscription outlived the
    // release and hears just one of the two buses.
    ViewEventBus::Publish(EventPing{});
    ServiceEventBus().Publish(EventPing{});
    EXPECT_EQ(pings, 0);
    EXPECT_EQ(kept, 1);

    // Destroyed: every subscription ends and the generator forgets it.
    auto* again = ViewGenerator::GetOrCreateItemView<GenericView>("Prefabs/WorldUI/Dot", true);
    ASSERT_EQ(again, view);
    again->SceneObject().Destroy();
    // A frame is run so that the destruction takes effect before the next event is published; kept
    // must then stay at 1.
    Frames(1);
    ServiceEventBus().Publish(EventPing{});
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(ViewGenerator::ActiveCount(), 0u);
    EXPECT_NE(ViewGenerator::GetOrCreateItemView<GenericView>("Prefabs/WorldUI/Dot", true), nullptr);
}

TEST_F(ViewGeneratorTest, PlacementAndUiParentingLandFlatAndUnscaled) {
    auto* view = ViewGenerator::GetOrCreateItemView<GenericUIView>("Prefabs/UI/Dot", true);
    view->SetPosition(glm::vec2(3, 4));
    // The two-component position lies on the ground plane: x stays x, the second value becomes z,
    // and the height is set to 0.1.
    EXPECT_EQ(view->WorldPosition(), glm::vec3(3, 0.1f, 4));
    // The parent is scaled so that the reset is visible. Keeping the world size under a parent of
    // scale 2 would give a local scale of 0.5, where 1 is expected.
    list->GetTransform().SetLocalScale(glm::vec3(2));
    view->SetParent(&list->GetTransform());
    EXPECT_EQ(view->Transform().LocalScale(), glm::vec3(1));
    EXPECT_EQ(view->Transform().LocalPosition().z, 0);
}

TEST_F(ViewGeneratorTest, AListPoolReleasesOnlyItsOwnViews) {
    // Both pools use the same template, so the template cannot tell their views apart. Each pool
    // has to go by its own spawned list, and releasing a foreign view leaves that view active.
    ViewPool<GenericUIView> pool(&list->GetTransform(), "Prefabs/UI/Dot");
    ViewPool<GenericUIView> other(nullptr, "Prefabs/UI/Dot");
    auto* a = pool.GetView(true);
    auto* b = pool.GetView(true);
    auto* foreign = other.GetView(true);
    ASSERT_TRUE(a && b && foreign);
    EXPECT_EQ(a->Transform().Parent(), &list->GetTransform());
    pool.ReleaseView(*foreign);
    EXPECT_TRUE(foreign->isActive());
    EXPECT_EQ(pool.SpawnedList().size(), 2u);
    pool.ReleaseAll();
    EXPECT_TRUE(pool.SpawnedList().empty());
    EXPECT_FALSE(a->isActive());
    // Released views are detached from the list's transform, so they no longer hang under the list
    // while they wait for reuse.
    EXPECT_EQ(a->Transform().Parent(), nullptr);
    // Refilled in the same order, the same views come back in the same order.
    EXPECT_EQ(pool.GetView(true), a);
    EXPECT_EQ(pool.GetView(true), b);
}

TEST_F(ViewGeneratorTest, BindingRefusesASecondViewOrASecondModel) {
    Badge a, b;
    auto& object = app->Scenes().Active()->CreateObject("Hand");
    auto& view = object.AddComponent<GenericView>();
    // Binding gives an existing view an index, appends it to the object's name and links it to the
    // model, so a later request returns this view instead of creating one.
    ViewGenerator::BindItemView(a, view);
    EXPECT_EQ(view.Name(), "Hand#" + std::to_string(view.Index()));
    EXPECT_EQ(ViewGenerator::GetOrCreateItemView<GenericView>(a, true), &view);
    // Even repeating the same pair is an error, not a harmless no-op. The second case fails
    // because the view already belongs to another model.
    EXPECT_THROW(ViewGenerator::BindItemView(a, view), InvalidViewDataError);
    EXPECT_THROW(ViewGenerator::BindItemView(b, view), InvalidViewDataError);
}
