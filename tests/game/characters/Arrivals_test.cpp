/*
 * Drives the arrival of pets from end to end: a saved sending time is loaded, a worker comes by
 * truck, offers a pet, and leaves once the offer is accepted, refused or timed out. The Arrivals
 * fixture starts the real services over shipped data, then plays the part of the game loop: it
 * steps frames to move workers and trucks, and raises second ticks to run countdowns. The two
 * kinds of time are separate, so a test has to advance the right one. Requests go in as events,
 * and results are read from the services and from the shared location record. Two plain tests
 * cover the interval ladder and the range draws without starting services.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimationClasses.h"
#include "engine/core/Application.h"
#include "engine/tween/TweenClasses.h"
#include "engine/ui/RegisterUiClasses.h"
#include "game/characters/arrivals/AnimalServiceCharacter.h"
#include "game/characters/arrivals/AnimalServiceCharacterSystem.h"
#include "game/characters/arrivals/AnimalServiceSelectionService.h"
#include "game/characters/arrivals/ArrivalEvents.h"
#include "game/characters/arrivals/PetCheckInService.h"
#include "game/characters/arrivals/PetGenerationDraw.h"
#include "game/characters/framework/CharacterInfoSystem.h"
#include "game/characters/framework/CharactersSystem.h"
#include "game/characters/framework/CharacterVisualService.h"
#include "game/characters/pets/PetCharactersSpawnSystem.h"
#include "game/characters/pets/PetCharactersSystem.h"
#include "game/characters/pets/PetEvents.h"
#include "game/characters/vehicles/TransportSystem.h"
#include "game/characters/vehicles/TransportViewSpawnService.h"
#include "game/characters/views/CharacterViewClasses.h"
#include "game/economy/files/LocationEconomy.h"
#include "game/framework/events/EventBuses.h"
#include "game/framework/events/ViewEventBus.h"
#include "game/framework/services/Get.h"
#include "game/framework/time/GameTimeService.h"
#include "game/presentation/views/ViewClasses.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/presentation/windows/RegisterWindowClasses.h"
#include "game/progress/ProgressModel.h"
#include "game/progress/ProgressServiceFactories.h"
#include "game/progress/ProgressStorageService.h"
#include "game/world/locations/LocationEvents.h"
#include "game/world/locations/LocationLoadService.h"
#include "platform/SeededRandom.h"
#include "platform/simulated/SimClock.h"
#include "support/ErrorLog.h"
#include "support/ShelterScenery.h"
#include "support/ShippedLocation.h"

using namespace Tessarn;

namespace {

// Extends the base list of the progress tests. The fixture constructor, Load and Frames look
// services up by type, so whatever they ask for has to be in one of the two lists.
std::vector<ServiceRegistration> ArrivalServices() {
    auto services = support::ProgressLocationServices();
    services.push_back({"CharacterInfoSystem", {}, &support::MakeService<CharacterInfoSystem>});
    services.push_back({"CharacterVisualService", {}, &support::MakeService<CharacterVisualService>});
    services.push_back({"CharactersSystem", {}, &support::MakeService<CharactersSystem>});
    services.push_back({"TransportSystem", {}, &support::MakeService<TransportSystem>});
    services.push_back({"TransportViewSpawnService", {}, &support::MakeService<TransportViewSpawnService>});
    services.push_back({"PetCharactersSpawnSystem", {}, &support::MakeService<PetCharactersSpawnSystem>});
    services.push_back({"PetCharactersSystem", {}, &support::MakeService<PetCharactersSystem>});
    services.push_back({"AnimalServiceCharacterSystem", {}, &support::MakeService<AnimalServiceCharacterSystem>});
    services.push_back({"PetCheckInService", {}, &support::MakeService<PetCheckInService>});
    services.push_back({"AnimalServiceSelectionService", {}, &support::MakeService<AnimalServiceSelectionService>});
    return services;
}

/// The first shipped shelter with the arrival services, whose worker waits 150 s and whose ladder
/// starts at 240 s; the device clock stands still unless a test moves it.
class Arrivals : public ::testing::Test {
protected:
    // Both numbers mirror the shipped location data, and the expected timers below are computed
    // from them. A change to that data therefore needs the same change here.
    static constexpr int kInterval = 240;
    static constexpr int kWait = 150;

    Arrivals() {
        static const auto services = ArrivalServices();
        app = support::StartLocationServices(sim, SHELTER_ASSETS_DIR, services, support::RegisterShelterScenery);
        clock = Get::Service<GameTimeService>();
        workers = Get::Service<AnimalServiceCharacterSystem>();
        checkIn = Get::Service<PetCheckInService>();
        pets = Get::Service<PetCharactersSystem>();
        // Free places let an accept go through, since with none left the offer stays open.
        // Progress 0 selects the ladder's first rung, the one kInterval describes; at 0.3 the
        // interval would already be 180 s.
        Get::ViewVars().FreeLivingPlaces = 5;
        Get::ViewVars().CurrentLocationProgress = 0.0f;
        // The two notices travel on different buses: the end of offering on the service bus, its
        // start on the view bus. A subscription on the other bus would leave its counter at 0.
        auto& bus = EventBuses::Current().Service;
        bus.Subscribe<EventAnimalServiceCharacterStoppedOffering>(
            engine::Delegate<void(const EventAnimalServiceCharacterStoppedOffering&)>::Unowned(
                [this](const EventAnimalServiceCharacterStoppedOffering&) { ++stopped; }));
        ViewEventBus::Subscribe<EventAnimalServiceCharacterStartOffering>(
            engine::Delegate<void(const EventAnimalServiceCharacterStartOffering&)>::Unowned(
                [this](const EventAnimalServiceCharacterStartOffering&) { ++started; }));
    }

    // Whole seconds, the unit of the saved sending times; the division drops the milliseconds.
    std::int64_t Now() const { return sim.Clock->UtcNowMs() / 1000; }

    /// Loads the first location with `lastOffer` seconds ago as its saved sending (none: a first
    /// visit), and runs the frame that reads it.
    void Load(std::optional<std::int64_t> secondsAgo = std::nullopt) {
        // A new record for each load keeps times and counts of an earlier load out of the next
        // one. The test holds on to the same object it passes in, so it can read back what the
        // services write. A negative `secondsAgo` stores a moment in the future: -5000 saves Now()
        // + 5000.
        record = engine::MakeShared<LocationModel>();
        record->Id = "Location1";
        if (secondsAgo) record->UnixTimes[PetCheckInService::kLastPetOfferTime] = Now() - *secondsAgo;
        Get::Service<LocationLoadService>()->LoadLocation("Location1", record);
        Frames(1);
    }
    // One step is 0.1 s for characters, then transports, then the check-in. Nothing in this loop
    // raises the real-time second, so countdowns are driven through Seconds instead.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Get::Service<CharactersSystem>()->Update(0.1f, 0);
            Get::Service<TransportSystem>()->Update(0.1f, 0);
            checkIn->Update(0.1f, 0);
        }
    }
    /// Steps until a worker offers (or a cap).
    void UntilOffering() {
        // The cap is 3000 steps of 0.1 s, or 300 simulated seconds, so a worker who never arrives
        // gives a failed test and not an endless loop.
        for (int i = 0; i < 3000 && !workers->IsNewPetSpawnAvailable; ++i) Frames(1);
        ASSERT_TRUE(workers->IsNewPetSpawnAvailable);
    }
    /// Steps until no worker is left on the map (or a cap).
    void UntilGone() {
        for (int i = 0; i < 3000 && !workers->SpawnedWorkers().empty(); ++i) Frames(1);
        ASSERT_TRUE(workers->SpawnedWorkers().empty());
    }
    // Raises the second tick directly: countdowns move on, while no frame runs and the device
    // clock keeps its value. A worker sent for by a tick stays where he is until Frames is called.
    void Seconds(int count) {
        for (int i = 0; i < count; ++i) clock->OnRealTimeSecond.Invoke(TimeSpan{});
    }
    void Show() { ViewEventBus::Publish(EventRequestShowNewPetOffer{}); }
    void Accept(const engine::Shared<PetModel>& model) { ViewEventBus::Publish(EventRequestAcceptAnimalServiceOffer{{}, model}); }

    // Members are destroyed in reverse order, so the application goes before the simulated device
    // it runs on and before the log. The raw service pointers below are borrowed and own nothing.
    support::ErrorLog log;
    platform::simulated::Simulated sim;
    std::unique_ptr<engine::Application> app;
    GameTimeService* clock = nullptr;
    AnimalServiceCharacterSystem* workers = nullptr;
    PetCheckInService* checkIn = nullptr;
    PetCharactersSystem* pets = nullptr;
    engine::Shared<LocationModel> record;
    int stopped = 0;
    int started = 0;
};

TEST(ArrivalLadder, TheLastRungAtOrBelowTheProgressGivesTheInterval) {
    LocationEconomy economy;
    // The row for another actor type comes first on purpose: code that took the first row without
    // matching the type would answer 50 where 300 or 120 is expected.
    economy.GuestSpawnData.push_back({.ActorType = 1, .SpawnRates = {{0, 50}}});
    economy.GuestSpawnData.push_back({.ActorType = 0, .SpawnRates = {{0, 300}, {0.5f, 120}}});
    struct Case {
        float Progress;
        std::int32_t Interval;
    };
    // A rung counts as reached when the progress equals its threshold: 0.49 still lies on the rung
    // at 0 and gives 300, while 0.5 gives 120. Past the last threshold the last rung stays in
    // force.
    for (const Case& c : {Case{0, 300}, Case{0.49f, 300}, Case{0.5f, 120}, Case{1, 120}})
        EXPECT_EQ(PetCheckInService::GetCurrentSpawnRate(economy, CharacterType::Pet, c.Progress), c.Interval) << c.Progress;
    // A ladder whose first rung lies above the progress, and a location without one for pets.
    economy.GuestSpawnData[1].SpawnRates = {{0.2f, 300}};
    EXPECT_EQ(PetCheckInService::GetCurrentSpawnRate(economy, CharacterType::Pet, 0.1f), 0);
    EXPECT_EQ(PetCheckInService::GetCurrentSpawnRate(economy, CharacterType::Adopter, 0.5f), 0);
}

TEST(ArrivalDraws, AReversedRangeGivesItsLowerBoundAndAShortOneNothing) {
    support::ErrorLog log;
    platform::SeededRandom random(7);
    EXPECT_EQ(DrawFromRange({4, 4}, "Age", random), 4);
    EXPECT_EQ(DrawFromRange({6, 2}, "Age", random), 6);
    // The upper bound is exclusive, so {1, 3} may give 1 or 2 but not 3. The fixed seed makes the
    // twenty draws the same in every run.
    for (int i = 0; i < 20; ++i) {
        const auto drawn = DrawFromRange({1, 3}, "Age", random);
        ASSERT_TRUE(drawn);
        EXPECT_TRUE(*drawn == 1 || *drawn == 2);
    }
    // Equal and reversed bounds pass without a log line. A range with fewer than two numbers gives
    // no value and logs one line carrying the label passed in, which makes two lines for the two
    // calls below.
    EXPECT_TRUE(log.Lines.empty());
    EXPECT_EQ(DrawFromRange({5}, "PetGeneration Age", random), std::nullopt);
    EXPECT_EQ(DrawFromRange({}, "PetGeneration Age", random), std::nullopt);
    ASSERT_EQ(log.Lines.size(), 2u);
    EXPECT_NE(log.Lines[0].find("PetGeneration Age"), std::string::npos);
}

TEST_F(Arrivals, AFirstVisitBringsTheTruckToItsStopAtOnceAndSavesTheMoment) {
    Load();
    ASSERT_EQ(workers->SpawnedWorkers().size(), 1u);
    EXPECT_EQ(Get::Service<TransportSystem>()->Transports().size(), 1u);
    // The comparison can be exact because the device clock has not moved since the load.
    EXPECT_EQ(record->UnixTimes.at(PetCheckInService::kLastPetOfferTime), Now());
    // No countdown runs while a worker is on his way, and his presence alone is not yet an offer:
    // frames must pass before he makes it.
    EXPECT_FALSE(checkIn->NewPetOfferTimer());
    EXPECT_FALSE(workers->IsNewPetSpawnAvailable);
    UntilOffering();
    EXPECT_EQ(started, 1);
    AnimalServiceCharacter& worker = *workers->SpawnedWorkers().front();
    // By the time he offers he has left the truck, so his transport is empty, while his view is
    // still there.
    EXPECT_FALSE(worker.CurrentTransport.Value());
    EXPECT_TRUE(worker.CurrentView);
    EXPECT_EQ(workers->GetSpawnedAnimalServiceWorker(), &worker);
}

TEST_F(Arrivals, TheRestoredTimerIsTheRestOfTheIntervalClampedToIt) {
    struct Case {
        std::int64_t SecondsAgo;
        std::optional<int> Timer;  // none: a worker is sent for at once
    };
    // The timer is the interval less the time passed: 240 - 100 leaves 140, and 240 - 240 leaves a
    // timer standing at 0 with nobody sent yet. One second more and there is no timer but a
    // worker. A sending 5000 s in the future would give 5240 and is held at 240. That last case
    // follows the one that spawned a worker and expects an empty map, so a new load must also
    // clear the previous worker.
    for (const Case& c : {Case{100, kInterval - 100}, Case{kInterval, 0}, Case{kInterval + 1, std::nullopt},
                          // The device clock was set back past the sending.
                          Case{-5000, kInterval}}) {
        Load(c.SecondsAgo);
        if (c.Timer) {
            ASSERT_TRUE(checkIn->NewPetOfferTimer()) << c.SecondsAgo;
            EXPECT_EQ(checkIn->NewPetOfferTimer()->Value(), *c.Timer) << c.SecondsAgo;
            EXPECT_TRUE(workers->SpawnedWorkers().empty()) << c.SecondsAgo;
        } else {
            EXPECT_FALSE(checkIn->NewPetOfferTimer());
            EXPECT_EQ(workers->SpawnedWorkers().size(), 1u);
        }
    }
    // Exactly due: the worker is sent for at the next second, from the road's start.
    Load(kInterval);
    Seconds(1);
    EXPECT_FALSE(checkIn->NewPetOfferTimer());
    ASSERT_EQ(workers->SpawnedWorkers().size(), 1u);
    // A set transport means he is still riding, so this arrival begins on the road and not at the
    // stop.
    EXPECT_TRUE(workers->SpawnedWorkers().front()->CurrentTransport.Value());
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Lines.empty()) << log.Lines.front();
}

TEST_F(Arrivals, TheRestoreReadsTheProgressOnlyAfterTheLoadHasWrittenIt) {
    // The record is built by hand because Load() would also run the frame, and the progress has to
    // change between the load and that frame.
    record = engine::MakeShared<LocationModel>();
    record->Id = "Location1";
    record->UnixTimes[PetCheckInService::kLastPetOfferTime] = Now() - 100;
    Get::Service<LocationLoadService>()->LoadLocation("Location1", record);
    EXPECT_FALSE(checkIn->NewPetOfferTimer());
    // The quest book's share, written by the load's own listeners: the second rung (180 s).
    Get::ViewVars().CurrentLocationProgress = 0.3f;
    Frames(1);
    ASSERT_TRUE(checkIn->NewPetOfferTimer());
    // Read too early, at progress 0, the first rung would give 240 - 100 = 140 instead of 80.
    EXPECT_EQ(checkIn->NewPetOfferTimer()->Value(), 180 - 100);
}

TEST_F(Arrivals, TheOfferedPetIsMadeOnceFromTheScriptedRowAndOfferedUnchanged) {
    // Asked before any location is loaded, the request has to pass without making a pet.
    Show();
    EXPECT_FALSE(checkIn->PetReadyToCheckIn());
    Load();
    Show();
    // No worker offers yet: the request is ignored.
    EXPECT_FALSE(checkIn->PetReadyToCheckIn());
    UntilOffering();
    Show();
    // Keeping the shared pointer lets the later check compare identity, not just equal contents.
    const engine::Shared<PetModel> pet = checkIn->PetReadyToCheckIn();
    ASSERT_TRUE(pet);
    ASSERT_TRUE(checkIn->NewPetLeaveTimer());
    EXPECT_EQ(checkIn->NewPetLeaveTimer()->Value(), kWait);
    // The shipped first row: preset 0, level 0, three levels, age 1 or 2, an income of 3 to 5.
    EXPECT_EQ(pet->Preset, 0);
    EXPECT_EQ(pet->Level, 0);
    EXPECT_EQ(pet->MaxLevel, 3);
    EXPECT_TRUE(pet->Info->Age == 1 || pet->Info->Age == 2);
    EXPECT_GE(pet->AdoptedIncome, 3);
    EXPECT_LT(pet->AdoptedIncome, 6);
    EXPECT_TRUE(pet->Info->Name && !pet->Info->Name->empty());
    // The new name marks this very object: a pet generated afresh by the second request would not
    // carry it.
    pet->Info->Name = "Biscuit";
    Seconds(3);
    Show();
    EXPECT_EQ(checkIn->PetReadyToCheckIn(), pet);
    EXPECT_EQ(*checkIn->PetReadyToCheckIn()->Info->Name, "Biscuit");
    // Showing the offer again does not restart the wait: after three ticks 147 s remain of the
    // 150.
    EXPECT_EQ(checkIn->NewPetLeaveTimer()->Value(), kWait - 3);
    EXPECT_TRUE(log.Lines.empty()) << log.Lines.front();
}

TEST_F(Arrivals, AnAcceptNeedsTheOpenOffersOwnPetAndCountsOnce) {
    Load();
    UntilOffering();
    Show();
    const engine::Shared<PetModel> pet = checkIn->PetReadyToCheckIn();
    // The copy has the same contents as the offered pet but is another object, and that is enough
    // to be turned down. The empty pointer below is turned down too, and each attempt adds one
    // warning while the offer stays open.
    auto stranger = engine::MakeShared<PetModel>(*pet);
    Accept(stranger);
    Accept({});
    EXPECT_TRUE(pets->PetCharacters().empty());
    EXPECT_TRUE(workers->IsNewPetSpawnAvailable);
    EXPECT_EQ(log.Warnings.size(), 2u);

    Accept(pet);
    ASSERT_EQ(pets->PetCharacters().size(), 1u);
    // The offered model itself moves in, not a copy, so whatever the player saw in the offer is
    // what lives in the shelter.
    EXPECT_EQ(pets->PetCharacters().front()->Model, pet);
    EXPECT_EQ(record->CheckedInPets, 1);
    EXPECT_FALSE(workers->IsNewPetSpawnAvailable);
    EXPECT_FALSE(checkIn->PetReadyToCheckIn());
    EXPECT_FALSE(checkIn->NewPetLeaveTimer());
    // The next countdown starts at the full interval at the moment of the accept, before the
    // worker has left the map.
    ASSERT_TRUE(checkIn->NewPetOfferTimer());
    EXPECT_EQ(checkIn->NewPetOfferTimer()->Value(), kInterval);
    // A second press of the same button takes nothing more.
    Accept(pet);
    EXPECT_EQ(pets->PetCharacters().size(), 1u);
    EXPECT_EQ(record->CheckedInPets, 1);
    UntilGone();
    // A finished transport may already be off the list or may still stand in it marked as
    // destroyed; both count as gone.
    EXPECT_TRUE(Get::Service<TransportSystem>()->Transports().empty() ||
                Get::Service<TransportSystem>()->Transports().front()->IsDestroyed());
    // The next pet comes from the second scripted row.
    Seconds(kInterval);
    UntilOffering();
    Show();
    EXPECT_EQ(checkIn->PetReadyToCheckIn()->Preset, 1);
}

TEST_F(Arrivals, AFullShelterKeepsTheWorkerWaiting) {
    Load();
    UntilOffering();
    Show();
    // The last place goes after the offer was opened, so it is the accept that has to check for
    // room. It then changes nothing: worker, pet and count stay as they were, and the offer can
    // still be taken later.
    Get::ViewVars().FreeLivingPlaces = 0;
    Accept(checkIn->PetReadyToCheckIn());
    EXPECT_TRUE(pets->PetCharacters().empty());
    EXPECT_TRUE(workers->IsNewPetSpawnAvailable);
    EXPECT_TRUE(checkIn->PetReadyToCheckIn());
    EXPECT_EQ(record->CheckedInPets, 0);
}

TEST_F(Arrivals, ARefusalOrTheEndOfTheWaitSendsTheWorkerAwayAndDropsThePet) {
    // A refusal with no offer open restarts nothing.
    ViewEventBus::Publish(EventAnimalServiceSkippedByUser{});
    EXPECT_FALSE(checkIn->NewPetOfferTimer());
    Load();
    UntilOffering();
    Show();
    // One tick short of the wait the offer still stands; the 150th tick ends it, drops the pet and
    // starts the next interval at once.
    Seconds(kWait - 1);
    EXPECT_TRUE(workers->IsNewPetSpawnAvailable);
    Seconds(1);
    EXPECT_FALSE(workers->IsNewPetSpawnAvailable);
    EXPECT_FALSE(checkIn->PetReadyToCheckIn());
    EXPECT_EQ(checkIn->NewPetOfferTimer()->Value(), kInterval);
    EXPECT_EQ(stopped, 1);
    UntilGone();
    // Gone from the map: told again, as the registry drops him.
    EXPECT_EQ(stopped, 2);

    // The second round ends by refusal instead of by timeout, and must drop the offer and the pet
    // in the same way.
    Seconds(kInterval);
    UntilOffering();
    Show();
    ViewEventBus::Publish(EventAnimalServiceSkippedByUser{});
    EXPECT_FALSE(workers->IsNewPetSpawnAvailable);
    EXPECT_FALSE(checkIn->PetReadyToCheckIn());
    EXPECT_EQ(pets->PetCharacters().size(), 0u);
}

TEST_F(Arrivals, TravelDropsTheOfferSoNoPetOfOneLocationIsOfferedInAnother) {
    Load();
    UntilOffering();
    Show();
    ASSERT_TRUE(checkIn->PetReadyToCheckIn());
    // The unload notice is published directly, without loading a second location. No frame runs
    // before the checks, so the offer, its timer and the workers have to be cleared inside the
    // handlers of this event.
    EventBuses::Current().Service.Publish(EventLocationUnloaded{{}, "Location1"});
    EXPECT_FALSE(workers->IsNewPetSpawnAvailable);
    EXPECT_FALSE(checkIn->PetReadyToCheckIn());
    EXPECT_FALSE(checkIn->NewPetLeaveTimer());
    EXPECT_TRUE(workers->SpawnedWorkers().empty());
    Show();
    EXPECT_FALSE(checkIn->PetReadyToCheckIn());
}

TEST_F(Arrivals, StoppedOfferingIsToldOnlyWhenTheLastOfferingWorkerStops) {
    // With 140 s left on the timer no worker comes by himself, so the two spawned here are the
    // only ones.
    Load(100);
    auto first = workers->SpawnServiceWorker(glm::vec3(0.0f));
    auto second = workers->SpawnServiceWorker(glm::vec3(0.0f));
    // The first stop is kept quiet because the second worker still offers, and the lookup moves on
    // to him. Only the second stop raises the notice, after which the lookup gives null.
    first->AI().OnStopOffering.Invoke();
    EXPECT_EQ(stopped, 0);
    EXPECT_EQ(workers->GetSpawnedAnimalServiceWorker(), second.Get());
    second->AI().OnStopOffering.Invoke();
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(workers->GetSpawnedAnimalServiceWorker(), nullptr);
}

TEST_F(Arrivals, ATimerThatRunsOutWhileATutorialWorkerStandsBringsNoSecond) {
    // Two seconds are left on the timer, enough to put another worker on the map before it runs
    // out.
    Load(kInterval - 2);
    workers->SpawnAnimalService(true);
    Seconds(2);
    // The spent timer is cleared even though nobody is sent, and the counts of one worker and one
    // truck show that the standing one was respected.
    EXPECT_FALSE(checkIn->NewPetOfferTimer());
    EXPECT_EQ(workers->SpawnedWorkers().size(), 1u);
    EXPECT_EQ(Get::Service<TransportSystem>()->Transports().size(), 1u);
}

}  // namespace
