/*
 * Runs vehicles along a small waypoint lane and checks that their views follow, get released and
 * can be used again. TransportSystem owns the moving side, and a vehicle and its view meet only in
 * a shared view origin that carries the position and the moving flag. Update advances the vehicles
 * and also drops those destroyed earlier, so a destroyed vehicle stays listed until the next step.
 * The fixture writes its own small templates to a temporary asset folder, while the last test
 * loads the real truck from the shipped assets.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClasses.h"
#include "engine/animation/Animator.h"
#include "engine/resources/PaletteLoader.h"
#include "engine/resources/Resources.h"
#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/scene3d/ParticleEmitter.h"
#include "engine/scene3d/SceneRenderer.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/TweenClasses.h"
#include "game/characters/WaypointGraph.h"
#include "game/characters/vehicles/TransportSystem.h"
#include "game/characters/vehicles/TransportView.h"
#include "game/characters/vehicles/TransportViewSpawnService.h"
#include "game/characters/waypoints/WaypointSystem.h"
#include "game/framework/events/EventBuses.h"
#include "game/framework/services/Get.h"
#include "game/framework/services/ServiceLocator.h"
#include "game/framework/services/ServiceRegistration.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/world/locations/LocationClasses.h"
#include "game/world/locations/LocationEvents.h"
#include "platform/Platform.h"
#include "support/AssetFolder.h"
#include "support/ErrorLog.h"

namespace {

using namespace Tessarn;

// Gives every service the same plain function signature, so that its address can be stored in the
// registration table below.
template <class T>
std::unique_ptr<Service> Make() {
    return std::make_unique<T>();
}

// Shared by the fixture and the shipped truck test, so both run on the same set of services.
const ServiceRegistration kServices[] = {
    {"WaypointSystem", {.Priority = 500}, &Make<WaypointSystem>},
    {"TransportSystem", {}, &Make<TransportSystem>},
    {"TransportViewSpawnService", {}, &Make<TransportViewSpawnService>},
};

// At 4 units a second a step of 0.1 s covers 0.4 units: one leg of the lane takes about ten steps
// and the whole lane about thirty, far below the cap of 300 in Drive.
const TransportEconomyData kTruck{"Pair", 1, 4.0f};

/// A lane of four nodes 4 units apart, driven at 4 units a second, and two vehicle views: "Pair"
/// with two seats, a smoke effect and a lamp tween, and "Bare" with nothing authored.
class Vehicles : public ::testing::Test {
protected:
    Vehicles() {
        assets.Write("Prefabs/Characters/Vehicles/Pair.json", R"({"name": "Pair",
            "components": {"TransportView": {"_seatPlaces": ["Front", "Back"], "_movingEffect": "Smoke",
                                             "_tweens": ["Lamp"]}},
            "children": [{"name": "Front"}, {"name": "Back"},
                         {"name": "Smoke", "components": {"ParticleEmitter": {"mode": "Continuous", "enabled": false}}},
                         {"name": "Lamp", "components": {"TweenAnimation": {"type": "Scale",
                             "endValue": {"x": 2, "y": 2, "z": 2}, "duration": 1, "loops": -1}}}]})");
        assets.Write("Prefabs/Characters/Vehicles/Bare.json", R"({"name": "Bare", "components": {"TransportView": {}}})");
        // Lies below the vehicle folder but has no TransportView, so it must not be counted or
        // found as a vehicle template.
        assets.Write("Prefabs/Characters/Vehicles/Animations/Rock.json", R"({"name": "Rock", "length": 1})");
        // The files are written and the root is set before the application is built on this
        // device.
        device.AssetsRoot = assets.Root();
        app = std::make_unique<engine::Application>(device);
        // The templates name components such as ParticleEmitter and TweenAnimation, so their
        // classes are registered before anything is instantiated.
        engine::SceneRenderer::RegisterClasses(*app);
        engine::RegisterAnimationClasses(app->Classes());
        engine::RegisterTweenClasses(app->Classes());
        RegisterLocationClasses(app->Classes());
        templates = &engine::InstallTemplates(*app);
        app->Scenes().Register("Yard", 0, [](engine::Scene&) {});
        scene = app->Scenes().Load("Yard");
        app->Install(std::make_unique<ServiceLocator>()).Init(kServices);
        // Vehicles find their way over this graph, so it is bound before any test spawns or sends
        // one.
        Get::Service<WaypointSystem>()->Bind(*graph.Container);
        system = Get::Service<TransportSystem>();
        views = Get::Service<TransportViewSpawnService>();
    }

    // Instantiates straight from the library, past the spawn service, so a test decides which view
    // goes with which vehicle.
    TransportView* View(const std::string& name) {
        return templates->Instantiate("Prefabs/Characters/Vehicles/" + name, *scene)->GetComponent<TransportView>();
    }
    // Steps the registry at 0.1 s until no vehicle moves (or a cap).
    void Drive(int cap = 300) {
        // Steps first and looks afterwards, so even a standing fleet gets one update. Hitting the
        // cap is not reported here; it shows in the expectations of the caller.
        for (int i = 0; i < cap; ++i) {
            system->Update(0.1f, 0);
            bool moving = false;
            for (const auto& t : system->Transports()) moving = moving || t->IsMoving();
            if (!moving) return;
        }
    }

    support::AssetFolder assets;
    platform::Platform device;
    std::unique_ptr<engine::Application> app;
    engine::TemplateLibrary* templates = nullptr;
    engine::Scene* scene = nullptr;
    // The second list joins nodes by index, so a trip from x = 0 to x = 12 passes all four.
    support::WaypointGraph graph{{{0, 0, 0}, {4, 0, 0}, {8, 0, 0}, {12, 0, 0}}, {{0, 1}, {1, 2}, {2, 3}}};
    TransportSystem* system = nullptr;
    TransportViewSpawnService* views = nullptr;
    // Collects the answers of the movement callbacks in the order they arrive, which lets a test
    // check sequence as well as result.
    std::vector<std::string> calls;
};

TEST_F(Vehicles, DrivesInLeavesAndIsDroppedAtTheNextStepWithItsViewReleased) {
    TransportView* view = View("Pair");
    auto truck = system->SpawnTransport({0, 0, 0}, kTruck, view);
    auto other = system->SpawnTransport({12, 0, 0}, kTruck, nullptr);
    EXPECT_EQ(other->TransportId(), truck->TransportId() + 1);
    // View and vehicle hold the same origin object, not two copies of it.
    EXPECT_EQ(view->Origin(), truck->ViewOrigin());
    EXPECT_TRUE(Get::ViewVars().TransportViews.ContainsKey(truck->TransportId()));

    truck->GoTo({8, 0, 0}, [&](bool ok) { calls.push_back(ok ? "stop" : "cut"); });
    Drive();
    EXPECT_EQ(calls, (std::vector<std::string>{"stop"}));
    EXPECT_EQ(truck->ViewOrigin()->Position.Value(), glm::vec3(8, 0, 0));

    // Leaving is a drive with an ending: on arrival the callback gets true, the vehicle is
    // destroyed and its view loses the origin.
    truck->LeaveLocation({0, 0, 0}, [&](bool ok) { calls.push_back(ok ? "left" : "stayed"); });
    // Drive returns within the very step that ends the trip, since nothing moves any more. That is
    // why the destroyed truck can still be counted below.
    Drive();
    EXPECT_EQ(calls, (std::vector<std::string>{"stop", "left"}));
    EXPECT_TRUE(truck->IsDestroyed());
    EXPECT_EQ(view->Origin(), nullptr);
    EXPECT_FALSE(Get::ViewVars().TransportViews.ContainsKey(truck->TransportId()));
    // Dropped at the start of the next step, not while the list was walked.
    EXPECT_EQ(system->Transports().size(), 2u);
    system->Update(0.1f, 0);
    ASSERT_EQ(system->Transports().size(), 1u);
    EXPECT_EQ(system->Transports().front(), other);
}

TEST_F(Vehicles, ALeaveThatIsReplacedOrStoppedKeepsTheVehicleAndAnswersFalse) {
    auto truck = system->SpawnTransport({0, 0, 0}, kTruck, nullptr);
    truck->LeaveLocation({12, 0, 0}, [&](bool ok) { calls.push_back(ok ? "left" : "stayed"); });
    system->Update(0.1f, 0);
    // The new order cuts the leave short after a single step of 0.4 units. The leave answers false
    // first, and only then can the drive to x = 4 finish with "parked".
    truck->GoTo({4, 0, 0}, [&](bool ok) { calls.push_back(ok ? "parked" : "cut"); });
    Drive();
    truck->LeaveLocation({12, 0, 0}, [&](bool ok) { calls.push_back(ok ? "left" : "stayed"); });
    system->Update(0.1f, 0);
    // Stopping answers the pending leave at once: the third entry is expected without another
    // update.
    truck->Movement().Stop(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"stayed", "parked", "stayed"}));
    EXPECT_FALSE(truck->IsDestroyed());
    // One more step would drop a destroyed vehicle, so a count of one shows that this one was
    // kept.
    system->Update(0.1f, 0);
    EXPECT_EQ(system->Transports().size(), 1u);
}

TEST_F(Vehicles, SeatsGoFirstFreeThenAllShareTheFirstAndAViewWithoutSeatsOffersItself) {
    TransportView* pair = View("Pair");
    // Only the addresses matter: they serve as the identities of three passengers.
    int a = 0, b = 0, c = 0;
    engine::Transform* front = &pair->Owner().Find("Front")->GetTransform();
    engine::Transform* back = &pair->Owner().Find("Back")->GetTransform();
    EXPECT_EQ(pair->TryOccupySeatPlace(&a), front);
    EXPECT_EQ(pair->TryOccupySeatPlace(&b), back);
    // Asking again gives a passenger the seat it already holds and takes up no second one.
    EXPECT_EQ(pair->TryOccupySeatPlace(&a), front);
    EXPECT_EQ(pair->TryOccupySeatPlace(&c), front);
    // The third passenger only shared: once a seat is freed it takes that one as its own.
    pair->FreeSeatPlace(&b);
    EXPECT_EQ(pair->TryOccupySeatPlace(&c), back);
    // Having given up its seat, this passenger now finds both taken and shares the first.
    EXPECT_EQ(pair->TryOccupySeatPlace(&b), front);

    TransportView* bare = View("Bare");
    // Without seats the count is still one, because the view's own transform stands in, and
    // passengers share it.
    EXPECT_EQ(bare->SeatCount(), 1u);
    EXPECT_EQ(bare->TryOccupySeatPlace(&a), &bare->GetTransform());
    EXPECT_EQ(bare->TryOccupySeatPlace(&b), &bare->GetTransform());
}

TEST_F(Vehicles, EffectAndTweensRunOnlyOnARealChangeOfTheMovingFlag) {
    TransportView* view = View("Pair");
    auto* smoke = view->Owner().Find("Smoke")->GetComponent<engine::ParticleEmitter>();
    auto* lamp = view->Owner().Find("Lamp")->GetComponent<engine::TweenAnimation>();
    auto truck = system->SpawnTransport({0, 0, 0}, kTruck, view);
    EXPECT_FALSE(smoke->Enabled());
    // An empty callback is allowed for a drive whose end nobody waits for.
    truck->GoTo({12, 0, 0}, {});
    system->Update(0.1f, 0);
    EXPECT_TRUE(smoke->Enabled());
    // Keeps the handle of the running tween, so a restart during the following frames would show
    // as a different one.
    const engine::Tween started = lamp->Current();
    // Every frame copies the flag again; the running tween is kept, not started over.
    for (int i = 0; i < 5; ++i) system->Update(0.1f, 0);
    EXPECT_TRUE(lamp->Current() == started);
    Drive();
    EXPECT_FALSE(smoke->Enabled());
    // A view back in its pool stands still for the next vehicle.
    truck->ViewOrigin()->IsMoving = true;
    // The flag was just raised by hand, so there is something to switch off: releasing the view
    // has to stop its smoke without any further step.
    truck->Destroy();
    EXPECT_FALSE(smoke->Enabled());
}

TEST_F(Vehicles, TurnsTowardsTravelOnTheGroundPlaneOnly) {
    TransportView* view = View("Bare");
    auto truck = system->SpawnTransport({0, 0, 0}, kTruck, view);
    auto& position = truck->ViewOrigin()->Position;
    const glm::quat start = view->TargetRotation();
    // A purely vertical move has no direction on the ground, so the target rotation must stay
    // exactly as it was.
    position = glm::vec3(0, 3, 0);
    EXPECT_TRUE(view->TargetRotation() == start);
    // From (0, 3, 0) to (-2, 3, 0) the travel is along negative x, so the local forward axis +z
    // has to turn to (-1, 0, 0). The target changes with the position itself, before any update of
    // the view.
    position = glm::vec3(-2, 3, 0);
    const glm::vec3 facing = view->TargetRotation() * glm::vec3(0, 0, 1);
    EXPECT_NEAR(facing.x, -1, 1e-5f);
    EXPECT_NEAR(facing.y, 0, 1e-5f);
    // The view eases towards it, the short way, and ends there.
    for (int i = 0; i < 60; ++i) view->Update(0.1f);
    const glm::vec3 shown = view->GetTransform().Rotation() * glm::vec3(0, 0, 1);
    EXPECT_NEAR(shown.x, -1, 1e-3f);
    // The rotation is blended over many frames and must remain a unit quaternion, or it would
    // begin to scale the view.
    EXPECT_NEAR(glm::length(view->GetTransform().Rotation()), 1, 1e-5f);
}

TEST_F(Vehicles, AViewTakenAgainIsNeverReleasedByTheVehicleItServedBefore) {
    TransportView* view = View("Pair");
    auto first = system->SpawnTransport({0, 0, 0}, kTruck, view);
    first->Destroy();
    auto second = system->SpawnTransport({4, 0, 0}, kTruck, view);
    ASSERT_EQ(view->Origin(), second->ViewOrigin());
    // A repeated Destroy and the end of the old origin both come after the view has changed hands,
    // and neither may detach it from the second vehicle.
    first->Destroy();
    first->ViewOrigin()->Destroy();
    EXPECT_EQ(view->Origin(), second->ViewOrigin());
    EXPECT_TRUE(Get::ViewVars().TransportViews.ContainsKey(second->TransportId()));
    system->Update(0.1f, 0);
    EXPECT_EQ(system->Transports().size(), 1u);
}

TEST_F(Vehicles, UnloadDestroysEveryVehicle) {
    auto a = system->SpawnTransport({0, 0, 0}, kTruck, View("Pair"));
    auto b = system->SpawnTransport({4, 0, 0}, kTruck, nullptr);
    // Unlike a single Destroy, the unload empties the list immediately; no update is needed before
    // the checks.
    EventBuses::Current().Service.Publish(EventLocationUnloaded{{}, "Yard"});
    EXPECT_TRUE(a->IsDestroyed());
    EXPECT_TRUE(b->IsDestroyed());
    EXPECT_TRUE(system->Transports().empty());
    EXPECT_EQ(Get::ViewVars().TransportViews.Keys().size(), 0u);
}

TEST_F(Vehicles, ViewTemplatesAreFoundByNameAndAnUnknownNameGivesNone) {
    EXPECT_EQ(views->Templates().size(), 2u);
    TransportView* view = views->SpawnTransport("Pair", {4, 0, 2});
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetTransform().Position(), glm::vec3(4, 0, 2));
    // Created only now, so it holds nothing but the line logged by the failing call.
    support::ErrorLog log;
    EXPECT_EQ(views->SpawnTransport("Rock", {}), nullptr);
    ASSERT_EQ(log.Lines.size(), 1u);
    EXPECT_NE(log.Lines[0].find("No transport view found by id Rock."), std::string::npos);
}

}  // namespace

namespace {

TEST(ShippedVehicles, TheAnimalServiceTruckIsFiledAndDrivesWithOneSeatAndItsEffects) {
    // Listens from before the setup, so the final check also covers errors logged while loading
    // the assets and building the truck.
    support::ErrorLog log;
    platform::Platform device;
    device.AssetsRoot = SHELTER_ASSETS_DIR;
    engine::Application app(device);
    engine::SceneRenderer::RegisterClasses(app);
    engine::RegisterAnimationClasses(app.Classes());
    engine::RegisterTweenClasses(app.Classes());
    RegisterLocationClasses(app.Classes());
    engine::InstallTemplates(app);
    engine::LoadPalette(app.Get<engine::Resources>());
    app.Scenes().Register("Yard", 0, [](engine::Scene&) {});
    app.Scenes().Load("Yard");
    app.Install(std::make_unique<ServiceLocator>()).Init(kServices);
    auto* views = Get::Service<TransportViewSpawnService>();
    ASSERT_EQ(views->Templates().count("AnimalServiceTruck"), 1u);
    TransportView* truck = views->SpawnTransport("AnimalServiceTruck", {});
    ASSERT_NE(truck, nullptr);
    EXPECT_EQ(truck->SeatCount(), 1u);
    // The log's address is merely a convenient passenger identity here.
    EXPECT_EQ(truck->TryOccupySeatPlace(&log), &truck->Owner().Find("Seat")->GetTransform());
    auto* animator = truck->Owner().GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    // An origin made by hand replaces a real vehicle, so the view is tested without
    // TransportSystem. Raising the flag must reach the animator and the exhaust directly, as no
    // update follows.
    auto origin = std::make_shared<TransportViewOrigin>();
    truck->SetOrigin(origin);
    origin->IsMoving = true;
    EXPECT_TRUE(animator->GetBool("IsMoving"));
    EXPECT_TRUE(truck->Owner().Find("Exhaust")->GetComponent<engine::ParticleEmitter>()->Enabled());
    EXPECT_TRUE(log.Lines.empty());
}

}  // namespace
