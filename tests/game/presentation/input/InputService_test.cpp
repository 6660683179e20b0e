#include <gtest/gtest.h>

#include <memory>

#include "engine/physics/BoxCollider.h"
#include "game/framework/services/Get.h"
#include "game/presentation/input/IClickableView.h"
#include "game/presentation/input/InputService.h"
#include "support/WorldFixture.h"

namespace {

/// The tap routing with its miss-click sound counted.
class CountingInput : public Tessarn::InputService {
public:
    int MissClicks = 0;

protected:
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
const Tessarn::ServiceRegistration kServices[] = {{"InputService", {}, &MakeInput}};

class InputServiceTest : public support::WorldFixture {
protected:
    InputServiceTest() : WorldFixture(kServices) {
        // Two boxes on the ray through the screen centre: the near one stands on the far one's line.
        Frames(1);
        const glm::vec3 centre = gameCamera->CurrentCenterPlanePos();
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
    for (const Case& c : {Case{0.0f, 1}, Case{14.0f, 1}, Case{15.0f, 0}, Case{40.0f, 0}}) {
        SCOPED_TRACE(c.Moved);
        nearChest->Clicks = farChest->Clicks = 0;
        Tap(kCentre, kCentre + glm::vec2(c.Moved, 0.0f));
        EXPECT_EQ(nearChest->Clicks, c.NearClicks);
        EXPECT_EQ(farChest->Clicks, 0);
        Seconds(1.0f);  // the camera settles after the drag
    }
    EXPECT_EQ(Input().MissClicks, 0);
}

TEST_F(InputServiceTest, TheLockIsASetOfBlockersAndKeepsTapsFromClickableObjects) {
    int window = 0, tutorial = 0;
    Input().LockInput(&window);
    Input().LockInput(&window);
    Input().LockInput(&tutorial);
    Tap(kCentre, kCentre);
    EXPECT_EQ(nearChest->Clicks, 0);

    // A permitted view still takes its taps.
    Input().UnlockInputFor(*nearChest);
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
    Seconds(0.2f);
    Tap(empty, empty);
    EXPECT_EQ(Input().MissClicks, 2);
}

}  // namespace
