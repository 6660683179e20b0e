#include <gtest/gtest.h>

#include <stdexcept>

#include "game/presentation/views/ViewCommonVars.h"
#include "game/world/buildings/ServiceBuilding.h"
#include "game/world/useplaces/InteractableObjectQueue.h"
#include "game/world/useplaces/PlacesFixture.h"

using namespace Tessarn;
using Action = InteractableObjectActionType;
using Result = InteractableObjectOccupyResult;
using Line = InteractableObjectQueueResult;

namespace {

class UsePlaces : public support::PlacesFixture {
protected:
    /// Waits for one of the reception's bowls in its line, counting the callbacks.
    void WaitForBowl(IOccupier& who, int& served, InteractablePtr* got = nullptr) {
        places->OccupyWhenReady(&who, Find("Reception"), CharacterType::Pet, Action::Eat, false,
                                [&served, got](const InteractablePtr& place) {
                                    ++served;
                                    if (got) *got = place;
                                },
                                Place("Bowl_1")->Queue);
    }
};

TEST_F(UsePlaces, TheDataAndTheSceneMakeThePlacesAndTheMismatchesAreLoggedAndSkipped) {
    Load();
    EXPECT_EQ(log.Lines, (std::vector<std::string>{
                             "Duplicate interactable object id: 'Bowl_1'. Creation skipped.",
                             "No view found for interactable object: id 'Ghost_1'. Creation skipped.",
                             "No kind 'Nothing' found for interactable object: id 'Odd_1'. Creation skipped.",
                         }));
    EXPECT_EQ(places->AllInteractables().size(), 13u);
    // The first entry of a duplicate wins, and a view without a building (the stray) makes nothing.
    EXPECT_EQ(Place("Bowl_1")->ActionType, Action::Eat);
    EXPECT_EQ(Place("Bowl_2")->View->Owner().Name(), "Bowl_2");

    const auto bowl = Place("Bowl_1");
    EXPECT_EQ(bowl->ExitPosition, glm::vec3(0, 0, 2));
    EXPECT_EQ(bowl->Position(), glm::vec3(0, 0, 1));
    EXPECT_FALSE(bowl->CustomInteractionDuration);
    EXPECT_EQ(Place("Desk_1")->CustomInteractionDuration, 12.0f);
    EXPECT_TRUE(bowl->IsActive());
    EXPECT_FALSE(bowl->IsPurchased);
    EXPECT_EQ(bowl->View->ViewOrigin(), bowl->ViewOrigin);
    // Two places in front of one line share it, with its spots from the front.
    ASSERT_TRUE(bowl->Queue);
    EXPECT_EQ(bowl->Queue, Place("Bowl_2")->Queue);
    EXPECT_EQ(bowl->Queue->GetLastQueuePlacePosition(), glm::vec3(3, 0, 0));
    EXPECT_NE(bowl->Queue->ID, Place("Gate_1")->Queue->ID);
    EXPECT_EQ(places->GetParkingGateQueue(), Place("Gate_1")->Queue);
    EXPECT_EQ(places->GetBuildingByInteractable(Place("Bay_2").Get()), Find("Parking"));

    // The bed opens when the bell reaches its level.
    const auto bed = Place("Bed_1");
    EXPECT_FALSE(bed->IsActive());
    EXPECT_FALSE(bed->ViewOrigin->IsActive.Value());
    EventBuses::Current().Service.Publish(EventBuildingUpgraded{.Building = Find("Reception"), .UpgradeId = "Bell", .Level = 1});
    EXPECT_TRUE(bed->IsActive());
    EXPECT_TRUE(bed->IsPurchased);
    EXPECT_TRUE(bed->ViewOrigin->IsActive.Value());
}

TEST_F(UsePlaces, AnAttemptIsRefusedByTheBuildingTheActorOrTheFreePlaces) {
    Load();
    struct Case {
        const char* Building;
        CharacterType Actor;
        Action What;
        Result Expected;
    };
    const Case cases[] = {
        {"Reception", CharacterType::Pet, Action::Eat, Result::SuccessfullyOccupied},
        {"Reception", CharacterType::Manager, Action::Generic, Result::NotFound},         // no place lists it
        {"Reception", CharacterType::Volunteer, Action::Eat, Result::NoAvailableObjects},  // listed, not for this
        {"Reception", CharacterType::Pet, Action::Sleep, Result::NoAvailableObjects},      // only an inactive bed
        {"Canteen", CharacterType::Pet, Action::Eat, Result::NotFound},                    // not bought
        {"Energy", CharacterType::Pet, Action::Eat, Result::NotFound},                     // no places
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Building) + " " + std::to_string(static_cast<int>(c.What)));
        EXPECT_EQ(Try(a, c.Building, c.What, c.Actor), c.Expected);
        if (taken) taken->Free(&a);
    }
    // A building under construction still hands out its places.
    Find("Reception")->StartConstruction();
    EXPECT_EQ(Try(a, "Reception", Action::Eat), Result::SuccessfullyOccupied);
    EXPECT_EQ(taken, Place("Bowl_1"));
    EXPECT_EQ(line, Place("Bowl_1")->Queue);
    EXPECT_EQ(Try(b, "Reception", Action::Eat), Result::SuccessfullyOccupied);
    EXPECT_EQ(taken, Place("Bowl_2"));
    // Both taken: no place, but the line to wait in.
    EXPECT_EQ(Try(c, "Reception", Action::Eat), Result::NoAvailableObjects);
    EXPECT_FALSE(taken);
    EXPECT_EQ(line, Place("Bowl_1")->Queue);
}

TEST_F(UsePlaces, AnOccupierThatLeftALinePrefersAnotherButTakesTheSameRatherThanNothing) {
    Load();
    auto reception = Find("Reception");
    const QueuePtr bowls = Place("Bowl_1")->Queue;
    InteractablePtr place;
    QueuePtr queue;
    // The bowls share the only line of the eating places: it is taken again.
    EXPECT_EQ(places->TryOccupy(&a, reception, CharacterType::Pet, Action::Eat, true, bowls, place, queue),
              Result::SuccessfullyOccupied);
    EXPECT_EQ(queue, bowls);
    // A line given narrows the candidates to its places: the trays have none.
    queue = bowls;
    EXPECT_EQ(places->TryOccupy(&b, reception, CharacterType::Pet, Action::Toilet, false, nullptr, place, queue),
              Result::NoAvailableObjects);
}

TEST_F(UsePlaces, OnlyAHolderFreesAPlaceAndTheParkingCountsItsFreeBays) {
    Load();
    Record<EventInteractableObjectOccupationChanged>("occupation");
    auto& freeBays = Get::ViewVars().FreeParkingPlaces;
    EXPECT_EQ(freeBays.Value(), 2);
    const auto bay = Place("Bay_1");
    bay->Occupy(&a);
    bay->Occupy(&a);
    bay->Occupy(&b);
    EXPECT_EQ(freeBays.Value(), 1);
    EXPECT_TRUE(bay->ViewOrigin->IsOccupied.Value());
    bay->Free(&c);
    bay->Free(&a);
    EXPECT_TRUE(bay->IsOccupied);
    bay->Free(&b);
    bay->Free(&b);
    EXPECT_FALSE(bay->IsOccupied);
    EXPECT_FALSE(bay->ViewOrigin->IsOccupied.Value());
    EXPECT_EQ(freeBays.Value(), 2);
    EXPECT_EQ(events, (std::vector<std::string>{"occupation", "occupation", "occupation"}));
    EXPECT_EQ(places->GetFreePlacesCount(Find("Parking").Get(), std::nullopt, Action::Generic), 2);
    EXPECT_EQ(places->GetFreePlacesCount(Find("Parking").Get(), CharacterType::Pet, std::nullopt), 0);
    EXPECT_EQ(places->GetFreePlacesCount(nullptr, CharacterType::Pet, Action::Generic), 0);
}

TEST(UsePlaceLine, WaitersMoveUpAndAreToldOnlyOnceTheLineStandsStill) {
    support::TestOccupier a, b, c, d;
    InteractableObjectQueue queue({{1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
    std::vector<std::string> told;
    bool cMovedFirst = false;
    auto teller = [&](const char* who) {
        return [&, who](const glm::vec3& at, Line result) {
            told.push_back(std::string(who) + " " + std::to_string(static_cast<int>(at.x)) + " " +
                           std::to_string(static_cast<int>(result)));
            // The new front is told only once the one behind it has moved up too.
            if (std::string(who) == "B" && result == Line::Perform) cMovedFirst = queue.Places()[1].Occupier == &c;
        };
    };
    EXPECT_TRUE(queue.TryOccupyQueuePlace(&a, teller("A")));
    EXPECT_TRUE(queue.TryOccupyQueuePlace(&b, teller("B")));
    EXPECT_TRUE(queue.TryOccupyQueuePlace(&c, teller("C")));
    EXPECT_FALSE(queue.TryOccupyQueuePlace(&d, teller("D")));
    EXPECT_FALSE(queue.IsAnyPlaceAvailable());
    EXPECT_EQ(told, (std::vector<std::string>{"A 1 1", "B 2 0", "C 3 0"}));

    // The front leaves: B goes to use a place, C moves to the middle.
    told.clear();
    queue.FreeQueuePlace(&a, false);
    EXPECT_EQ(told, (std::vector<std::string>{"B 1 1", "C 2 0"}));
    EXPECT_TRUE(cMovedFirst);

    // One from the middle, sent away: it hears it once, then the one behind moves up.
    EXPECT_TRUE(queue.TryOccupyQueuePlace(&d, teller("D")));
    told.clear();
    queue.FreeQueuePlace(&c, true);
    queue.FreeQueuePlace(&c, true);
    EXPECT_EQ(told, (std::vector<std::string>{"C 2 2", "D 2 0"}));
    EXPECT_EQ(queue.GetLastQueuePlacePosition(), glm::vec3(3, 0, 0));

    // Closing sends everyone away once and leaves the line empty.
    told.clear();
    queue.CloseQueue();
    EXPECT_EQ(told, (std::vector<std::string>{"B 1 2", "D 2 2"}));
    EXPECT_FALSE(queue.Holds(&b));
    EXPECT_TRUE(queue.TryOccupyQueuePlace(&a, {}));
}

TEST_F(UsePlaces, AWaiterIsServedWhenAPlaceIsFreedRecoveredOrTheStaffChanges) {
    Load();
    const auto bowl1 = Place("Bowl_1"), bowl2 = Place("Bowl_2");
    // Served at once: one call, and no retry left behind.
    int first = 0;
    WaitForBowl(a, first);
    EXPECT_EQ(first, 1);
    bowl2->Occupy(&b);

    int served = 0;
    InteractablePtr got;
    WaitForBowl(c, served, &got);
    EXPECT_EQ(served, 0);
    // The freeing is told before the waiter takes the place again.
    std::vector<bool> told;
    EventBuses::Current().Service.Subscribe<EventInteractableObjectOccupationChanged>(
        engine::Delegate<void(const EventInteractableObjectOccupationChanged&)>::Unowned(
            [&](const EventInteractableObjectOccupationChanged& e) { told.push_back(e.IsOccupied); }));
    bowl1->Free(&a);
    EXPECT_EQ(told, (std::vector<bool>{false, true}));
    EXPECT_EQ(served, 1);
    EXPECT_EQ(got, bowl1);
    EXPECT_TRUE(bowl1->IsHeldBy(&c));
    // The occupation event and the view see the place taken again at once.
    EXPECT_TRUE(bowl1->ViewOrigin->IsOccupied.Value());
    EXPECT_EQ(first, 1);

    // A recovery wakes a waiter too.
    bowl1->DirtyChance = 1;
    bowl1->Free(&c);
    EXPECT_TRUE(bowl1->IsDirty);
    EXPECT_EQ(served, 1);  // the freed place was dirty and the other is held
    WaitForBowl(c, served, &got);
    bowl1->Recover();
    EXPECT_EQ(served, 2);
    EXPECT_TRUE(bowl1->IsHeldBy(&c));

    // A silent freeing wakes nobody until the building's staff changes.
    WaitForBowl(a, served);
    bowl2->Free(&b, true);
    EXPECT_EQ(served, 2);
    EventBuses::Current().Service.Publish(EventBuildingEmployeesChanged{.Building = Find("Reception")});
    EXPECT_EQ(served, 3);
    EXPECT_TRUE(bowl2->IsHeldBy(&a));
}

TEST_F(UsePlaces, LeavingTheLineOrItsClosingEndsTheRetries) {
    Load();
    const auto bowl1 = Place("Bowl_1"), bowl2 = Place("Bowl_2");
    bowl1->Occupy(&a);
    bowl2->Occupy(&b);
    const QueuePtr queue = bowl1->Queue;
    int served = 0;
    ASSERT_TRUE(queue->TryOccupyQueuePlace(&c, {}));
    WaitForBowl(c, served);
    queue->FreeQueuePlace(&c, false);
    bowl1->Free(&a);
    EXPECT_EQ(served, 0);
    EXPECT_FALSE(bowl1->IsOccupied);

    // Closing the line ends the retries of its waiters, and each hears of it once.
    bowl1->Occupy(&a);
    std::vector<Line> heard;
    support::TestOccupier d;
    auto hear = [&](const glm::vec3&, Line r) { heard.push_back(r); };
    ASSERT_TRUE(queue->TryOccupyQueuePlace(&c, hear));
    ASSERT_TRUE(queue->TryOccupyQueuePlace(&d, hear));
    WaitForBowl(c, served);
    heard.clear();
    queue->CloseQueue();
    EXPECT_EQ(heard, (std::vector<Line>{Line::QueueDenied, Line::QueueDenied}));
    bowl1->Free(&a);
    EXPECT_EQ(served, 0);

    // The building's hours end: both places are freed, and the shared line, closed once per
    // place, sends each waiter away once.
    bowl1->Occupy(&a);
    ASSERT_TRUE(queue->TryOccupyQueuePlace(&c, hear));
    ASSERT_TRUE(queue->TryOccupyQueuePlace(&d, hear));
    heard.clear();
    EventBuses::Current().Service.Publish(EventBuildingClosed{.Building = Find("Reception")});
    EXPECT_EQ(heard, (std::vector<Line>{Line::QueueDenied, Line::QueueDenied}));
    EXPECT_FALSE(bowl1->IsOccupied);
    EXPECT_FALSE(bowl2->IsOccupied);
}

TEST_F(UsePlaces, AServiceBuildingTakesUsersFromItsPreworkingTimeButCountsFreePlacesOnlyWhileWorking) {
    Load();
    ASSERT_TRUE(buildings->BuyBuilding("Y_Canteen"));
    auto canteen = Find("Canteen");
    auto* clock = Get::Service<GameTimeService>();
    struct Case {
        int Hour, Minute;
        Result Expected;
        int Free;
    };
    // The canteen works from 22:00; its view's preworking time is 30 minutes.
    for (const Case& c : {Case{21, 20, Result::NotFound, 0}, Case{21, 40, Result::SuccessfullyOccupied, 0},
                          Case{22, 20, Result::SuccessfullyOccupied, 1}}) {
        SCOPED_TRACE(c.Hour * 100 + c.Minute);
        clock->SetTime({c.Hour, c.Minute});
        EXPECT_EQ(places->GetFreePlacesCount(canteen.Get(), CharacterType::Pet, Action::Eat), c.Free);
        EXPECT_EQ(Try(a, "Canteen", Action::Eat), c.Expected);
        if (taken) taken->Free(&a);
    }
}

TEST_F(UsePlaces, AKindsDirtChanceDecidesWhetherAFreeingLeavesThePlaceDirty) {
    Load();
    Record<EventInteractableGotDirty>("dirty");
    const auto bowl = Place("Bowl_1");
    for (int i = 0; i < 20; ++i) {
        bowl->Occupy(&a);
        bowl->Free(&a);
    }
    EXPECT_FALSE(bowl->IsDirty);
    EXPECT_TRUE(events.empty());

    // Always, and at the end of the hours too; a free place rolls nothing.
    bowl->DirtyChance = 1;
    bowl->ForceFree();
    EXPECT_FALSE(bowl->IsDirty);
    bowl->Occupy(&a);
    bowl->ForceFree();
    EXPECT_TRUE(bowl->IsDirty);
    EXPECT_TRUE(bowl->ViewOrigin->IsDirty.Value());
    EXPECT_EQ(events, (std::vector<std::string>{"dirty"}));
    // A dirty place is skipped by every choice and count until it is recovered.
    Place("Bowl_2")->Occupy(&b);
    EXPECT_EQ(Try(c, "Reception", Action::Eat), Result::NoAvailableObjects);
    // Only the canteen's plate is left, though no one may use it yet: the list asks nothing of the building.
    EXPECT_EQ(places->GetBuildingWithFreeInteractable(Action::Eat), std::vector{Find("Canteen")});
    EXPECT_EQ(places->GetFreeDirtyInteractables(Find("Reception").Get(), CharacterType::Pet, Action::Eat)->size(), 1u);
    bowl->IsInRecovering = true;
    EXPECT_TRUE(places->GetFreeDirtyInteractables(Find("Reception").Get(), CharacterType::Pet, Action::Eat)->empty());
    EXPECT_FALSE(places->GetFreeDirtyInteractables(Find("Energy").Get(), CharacterType::Pet, Action::Eat));
    bowl->Recover();
    EXPECT_EQ(places->GetBuildingWithFreeInteractable(Action::Eat), (std::vector{Find("Reception"), Find("Canteen")}));
}

TEST_F(UsePlaces, APlaceWithAPartnerServesWhileThePartnerIsInUseAndItsWaitersWakeWithIt) {
    Load();
    const auto toy1 = Place("Toy_1"), toy2 = Place("Toy_2"), toy3 = Place("Toy_3");
    EXPECT_FALSE(toy1->IsActive());
    EXPECT_FALSE(toy3->IsActive());  // its pair names no place
    int served = 0;
    InteractablePtr got;
    places->OccupyWhenReady(&a, Find("Reception"), CharacterType::Pet, Action::Play, false,
                            [&](const InteractablePtr& p) { ++served, got = p; }, nullptr);
    // The plain toy goes first; then the one that needs it in use is woken as it is taken.
    EXPECT_EQ(served, 1);
    EXPECT_EQ(got, toy2);
    EXPECT_TRUE(toy1->IsActive());
    EXPECT_EQ(Try(b, "Reception", Action::Play), Result::SuccessfullyOccupied);
    EXPECT_EQ(taken, toy1);
    toy1->ToggleInteraction(true);
    ASSERT_TRUE(toy2->View->CustomAnimationKey.Value());
    EXPECT_EQ(toy2->View->CustomAnimationKey.Value()->AnimationBoolKey, "IsPlaying");
    toy1->ToggleInteraction(false);
    EXPECT_FALSE(toy2->View->CustomAnimationKey.Value());

    // The waiter for the paired toy is woken when the partner is taken again.
    toy1->Free(&b);
    toy2->Free(&a);
    int woken = 0;
    toy2->Occupy(&c);
    places->OccupyWhenReady(&b, Find("Reception"), CharacterType::Pet, Action::Play, false,
                            [&](const InteractablePtr&) { ++woken; }, nullptr);
    EXPECT_EQ(woken, 1);
    toy1->Free(&b);
    toy2->Free(&c);
    places->OccupyWhenReady(&b, Find("Reception"), CharacterType::Pet, Action::Play, false,
                            [&](const InteractablePtr& p) { ++woken, got = p; }, nullptr);
    EXPECT_EQ(got, toy2);
    places->OccupyWhenReady(&c, Find("Reception"), CharacterType::Pet, Action::Play, false,
                            [&](const InteractablePtr& p) { ++woken, got = p; }, nullptr);
    EXPECT_EQ(woken, 3);
    EXPECT_EQ(got, toy1);
}

TEST_F(UsePlaces, SynchronisedTraysTurnDirtyAndCleanTogether) {
    Load();
    Record<EventInteractableGotDirty>("dirty");
    Record<EventInteractableRecovered>("recovered");
    EventBuses::Current().Service.Publish(EventBuildingUpgraded{.Building = Find("Reception"), .UpgradeId = "Bell", .Level = 1});
    const auto tray1 = Place("Tray_1"), tray2 = Place("Tray_2");
    tray1->Occupy(&a);
    tray1->Free(&a);
    EXPECT_TRUE(tray1->IsDirty);
    EXPECT_TRUE(tray2->IsDirty);  // through the pairing: no event of its own
    EXPECT_EQ(events, (std::vector<std::string>{"dirty"}));
    // A waiter is served by the partner in the cleaning's own call chain (its own tray is taken),
    // which sees the partner clean by then.
    tray1->Occupy(&c);
    int served = 0;
    places->OccupyWhenReady(&b, Find("Reception"), CharacterType::Pet, Action::Toilet, false,
                            [&](const InteractablePtr& p) { served += p == tray2 ? 10 : 1; }, nullptr);
    events.clear();
    tray1->Recover();
    EXPECT_FALSE(tray1->IsDirty);
    EXPECT_FALSE(tray2->IsDirty);
    EXPECT_EQ(events, (std::vector<std::string>{"recovered", "recovered"}));
    EXPECT_EQ(served, 10);
}

TEST_F(UsePlaces, AViewListenerThatThrowsIsLoggedAndThePlaceCarriesOn) {
    Load();
    const auto bay = Place("Bay_1");
    bay->ViewOrigin->IsOccupied.AddListener(engine::Delegate<void(bool)>::Unowned([](bool) { throw std::runtime_error("boom"); }));
    bay->Occupy(&a);
    EXPECT_TRUE(bay->IsOccupied);
    EXPECT_EQ(log.Lines.back(), "[View] boom");
    EXPECT_EQ(Get::ViewVars().FreeParkingPlaces.Value(), 1);
}

TEST_F(UsePlaces, AfterTheUnloadThePlacesHeldElsewhereDoNothing) {
    Load();
    const auto bowl = Place("Bowl_1");
    bowl->Occupy(&a);
    Place("Bowl_2")->Occupy(&b);
    int served = 0;
    WaitForBowl(c, served);
    Record<EventInteractableObjectOccupationChanged>("occupation");
    loader->UnloadLocation();
    EXPECT_FALSE(Place("Bowl_1"));
    bowl->Free(&a);
    bowl->Occupy(&c);
    bowl->MakeDirty();
    EXPECT_TRUE(bowl->IsOccupied);
    EXPECT_FALSE(bowl->IsDirty);
    EXPECT_EQ(served, 0);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(bowl->Queue->TryOccupyQueuePlace(&c, {}));

    // The next load makes fresh places.
    Load();
    EXPECT_NE(Place("Bowl_1"), bowl);
    EXPECT_FALSE(Place("Bowl_1")->IsOccupied);
}

}  // namespace
