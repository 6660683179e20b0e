/*
 * Simulated taps go into a small world, and the tests check who receives them: a clickable object,
 * a building hitbox or the miss-click sound. The fixture registers a counting subclass as the
 * input service and puts two chests on the ray through the screen centre. A tap runs frames so
 * that the service can handle press and release, and its outcome is read from click counters,
 * view-bus events and the error log. The last test needs no world, because it calls the static
 * character pick with plain data.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "engine/physics/BoxCollider.h"
#include "game/framework/events/ViewEventBus.h"
#include "game/framework/services/Get.h"
#include "game/presentation/input/IClickableView.h"
#include "game/presentation/input/InputService.h"
#include "game/world/buildings/BuildingEvents.h"
#include "game/world/buildings/views/BuildingHitboxes.h"
#include "support/ErrorLog.h"
#include "support/WorldFixture.h"

namespace {

/// The tap routing with its miss-click sound counted.
class CountingInput : public Tessarn::InputService {
public:
    int MissClicks = 0;

protected:
    // The base is not called, so the count is the only effect. Nothing resets it, so the tests
    // compare running totals.
    void PlayMissClick() override { ++MissClicks; }
};

class Chest : public engine::Component, public Tessarn::IClickableView {
    ENGINE_CLASS(Chest, engine::Component)
public:
    static void Describe(engine::ClassBuilder<Chest>&) {}
    int Clicks = 0;
    void ProcessClick() override { ++Clicks; }
};

std::unique_ptr<Tessarn::Service> MakeInput() { return std::make_unique<CountingInput>(); }
// The counting subclass is registered under the service's usual name. Input() below depends on
// this entry, since it asks for CountingInput and dereferences the result.
const Tessarn::ServiceRegistration kServices[] = {{"InputService", {}, &MakeInput}};

/// Counts the view-bus records a tap publishes.
template <typename T>
struct Published {
    // Count stands before Token because members are initialised in order: it is zero before the
    // subscription that increments it exists.
    int Count = 0;
    // The delegate holds a bare this pointer, so the object has to stay where it was built until
    // its destructor unsubscribes.
    Tessarn::SubscriptionToken Token = Tessarn::ViewEventBus::Subscribe<T>(
        engine::Delegate<void(const T&)>::Unowned([this](const T&) { ++Count; }));
    ~Published() { Tessarn::ViewEventBus::Unsubscribe(Token); }
};

class InputServiceTest : public support::WorldFixture {
protected:
    InputServiceTest() : WorldFixture(kServices) {
        // Two boxes on the ray through the screen centre: the near one stands on the far one's line.
        Frames(1);
        const glm::vec3 centre = gameCamera->CurrentCenterPlanePos();
        // Minus the view direction leads from the scene towards the camera, so the near chest
        // stands 6 units in front of the far one.
        const glm::vec3 back = -camera->View().Forward();
        nearChest = &MakeChest("Near", centre + back * 6.0f);
        farChest = &MakeChest("Far", centre);
    }
    Chest& MakeChest(const char* name, glm::vec3 at) {
        auto& object = world->CreateObject(name);
        object.GetTransform().SetPosition(at);
        object.AddComponent<engine::BoxCollider>();
        return object.AddComponent<Chest>();
    }
    CountingInput& Input() { return *Tessarn::Get::Service<CountingInput>(); }
    // Press and release fall in different frames. The pointer moves before it is released, so the
    // service can compare both ends; equal points make a plain tap.
    void Tap(glm::vec2 down, glm::vec2 up) {
        Down(down);
        Frames(1);
        Move(up);
        Up(up);
        Frames(1);
    }

    Chest* nearChest = nullptr;
    Chest* farChest = nullptr;
};

TEST_F(InputServiceTest, ATapGoesToTheNearestColliderAndADragToNobody) {
    struct Case {
        float Moved;
        int NearClicks;
    };
    // A shift of 14 still counts as a tap and 15 is already a drag. The chests live through the
    // whole loop, so their counters are cleared for each case.
    for (const Case& c : {Case{0.0f, 1}, Case{14.0f, 1}, Case{15.0f, 0}, Case{40.0f, 0}}) {
        SCOPED_TRACE(c.Moved);
        nearChest->Clicks = farChest->Clicks = 0;
        Tap(kCentre, kCentre + glm::vec2(c.Moved, 0.0f));
        EXPECT_EQ(nearChest->Clicks, c.NearClicks);
        EXPECT_EQ(farChest->Clicks, 0);
        Seconds(1.0f);  // the camera settles after the drag
    }
    // A drag is not a miss either: the cases of 15 and 40 clicked nobody and still played no
    // sound.
    EXPECT_EQ(Input().MissClicks, 0);
}

TEST_F(InputServiceTest, TheLockIsASetOfBlockersAndKeepsTapsFromClickableObjects) {
    // Only the addresses of these variables matter; they tell the blockers apart.
    int window = 0, tutorial = 0;
    Input().LockInput(&window);
    Input().LockInput(&window);
    Input().LockInput(&tutorial);
    Tap(kCentre, kCentre);
    EXPECT_EQ(nearChest->Clicks, 0);

    // A permitted view still takes its taps.
    Input().UnlockInputFor(*nearChest);
    // Permitting the view twice still takes a single LockInputFor to withdraw, so permissions do
    // not add up either.
    Input().UnlockInputFor(*nearChest);
    Tap(kCentre, kCentre);
    EXPECT_EQ(nearChest->Clicks, 1);
    Input().LockInputFor(*nearChest);
    Tap(kCentre, kCentre);
    EXPECT_EQ(nearChest->Clicks, 1);

    // Locked twice by one object, unlocked once: that object no longer blocks.
    Input().UnlockInput(&window);
    EXPECT_TRUE(Input().IsInputLocked());
    Input().UnlockInput(&tutorial);
    EXPECT_FALSE(Input().IsInputLocked());
    Tap(kCentre, kCentre);
    // The second click arrives straight after the unlock: the quiet time that silences the miss
    // sound does not hold back a click on an object.
    EXPECT_EQ(nearChest->Clicks, 2);
}

TEST_F(InputServiceTest, ATapOnNothingPlaysTheMissClickButNotWhileLockedOrJustAfter) {
    const glm::vec2 empty{40.0f, 60.0f};
    Tap(empty, empty);
    EXPECT_EQ(Input().MissClicks, 1);

    int window = 0;
    Input().LockInput(&window);
    Tap(empty, empty);
    EXPECT_EQ(Input().MissClicks, 1);
    Input().UnlockInput(&window);
    Tap(empty, empty);  // within the quiet tenth of a second after the lock
    EXPECT_EQ(Input().MissClicks, 1);
    // Waiting 0.2 seconds outlasts the quiet tenth, so the next miss is heard and the total goes
    // from 1 to 2.
    Seconds(0.2f);
    Tap(empty, empty);
    EXPECT_EQ(Input().MissClicks, 2);
}

TEST_F(InputServiceTest, BuildingSignsAndHitboxesTakeTheTapInOrderAlsoWhileLocked) {
    using namespace Tessarn;
    auto& shelter = world->CreateObject("Shelter");
    nearChest->GetTransform().SetParent(&shelter.GetTransform(), true);
    auto& building = world->CreateObject("Kennel").AddComponent<BuildingView>();
    building.BuildingId = "kennel";
    // All three hitboxes share the near chest's object and collider, so one tap offers itself to
    // the unbuilt sign, the employee sign, the building hitbox and then the chest.
    auto& object = nearChest->Owner();
    auto& unbuilt = object.AddComponent<BuildingUnconstructedBuildingHitbox>();
    auto& employee = object.AddComponent<NoVolunteerSignHitbox>();
    auto& hitbox = object.AddComponent<BuildingViewHitbox>();

    // Which hitboxes have their view, what the tap publishes and which errors it logs.
    struct Case {
        bool Unbuilt, Employee, Building;
        int Hints, Employees, Selections;
        std::vector<std::string> Errors;
    };
    const std::string parent = ". Parent: Shelter, Pos: ";
    // The first hitbox with a view publishes its event and ends the tap; each one passed before it
    // logs an error. In the third row both signs log and the building publishes its selection.
    const Case cases[] = {
        {true, true, true, 1, 0, 0, {}},
        {false, true, true, 0, 1, 0, {"[Input] No view for BuildingUnconstructedBuildingHitbox" + parent}},
        {false, false, true, 0, 0, 1,
         {"[Input] No view for BuildingUnconstructedBuildingHitbox" + parent, "[Input] No view for BuildingEmployeeSignHitbox" + parent}},
        {false, false, false, 0, 0, 0,
         {"[Input] No view for BuildingUnconstructedBuildingHitbox" + parent, "[Input] No view for BuildingEmployeeSignHitbox" + parent,
          "[Input] No view for building hitbox" + parent}},
    };
    int blocker = 0;
    for (bool locked : {false, true}) {
        // The lock taken in the second round stays on through the selection check after the loop,
        // until UnlockInput near the end.
        if (locked) Input().LockInput(&blocker);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "locked " << locked << ", errors " << c.Errors.size());
            unbuilt.View = c.Unbuilt ? &building : nullptr;
            employee.View = c.Employee ? &building : nullptr;
            hitbox.View = c.Building ? &building : nullptr;
            Published<EventRequestShowHintOnBuildingUpgrade> hints;
            Published<EventBuildingViewEmployeeSelection> employees;
            Published<EventBuildingViewSelection> selections;
            support::ErrorLog log;
            Tap(kCentre, kCentre);
            EXPECT_EQ(hints.Count, c.Hints);
            EXPECT_EQ(employees.Count, c.Employees);
            EXPECT_EQ(selections.Count, c.Selections);
            // The sizes must match before the loop indexes log.Lines. Only the start of each line
            // is compared, because the position that follows is not part of the expected text.
            ASSERT_EQ(log.Lines.size(), c.Errors.size());
            for (std::size_t i = 0; i < c.Errors.size(); ++i)
                EXPECT_EQ(log.Lines[i].rfind(c.Errors[i], 0), 0u) << log.Lines[i];
            // A building hitbox ends the tap even without its view: the chest behind it gets nothing.
            EXPECT_EQ(nearChest->Clicks, 0);
        }
    }
    // The selection carries the world point the tap hit, on the face of the box it hit.
    unbuilt.View = employee.View = nullptr;
    hitbox.View = &building;
    std::optional<EventBuildingViewSelection> selected;
    // The delegate writes to a local by reference, so it is unsubscribed by hand before that local
    // goes away.
    auto token = ViewEventBus::Subscribe<EventBuildingViewSelection>(engine::Delegate<void(const EventBuildingViewSelection&)>::Unowned(
        [&](const EventBuildingViewSelection& e) { selected = e; }));
    {
        support::ErrorLog log;
        Tap(kCentre, kCentre);
    }
    ViewEventBus::Unsubscribe(token);
    ASSERT_TRUE(selected && selected->TapPosition);
    const glm::vec3 offset = *selected->TapPosition - object.GetTransform().Position();
    // The box reaches 0.5 from its centre on each axis, so a point on a face is at most that far
    // off, plus a small rounding margin.
    EXPECT_LE(std::max({std::abs(offset.x), std::abs(offset.y), std::abs(offset.z)}), 0.5f + 1e-3f);
    EXPECT_FALSE(selected->Active);
    EXPECT_FALSE(selected->ForceCamera);

    Input().UnlockInput(&blocker);
    // Clearing its view would not be enough, as a building hitbox without one still ends the tap.
    // The reference must not be used after this.
    engine::DestroyComponent(hitbox);
    unbuilt.View = employee.View = nullptr;
    support::ErrorLog log;
    Tap(kCentre, kCentre);
    EXPECT_EQ(nearChest->Clicks, 1);  // the signs without views pass the tap on
}

TEST(InputServicePick, ReadinessOutranksKindAndNearnessCountsOnlyForTheRadius) {
    using Tessarn::InputService;
    using C = InputService::CharacterCandidate;
    const glm::vec2 at{100.0f, 100.0f};
    // The distances sit on both sides of the radius: a ready pet 70 away can be picked, one 75
    // away cannot.
    const C nearPet{at, false}, readyPet{at + glm::vec2(70.0f, 0.0f), true}, farReadyPet{at + glm::vec2(75.0f, 0.0f), true};
    const C nearVolunteer{at, false}, readyVolunteer{at + glm::vec2(0.0f, 60.0f), true};
    struct Case {
        std::vector<C> Pets, Volunteers;
        std::optional<std::pair<bool, std::size_t>> Picked;
    };
    // Row one: the ready pet at 70 beats both the unready pet at 0 and the ready volunteer at 60.
    // Row two: the ready pet is out of reach, so the ready volunteer beats the unready pet. Row
    // three: neither one in reach is ready, so the pet wins, and its index 1 still counts the pet
    // that was out of reach.
    const Case cases[] = {
        {{nearPet, readyPet}, {readyVolunteer}, std::pair{true, std::size_t{1}}},
        {{nearPet, farReadyPet}, {nearVolunteer, readyVolunteer}, std::pair{false, std::size_t{1}}},
        {{farReadyPet, nearPet}, {nearVolunteer}, std::pair{true, std::size_t{1}}},
        {{farReadyPet}, {nearVolunteer}, std::pair{false, std::size_t{0}}},
        {{farReadyPet}, {}, std::nullopt},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        auto pick = InputService::PickCharacter(cases[i].Pets, cases[i].Volunteers, at);
        ASSERT_EQ(pick.has_value(), cases[i].Picked.has_value());
        if (pick) {
            EXPECT_EQ(pick->IsPet, cases[i].Picked->first);
            EXPECT_EQ(pick->Index, cases[i].Picked->second);
        }
    }
}

}  // namespace
