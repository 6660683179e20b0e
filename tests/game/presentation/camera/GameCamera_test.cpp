/*
 * Drives the game camera over a made-up location with pointer, wheel and frame steps and checks
 * where its view ends up. Each test loads a location with an entry point, a start size, the extent
 * of the panning and the two zoom limits, then runs frames so the camera can settle. Input and
 * movement change a target point and a target size, and the camera object follows them over the
 * next frames. That is why some checks read the target at once and others read the rig after a
 * wait.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <memory>

#include "game/framework/services/Get.h"
#include "game/presentation/input/InputService.h"
#include "support/WorldFixture.h"

namespace {

using Tessarn::GameCameraState;

std::unique_ptr<Tessarn::Service> MakeInput() { return std::make_unique<Tessarn::InputService>(); }
// The camera needs just the input service here; the locking test reaches it through Input().
const Tessarn::ServiceRegistration kServices[] = {{"InputService", {}, &MakeInput}};

// Compares each axis by itself, so a failure names the axis that is off.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class GameCameraTest : public support::WorldFixture {
protected:
    GameCameraTest() : WorldFixture(kServices) {}
    glm::vec3 Rig() const { return camera->GetTransform().Position(); }
    // Dereferences the looked-up service directly, so it may be called only while the services
    // run.
    Tessarn::InputService& Input() { return *Tessarn::Get::Service<Tessarn::InputService>(); }
};

TEST_F(GameCameraTest, ALoadedLocationSetsTheLimitsAndShowsItsEntryPoint) {
    LoadLocation({4.0f, 0.0f, 2.0f}, 7.0f, {10.0f, 0.0f, 10.0f}, 5.0f, 9.0f);
    EXPECT_FLOAT_EQ(gameCamera->ZoomMinSize, 5.0f);
    EXPECT_FLOAT_EQ(gameCamera->ZoomMaxSize, 9.0f);
    EXPECT_FLOAT_EQ(gameCamera->TargetSize(), 7.0f);
    // The limits and the target size hold as soon as the location is loaded; the position is
    // checked after a frame.
    Frames(1);
    // This is the ground point at the middle of the view, not the rig's own position, which stays
    // up at DefaultY.
    ExpectNear(gameCamera->CurrentCenterPlanePos(), {4.0f, 0.0f, 2.0f}, 0.01f);
    EXPECT_FLOAT_EQ(Rig().y, gameCamera->DefaultY);
}

TEST_F(GameCameraTest, ADragMovesTheGroundWithThePointerAndStopsAtTheBoundOnOneAxisOnly) {
    // The extent is a full width: 4 along x lets the view go 2 from its middle, while 400 along z
    // is more than this drag can use up.
    LoadLocation({0.0f, 0.0f, 0.0f}, 6.0f, {4.0f, 0.0f, 400.0f}, 4.0f, 8.0f);
    Frames(1);
    const glm::vec3 start = Rig();
    // Pulling the ground left and down moves the view right and up: x to its bound, z on.
    glm::vec2 at = Drag(kCentre, {-20.0f, 20.0f}, 30);
    EXPECT_FLOAT_EQ(gameCamera->TargetPoint().x, start.x + 2.0f);
    EXPECT_GT(gameCamera->TargetPoint().z, start.z + 5.0f);
    Up(at);
    // Two seconds let the camera catch up and any carry-on from the release run out, which must
    // not take x past the bound either.
    Seconds(2.0f);
    EXPECT_NEAR(Rig().x, start.x + 2.0f, 1e-3f);
}

TEST_F(GameCameraTest, ReleasingAFastDragCarriesTheViewOnAndASlowOneStopsAtOnce) {
    LoadLocation({0.0f, 0.0f, 0.0f}, 6.0f, {400.0f, 0.0f, 400.0f}, 4.0f, 8.0f);
    Frames(1);
    struct Case {
        float PixelsPerFrame;
        bool CarriesOn;
    };
    for (const Case& c : {Case{30.0f, true}, Case{1.0f, false}}) {
        SCOPED_TRACE(c.PixelsPerFrame);
        glm::vec2 at = Drag(kCentre, {c.PixelsPerFrame, 0.0f}, 20);
        // Velocity and target are read while the pointer is still down, because the release acts
        // on both.
        const glm::vec3 velocity = gameCamera->Velocity();
        const glm::vec3 before = gameCamera->TargetPoint();
        EXPECT_EQ(glm::length(velocity) > gameCamera->SuccessiveVelocityThreshold, c.CarriesOn);
        Up(at);
        Frames(1);
        // A fast release moves the target on by a fifth of a second of its velocity: at 10 units a
        // second that is 2 units. A slow one leaves it where it was.
        ExpectNear(gameCamera->TargetPoint(), c.CarriesOn ? before + velocity * 0.2f : before);
        // The view comes to rest before the next case starts dragging from there.
        Seconds(2.0f);
    }
}

TEST_F(GameCameraTest, TheWheelZoomsPastTheLimitsByTheElasticityAndSpringsBack) {
    // The start size equals the upper limit, so a single notch out already goes past it.
    LoadLocation({0.0f, 0.0f, 0.0f}, 8.0f, {10.0f, 0.0f, 10.0f}, 4.0f, 8.0f);
    Seconds(1.0f);
    Wheel(-1.0f);  // one notch out: a tenth of the zoom axis
    Frames(1);
    EXPECT_NEAR(gameCamera->TargetSize(), 8.1f, 0.01f);
    // Far out: held at the limit times 1.2, then the frame's first spring step pulls it back.
    const float spring = gameCamera->ZoomElasticityLerpSpeed * kFrame;
    Wheel(-50.0f);
    Frames(1);
    EXPECT_NEAR(gameCamera->TargetSize(), 9.6f + (8.0f - 9.6f) * spring, 1e-3f);
    Seconds(4.0f);
    EXPECT_NEAR(gameCamera->TargetSize(), 8.0f, 0.01f);
    // The camera's own size trails the target size, hence the wider tolerance.
    EXPECT_NEAR(camera->OrthographicSize, 8.0f, 0.05f);

    Wheel(50.0f);
    Frames(1);
    // Inwards the limit is divided by 1.2 instead: 4 / 1.2 is about 3.33, and the spring then
    // pulls the size up towards 4.
    EXPECT_NEAR(gameCamera->TargetSize(), 4.0f / 1.2f + (4.0f - 4.0f / 1.2f) * spring, 1e-3f);
    Seconds(4.0f);
    EXPECT_NEAR(camera->OrthographicSize, 4.0f, 0.05f);
}

TEST_F(GameCameraTest, SpreadingTwoFingersZoomsInByTheirDistanceRatio) {
    LoadLocation({0.0f, 0.0f, 0.0f}, 6.0f, {400.0f, 0.0f, 400.0f}, 4.0f, 8.0f);
    Seconds(1.0f);
    const glm::vec3 target = gameCamera->TargetPoint();
    pointer->Handle(platform::PointerDown{1, 220.0f, 480.0f});
    pointer->Handle(platform::PointerDown{2, 320.0f, 480.0f});
    // A frame with both fingers resting gives the zoom a distance to measure the next one against.
    Frames(1);
    // From 100 to 125 pixels apart along the screen's width: the ground distance grows by 1.25.
    pointer->Handle(platform::PointerMove{1, 207.5f, 480.0f});
    pointer->Handle(platform::PointerMove{2, 332.5f, 480.0f});
    Frames(1);
    // 6 / 1.25 = 4.8, which lies inside the limits of 4 and 8, so no spring changes the result.
    EXPECT_NEAR(gameCamera->TargetSize(), 4.8f, 1e-3f);
    // A distance ten times larger within one frame is a glitch and changes nothing.
    pointer->Handle(platform::PointerMove{1, -600.0f, 480.0f});
    pointer->Handle(platform::PointerMove{2, 1140.0f, 480.0f});
    Frames(1);
    // The fingers went from 125 to 1740 pixels apart, about fourteen times as far. Their midpoint
    // stayed at x 270 throughout.
    EXPECT_NEAR(gameCamera->TargetSize(), 4.8f, 1e-3f);
    // Two fingers zoom; they do not pan.
    ExpectNear(gameCamera->TargetPoint(), target);
}

TEST_F(GameCameraTest, AFocusFliesToTheTargetAndTheReturnResumesWhereItLooked) {
    LoadLocation({0.0f, 0.0f, 0.0f}, 6.0f, {400.0f, 0.0f, 400.0f}, 4.0f, 8.0f);
    Seconds(1.0f);
    gameCamera->CloseViewOffset = {1.0f, 0.0f, 2.0f};
    auto& building = world->CreateObject("Canteen");
    building.GetTransform().SetPosition({10.0f, 0.0f, 10.0f});
    auto& target = building.AddComponent<Tessarn::GameCameraTarget>();
    target.OverrideOrthoSize = true;
    // Below the lower zoom limit of 4 on purpose: a focus size is not held to the limits of the
    // free zoom.
    target.OrthoSize = 3.5f;

    gameCamera->SwitchToViewTarget(target, true);
    EXPECT_EQ(gameCamera->State(), GameCameraState::BuildingView);
    // No input while the flight runs.
    Wheel(-5.0f);
    Frames(1);
    // The wheel was turned during the flight and the target size still reads 6, the size the
    // return goes back to later.
    EXPECT_FLOAT_EQ(gameCamera->TargetSize(), 6.0f);
    Seconds(0.5f);
    EXPECT_FALSE(gameCamera->IsSwitching());
    // The flag has to match the one given to the switch, since it decides whether the close offset
    // counts.
    const glm::vec3 focused = gameCamera->GetTargetPosWithOffset(building.GetTransform().Position(), true);
    ExpectNear(Rig(), focused);
    EXPECT_FLOAT_EQ(camera->OrthographicSize, 3.5f);

    // The same target again changes nothing.
    gameCamera->SwitchToViewTarget(target, true);
    EXPECT_FALSE(gameCamera->IsSwitching());

    // With false the view stays over the building and just the size returns to 6. With true, as in
    // the next test, the old position comes back as well.
    gameCamera->SwitchToDefaultState(false);
    Seconds(0.5f);
    EXPECT_EQ(gameCamera->State(), GameCameraState::Default);
    ExpectNear(gameCamera->TargetPoint(), focused);
    EXPECT_NEAR(camera->OrthographicSize, 6.0f, 0.01f);
}

TEST_F(GameCameraTest, ASecondFocusDuringAFlightKeepsTheFirstSavedViewForTheWayBack) {
    LoadLocation({0.0f, 0.0f, 0.0f}, 6.0f, {400.0f, 0.0f, 400.0f}, 4.0f, 8.0f);
    Seconds(1.0f);
    const glm::vec3 home = Rig();
    auto& a = world->CreateObject("A");
    a.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    auto& b = world->CreateObject("B");
    b.GetTransform().SetPosition({-10.0f, 0.0f, 5.0f});

    gameCamera->SwitchToViewTransform(a, false);
    // Short enough to leave the first flight unfinished. If the second focus saved the view at
    // this moment, the return would end somewhere between home and the first object instead of at
    // home.
    Seconds(0.2f);
    gameCamera->SwitchToViewTransform(b, 5.0f, false);
    Seconds(0.5f);
    ExpectNear(Rig(), gameCamera->GetTargetPosWithOffset(b.GetTransform().Position(), false));
    EXPECT_FLOAT_EQ(camera->OrthographicSize, 5.0f);

    gameCamera->SwitchToDefaultState(true);
    Seconds(0.5f);
    EXPECT_EQ(gameCamera->State(), GameCameraState::Default);
    ExpectNear(Rig(), home);
    EXPECT_NEAR(camera->OrthographicSize, 6.0f, 0.01f);
}

TEST_F(GameCameraTest, AReturnWithNothingFocusedKeepsTheView) {
    LoadLocation({0.0f, 0.0f, 0.0f}, 6.0f, {400.0f, 0.0f, 400.0f}, 4.0f, 8.0f);
    Seconds(1.0f);
    const glm::vec3 here = Rig();
    // Nothing was focused, so no view was saved, and the call must not fly to some unset position.
    gameCamera->SwitchToDefaultState(true);
    Seconds(0.5f);
    ExpectNear(Rig(), here);
    EXPECT_NEAR(camera->OrthographicSize, 6.0f, 0.01f);
}

TEST_F(GameCameraTest, MovingToAPositionPansOverASecondWithTheFreeMovementFollowing) {
    LoadLocation({0.0f, 0.0f, 0.0f}, 6.0f, {400.0f, 0.0f, 400.0f}, 4.0f, 8.0f);
    Seconds(1.0f);
    gameCamera->MoveToPosition({20.0f, 0.0f, 0.0f}, false, false);
    gameCamera->MoveToPosition({12.0f, 0.0f, 6.0f}, false, false);  // the later one wins
    Seconds(0.5f);
    // Midway through the pan the target equals the rig, so the free movement has nothing to catch
    // up on when the pan ends.
    ExpectNear(gameCamera->TargetPoint(), Rig());
    // Brings the total to 1.1 seconds, just past the length of the pan.
    Seconds(0.6f);
    ExpectNear(gameCamera->CurrentCenterPlanePos(), {12.0f, 0.0f, 6.0f}, 0.01f);
    // A point given as the camera's own position is taken as it is.
    gameCamera->MoveToPosition({1.0f, 23.0f, -30.0f}, true, true);
    // No frame runs between the call and this check, so the move has to happen within the call.
    ExpectNear(Rig(), {1.0f, 23.0f, -30.0f});
}

TEST_F(GameCameraTest, FollowingKeepsTheCharacterUnderTheCentre) {
    LoadLocation({0.0f, 0.0f, 0.0f}, 6.0f, {400.0f, 0.0f, 400.0f}, 4.0f, 8.0f);
    auto& pet = world->CreateObject("Pet");
    pet.GetTransform().SetPosition({3.0f, 0.0f, 4.0f});
    gameCamera->SwitchToFollow(pet);
    Seconds(2.0f);
    ExpectNear(gameCamera->CurrentCenterPlanePos(), {3.0f, 0.0f, 4.0f}, 0.01f);
    EXPECT_EQ(gameCamera->State(), GameCameraState::Following);
}

TEST_F(GameCameraTest, ALockedInputFreezesTheCamera) {
    LoadLocation({0.0f, 0.0f, 0.0f}, 6.0f, {400.0f, 0.0f, 400.0f}, 4.0f, 8.0f);
    Seconds(1.0f);
    const glm::vec3 target = gameCamera->TargetPoint();
    // Only its address matters: it marks who holds the lock, and the unlock has to pass the same
    // one.
    int window = 0;
    Input().LockInput(&window);
    // Drag leaves the pointer down and returns where it stopped, so the test can go on from there
    // after unlocking.
    glm::vec2 at = Drag(kCentre, {20.0f, 20.0f}, 10);
    Wheel(3.0f);
    Frames(1);
    ExpectNear(gameCamera->TargetPoint(), target);
    EXPECT_FLOAT_EQ(gameCamera->TargetSize(), 6.0f);

    // Unlocked while still held: the drag goes on from where the pointer is, with no jump.
    Input().UnlockInput(&window);
    Frames(1);
    ExpectNear(gameCamera->TargetPoint(), target);
    Move(at + glm::vec2(10.0f, 0.0f));
    Frames(1);
    // At size 6 the view is 12 units high over 960 pixels, so 10 pixels move the ground by 0.125.
    EXPECT_NEAR(glm::length(gameCamera->TargetPoint() - target), 10.0f * 12.0f / 960.0f, 1e-3f);
}

}  // namespace
