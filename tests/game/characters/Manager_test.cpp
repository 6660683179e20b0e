/*
 * Runs the manager, the paid offer figures and the reception's speech bubble against the shipped
 * locations with the real services. The fixture starts the services, and each of its tests loads a
 * location before it looks for a manager or a figure. Time moves only through Seconds, which steps
 * the characters and then a frame, so waits are bounded loops that stop as soon as the awaited
 * thing happens. Loading a second location replaces the characters, and pointers to the earlier
 * ones must not be used after that. The last test builds a bare application to look at the
 * manager's prefab alone.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/AnimationClasses.h"
#include "engine/animation/Animator.h"
#include "engine/render/Mesh.h"
#include "engine/scene3d/MeshRenderer.h"
#include "game/characters/framework/CharactersSystem.h"
#include "game/characters/staff/ManagerCharacter.h"
#include "game/characters/staff/ManagerCharacterAI.h"
#include "game/characters/staff/ManagerCharacterSystem.h"
#include "game/characters/staff/ManagerCharacterView.h"
#include "game/characters/staff/PaidOfferCharacterView.h"
#include "game/characters/staff/PaidOfferCharactersSystem.h"
#include "game/assembly/SettingsLinker.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/characters/views/CharacterViewClasses.h"
#include "game/economy/wallet/CurrencySystem.h"
#include "game/framework/services/Get.h"
#include "game/presentation/views/ViewClasses.h"
#include "game/world/buildings/ManagementBuilding.h"
#include "game/world/buildings/RoomsCapacityCalculationService.h"
#include "game/characters/bubbles/SpeechBubbleService.h"
#include "game/characters/pets/PetCharacter.h"
#include "game/world/buildings/ServiceBuildingsSystem.h"
#include "game/world/useplaces/InteractableObject.h"
#include "game/world/useplaces/InteractableObjectsSystem.h"
#include "support/ErrorLog.h"
#include "support/ShippedLocation.h"

using namespace Tessarn;

namespace {

// Copies the support list for loading locations and appends what the characters need on top:
// buildings, places, money, characters and room capacity. A service that a test asks for through
// Get has to be in one of the two.
std::vector<ServiceRegistration> ManagerServices() {
    std::vector<ServiceRegistration> services(std::begin(support::kLocationLoadServices), std::end(support::kLocationLoadServices));
    services.push_back({"ServiceBuildingsSystem", {.Priority = 450}, &support::MakeService<ServiceBuildingsSystem>});
    services.push_back({"InteractableObjectsSystem", {.Priority = 400}, &support::MakeService<InteractableObjectsSystem>});
    services.push_back({"CurrencySystem", {.Priority = 200}, &support::MakeService<CurrencySystem>});
    services.push_back({"CharactersSystem", {}, &support::MakeService<CharactersSystem>});
    services.push_back({"ManagerCharacterSystem", {}, &support::MakeService<ManagerCharacterSystem>});
    services.push_back({"PaidOfferCharactersSystem", {}, &support::MakeService<PaidOfferCharactersSystem>});
    services.push_back({"RoomsCapacityCalculationService", {}, &support::MakeService<RoomsCapacityCalculationService>});
    return services;
}

/// The first shipped shelter with its manager, at 9:00.
class Manager : public ::testing::Test {
protected:
    Manager() {
        // Static, so the list is built once for all the tests and outlives each application
        // started from it.
        static const auto services = ManagerServices();
        app = support::StartLocationServices(sim, SHELTER_ASSETS_DIR, services, [](engine::Application& world) {
            engine::Physics::Install(world);
            engine::SceneRenderer::RegisterClasses(world);
            engine::RegisterAnimationClasses(world.Classes());
            RegisterViewClasses(world.Classes());
            RegisterCharacterViewClasses(world.Classes());
            RegisterCameraClasses(world.Classes());
            RegisterLightingClasses(world.Classes());
            engine::InstallTemplates(world);
            engine::LoadPalette(world.Get<engine::Resources>());
        });
        Get::Service<GameTimeService>()->ApplyLoadedProgress(9, 1);
        managers = Get::Service<ManagerCharacterSystem>();
        places = Get::Service<InteractableObjectsSystem>();
    }
    // Makes a fresh record with the same id for each load. A second call in one test is a journey:
    // the old location's characters are destroyed and new ones appear.
    void Load(const char* id = "Location1") {
        auto record = engine::MakeShared<LocationModel>();
        record->Id = id;
        Get::Service<LocationLoadService>()->LoadLocation(id, record);
    }
    /// The characters step with the frames, as the game's service ticker steps them.
    void Seconds(float seconds) {
        auto* characters = Get::Service<CharactersSystem>();
        // Seconds(0.1f) makes exactly one step, which the waiting loops use for a fine check. The
        // running total goes on across calls, so the characters never see time jump back.
        for (float t = 0; t < seconds; t += 0.1f) {
            characters->Update(0.1f, total += 0.1f);
            app->RunFrame(0.1, false);
        }
    }
    // Needs a loaded location, as the manager is dereferenced unchecked. A reference taken from it
    // ends with the next load.
    ManagerCharacter& Boss() { return *managers->GetManagerCharacter(); }

    support::ErrorLog log;
    platform::simulated::Simulated sim;
    std::unique_ptr<engine::Application> app;
    ManagerCharacterSystem* managers = nullptr;
    InteractableObjectsSystem* places = nullptr;
    float total = 0;
};

TEST_F(Manager, TheManagerStartsAtTheManagementDoorAndGoesFromManagerPlaceToManagerPlace) {
    Load();
    ASSERT_NE(managers->GetManagerCharacter(), nullptr);
    auto management = Get::Service<BuildingsSystem>()->GetBuildingOfType<ManagementBuilding>();
    ASSERT_TRUE(management);
    // No time has passed since the load, so this is the starting place and not a point on the
    // walk.
    EXPECT_LT(glm::distance(Boss().Position(), management->EntrancePoint), 0.5f);
    ManagerCharacterView* view = Boss().CurrentView();
    ASSERT_NE(view, nullptr);
    // The view must be bound to this character's own origin, since the origin is what carries
    // position and state to it.
    EXPECT_EQ(view->Origin(), &Boss().ViewOrigin());

    std::set<InteractableObject*> used;
    // Looks once a second for at most 120 seconds and stops at the second different place. The set
    // ignores repeated sightings of the same place, so standing long at one does not count twice.
    for (int i = 0; i < 120 && used.size() < 2; ++i) {
        Seconds(1);
        // There is no target while the manager is between places. When there is one, the place
        // must be occupied and the origin must name the same place's view.
        if (InteractableObject* place = Boss().AI().CurrentInteractTarget.Value()) {
            used.insert(place);
            EXPECT_TRUE(place->IsOccupied);
            EXPECT_EQ(Boss().ViewOrigin().CurrentInteractedObject.Value().TryGet(), place->View.TryGet());
        }
    }
    ASSERT_EQ(used.size(), 2u);
    for (InteractableObject* place : used) {
        const auto& actors = place->ActorTypes;
        // Both places visited must list the manager among their actors, so he did not settle on a
        // spot meant for others.
        EXPECT_NE(std::find(actors.begin(), actors.end(), CharacterType::Manager), actors.end());
    }
    EXPECT_TRUE(log.Lines.empty()) << log.Lines.front();
}

TEST_F(Manager, StoppedOnItsWayItFreesWhatItTookStartingTwiceRunsOneLoopAndItWavesWhenAsked) {
    Load();
    ManagerCharacter& boss = Boss();
    // He is on his way straight after the load, so switching off below interrupts a walk and not a
    // stay.
    ASSERT_TRUE(boss.IsMoving());
    boss.ToggleAi(false);
    // Two seconds let the stop take effect. After them he has no target, and none of the
    // location's places may still be held by him, or it would stay blocked for others.
    Seconds(2);
    EXPECT_FALSE(boss.IsMoving());
    EXPECT_EQ(boss.AI().CurrentInteractTarget.Value(), nullptr);
    for (const InteractablePtr& place : places->AllInteractables())
        EXPECT_FALSE(place->IsHeldBy(&boss)) << place->Id;

    boss.ToggleAi(true);
    // No step runs between this reading and the next one, so a difference could only come from the
    // second switch-on choosing a new goal.
    const glm::vec3 goal = boss.Movement().LogicalPosition();
    boss.ToggleAi(true);  // already running: the walk goes on to the same spot
    EXPECT_EQ(boss.Movement().LogicalPosition(), goal);

    boss.ToggleGreeting(true);
    auto* animator = boss.CurrentView()->Owner().GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    // The greeting reaches the animator at once: no frame runs between the toggle and the check,
    // either on or off.
    EXPECT_TRUE(animator->GetBool("IsWavingHand"));
    boss.ToggleGreeting(false);
    EXPECT_FALSE(animator->GetBool("IsWavingHand"));
}

TEST_F(Manager, RefusedOnArrivalItStandsBeforeChoosingAgainAndLooksAgainWhileNoSpotIsFree) {
    Load();
    ManagerCharacter& boss = Boss();
    ASSERT_TRUE(boss.IsMoving());
    // Every manager spot is taken while it walks to the one it chose.
    struct Stranger : IOccupier {} stranger;
    // Remembers just the places occupied here, so that the stranger later frees its own and leaves
    // those taken by others alone.
    std::vector<InteractablePtr> taken;
    for (const InteractablePtr& place : places->AllInteractables())
        if (place->ListsActor(CharacterType::Manager) && !place->IsOccupied) {
            // The place he is walking to is not occupied before he arrives, so it is taken as well
            // and his arrival has to fail.
            place->Occupy(&stranger);
            taken.push_back(place);
        }
    // Compared with whole info lines, so it must match the logged text to the letter.
    const std::string refused = "Manager Character AI. OccupyResult is NOT SuccessfullyOccupied";
    auto refusals = [&] { return std::count(log.Infos.begin(), log.Infos.end(), refused); };
    // Steps a tenth of a second at a time, up to 120 seconds, and stops at the first refusal, so
    // the three seconds after it are counted from that moment.
    for (int i = 0; i < 1200 && refusals() == 0; ++i) Seconds(0.1f);
    ASSERT_EQ(refusals(), 1);
    Seconds(3);
    EXPECT_EQ(refusals(), 1);  // no choosing and refusing again and again
    EXPECT_FALSE(boss.IsMoving());

    // Nothing tells the manager that the places are free again; he has to find out by his own
    // repeated look, within the 80 steps, or 8 seconds, allowed below.
    for (const InteractablePtr& place : taken) place->Free(&stranger);
    bool walked = false;
    for (int i = 0; i < 80 && !walked; ++i) {
        Seconds(0.1f);
        walked = boss.IsMoving();
    }
    EXPECT_TRUE(walked);  // a spot freed is found without a restart
}

TEST_F(Manager, TravelDestroysTheManagerOnceAndTheNextLocationGetsItsOwn) {
    Load();
    ManagerCharacter* first = managers->GetManagerCharacter();
    // The id is copied before the journey, because the first manager is destroyed by the second
    // load and may not be asked afterwards.
    const std::int32_t firstId = first->Id();
    int destroyed = 0;
    first->OnNextDestroy().Add(engine::Delegate<void()>::Unowned([&] { ++destroyed; }));
    Load("Location2");
    EXPECT_EQ(destroyed, 1);
    ASSERT_NE(managers->GetManagerCharacter(), nullptr);
    EXPECT_NE(managers->GetManagerCharacter()->Id(), firstId);
    Seconds(1);
    // The view is tested for null before its origin is compared, so a missing view fails the check
    // instead of crashing.
    EXPECT_TRUE(Boss().CurrentView() && Boss().CurrentView()->Origin() == &Boss().ViewOrigin());
}

TEST_F(Manager, AnOwnedOfferGetsOneStrollingFigureInEachLocationVisited) {
    auto& offers = Get::ViewVars().ActiveManagerOffers;
    // The list is replaced as a whole by a new object, not changed in place. The figures follow
    // from this assignment alone, with no call to their system.
    offers = engine::MakeShared<std::vector<ManagerOfferType>>(std::vector{ManagerOfferType::IncomeBooster_1});
    auto* figures = Get::Service<PaidOfferCharactersSystem>();
    EXPECT_TRUE(figures->SpawnedCharacters().empty());  // no location yet: wished for
    Load();
    ASSERT_EQ(figures->SpawnedCharacters().size(), 1u);
    // This reference holds until the next load, which is why the id is copied below before the
    // journey.
    PaidOfferCharacter& figure = *figures->SpawnedCharacters().front();
    EXPECT_EQ(figure.OfferType, ManagerOfferType::IncomeBooster_1);
    ASSERT_NE(figure.CurrentView(), nullptr);
    // The name is built from the offer's type and the character's id: for an id of 2 it ends in
    // "(type IncomeBooster_1) (id 2)".
    EXPECT_EQ(figure.CurrentView()->Owner().Name(), "PaidOfferCharacter (type IncomeBooster_1) (id " + std::to_string(figure.Id()) + ")");
    offers = engine::MakeShared<std::vector<ManagerOfferType>>(std::vector{ManagerOfferType::IncomeBooster_1});
    EXPECT_EQ(figures->SpawnedCharacters().size(), 1u);  // listed again: no second one

    // It walks to a point of its own and stands there with a special animation on.
    bool stood = false;
    // Allows a minute for the walk, looking once a second.
    for (int i = 0; i < 60 && !stood; ++i) {
        Seconds(1);
        stood = figure.ViewOrigin().CanPlaySpecialAnimation.Value();
    }
    EXPECT_TRUE(stood);
    const std::int32_t firstId = figure.Id();
    Load("Location2");
    ASSERT_EQ(figures->SpawnedCharacters().size(), 1u);
    // The offer list was not touched again, so the new figure comes from what is still owned. The
    // different id shows that it was made anew and not carried over.
    EXPECT_NE(figures->SpawnedCharacters().front()->Id(), firstId);
    EXPECT_TRUE(log.Lines.empty()) << log.Lines.front();
}

TEST_F(Manager, AnOfferWithoutALookIsToldAndShowsNoFigureWhileTheDeveloperGrantsTheNextKind) {
    // Cleared before the load, so that no kind of offer has a view to spawn when the grants below
    // come.
    Get::Settings()->Templates.Gameplay.PaidOfferCharacterViews.clear();
    Load();
    // Each grant adds the next kind not yet owned and returns it: first AdsOff, then
    // SafeExpander_1, which makes a list of two.
    ASSERT_EQ(GrantNextManagerOffer(), ManagerOfferType::AdsOff);
    ASSERT_EQ(GrantNextManagerOffer(), ManagerOfferType::SafeExpander_1);
    EXPECT_EQ(Get::ViewVars().ActiveManagerOffers.Value()->size(), 2u);
    EXPECT_TRUE(Get::Service<PaidOfferCharactersSystem>()->SpawnedCharacters().empty());
    // Each change of the owned list tries every owned kind again.
    ASSERT_EQ(log.Warnings.size(), 3u);
    EXPECT_EQ(log.Warnings.back(), "PaidOfferCharacter view of type SafeExpander_1 not set. Character was not spawned.");
}

// The shelter keeps its pets in living places, not rooms: the reception's bubble asks those.
TEST_F(Manager, AtTheReceptionAPetHearsItIsCheckedInWhileALivingPlaceIsFree) {
    Load();
    // The service is made here and not taken from the running ones, so Choose can be called
    // directly and its answer read without waiting for a bubble.
    SpeechBubbleService bubbles;
    bubbles.Init();
    // Built by hand, outside the registry and without a view; the choice only needs its AI.
    PetCharacter pet(99, glm::vec3(0.0f));
    auto reception = Get::Service<BuildingsSystem>()->GetBuildingById("Reception");
    ASSERT_TRUE(reception);
    auto* capacity = Get::Service<RoomsCapacityCalculationService>();
    // A precondition of the expected answer: with no place free, the bubble for a successful
    // check-in could not be asked for here.
    ASSERT_TRUE(capacity->CanNewGuestCheckin());
    auto said = bubbles.Choose(*reception, pet.AI(), GuestActionResult::Success, TimeSpan::FromSeconds(10));
    ASSERT_TRUE(said);
    EXPECT_EQ(said->SpeechBubbleType, SpeechBubbleType::SuccesfullyRegistered);
    EXPECT_EQ(said->Icon, "Icons/SpeechBubbles/registered");
}

// Uses no location and no services: an empty scene is enough to create the prefab and examine its
// parts.
TEST(ManagerLook, AFigureOfRoundShapesWithItsWalkIdleAndWave) {
    support::ErrorLog log;
    platform::simulated::Options options;
    options.WithGraphics = false;
    options.AssetsRoot = SHELTER_ASSETS_DIR;
    platform::simulated::Simulated sim = platform::simulated::MakeSimulatedPlatform(options);
    engine::Application app(sim.Device);
    engine::SceneRenderer::RegisterClasses(app);
    engine::RegisterAnimationClasses(app.Classes());
    RegisterCharacterViewClasses(app.Classes());
    engine::TemplateLibrary& templates = engine::InstallTemplates(app);
    engine::LoadPalette(app.Get<engine::Resources>());
    app.Scenes().Register("Yard", 0, [](engine::Scene&) {});
    engine::Scene* scene = app.Scenes().Load("Yard");
    engine::GameObject* look = templates.Instantiate("Prefabs/Characters/Manager/ManagerCharacterView", *scene);
    ASSERT_NE(look, nullptr);
    ASSERT_NE(look->GetComponent<ManagerCharacterView>(), nullptr);
    std::vector<engine::MeshRenderer*> parts;
    look->GetComponentsInChildren(parts);
    std::size_t triangles = 0;
    // Sums the triangles over the meshes of the figure and its children. The bounds apply to the
    // whole figure: 301 to 700 pass.
    for (const engine::MeshRenderer* part : parts) triangles += part->BuildMesh().TriangleCount();
    EXPECT_GT(triangles, 300u);
    EXPECT_LE(triangles, 700u);
    auto* animator = look->GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    // Play reports whether it could start the state, so a name missing from the prefab's animator
    // fails here with that name in the message.
    for (const char* state : {"Idle", "Walk", "Wave"}) EXPECT_TRUE(animator->Play(state)) << state;
    EXPECT_TRUE(log.Lines.empty()) << log.Lines.front();
}

}  // namespace
