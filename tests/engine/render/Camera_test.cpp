/*
 * Checks the orthographic camera's axes and its two conversions, from screen to world ray and from
 * world to screen, against each other. Screen points become rays, the rays are cut with the ground
 * plane y = 0, and the ground points are projected back to pixels. Pixel y grows downwards, from 0
 * at the top.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

namespace engine {
namespace {

TEST(Camera, DefaultsLookDownOntoTheGroundAhead) {
    Camera camera;
    camera.Yaw = 0.0f;
    const glm::vec3 forward = camera.Forward();
    // sin 40° = 0.643 and cos 40° = 0.766, so the default pitch is 40 degrees down. Yaw is zeroed
    // above so that the horizontal part lies along +z alone.
    EXPECT_NEAR(forward.y, -0.643f, 1e-3f);
    EXPECT_NEAR(forward.z, 0.766f, 1e-3f);
    EXPECT_NEAR(camera.Right().x, 1.0f, 1e-6f);
    EXPECT_GT(camera.Up().y, 0.0f);
    EXPECT_GT(camera.Up().z, 0.0f);
}

TEST(Camera, ScreenCentreRayHitsThePointLookedAt) {
    Camera camera;
    const glm::vec3 target(3.0f, 0.0f, -7.0f);
    camera.LookAt(target, 40.0f);
    const glm::vec2 viewport(540.0f, 960.0f);
    const Ray ray = camera.ScreenPointToRay(270.0f, 480.0f, viewport);
    glm::vec3 hit;
    // The target has y = 0, so the centre ray must cut this plane at the target itself.
    ASSERT_TRUE(ray.HitPlaneY(0.0f, hit));
    EXPECT_NEAR(glm::distance(hit, target), 0.0f, 1e-3f);

    const glm::vec3 screen = camera.WorldToScreen(target, viewport);
    EXPECT_NEAR(screen.x, 270.0f, 1e-2f);
    EXPECT_NEAR(screen.y, 480.0f, 1e-2f);
    EXPECT_GT(screen.z, 0.0f);
    EXPECT_LT(screen.z, 1.0f);
}

TEST(Camera, ScreenAndWorldRoundTripAtTheEdges) {
    Camera camera;
    camera.OrthographicSize = 6.0f;
    camera.LookAt({0.0f, 0.0f, 0.0f}, 30.0f);
    const glm::vec2 viewport(540.0f, 960.0f);
    for (const glm::vec2 point : {glm::vec2(0.0f, 0.0f), glm::vec2(540.0f, 960.0f), glm::vec2(100.0f, 700.0f)}) {
        glm::vec3 ground;
        ASSERT_TRUE(camera.ScreenPointToRay(point.x, point.y, viewport).HitPlaneY(0.0f, ground));
        const glm::vec3 back = camera.WorldToScreen(ground, viewport);
        EXPECT_NEAR(back.x, point.x, 1e-2f);
        EXPECT_NEAR(back.y, point.y, 1e-2f);
    }
    // The top of the screen is farther away along the ground, and the visible height is twice the size.
    glm::vec3 top, bottom;
    camera.ScreenPointToRay(270.0f, 0.0f, viewport).HitPlaneY(0.0f, top);
    camera.ScreenPointToRay(270.0f, 960.0f, viewport).HitPlaneY(0.0f, bottom);
    EXPECT_GT(glm::dot(top - bottom, camera.Forward()), 0.0f);
    // Orthographic rays are parallel and differ in where they start, so the distance between the
    // top and bottom origins is the visible height: 2 * 6 = 12.
    const glm::vec3 up = camera.ScreenPointToRay(270.0f, 0.0f, viewport).Origin -
                         camera.ScreenPointToRay(270.0f, 960.0f, viewport).Origin;
    EXPECT_NEAR(glm::length(up), 12.0f, 1e-3f);
}

}  // namespace
}  // namespace engine
