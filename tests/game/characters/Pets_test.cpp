/*
 * Runs the pet services on the first shipped shelter over a simulated platform and follows pets
 * from spawning to adoption or destruction. The Pets fixture starts the application with a list of
 * services, sets the clock and counts check-ins; a test then calls Load with saved records and
 * reaches the resulting pets through the registry. Upgrade and pill requests are published on the
 * view bus, and their effect is read from the model, wallet and tokens. PetsAtTheCanteen adds
 * buildings and use-places and steps frames and pets together until a condition holds. The offline
 * capacity test works on plain numbers without any service.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "engine/animation/AnimationClasses.h"
#include "engine/core/Application.h"
#include "engine/ui/RegisterUiClasses.h"
#include "game/characters/framework/CharacterEvents.h"
#include "game/characters/framework/CharactersSystem.h"
#include "game/characters/pets/PetCharacter.h"
#include "game/characters/pets/PetCharacterUpgradeSystem.h"
#include "game/characters/pets/PetCharactersSpawnSystem.h"
#include "game/characters/pets/PetCharactersSystem.h"
#include "game/characters/pets/PetEvents.h"
#include "game/characters/pets/PetInteraction.h"
#include "game/characters/pets/PetOfflineCalculationData.h"
#include "game/characters/pets/PetUpgradeEvents.h"
#include "game/characters/pets/behaviour/NewAIBehaviourModule.h"
#include "game/characters/views/CharacterViewClasses.h"
#include "game/economy/wallet/CurrencySystem.h"
#include "game/framework/events/EventBuses.h"
#include "game/framework/services/Get.h"
#include "game/framework/time/GameDayTime.h"
#include "game/framework/time/GameTimeService.h"
#include "game/presentation/views/ViewClasses.h"
#include "game/presentation/windows/RegisterWindowClasses.h"
#include "game/progress/ProgressModel.h"
#include "game/progress/ProgressServiceFactories.h"
#include "game/progress/ProgressStorageService.h"
#include "game/progression/inventory/InventoryService.h"
#include "game/progression/inventory/TokenSystem.h"
#include "game/world/buildings/BuildingsSystem.h"
#include "game/world/buildings/ServiceBuildingsSystem.h"
#include "game/world/locations/LocationLoadService.h"
#include "game/world/useplaces/InteractableEconomy.h"
#include "game/world/useplaces/InteractableObject.h"
#include "game/world/useplaces/InteractableObjectsSystem.h"
#include "support/ErrorLog.h"
#include "support/ShelterScenery.h"
#include "support/ShippedLocation.h"

using namespace Tessarn;

namespace {

// Leaves out the service buildings and the use-places. The check-in step test relies on that: it
// expects the step to find no reception.
std::vector<ServiceRegistration> PetServices() {
    auto services = support::ProgressLocationServices();
    services.push_back({"CharactersSystem", {}, &support::MakeService<CharactersSystem>});
    services.push_back({"PetCharactersSpawnSystem", {}, &support::MakeService<PetCharactersSpawnSystem>});
    services.push_back({"PetCharactersSystem", {}, &support::MakeService<PetCharactersSystem>});
    services.push_back({"CurrencySystem", {}, &support::MakeService<CurrencySystem>});
    services.push_back({"InventoryService", {}, &support::MakeService<InventoryService>});
    services.push_back({"TokenSystem", {}, &support::MakeService<TokenSystem>});
    services.push_back({"PetCharacterUpgradeSystem", {}, &support::MakeService<PetCharacterUpgradeSystem>});
    return services;
}

/// With the service buildings and the use-places as well.
std::vector<ServiceRegistration> PetAndPlaceServices() {
    auto services = PetServices();
    services.push_back({"ServiceBuildingsSystem", {.Priority = 450}, &support::MakeService<ServiceBuildingsSystem>});
    services.push_back({"InteractableObjectsSystem", {.Priority = 400}, &support::MakeService<InteractableObjectsSystem>});
    return services;
}

// The level stays at its default of 0. Callers keep the returned pointer, because the services
// write to this same record and the tests read the results from it. A preset the game does not
// know, such as 7, leaves the pet without a task economy.
engine::Shared<PetModel> SavedPet(glm::vec3 position = glm::vec3(0.0f), int preset = 0) {
    auto pet = engine::MakeShared<PetModel>();
    pet->Info = engine::MakeShared<PetInfoModel>();
    pet->Info->Name = "Luna";
    pet->Visual = engine::MakeShared<PetVisualModel>();
    pet->Visual->ParamId = 3;
    pet->Position = position;
    pet->Preset = preset;
    pet->MaxLevel = 5;
    return pet;
}

/// The first shipped shelter with the pet services, on a clock that stands at 9:00 of day 0.
class Pets : public ::testing::Test {
protected:
    // Services can be called here, before any part of the object is built, because it is static.
    Pets() : Pets(Services()) {}
    // Takes the service list as a parameter so that a derived fixture can start with a longer one.
    // The application has to be started first, as the Get::Service calls below look up what it
    // registered.
    explicit Pets(std::span<const ServiceRegistration> services) {
        app = support::StartLocationServices(sim, SHELTER_ASSETS_DIR, services, support::RegisterShelterScenery);
        clock = Get::Service<GameTimeService>();
        registry = Get::Service<PetCharactersSystem>();
        spawner = Get::Service<PetCharactersSpawnSystem>();
        clock->ApplyLoadedProgress(9, 1);
        // Subscribed before any Load, so a check-in announced during loading would be counted too;
        // the test of saved pets depends on this when it expects zero.
        EventBuses::Current().Service.Subscribe<EventGuestCharacterCheckin>(
            engine::Delegate<void(const EventGuestCharacterCheckin&)>::Unowned([this](const EventGuestCharacterCheckin&) { ++checkins; }));
    }

    static std::span<const ServiceRegistration> Services() {
        // A function-local static is built once and lives until the program ends, so the returned
        // span stays valid for each fixture. A span over a temporary vector would dangle.
        static const auto services = PetServices();
        return services;
    }

    // Called without arguments it loads an empty shelter. It may be called again within one test,
    // and each call starts from a fresh record, which stays in the member after loading.
    void Load(std::vector<engine::Shared<PetModel>> saved = {}) {
        record = engine::MakeShared<LocationModel>();
        record->Id = "Location1";
        record->Pets = std::move(saved);
        Get::Service<LocationLoadService>()->LoadLocation("Location1", record);
    }
    // Looks the pet up by its current index at each call, and at() throws when there is none.
    // Tests that destroy a pet hold an engine::Shared to it instead, since the registry drops it.
    PetCharacter& Pet(std::size_t i) { return *registry->PetCharacters().at(i); }
    // Jumps straight to the given time. Going back to an earlier hour counts as a new day for the
    // meal counters: 0:30 after 14:00 clears them.
    void At(int hours, int minutes) { clock->SetTime(GameDayTime{hours, minutes}); }

    // Members are destroyed in reverse order, so the application goes before the simulated
    // platform it was started on and before the log. The raw pointers below are borrowed from its
    // services.
    support::ErrorLog log;
    platform::simulated::Simulated sim;
    std::unique_ptr<engine::Application> app;
    GameTimeService* clock = nullptr;
    PetCharactersSystem* registry = nullptr;
    PetCharactersSpawnSystem* spawner = nullptr;
    engine::Shared<LocationModel> record;
    int checkins = 0;
};

TEST_F(Pets, SavedPetsComeBackCheckedInWithoutAnnouncingIt) {
    Load();
    EXPECT_TRUE(registry->PetCharacters().empty());

    Load({SavedPet({1, 0, 2}), SavedPet()});
    ASSERT_EQ(registry->PetCharacters().size(), 2u);
    EXPECT_EQ(registry->GetSettledGuestsCount(), 2);
    EXPECT_EQ(checkins, 0);
    EXPECT_TRUE(Pet(0).CurrentView);
    EXPECT_EQ(Pet(0).Position(), glm::vec3(1, 0, 2));
    // The handlers stay attached: a later check-in of the same pet is told again.
    Pet(0).AI().CheckIn().CompleteCheckIn();
    EXPECT_EQ(checkins, 1);
    EXPECT_TRUE(log.Lines.empty()) << log.Lines.front();
}

TEST_F(Pets, ANewPetIsCheckedInOnceAndTheTutorialMayHoldItBack) {
    Load();
    auto arrival = SavedPet();
    spawner->SpawnNewPet(arrival);
    ASSERT_EQ(registry->PetCharacters().size(), 1u);
    EXPECT_TRUE(Pet(0).IsCheckedIn);
    EXPECT_EQ(checkins, 1);
    // The saved progress keeps the record once, however often the pet is checked in.
    Pet(0).AI().CheckIn().CompleteCheckIn();
    const auto& saved = Get::Service<ProgressStorageService>()->ProgressData()->Locations.at("Location1")->Pets;
    // Compares shared pointers, so it checks that the list holds this very record exactly once,
    // not merely an equal one.
    EXPECT_EQ(saved, std::vector<engine::Shared<PetModel>>{arrival});

    // No spawn has been held back yet, so there is no record to use: the call returns empty and
    // logs one line.
    EXPECT_FALSE(spawner->SpawnNewPetForTutorial());
    ASSERT_EQ(log.Lines.size(), 1u);
    EXPECT_EQ(log.Lines[0], "Cannot spawn new pet for tutorial. _lastSpawnAttemptModel is null");

    spawner->BlockAutoSpawn(true);
    auto held = SavedPet();
    // While auto-spawn is blocked the record is kept aside and no pet appears. The tutorial call
    // below then spawns from it, even though the block is still on.
    spawner->SpawnNewPet(held);
    EXPECT_EQ(registry->PetCharacters().size(), 1u);
    auto tutorialPet = spawner->SpawnNewPetForTutorial();
    ASSERT_TRUE(tutorialPet);
    EXPECT_EQ(tutorialPet->Model, held);
    // Three in all: the first pet's arrival, its repeated check-in and the tutorial pet. The
    // blocked spawn added none.
    EXPECT_EQ(checkins, 3);
}

TEST_F(Pets, ABadSavedRecordIsRepairedOrLoggedAndThePetStillComes) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    auto lost = SavedPet({nan, 0, 0});
    // No task ladder exists for preset 7, so this pet comes without a task economy but is still
    // created.
    auto unknownPreset = SavedPet({}, 7);
    auto grown = SavedPet();
    // Equal to the record's MaxLevel of 5, so the pet is ready for adoption as soon as it is
    // loaded.
    grown->Level = 5;
    Load({lost, unknownPreset, grown});
    ASSERT_EQ(registry->PetCharacters().size(), 3u);
    // A position that is no number starts at the spawn point, and the record follows the pet.
    EXPECT_TRUE(std::isfinite(Pet(0).Position().x));
    Pet(0).Update(0.1f, 0.1f);
    EXPECT_TRUE(std::isfinite(lost->Position.x));
    EXPECT_FALSE(Pet(1).TaskEconomy);
    EXPECT_TRUE(Pet(2).ViewOrigin().IsReadyForAdoption.Value());
    EXPECT_TRUE(log.Lines.empty()) << log.Lines.front();
}

TEST_F(Pets, ADestroyedPetLeavesTheRegistryAndHearsNoMoreMinutes) {
    Load({SavedPet()});
    // This shared handle keeps the pet alive after the registry lets go of it, so its state can
    // still be read at the end.
    engine::Shared<PetCharacter> pet = registry->PetCharacters().at(0);
    pet->AI().SwitchState(PetCharacterState::Sleeping);
    pet->Destroy();
    EXPECT_TRUE(registry->PetCharacters().empty());
    EXPECT_EQ(registry->GetSettledGuestsCount(), 0);
    // Past the sleep interval a listening pet would wake up.
    At(10, 0);
    EXPECT_EQ(pet->State(), PetCharacterState::Sleeping);
}

TEST_F(Pets, TheCanteenWaitsAnHourBetweenMealsAndSevenMealsEndTheDay) {
    Load({SavedPet()});
    PetCharacterAI& ai = Pet(0).AI();
    EXPECT_TRUE(ai.NeedVisitService(BuildingType::Canteen));
    // Eaten at 9:00, so 9:59 is still inside the hour of waiting and 10:01 is past it.
    ai.HandleVisitedService(BuildingType::Canteen);
    At(9, 59);
    EXPECT_FALSE(ai.NeedVisitService(BuildingType::Canteen));
    At(10, 1);
    EXPECT_TRUE(ai.NeedVisitService(BuildingType::Canteen));
    // Starts at 1 because one meal was already counted above: six more make seven. By 14:00 the
    // hour's wait is long over, so the daily cap alone explains the refusal, and the toilet, with
    // a counter of its own, is still allowed.
    for (int meal = 1; meal < PetCharacterAI::MAX_MEALS_PER_DAY; ++meal) ai.HandleVisitedService(BuildingType::Canteen);
    At(14, 0);
    EXPECT_FALSE(ai.NeedVisitService(BuildingType::Canteen));
    EXPECT_TRUE(ai.NeedVisitService(BuildingType::Toilet));
    EXPECT_EQ(ai.VisitedServicesToday[BuildingType::Canteen], 7);
    // A new game day starts the counters again.
    At(0, 30);
    EXPECT_TRUE(ai.NeedVisitService(BuildingType::Canteen));
    EXPECT_EQ(ai.VisitedServicesToday[BuildingType::Canteen], 0);
}

TEST_F(Pets, OnlyTheFirstChainOfAStateRunsAndItStopsAtTheFirstStepThatDecides) {
    Load({SavedPet()});
    PetCharacter& pet = Pet(0);
    // The leave step acts only on a pet that is not checked in, so the saved pet is checked out
    // first.
    pet.AI().CheckOut().CompleteCheckOut();
    NewAIBehaviourModule module;
    const BaseBehaviourAction guard{.Kind = BehaviourActionKind::AIIsDecisionAiStopped};
    const BaseBehaviourAction leave{.Kind = BehaviourActionKind::AILeaveIfNotCheckedIn};
    // Both chains are for Idle, and the second holds the leave step without a guard. Had it run as
    // well, the pet would be leaving even with its decisions off.
    module.OnGameTimeMinuteActionsModules = {{PetCharacterState::Idle, {guard, leave}},
                                             {PetCharacterState::Idle, {leave}}};
    pet.ToggleDecisionAI(false);
    module.ExecuteContinuousActions(pet.AI(), clock->GameTime());
    EXPECT_FALSE(pet.AI().Movement().IsLeaving());

    // With decisions on, the guard no longer decides, so the same chain goes on to its leave step.
    pet.ToggleDecisionAI(true);
    module.ExecuteContinuousActions(pet.AI(), clock->GameTime());
    EXPECT_TRUE(pet.AI().Movement().IsLeaving());
    EXPECT_EQ(pet.State(), PetCharacterState::Traveling);
}

TEST_F(Pets, TheTimedStepsDecideByTheGameClock) {
    Load({SavedPet()});
    PetCharacterAI& ai = Pet(0).AI();
    const auto minutes = [](int h, int m) { return TimeSpan::FromMinutes(h * 60 + m); };
    // Each step is executed directly with a time passed in, without moving the game clock. The
    // returned bool says whether the step decided, which is what stops a chain.
    const BaseBehaviourAction waitInQueue{.Kind = BehaviourActionKind::AIIsWaitInQueue};
    const BaseBehaviourAction sleep{.Kind = BehaviourActionKind::AITrySleep};
    const BaseBehaviourAction wake{.Kind = BehaviourActionKind::AIWakeUp};
    const BaseBehaviourAction service{.Kind = BehaviourActionKind::AITryService};

    ai.QueuingTimeoutTime = minutes(9, 30);
    // The timeout minute itself still counts as waiting; one minute later the wait is over.
    EXPECT_TRUE(waitInQueue.Execute(ai, minutes(9, 30)));
    EXPECT_FALSE(waitInQueue.Execute(ai, minutes(9, 31)));
    // Exactly one of sleeping and waking acts at any minute.
    for (TimeSpan at : {minutes(7, 59), minutes(8, 0), minutes(23, 59), minutes(0, 0)}) {
        // Reset on each pass, because whichever step acted last time may have changed the state.
        // The four times lie on both sides of 8:00 and of midnight.
        ai.SwitchState(PetCharacterState::Idle);
        // Comparing the two results for inequality fails both when neither step acts and when both
        // do.
        EXPECT_NE(sleep.Execute(ai, at), wake.Execute(ai, at)) << at.TotalMinutes();
    }
    // Three visits of any kind end the day's services without asking for one.
    ai.SwitchState(PetCharacterState::Idle);
    // Two visits of one kind and one of another, to show that the limit of three applies to the
    // sum and not to a single building type.
    ai.VisitedServicesToday[BuildingType::Toilet] = 2;
    ai.VisitedServicesToday[BuildingType::Playground] = 1;
    EXPECT_FALSE(service.Execute(ai, minutes(12, 0)));
    EXPECT_EQ(ai.PetState(), PetCharacterState::Idle);
}

TEST_F(Pets, TheCheckInStepActsOnlyForAPetNotCheckedIn) {
    Load({SavedPet()});
    PetCharacterAI& ai = Pet(0).AI();
    const BaseBehaviourAction checkIn{.Kind = BehaviourActionKind::AITryCheckIn};
    // A saved pet comes back checked in, so the step passes without looking for a reception and
    // the log stays empty.
    EXPECT_FALSE(checkIn.Execute(ai, clock->GameTime()));
    EXPECT_TRUE(log.Lines.empty());
    // This shelter has no service buildings registered: the step is logged and still decides.
    ai.CheckOut().CompleteCheckOut();
    EXPECT_TRUE(checkIn.Execute(ai, clock->GameTime()));
    EXPECT_EQ(log.Lines, std::vector<std::string>{"Reception not found"});
}

TEST_F(Pets, AWaitEndsInIdleButHearsNothingOnceItsPetIsGone) {
    Load({SavedPet(), SavedPet()});
    engine::Shared<PetCharacter> staying = registry->PetCharacters().at(0);
    engine::Shared<PetCharacter> leaving = registry->PetCharacters().at(1);
    int heard = 0;
    // The callbacks add different amounts, so the total tells which one ran: 1 means only the
    // staying pet's, while 10 or 11 would mean that the destroyed pet was still called.
    staying->AI().Wait(2.0f, [&] { ++heard; });
    leaving->AI().Wait(2.0f, [&] { heard += 10; });
    EXPECT_EQ(staying->State(), PetCharacterState::Waiting);
    leaving->Destroy();
    // Thirty frames of a tenth of a second make 3 seconds, enough for the 2 second wait to run
    // out. No pet is updated by hand here, so the wait advances with the application's frames.
    for (int i = 0; i < 30; ++i) app->RunFrame(0.1, false);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(staying->State(), PetCharacterState::Idle);
}

TEST_F(Pets, APetLeavingTwiceIsDestroyedOnceAtTheExit) {
    Load({SavedPet({4, 0, 4})});
    engine::Shared<PetCharacter> pet = registry->PetCharacters().at(0);
    int destroyed = 0;
    pet->ViewOrigin().OnDestroy.Add(engine::Delegate<void()>::Unowned([&] { ++destroyed; }));
    pet->AI().SetExitPosition({-4, 0, -4});
    pet->AI().Movement().LeaveLocation();
    // A second order to leave while the pet is already on its way must not lead to a second
    // OnDestroy.
    pet->AI().Movement().LeaveLocation();
    EXPECT_EQ(pet->State(), PetCharacterState::Traveling);
    // Stops once the pet is gone, or after 600 steps, which are 60 seconds. The straight way from
    // (4, 0, 4) to (-4, 0, -4) is about 11.3 units long, so even a slow walk fits.
    for (int i = 0; i < 600 && !pet->IsDestroyed(); ++i) pet->Update(0.1f, 0.1f);
    EXPECT_TRUE(pet->IsDestroyed());
    EXPECT_EQ(destroyed, 1);
    EXPECT_TRUE(registry->PetCharacters().empty());
}

// Growth: a level's tasks reached and paid for raise the pet one level with fresh tasks; the last
// level makes it ready for adoption; a pill feeds only a pill task, and only from a token.
TEST_F(Pets, APaidUpgradeRaisesOneLevelWithFreshTasksAndTheLastAsksForAnAdopter) {
    Load();
    auto* wallet = Get::Service<CurrencySystem>();
    ASSERT_NE(wallet, nullptr);
    int upgraded = 0, checkOuts = 0;
    EventBuses::Current().Service.Subscribe<EventPetUpgraded>(
        engine::Delegate<void(const EventPetUpgraded&)>::Unowned([&](const EventPetUpgraded&) { ++upgraded; }));
    EventBuses::Current().View.Subscribe<EventRequestShowCheckOutWindow>(engine::Delegate<void(const EventRequestShowCheckOutWindow&)>::Unowned(
        [&](const EventRequestShowCheckOutWindow&) { ++checkOuts; }));
    auto arrival = SavedPet();
    // With a limit of 2, the two upgrades below cover both outcomes: the first leads to another
    // level, the second to the last one.
    arrival->MaxLevel = 2;
    spawner->SpawnNewPet(arrival);
    PetCharacter& pet = Pet(0);
    ASSERT_TRUE(pet.TaskEconomy);
    // A copy, because the upgrade gives the pet the economy of its next level, while the price
    // paid for this one is needed afterwards.
    const PetTaskEconomy first = *pet.TaskEconomy;
    // Without at least one task the loops over Tasks would check nothing.
    ASSERT_GT(first.Tasks.Count(), 0u);
    // Goes through the view bus, the same way the pet window asks for an upgrade.
    auto upgrade = [&] { EventBuses::Current().View.Publish(EventRequestPetUpgrade{.Pet = &pet}); };

    // Not ready, and no coins: asking changes nothing.
    for (const auto& [task, target] : first.Tasks) arrival->Tasks[task] = static_cast<float>(target);
    // The progress was written straight into the record, so the test asks the system itself to
    // work out the flags. Readiness and having enough coins are separate: the first is now true
    // and the second false.
    Get::Service<PetCharacterUpgradeSystem>()->CheckReadyForUpgrade(pet);
    EXPECT_TRUE(pet.ViewOrigin().IsReadyForUpgrade.Value());
    EXPECT_FALSE(pet.ViewOrigin().IsEnoughCurrencyForUpgrade.Value());
    upgrade();
    EXPECT_EQ(arrival->Level, 0);
    EXPECT_EQ(upgraded, 0);

    // The 10 on top of the price is what must be left afterwards, which shows that exactly the
    // price was taken, and only once.
    wallet->ModifyCurrency(first.UpgradeCurrency, static_cast<float>(first.UpgradePrice) + 10, false);
    upgrade();
    EXPECT_EQ(arrival->Level, 1);
    EXPECT_EQ(upgraded, 1);
    EXPECT_FLOAT_EQ(wallet->GetCurrency(first.UpgradeCurrency), 10.0f);
    EXPECT_FALSE(pet.ViewOrigin().IsReadyForUpgrade.Value());
    ASSERT_TRUE(pet.TaskEconomy);
    // at() throws for a missing key, so each task of the new level must have an entry of its own,
    // set to zero.
    for (const auto& [task, target] : pet.TaskEconomy->Tasks) EXPECT_EQ(arrival->Tasks.at(task), 0.0f) << engine::EnumName(task);
    EXPECT_EQ(checkOuts, 0);

    // The last level: ready for adoption, never again for an upgrade, and an adopter is asked for.
    for (const auto& [task, target] : pet.TaskEconomy->Tasks) arrival->Tasks[task] = static_cast<float>(target);
    wallet->ModifyCurrency(pet.TaskEconomy->UpgradeCurrency, static_cast<float>(pet.TaskEconomy->UpgradePrice), false);
    upgrade();
    EXPECT_EQ(arrival->Level, 2);
    // Level 2 equals MaxLevel, so readiness for adoption takes the place of readiness for an
    // upgrade, and the request for the check-out window is published once; after the first upgrade
    // the count was still 0.
    EXPECT_TRUE(pet.ViewOrigin().IsReadyForAdoption.Value());
    EXPECT_FALSE(pet.ViewOrigin().IsReadyForUpgrade.Value());
    EXPECT_EQ(checkOuts, 1);
    EXPECT_GE(arrival->AdoptedIncome, 0);
}

TEST_F(Pets, APillFeedsOnlyAPillTaskAndOnlyFromAToken) {
    Load();
    spawner->SpawnNewPet(SavedPet());
    PetCharacter& pet = Pet(0);
    auto* tokens = Get::Service<TokenSystem>();
    ASSERT_NE(tokens, nullptr);
    auto feed = [&](PetTaskType task) { EventBuses::Current().View.Publish(EventRequestFeedPetWithPill{.Pet = &pet, .TaskType = task}); };
    const float food = pet.Model->Tasks[PetTaskType::Food];
    // One token serves all three requests: the Food request must leave it untouched, the first
    // PillRed request spends it for one point of progress, and the second finds none left.
    tokens->ModifyTokenItem(TokenType::PillRed, 1, false);
    feed(PetTaskType::Food);
    EXPECT_EQ(pet.Model->Tasks[PetTaskType::Food], food) << "a building task takes no pill";
    EXPECT_EQ(tokens->GetTokenAmount(TokenType::PillRed), 1);
    feed(PetTaskType::PillRed);
    EXPECT_EQ(pet.Model->Tasks[PetTaskType::PillRed], 1.0f);
    EXPECT_EQ(tokens->GetTokenAmount(TokenType::PillRed), 0);
    feed(PetTaskType::PillRed);
    EXPECT_EQ(pet.Model->Tasks[PetTaskType::PillRed], 1.0f) << "no token left";
}

// The use of places: the first shelter's canteen, just built, has one bowl, so a second hungry pet
// waits in the canteen's line. The pets' own decisions are off; only the tests send them.
class PetsAtTheCanteen : public Pets {
protected:
    PetsAtTheCanteen() : Pets(PlaceServices()) {}
    static std::span<const ServiceRegistration> PlaceServices() {
        static const auto services = PetAndPlaceServices();
        return services;
    }

    void SetUp() override {
        // The shelter is loaded before its buildings are bought and looked up. Both pets arrive
        // checked in.
        Load({SavedPet(), SavedPet()});
        auto* buildings = Get::Service<BuildingsSystem>();
        buildings->BuyAllBuildings();
        canteen = buildings->GetBuildingById("Canteen");
        ASSERT_TRUE(canteen);
        bowl = Get::Service<InteractableObjectsSystem>()->GetInteractable("Canteen_Bowl_1");
        ASSERT_TRUE(bowl);
        // The second bowl exists but is not active. If it were, the second pet could eat there and
        // the tests would never see a line.
        ASSERT_FALSE(Get::Service<InteractableObjectsSystem>()->GetInteractable("Canteen_Bowl_2")->IsActive());
        for (const auto& pet : registry->PetCharacters()) pet->ToggleDecisionAI(false);
        EventBuses::Current().View.Subscribe<EventCharacterInteractionEnded>(
            engine::Delegate<void(const EventCharacterInteractionEnded&)>::Unowned([this](const EventCharacterInteractionEnded& e) {
                // Keeps only uses of this bowl and records who ended them, so the list also shows
                // the order in which the pets ate.
                if (e.InteractableObject == bowl.Get()) ended.push_back(e.Character);
            }));
    }

    // The callback appends to a vector it holds by reference, so callers pass fixture members,
    // which outlive the walk and the meal. Since each outcome is kept, a callback that came twice
    // would show up as a second entry.
    void Eat(PetCharacter& pet, std::vector<GuestActionResult>& results) {
        pet.AI().Interaction().TryQueueInteract(*canteen, InteractableObjectActionType::Eat,
                                                [&results](GuestActionResult r) { results.push_back(r); }, true,
                                                PetCharacterState::Idle, false);
    }
    /// Runs the game in tenths of a second until `done` holds, for at most `seconds`.
    template <class F>
    bool RunUntil(F done, double seconds = 120) {
        // The default of 120 seconds gives 1200 steps. Each step runs one application frame and
        // then updates the pets by hand, both by the same 0.1 seconds.
        for (int i = 0; i < static_cast<int>(seconds * 10); ++i) {
            if (done()) return true;
            app->RunFrame(0.1, false);
            for (const auto& pet : registry->PetCharacters()) pet->Update(0.1f, 0.1f);
            // Records the first pet's state once per step, so a state entered and left within a
            // single step does not show up here.
            seen.insert(Pet(0).State());
        }
        // Checks once more, because the last step may be the one that made the condition true.
        return done();
    }

    engine::Shared<Building> canteen;
    InteractablePtr bowl;
    std::vector<ICharacter*> ended;
    std::vector<GuestActionResult> first, second;
    std::set<PetCharacterState> seen;
};

TEST_F(PetsAtTheCanteen, ASecondPetWaitsInTheLineAndEatsOnceTheBowlIsFree) {
    Eat(Pet(0), first);
    ASSERT_TRUE(RunUntil([&] { return Pet(0).State() == PetCharacterState::Interacting; }))
        << engine::EnumName(Pet(0).State()) << " " << (first.empty() ? std::string("-") : std::string(engine::EnumName(first[0])));
    EXPECT_TRUE(bowl->IsHeldBy(&Pet(0)));
    EXPECT_EQ(Pet(0).AI().Interaction().CurrentInteractTarget.Value(), bowl.Get());

    Eat(Pet(1), second);
    ASSERT_TRUE(RunUntil([&] { return Pet(1).State() == PetCharacterState::InQueue; }));
    // Joining the line is not an outcome yet: the callback waits until the pet has eaten or given
    // up.
    EXPECT_TRUE(second.empty());

    ASSERT_TRUE(RunUntil([&] { return !first.empty(); }));
    EXPECT_EQ(first, std::vector<GuestActionResult>{GuestActionResult::Success});
    EXPECT_EQ(Pet(0).State(), PetCharacterState::Idle);
    // When a use ends the current target is cleared, while the last target still remembers the
    // bowl.
    EXPECT_EQ(Pet(0).AI().Interaction().CurrentInteractTarget.Value(), nullptr);
    EXPECT_EQ(Pet(0).AI().Interaction().LastInteractTarget.TryGet(), bowl.Get());

    // The freed bowl calls the front of the line, which walks up and eats.
    ASSERT_TRUE(RunUntil([&] { return !second.empty(); }));
    EXPECT_EQ(second, std::vector<GuestActionResult>{GuestActionResult::Success});
    EXPECT_EQ(ended, (std::vector<ICharacter*>{&Pet(0), &Pet(1)}));
    EXPECT_FALSE(bowl->IsOccupied);
    EXPECT_FALSE(Pet(1).AI().Interaction().TryLeaveQueue()) << "the line was left on reaching the bowl";
}

TEST_F(PetsAtTheCanteen, AUseOfNoLengthEndsAtOnceAndStillCountsAsAMeal) {
    bowl->CustomInteractionDuration = 0.0f;
    Eat(Pet(0), first);
    ASSERT_TRUE(RunUntil([&] { return !first.empty(); }));
    EXPECT_EQ(first, std::vector<GuestActionResult>{GuestActionResult::Success});
    // With a duration of zero the use begins and ends between two samples, so the set never
    // contains Interacting, although the outcome and the end event still arrive.
    EXPECT_FALSE(seen.contains(PetCharacterState::Interacting));
    EXPECT_EQ(ended, std::vector<ICharacter*>{&Pet(0)});
    EXPECT_FALSE(bowl->IsOccupied);
}

TEST_F(PetsAtTheCanteen, APetThatLeavesTheLineIsTurnedAwayAngryAndNeverCalledBack) {
    int angry = 0;
    Pet(1).ViewOrigin().OnAngry.Add(engine::Delegate<void()>::Unowned([&] { ++angry; }));
    Eat(Pet(0), first);
    ASSERT_TRUE(RunUntil([&] { return Pet(0).State() == PetCharacterState::Interacting; }));
    Eat(Pet(1), second);
    ASSERT_TRUE(RunUntil([&] { return Pet(1).State() == PetCharacterState::InQueue; }));

    // Leaving reports the outcome to the callback immediately and makes the pet angry once. The
    // second call finds no line to leave, returns false and adds neither.
    EXPECT_TRUE(Pet(1).AI().Interaction().TryLeaveQueue());
    EXPECT_EQ(second, std::vector<GuestActionResult>{GuestActionResult::NoObjectToInteract});
    EXPECT_EQ(angry, 1);
    EXPECT_FALSE(Pet(1).AI().Interaction().TryLeaveQueue());

    // The bowl comes free with nobody left in the line.
    ASSERT_TRUE(RunUntil([&] { return !first.empty(); }));
    // The condition never holds, so this simply runs 5 more seconds, or 50 steps, in which the
    // free bowl could still call the pet that left.
    RunUntil([] { return false; }, 5);
    EXPECT_EQ(second.size(), 1u);
    EXPECT_FALSE(bowl->IsOccupied);
    EXPECT_EQ(ended, std::vector<ICharacter*>{&Pet(0)});
    EXPECT_EQ(angry, 1);
}

// What one building can serve a second for one task: its places, or what cleaning and the pets'
// own tidiness allow, whichever is smaller. A building without shifts is cleaned by nobody.
TEST(PetOffline, ABuildingServesWhatItsPlacesOrItsCleaningAllowWhicheverIsLess) {
    struct Case {
        int Places;
        float UseSeconds, Dirt, CleanSeconds, CleaningSpeed;
        int Shifts;
        float Expected;
    };
    // In the second case the two places could serve 2 / 10 = 0.2 a second, but cleaning gives 1 /
    // 20 = 0.05 and the half of the uses that leave no dirt adds 0.1, so the smaller 0.15 is the
    // answer. In the third every use leaves dirt and there are no shifts, so both parts are zero.
    for (const Case c : {Case{1, 10, 0, 5, 100, 1, 0.1f},    // cleaning outpaces use: the place bounds it
                         Case{2, 10, 0.5f, 20, 1, 1, 0.15f},  // 1/20 cleaned + 0.5 x 2 / 10 tidy
                         Case{1, 10, 1, 5, 5, 0, 0.0f},       // always dirty, nobody cleans
                         Case{1, 10, 0, 5, 5, 0, 0.1f}}) {    // never dirty: no cleaning needed
        PetOfflineCalculationData data;
        data.InteractablesPurchased = c.Places;
        data.InteractionTime = c.UseSeconds;
        data.PollutionChance = c.Dirt;
        data.CleaningTime = c.CleanSeconds;
        data.VolunteerCleaningSpeed = c.CleaningSpeed;
        data.ShiftsCount = c.Shifts;
        // Both efficiencies are 1, so they do not scale the expected figures.
        data.VolunteerEfficiency = 1;
        data.PetsEfficiency = 1;
        EXPECT_NEAR(data.GetCapacity(), c.Expected, 1e-5f) << c.Places << " places, " << c.Shifts << " shifts";
    }
}

}  // namespace

namespace {

// At a location's unload its places go before its pets: the pet that last used one must not free it.
TEST_F(PetsAtTheCanteen, APlaceGoneWithItsLocationIsNotFreedByThePetThatLastUsedIt) {
    auto& interaction = Pet(0).AI().Interaction();
    const Tessarn::InteractableObjectEconomy kind{};
    {
        // The only owner of this object is declared inside the inner braces, so the object is
        // destroyed at the closing one, just as a place would be when its location unloads.
        auto gone = engine::MakeShared<Tessarn::InteractableObject>("gone", kind, "", 0, nullptr, nullptr);
        // The interaction keeps a reference that does not own the object: TryGet returns it while
        // it lives and null once it is gone.
        interaction.LastInteractTarget = gone.Get();
        EXPECT_EQ(interaction.LastInteractTarget.TryGet(), gone.Get());
    }
    EXPECT_EQ(interaction.LastInteractTarget.TryGet(), nullptr);
    // Must be a harmless no-op when the target has already gone; reaching for the old address
    // would touch a destroyed object.
    interaction.FreeLastInteractTarget();
    EXPECT_EQ(interaction.LastInteractTarget.TryGet(), nullptr);
}

}  // namespace
