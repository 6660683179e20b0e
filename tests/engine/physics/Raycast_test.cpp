/*
 * Casts rays at box and sphere colliders and checks the reported point, normal, distance, order
 * and owner. Each test gets its own application, physics and empty scene, places objects through
 * one helper, then queries. Only one test runs a frame, to free a destroyed object; elsewhere the
 * queries must reflect changes to transform, layer or active state without a frame in between.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/Application.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/SceneManager.h"
#include "platform/Platform.h"

namespace {

using engine::BoxCollider;
using engine::Ray;
using engine::SphereCollider;

class Raycasts : public ::testing::Test {
protected:
    // Physics is installed before the scene loads. The scene's build callback is empty, so a ray
    // can strike only what the test itself creates.
    void SetUp() override {
        physics = &engine::Physics::Install(app);
        app.Scenes().Register("Yard", 0, [](engine::Scene&) {});
        scene = app.Scenes().Load("Yard");
    }
    engine::GameObject& Object(const char* name, glm::vec3 position, glm::vec3 euler = {}, glm::vec3 scale = {1, 1, 1}) {
        auto& o = scene->CreateObject(name);
        o.GetTransform().SetLocalPosition(position);
        o.GetTransform().SetLocalEulerAngles(euler);
        o.GetTransform().SetLocalScale(scale);
        return o;
    }

    // The application is constructed with a reference to device, so device has to be declared
    // before it. The two pointers below are never deleted here.
    platform::Platform device;
    engine::Application app{device};
    engine::Physics* physics = nullptr;
    engine::Scene* scene = nullptr;
};

void ExpectNear(glm::vec3 actual, glm::vec3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

// Point, Normal and Distance are compared only when Hits is true, so rows that miss leave them
// zero.
struct Case {
    const char* Name;
    bool Sphere;
    glm::vec3 Position, Euler, Scale;
    Ray Cast;
    float MaxDistance;
    bool Hits;
    glm::vec3 Point, Normal;
    float Distance;
};

TEST_F(Raycasts, HitPointNormalAndDistanceForEachShape) {
    const float s = std::sqrt(0.5f);
    // Unscaled shapes reach 0.5 from their centre. The side ray's direction has length 4, yet from
    // x = -3 to the face at 1.5 it reports 4.5, so distances are in world units. The turned box is
    // met face on at 5 - 0.5 = 4.5; unturned, its edge would be met about 0.707 from the centre. A
    // sphere takes its largest scale, 0.5 * 4 = 2, giving 5 - 2 = 3. The grazing ray passes at
    // sqrt(0.09 + 0.16) = 0.5, exactly the radius, and still hits.
    const Case cases[] = {
        {"box from above", false, {0, 0, 0}, {}, {1, 1, 1}, {{0, 5, 0}, {0, -1, 0}}, 100, true, {0, 0.5f, 0}, {0, 1, 0}, 4.5f},
        {"box from the side, unnormalised direction", false, {2, 0, 0}, {}, {1, 1, 1}, {{-3, 0.2f, 0}, {4, 0, 0}}, 100, true,
         {1.5f, 0.2f, 0}, {-1, 0, 0}, 4.5f},
        {"stretched box", false, {0, 0, 0}, {}, {4, 1, 1}, {{-10, 0, 0}, {1, 0, 0}}, 100, true, {-2, 0, 0}, {-1, 0, 0}, 8},
        {"box turned about Y", false, {0, 0, 0}, {0, 45, 0}, {1, 1, 1}, {{-5 * s, 0, -5 * s}, {s, 0, s}}, 100, true,
         {-0.5f * s, 0, -0.5f * s}, {-s, 0, -s}, 4.5f},
        {"box missed", false, {0, 0, 0}, {}, {1, 1, 1}, {{2, 5, 0}, {0, -1, 0}}, 100, false, {}, {}, 0},
        {"box behind the origin", false, {0, 0, 0}, {}, {1, 1, 1}, {{0, 5, 0}, {0, 1, 0}}, 100, false, {}, {}, 0},
        {"box beyond max distance", false, {0, 0, 0}, {}, {1, 1, 1}, {{0, 5, 0}, {0, -1, 0}}, 4, false, {}, {}, 0},
        {"start inside box", false, {0, 0, 0}, {}, {1, 1, 1}, {{0, 0, 0}, {0, -1, 0}}, 100, false, {}, {}, 0},
        {"sphere head on", true, {0, 1, 0}, {}, {1, 1, 1}, {{0, 1, -5}, {0, 0, 1}}, 100, true, {0, 1, -0.5f}, {0, 0, -1}, 4.5f},
        {"sphere scaled by its largest axis", true, {0, 0, 0}, {}, {1, 4, 2}, {{0, 0, -5}, {0, 0, 1}}, 100, true, {0, 0, -2},
         {0, 0, -1}, 3},
        {"sphere grazed off centre", true, {0, 0, 0}, {}, {1, 1, 1}, {{0.3f, 0.4f, -5}, {0, 0, 1}}, 100, true,
         {0.3f, 0.4f, 0}, {0.6f, 0.8f, 0}, 5},
        {"sphere missed", true, {0, 0, 0}, {}, {1, 1, 1}, {{0.6f, 0, -5}, {0, 0, 1}}, 100, false, {}, {}, 0},
        {"start inside sphere", true, {0, 0, 0}, {}, {1, 1, 1}, {{0.1f, 0, 0}, {0, 0, 1}}, 100, false, {}, {}, 0},
    };
    for (const Case& c : cases) {
        auto& o = Object(c.Name, c.Position, c.Euler, c.Scale);
        if (c.Sphere)
            o.AddComponent<SphereCollider>();
        else
            o.AddComponent<BoxCollider>();
        auto hit = physics->Raycast(c.Cast, c.MaxDistance);
        ASSERT_EQ(hit.has_value(), c.Hits) << c.Name;
        if (hit) {
            ExpectNear(hit->Point, c.Point, c.Name);
            ExpectNear(hit->Normal, c.Normal, c.Name);
            EXPECT_NEAR(hit->Distance, c.Distance, 1e-4f) << c.Name;
            EXPECT_EQ(&hit->Hit->Owner(), &o) << c.Name;
        }
        // Without this the next row's ray could strike this row's object. No frame runs in the
        // loop, so a destroyed object has to stop being hit at once.
        o.Destroy();
    }
}

TEST_F(Raycasts, NearestOfSeveralAndAllInOrder) {
    // A row of crates along +Z; the ray meets them out of the order they were made in.
    Object("far", {0, 0, 6}).AddComponent<BoxCollider>();
    Object("near", {0, 0, 2}).AddComponent<BoxCollider>();
    Object("ball", {0, 0, 4}).AddComponent<SphereCollider>();
    // The front faces lie at z = 1.5, 3.5 and 5.5, so the distances from z = -2 are 3.5, 5.5 and
    // 7.5. A limit of 6 therefore keeps the first two.
    Ray ray{{0, 0, -2}, {0, 0, 1}};

    auto nearest = physics->Raycast(ray);
    ASSERT_TRUE(nearest);
    EXPECT_EQ(nearest->Hit->Owner().Name(), "near");

    auto all = physics->RaycastAll(ray);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].Hit->Owner().Name(), "near");
    EXPECT_EQ(all[1].Hit->Owner().Name(), "ball");
    EXPECT_EQ(all[2].Hit->Owner().Name(), "far");
    EXPECT_EQ(physics->RaycastAll(ray, 6.0f).size(), 2u);
}

TEST_F(Raycasts, LayerMaskSkipsOtherLayers) {
    auto& roof = Object("roof", {0, 2, 0}).AddComponent<BoxCollider>();
    roof.Layer = 3;
    Object("floor", {0, 0, 0}).AddComponent<BoxCollider>();
    Ray down{{0, 10, 0}, {0, -1, 0}};

    EXPECT_EQ(physics->Raycast(down)->Hit->Owner().Name(), "roof");
    // The mask has one bit for each layer, so the collider on layer 3 is tested only if bit 3 is
    // set. Clearing that bit lets the ray pass through the roof to the floor below.
    EXPECT_EQ(physics->Raycast(down, 100, ~(1u << 3))->Hit->Owner().Name(), "floor");
    EXPECT_EQ(physics->Raycast(down, 100, 1u << 3)->Hit->Owner().Name(), "roof");
    EXPECT_FALSE(physics->Raycast(down, 100, 1u << 5));
}

TEST_F(Raycasts, InactiveDisabledAndDestroyedCollidersAreNotHit) {
    auto& crate = Object("crate", {0, 0, 0});
    auto& box = crate.AddComponent<BoxCollider>();
    Ray down{{0, 10, 0}, {0, -1, 0}};
    ASSERT_TRUE(physics->Raycast(down));

    crate.SetActive(false);
    EXPECT_FALSE(physics->Raycast(down));
    crate.SetActive(true);
    box.SetEnabled(false);
    EXPECT_FALSE(physics->Raycast(down));
    box.SetEnabled(true);
    ASSERT_TRUE(physics->Raycast(down));

    // Until the frame ends the object still exists but must already be ignored. After the frame,
    // crate and box refer to freed objects and must not be used.
    crate.Destroy();
    EXPECT_FALSE(physics->Raycast(down));
    app.RunFrame(1.0 / 60, false);  // freed at the end of the frame
    EXPECT_FALSE(physics->Raycast(down));
    EXPECT_EQ(physics->ColliderCount(), 0u);
}

TEST_F(Raycasts, MovingAColliderMovesWhereRaysHitIt) {
    auto& crate = Object("crate", {0, 0, 0});
    crate.AddComponent<BoxCollider>();
    // The move comes after the collider was added, so a position captured at that time would give
    // 0.5 instead of 3 + 0.5 = 3.5.
    crate.GetTransform().SetLocalPosition({0, 3, 0});
    auto hit = physics->Raycast({{0, 10, 0}, {0, -1, 0}});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->Point.y, 3.5f, 1e-5f);
}

}  // namespace
