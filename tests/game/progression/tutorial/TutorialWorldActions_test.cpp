/*
 * Runs tutorial actions one by one against a simulated shelter and checks what they do to pets,
 * the manager, the animal-service worker, the clock, the speed factors and saving. The fixture
 * starts an application from a list of services, loads a location and buys its buildings. A test
 * then fills in a record, hands it to Start, and steps frames with RunUntil when the action needs
 * time to finish. Completions land in one shared counter, so a test that has already run actions
 * compares with an earlier count. Expected failures are read from the captured error log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "game/characters/arrivals/AnimalServiceCharacterSystem.h"
#include "game/characters/arrivals/AnimalServiceSelectionService.h"
#include "game/characters/arrivals/PetCheckInService.h"
#include "game/characters/framework/CharacterInfoSystem.h"
#include "game/characters/framework/CharacterVisualService.h"
#include "game/characters/framework/CharactersSystem.h"
#include "game/characters/vehicles/TransportSystem.h"
#include "game/characters/vehicles/TransportViewSpawnService.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/characters/pets/PetCharacter.h"
#include "game/characters/pets/PetCharactersSpawnSystem.h"
#include "game/characters/pets/PetCharactersSystem.h"
#include "game/characters/pets/PetCharacterUpgradeSystem.h"
#include "game/characters/staff/ManagerCharacter.h"
#include "game/characters/staff/ManagerCharacterSystem.h"
#include "game/economy/income/PassiveSpendingSystem.h"
#include "game/economy/wallet/CurrencySystem.h"
#include "game/framework/events/EventBuses.h"
#include "game/progress/ProgressStorageService.h"
#include "game/world/locations/LocationEvents.h"
#include "game/progression/tutorial/actions/TutorialEconomyActions.h"
#include "game/framework/services/Get.h"
#include "game/framework/time/GameDayTime.h"
#include "game/framework/time/GameSpeedService.h"
#include "game/framework/time/GameTimeService.h"
#include "game/progress/ProgressModel.h"
#include "game/progression/inventory/InventoryService.h"
#include "game/progression/inventory/TokenSystem.h"
#include "game/progression/tutorial/TutorialActionsFactory.h"
#include "game/progression/tutorial/TutorialCommonVars.h"
#include "game/progression/tutorial/TutorialSystem.h"
#include "game/progression/tutorial/actions/TutorialCharacterActions.h"
#include "game/progression/tutorial/actions/TutorialStateActions.h"
#include "game/progression/tutorial/triggers/TutorialTriggers.h"
#include "game/world/buildings/BuildingsSystem.h"
#include "game/world/buildings/ServiceBuildingsSystem.h"
#include "game/world/locations/LocationLoadService.h"
#include "game/world/locations/LocationView.h"
#include "game/world/useplaces/InteractableObjectsSystem.h"
#include "support/ErrorLog.h"
#include "support/ShelterScenery.h"

using namespace Tessarn;

namespace {

std::vector<ServiceRegistration> ArrivalServices();

// ArrivalServices starts from this list, so a service added here is started for both fixtures.
std::vector<ServiceRegistration> ShelterServices() {
    auto services = support::ProgressLocationServices();
    services.push_back({"GameSpeedService", {.Priority = 1100}, &support::MakeService<GameSpeedService>});
    services.push_back({"CharactersSystem", {}, &support::MakeService<CharactersSystem>});
    services.push_back({"PetCharactersSpawnSystem", {}, &support::MakeService<PetCharactersSpawnSystem>});
    services.push_back({"PetCharactersSystem", {}, &support::MakeService<PetCharactersSystem>});
    services.push_back({"CurrencySystem", {}, &support::MakeService<CurrencySystem>});
    services.push_back({"InventoryService", {}, &support::MakeService<InventoryService>});
    services.push_back({"TokenSystem", {}, &support::MakeService<TokenSystem>});
    services.push_back({"PetCharacterUpgradeSystem", {}, &support::MakeService<PetCharacterUpgradeSystem>});
    services.push_back({"ServiceBuildingsSystem", {.Priority = 450}, &support::MakeService<ServiceBuildingsSystem>});
    services.push_back({"InteractableObjectsSystem", {.Priority = 400}, &support::MakeService<InteractableObjectsSystem>});
    services.push_back({"PassiveSpendingSystem", {}, &support::MakeService<PassiveSpendingSystem>});
    services.push_back({"ManagerCharacterSystem", {}, &support::MakeService<ManagerCharacterSystem>});
    services.push_back({"TutorialSystem", {.Priority = -200}, &support::MakeService<TutorialSystem>});
    return services;
}

/// With the animal-service worker and his truck as well.
std::vector<ServiceRegistration> ArrivalServices() {
    auto services = ShelterServices();
    services.push_back({"CharacterInfoSystem", {}, &support::MakeService<CharacterInfoSystem>});
    services.push_back({"CharacterVisualService", {}, &support::MakeService<CharacterVisualService>});
    services.push_back({"TransportSystem", {}, &support::MakeService<TransportSystem>});
    services.push_back({"TransportViewSpawnService", {}, &support::MakeService<TransportViewSpawnService>});
    services.push_back({"AnimalServiceCharacterSystem", {}, &support::MakeService<AnimalServiceCharacterSystem>});
    services.push_back({"PetCheckInService", {}, &support::MakeService<PetCheckInService>});
    services.push_back({"AnimalServiceSelectionService", {}, &support::MakeService<AnimalServiceSelectionService>});
    return services;
}

// Each call builds a new model, so two arrivals are separate pets that share a name. The tests
// find a pet by the tutorial id given to the spawn action, not by the name set here.
engine::Shared<PetModel> Arrival() {
    auto pet = engine::MakeShared<PetModel>();
    pet->Info = engine::MakeShared<PetInfoModel>();
    pet->Info->Name = "Luna";
    pet->Visual = engine::MakeShared<PetVisualModel>();
    pet->Visual->ParamId = 3;
    pet->MaxLevel = 5;
    return pet;
}

// Every action started through the fixture reports to the same instance, including those that
// SpawnTutorialPet starts on a test's behalf.
struct Completions : engine::Lifetime {
    void Hit() { ++Count; }
    int Count = 0;
};

/// The first shipped shelter with its buildings bought, the pet services and the tutorial's
/// action kinds; the clock stands at 9:00 of day 0.
class TutorialWorldActions : public ::testing::Test {
protected:
    TutorialWorldActions() : TutorialWorldActions(Services()) {}
    // Takes the service list as a parameter so that a derived fixture can start more services with
    // the same setup. The span owns nothing; the lists behind it are function-local statics and
    // stay valid for as long as it is used.
    explicit TutorialWorldActions(std::span<const ServiceRegistration> services) {
        // The kinds are known before the tutorial reads the shipped modules, as in the game.
        app = support::StartLocationServices(sim, SHELTER_ASSETS_DIR, services, [](engine::Application& a) {
            support::RegisterShelterScenery(a);
            RegisterTutorialActionKinds(a.Classes());
            RegisterTutorialTriggerKinds(a.Classes());
        });
        // These tests run actions by themselves, without the location's start chain.
        if (auto* tutorial = Get::Service<TutorialSystem>()) tutorial->ToggleTutorialSkipping(true);
        clock = Get::Service<GameTimeService>();
        speed = Get::Service<GameSpeedService>();
        spawner = Get::Service<PetCharactersSpawnSystem>();
        clock->ApplyLoadedProgress(9, 1);
        // Only the id is filled in, so the purchases the tests rely on are made after the load
        // instead of being carried in by the record.
        auto record = engine::MakeShared<LocationModel>();
        record->Id = "Location1";
        Get::Service<LocationLoadService>()->LoadLocation("Location1", record);
        Get::Service<BuildingsSystem>()->BuyAllBuildings();
    }
    // The body of a destructor runs before the members are destroyed, so the cache is emptied
    // while the application still exists. An id that stayed cached would keep its old entry when a
    // later pet is spawned under it.
    ~TutorialWorldActions() override { Get::TutorialVars().CachedCharacters.clear(); }
    static std::span<const ServiceRegistration> Services() {
        // Built on the first call and then shared by later tests in the same process, which keeps
        // the returned span valid.
        static const auto services = ShelterServices();
        return services;
    }

    // Makes a default record that the fixture owns. The vector holds pointers, so the returned
    // reference stays good when more records are added, and a test can go on changing the record
    // or start it again. Fields a test leaves alone keep their defaults, and some tests rely on
    // that.
    template <class T>
    T& Record(std::string name = "Step_1") {
        auto record = std::make_unique<T>();
        record->Name = std::move(name);
        T& ref = *record;
        records.push_back(std::move(record));
        return ref;
    }
    // Builds a new action for each call, so one record can be started several times. The action is
    // given the record's address, so the record has to outlive it; pass one made by Record, not a
    // temporary. Execute may complete before this returns, in which case done.Count has already
    // risen. The action is kept so that a waiting one can still finish in later frames.
    ITutorialAction& Start(const TutorialActionData& record) {
        actions.push_back(TutorialActionsFactory::CreateTutorialAction(&record));
        actions.back()->Execute(engine::Bind<&Completions::Hit>(&done));
        return *actions.back();
    }
    /// A held-back arrival spawned by the tutorial under `id`.
    PetCharacter* SpawnTutorialPet(const std::string& id) {
        // Blocking comes first, so the arrival requested from the spawner is held back until the
        // spawn action brings it in and caches it under the id. Callers take their starting value
        // of done.Count after this helper, since it starts two actions itself.
        auto& block = Record<TutorialActionData_BlockPetAutoSpawn>();
        block.SpawnBlocked = true;
        Start(block);
        spawner->SpawnNewPet(Arrival());
        auto& spawn = Record<TutorialActionData_SpawnPet>();
        spawn.PetTutorialId = id;
        Start(spawn);
        // Gives null when nothing is cached under the id or the cached character is not a pet.
        // When the id was already taken, this is the earlier pet and not the new arrival.
        return dynamic_cast<PetCharacter*>(Get::TutorialVars().GetCharacter(id));
    }
    /// Luna's walk to `position`, waited for at `timeScale` times the speed.
    TutorialActionData_PetCommand& Walk(const std::string& position, float timeScale = 2) {
        // The record is only prepared here; the caller passes it to Start. PetId is fixed, so the
        // pet must have been spawned under the tutorial id Luna.
        auto& walk = Record<TutorialActionData_PetCommand>();
        walk.PetId = "Luna";
        walk.Command = PetCommandType::GoTo;
        walk.GoToPositionId = position;
        walk.WaitUntilComplete = true;
        walk.ModifyTimeScale = true;
        walk.TimeScale = timeScale;
        return walk;
    }
    template <class F>
    bool RunUntil(F finished, double seconds = 120) {
        // Each step is 0.1 seconds, so the default 120 seconds allow 1200 steps. The condition is
        // tested before each step and once more after the last, up to 1201 times, and callers use
        // that to update further systems inside it. Pets are updated by hand after each frame.
        for (int i = 0; i < static_cast<int>(seconds * 10); ++i) {
            if (finished()) return true;
            app->RunFrame(0.1, false);
            for (const auto& pet : Get::Service<PetCharactersSystem>()->PetCharacters()) pet->Update(0.1f, 0.1f);
        }
        return finished();
    }

    // Members are destroyed in reverse order: actions go before the records they were built from,
    // then the counter they report to, then the application, and last the simulated platform and
    // the log it was started with. Keep this order when adding members.
    support::ErrorLog log;
    platform::simulated::Simulated sim;
    std::unique_ptr<engine::Application> app;
    GameTimeService* clock = nullptr;
    GameSpeedService* speed = nullptr;
    PetCharactersSpawnSystem* spawner = nullptr;
    Completions done;
    std::vector<std::unique_ptr<TutorialActionData>> records;
    std::vector<std::unique_ptr<ITutorialAction>> actions;
};

TEST_F(TutorialWorldActions, AHeldBackArrivalIsSpawnedAndCachedOnceUnderItsTutorialId) {
    auto& spawnNothing = Record<TutorialActionData_SpawnPet>();
    spawnNothing.PetTutorialId = "Luna";
    // A spawn with no arrival waiting must still complete, or a tutorial chain would stand still
    // at this step.
    Start(spawnNothing);
    EXPECT_EQ(done.Count, 1);
    EXPECT_EQ(Get::TutorialVars().GetCharacter("Luna"), nullptr) << "nothing was held back";
    log.Lines.clear();

    PetCharacter* luna = SpawnTutorialPet("Luna");
    ASSERT_NE(luna, nullptr);
    EXPECT_TRUE(luna->IsCheckedIn);
    EXPECT_TRUE(Get::Service<PetCharactersSystem>()->PetCharacters().size() == 1u);

    PetCharacter* second = SpawnTutorialPet("Luna");
    EXPECT_EQ(second, luna) << "the old entry stays";
    // This has to stop the test on failure, because calling back() on an empty vector is
    // undefined.
    ASSERT_FALSE(log.Lines.empty());
    EXPECT_EQ(log.Lines.back(), "[Tutorial] Cached dictionary already contains guest id Luna");

    auto& ai = Record<TutorialActionData_ToggleCharacterDecisionAi>();
    ai.CharacterTutorialId = "Luna";
    // The AI is switched on first, so the check below cannot pass merely because it was off
    // already. The record's own switch is left at its default, which turns the AI off.
    luna->ToggleDecisionAI(true);
    Start(ai);
    EXPECT_FALSE(luna->IsDecisionAiActive);
}

TEST_F(TutorialWorldActions, AWalkWithARaisedSpeedRunsAtItUntilThePetArrivesThenAtOne) {
    PetCharacter* luna = SpawnTutorialPet("Luna");
    ASSERT_NE(luna, nullptr);
    // With her own decisions switched off, the command is what steers the pet during the walk.
    luna->ToggleDecisionAI(false);
    const int before = done.Count;
    Start(Walk("PiggyBank"));
    // No frame has run yet: the factor rises inside Start, while the completion has to wait for
    // the arrival.
    EXPECT_EQ(speed->TimeFactor(), 2.0f);
    EXPECT_EQ(done.Count, before);
    ASSERT_TRUE(RunUntil([&] { return done.Count > before; }));
    EXPECT_EQ(speed->TimeFactor(), 1.0f);
    // The streamed text is evaluated only when the check fails, which means the log has a line, so
    // front() is valid there.
    EXPECT_TRUE(log.Lines.empty()) << log.Lines.front();
}

TEST_F(TutorialWorldActions, AStopOrTheHardStopOrAPetLeavingEndsTheCommandAtSpeedOne) {
    PetCharacter* luna = SpawnTutorialPet("Luna");
    ASSERT_NE(luna, nullptr);
    luna->ToggleDecisionAI(false);
    auto& walk = Walk("PiggyBank", 3);

    // The count is followed step by step. From a start of n, the hard stop gives n+1, the stopped
    // walk and the stop command together n+3, the pet's leaving n+4, and the walk for a pet who is
    // gone n+5.
    int expected = done.Count;
    Start(walk).CheatExecute();
    EXPECT_EQ(done.Count, ++expected);
    EXPECT_EQ(speed->TimeFactor(), 1.0f);

    Start(walk);
    auto& stop = Record<TutorialActionData_PetCommand>();
    stop.PetId = "Luna";
    stop.Command = PetCommandType::Stop;
    Start(stop);
    EXPECT_EQ(speed->TimeFactor(), 1.0f);
    expected += 2;  // the stopped walk hears it failed, and the stop itself ends
    EXPECT_EQ(done.Count, expected);

    // The pet leaves the world in the middle of a walk: the walk ends, and the pet is gone.
    Start(walk);
    // Shows that the factor really was raised, so the 1 checked after the pet leaves is a return
    // and not an untouched value.
    EXPECT_EQ(speed->TimeFactor(), 3.0f);
    // The pointer must not be used after this; the rest of the test reaches the pet through its
    // tutorial id.
    luna->Destroy();
    EXPECT_EQ(done.Count, ++expected);
    EXPECT_EQ(speed->TimeFactor(), 1.0f);
    EXPECT_EQ(Get::TutorialVars().GetCharacter("Luna"), nullptr);
    // Emptied so that the exact count of one line below belongs to the last start alone.
    log.Lines.clear();
    Start(walk);
    EXPECT_EQ(done.Count, ++expected);
    ASSERT_EQ(log.Lines.size(), 1u);
    EXPECT_EQ(log.Lines[0], "[Tutorial] Tutorial character 'Luna' not found. GuestCommand skipped.");
}

TEST_F(TutorialWorldActions, AMissingPositionIsLoggedAndTheCommandCompletes) {
    ASSERT_NE(SpawnTutorialPet("Luna"), nullptr);
    const int before = done.Count;
    // The walk asks for twice the speed, yet the factor must read one afterwards: a command that
    // is skipped may not leave the game running fast.
    Start(Walk("Moon"));
    EXPECT_EQ(done.Count, before + 1);
    EXPECT_EQ(speed->TimeFactor(), 1.0f);
    ASSERT_FALSE(log.Lines.empty());
    EXPECT_EQ(log.Lines.back(), "[Tutorial] Position 'Moon' not found. GuestCommand skipped.");
}

TEST_F(TutorialWorldActions, TheClockJumpsToABuildingsWorkingHoursOnlyWhenOutsideThem) {
    // The shipped bedroom works from 20:00 to 9:00, over midnight.
    struct Case {
        int Hour;
        int ExpectedHour;
    };
    // Noon lies outside the hours and moves to the opening at 20:00. 22:00 and 6:00 lie inside,
    // one on each side of midnight, and must stay; a plain test for start <= hour < end would
    // wrongly reject both.
    for (const Case& c : {Case{12, 20}, Case{22, 22}, Case{6, 6}}) {
        clock->SetTime(GameDayTime{c.Hour, 0});
        auto& jump = Record<TutorialActionData_ModifyTime>();
        jump.SetTimeForWorkingHoursIfNotInBounds = true;
        jump.BuildingType = BuildingType::Bedroom;
        Start(jump);
        // The remainder drops whole days, so only the time of day is compared, whichever day the
        // clock is on. For example, 6:00 on day 1 is 1800 minutes, and 1800 % 1440 = 360 = 6 * 60.
        const auto minutes = static_cast<long long>(clock->GameTime().TotalMinutes()) % (24 * 60);
        EXPECT_EQ(minutes, c.ExpectedHour * 60) << c.Hour;
    }
}

TEST_F(TutorialWorldActions, TheServiceSpeedRisesOnlyWhileThePetIsServedAndEndsAtOne) {
    PetCharacter* luna = SpawnTutorialPet("Luna");
    ASSERT_NE(luna, nullptr);
    luna->ToggleDecisionAI(false);
    auto& faster = Record<TutorialActionData_ServiceSpeed>();
    faster.GuestId = "Luna";
    faster.TimeScale = 2;
    auto& eat = Record<TutorialActionData_PetCommand>();
    eat.PetId = "Luna";
    eat.Command = PetCommandType::GoEat;
    const int before = done.Count;
    // Started before the pet is sent to eat, so the action has to wait for the service to begin
    // and the factor stays at one until then.
    Start(faster);
    EXPECT_EQ(speed->ServiceSpeedFactor(), 1.0f);
    Start(eat);
    // Stops at the first step where the pet has a live object it interacts with, so the factor is
    // read while she is being served.
    ASSERT_TRUE(RunUntil([&] { return luna->ViewOrigin().CurrentInteractedObject.Value().IsAlive(); }));
    EXPECT_EQ(speed->ServiceSpeedFactor(), 2.0f);
    // Both the speed action and the eating command must finish. The longer limit of 600 seconds
    // gives 6000 steps.
    ASSERT_TRUE(RunUntil([&] { return done.Count == before + 2; }, 600));
    EXPECT_EQ(speed->ServiceSpeedFactor(), 1.0f);

    // The hard stop ends it as the pet's leaving would.
    speed->SetServiceSpeedFactor(2);
    // The factor was set to 2 by hand just above, so the 1 checked below shows it being brought
    // down.
    Start(faster).CheatExecute();
    EXPECT_EQ(done.Count, before + 3);
    EXPECT_EQ(speed->ServiceSpeedFactor(), 1.0f);
}

TEST_F(TutorialWorldActions, SavingAndSpendingSwitchAndTheVersionCheckReloadsTheLocation) {
    auto* storage = Get::Service<ProgressStorageService>();
    auto* spending = Get::Service<PassiveSpendingSystem>();
    auto& off = Record<TutorialActionData_ToggleSaving>();
    off.SavingDisabled = true;
    Start(off);
    EXPECT_FALSE(storage->SavingEnabled());
    // A record left at its defaults has the opposite effect to the one above and turns saving on
    // again.
    Start(Record<TutorialActionData_ToggleSaving>());
    EXPECT_TRUE(storage->SavingEnabled());
    ASSERT_NE(spending, nullptr);
    auto& stop = Record<TutorialActionData_TogglePassiveSpending>();
    stop.IsPassiveSpendingDisabled = true;
    Start(stop);
    EXPECT_TRUE(spending->IsPassiveSpendingDisabled);

    // Subscribing at this point leaves the load made by the fixture out of the count. The
    // comparison in the handler adds 1 for Location1 and 0 for another location.
    int loads = 0;
    EventBuses::Current().Service.Subscribe<EventLocationLoaded>(engine::Delegate<void(const EventLocationLoaded&)>::Unowned(
        [&](const EventLocationLoaded& e) { loads += e.Id == "Location1"; }));
    const int before = done.Count;
    Start(Record<TutorialCheckVersion>());
    EXPECT_EQ(done.Count, before + 1) << "the check completes at once";
    // No window is open that the back key closes: the reload comes with the next frames.
    RunUntil([&] { return loads > 0; }, 1);
    // The result of RunUntil is not looked at, so a reload that fails to come within its ten
    // frames shows up here as zero.
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(*Get::Service<LocationLoadService>()->CurrentLocationId(), "Location1");
}

TEST_F(TutorialWorldActions, TheManagerStopsWavesTeleportsAndAWaitedGreetingEndsOnArrival) {
    auto* managers = Get::Service<ManagerCharacterSystem>();
    ManagerCharacter* manager = managers ? managers->GetManagerCharacter() : nullptr;
    ASSERT_NE(manager, nullptr);
    // The explicit reference return matters: with plain deduction the lambda would return a copy,
    // and Start would build its action on the address of a temporary. The record itself belongs to
    // the fixture and outlives the call.
    auto command = [&](ManagerCommandType type, bool value, std::string position = "", bool wait = false) -> auto& {
        auto& record = Record<TutorialActionData_ManagerCommand>();
        record.Command = type;
        record.Value = value;
        record.GoToPositionId = std::move(position);
        record.WaitUntilComplete = wait;
        return record;
    };
    Start(command(ManagerCommandType::ToggleAi, false));
    Start(command(ManagerCommandType::ToggleGreetAnimation, true));
    EXPECT_TRUE(manager->ViewOrigin().IsGreeting.Value());
    // No pet is spawned in this test, so the counter starts at zero and is compared with plain
    // numbers.
    EXPECT_EQ(done.Count, 2);

    auto* location = Get::Service<LocationLoadService>()->CurrentLocationView();
    const engine::GameObject* bank = location->GetSpecialPositionTransform("PiggyBank");
    ASSERT_NE(bank, nullptr);
    Start(command(ManagerCommandType::TeleportTo, false, "PiggyBank"));
    EXPECT_EQ(done.Count, 3);
    // Checked without running a frame, so the manager must be put on the point at once; the small
    // margin allows for rounding.
    EXPECT_LT(glm::distance(manager->Position(), bank->GetTransform().Position()), 0.01f);

    // A greeting walk that is waited for ends only when the manager has got there.
    const engine::GameObject* chest = location->GetSpecialPositionTransform("PeriodicChest");
    ASSERT_NE(chest, nullptr);
    log.Lines.clear();
    ITutorialAction& greet = Start(command(ManagerCommandType::GoGreet, true, "PeriodicChest", true));
    EXPECT_EQ(done.Count, 3);
    // RunUntil runs the frame and updates the pets, so the characters system, which the manager's
    // walk needs, is updated inside the condition.
    ASSERT_TRUE(RunUntil([&] {
        Get::Service<CharactersSystem>()->Update(0.1f, 0);
        return done.Count == 4;
    }));
    // Walks stop within arm's reach of their point.
    EXPECT_LT(glm::distance(manager->Position(), chest->GetTransform().Position()), 2.0f);
    // He was teleported to the bank earlier, so this rules out a walk that completed without his
    // leaving it.
    EXPECT_GT(glm::distance(manager->Position(), bank->GetTransform().Position()), 2.0f);
    greet.CheatExecute();
    EXPECT_EQ(done.Count, 4) << "completion happens once";

    // A position the shelter lacks is logged and the command goes on.
    Start(command(ManagerCommandType::TeleportTo, false, "Moon"));
    EXPECT_EQ(done.Count, 5);
    ASSERT_FALSE(log.Lines.empty());
    EXPECT_EQ(log.Lines.back(), "[Tutorial] Position 'Moon' not found. ManagerCommand skipped.");
}

/// The shelter with the animal-service worker.
class TutorialArrivalActions : public TutorialWorldActions {
protected:
    // Passes its own list to the protected constructor, so the setup runs once with the larger set
    // of services.
    TutorialArrivalActions() : TutorialWorldActions(ArrivalsOnly()) {}
    static std::span<const ServiceRegistration> ArrivalsOnly() {
        static const auto services = ArrivalServices();
        return services;
    }
};

TEST_F(TutorialArrivalActions, TheWorkerIsBroughtInAndTheActionWaitsForHisOffer) {
    Get::ViewVars().FreeLivingPlaces = 5;
    auto* workers = Get::Service<AnimalServiceCharacterSystem>();
    // Left at its defaults, the record waits for the offer; the second half of the test turns that
    // off.
    auto& spawn = Record<TutorialActionData_SpawnAnimalService>();
    Start(spawn);
    EXPECT_NE(workers->GetSpawnedAnimalServiceWorker(), nullptr);
    const bool offeringAtOnce = workers->IsNewPetSpawnAvailable;
    EXPECT_FALSE(offeringAtOnce) << "he has the short way to his spot to walk first";
    EXPECT_EQ(done.Count, 0);
    // RunUntil does not update these three systems by hand, so the condition does it with the same
    // 0.1 second step until the offer completes the action.
    ASSERT_TRUE(RunUntil([&] {
        Get::Service<CharactersSystem>()->Update(0.1f, 0);
        Get::Service<TransportSystem>()->Update(0.1f, 0);
        Get::Service<PetCheckInService>()->Update(0.1f, 0);
        return done.Count == 1;
    }));
    EXPECT_TRUE(workers->IsNewPetSpawnAvailable);

    // A worker who already offers is not brought again; without the wait it completes at once.
    const auto spawned = workers->SpawnedWorkers().size();
    auto& noWait = Record<TutorialActionData_SpawnAnimalService>();
    noWait.WaitForNewOffer = false;
    // The count must reach two inside this call, with no frame run, and the unchanged number of
    // workers shows that no second one was brought in.
    Start(noWait);
    EXPECT_EQ(done.Count, 2);
    EXPECT_EQ(workers->SpawnedWorkers().size(), spawned);
}

}  // namespace
