/*
 * Builds the worlds that the benchmarks draw, either random props up to a triangle budget or a
 * fixed room with a garden. Both set the camera first and then fill two lists: Statics, which stay
 * put, and Movers, which Step shifts each frame. Props hold shared meshes and materials, so many
 * props can point at one mesh. Triangles counts per prop, and MergedForFloor bakes the same props
 * into a single mesh.
 */
#include "BenchScenes.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cstdint>
#include <map>

#include "engine/render/Color.h"
#include "engine/render/MeshBuilder.h"

namespace bench {

using engine::MakeShared;
using engine::Material;
using engine::Mesh;
using engine::MeshBuilder;
using engine::Rgb;

namespace {

/// A fixed sequence, so that every run draws the same world.
struct Sequence {
    // The multiplication wraps at 32 bits by design. Next drops the low 8 bits and divides the
    // other 24 by 2^24, which a float holds exactly, so the result is at least 0 and below 1. The
    // first step leaves State at 87628868, which gives about 0.0204.
    std::uint32_t State = 12345;
    float Next() {
        State = State * 1664525u + 1013904223u;
        return static_cast<float>(State >> 8) / static_cast<float>(1u << 24);
    }
};

// Scales first, then turns about y, then moves. With position (5, 0, 0), a yaw of 90 and a scale
// of 2, the point (0, 0, 1) goes to (0, 0, 2), then (2, 0, 0), then (7, 0, 0).
glm::mat4 At(glm::vec3 position, float yawDegrees = 0.0f, glm::vec3 scale = glm::vec3(1.0f)) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), position);
    m = glm::rotate(m, glm::radians(yawDegrees), glm::vec3(0.0f, 1.0f, 0.0f));
    return glm::scale(m, scale);
}

/// A toy cat of spheres, a capsule and cones, merged into one mesh (some 700 triangles).
Mesh CatMesh() {
    Mesh cat;
    const Mesh body = MeshBuilder::Capsule(0.18f, 0.6f, 10, 3);
    const Mesh head = MeshBuilder::Sphere(0.2f, 12, 8);
    const Mesh ear = MeshBuilder::Cone(0.07f, 0.12f, 6);
    const Mesh paw = MeshBuilder::Sphere(0.06f, 8, 4);
    const Mesh eye = MeshBuilder::Sphere(0.04f, 8, 4);
    const glm::vec4 ink = Rgb(0x4A3B4F);
    // A quarter turn about x takes the y axis to +z, so the body lies along z with the head at its
    // +z end. The cat therefore faces +z, the axis Step moves it along.
    MeshBuilder::Append(cat, body, glm::rotate(At({0.0f, 0.25f, 0.0f}), glm::radians(90.0f), {1.0f, 0.0f, 0.0f}));
    MeshBuilder::Append(cat, head, At({0.0f, 0.45f, 0.3f}));
    MeshBuilder::Append(cat, ear, At({-0.1f, 0.63f, 0.3f}));
    MeshBuilder::Append(cat, ear, At({0.1f, 0.63f, 0.3f}));
    // The eyes alone are given a colour of their own; the other parts keep Append's default.
    MeshBuilder::Append(cat, eye, At({-0.08f, 0.48f, 0.48f}), ink);
    MeshBuilder::Append(cat, eye, At({0.08f, 0.48f, 0.48f}), ink);
    for (float x : {-0.1f, 0.1f}) {
        for (float z : {-0.2f, 0.2f}) MeshBuilder::Append(cat, paw, At({x, 0.05f, z}));
    }
    // The tail: a turn of -30 degrees about x tips its top towards -z, away from the head.
    MeshBuilder::Append(cat, MeshBuilder::Capsule(0.04f, 0.4f, 6, 2),
                        glm::rotate(At({0.0f, 0.4f, -0.35f}), glm::radians(-30.0f), {1.0f, 0.0f, 0.0f}));
    return cat;
}

}  // namespace

// A mesh shared by ten props counts ten times, as it is drawn ten times.
std::size_t Scene::Triangles() const {
    std::size_t total = 0;
    for (const Prop& prop : Statics) total += prop.Geometry->TriangleCount();
    for (const Prop& prop : Movers) total += prop.Geometry->TriangleCount();
    return total;
}

Mesh Scene::MergedForFloor() const {
    Mesh merged;
    for (const auto* list : {&Statics, &Movers}) {
        // Model matrix and material colour go into the vertices, so the result needs neither per
        // prop.
        for (const Prop& prop : *list) MeshBuilder::Append(merged, *prop.Geometry, prop.Model, prop.Surface->Color());
    }
    return merged;
}

void Scene::Step(int frame) {
    for (std::size_t i = 0; i < Movers.size(); ++i) {
        // The shift is applied before the model matrix, so each mover goes along its own z axis,
        // and a scale of 1.4 makes the 0.01 into 0.014. Odd frames step forward and even ones
        // back, so over a long run the movers stay where they were placed.
        Movers[i].Model = glm::translate(Movers[i].Model, glm::vec3(0.0f, 0.0f, (frame % 2 ? 0.01f : -0.01f)));
    }
}

Scene PropField(std::size_t triangles, glm::vec2 viewport) {
    Scene scene;
    scene.View.OrthographicSize = 10.0f;
    // The camera has to be set before onScreen is used, which casts its rays through this view.
    scene.View.LookAt({0.0f, 0.0f, 0.0f}, 60.0f);
    Sequence random;

    const std::vector<engine::Shared<Mesh>> shapes = {
        MakeShared<Mesh>(MeshBuilder::RoundedBox({0.5f, 0.4f, 0.5f}, 0.06f, 1)),
        MakeShared<Mesh>(MeshBuilder::Sphere(0.25f, 12, 8)),
        MakeShared<Mesh>(MeshBuilder::Cylinder(0.2f, 0.6f, 12)),
        MakeShared<Mesh>(MeshBuilder::Cone(0.25f, 0.7f, 10)),
        MakeShared<Mesh>(MeshBuilder::Ring(0.3f, 0.08f, 16, 6)),
    };
    const std::vector<engine::Shared<Material>> materials = {
        MakeShared<Material>(Rgb(0xFF8A70)), MakeShared<Material>(Rgb(0xFFB3C1)), MakeShared<Material>(Rgb(0xFFCB45)),
        MakeShared<Material>(Rgb(0x7FDCC0)), MakeShared<Material>(Rgb(0x6EC1F2)), MakeShared<Material>(Rgb(0xB9A2F0)),
    };
    auto ground = MakeShared<Mesh>(MeshBuilder::Plane(80.0f, 80.0f, 8, 8));
    scene.Statics.push_back({ground, MakeShared<Material>(Rgb(0x9BD46A)), glm::mat4(1.0f)});

    // Picks a random pixel and follows its ray down to the ground at y = 0, so that props land
    // within the view whatever the camera's angle and size.
    auto onScreen = [&]() {
        glm::vec3 hit(0.0f);
        scene.View.ScreenPointToRay(random.Next() * viewport.x, random.Next() * viewport.y, viewport).HitPlaneY(0.0f, hit);
        return hit;
    };

    // About an eighth of the triangles walk about: characters redrawn every frame.
    auto cat = MakeShared<Mesh>(CatMesh());
    auto ginger = MakeShared<Material>(Rgb(0xF5A04A));
    const std::size_t moving = triangles / 8;
    // Adds whole cats until the share is reached, so it can go over by less than one cat. For
    // 100000 triangles the share is 12500, and at 700 a cat that makes 18 cats. Below 8 triangles
    // the share is zero and no cat is made.
    for (std::size_t drawn = 0; drawn < moving; drawn += cat->TriangleCount()) {
        scene.Movers.push_back({cat, ginger, At(onScreen(), random.Next() * 360.0f)});
    }
    // The ground and the cats count towards the budget. Props fill what is left, and the total
    // passes `triangles` by less than the last shape added.
    std::size_t total = scene.Triangles();
    while (total < triangles) {
        // A value of 0.5 over five shapes gives 2.5, cut to index 2, the cylinder. The remainder
        // keeps the index in range even if the product rounds up to the size.
        const auto& shape = shapes[static_cast<std::size_t>(random.Next() * shapes.size()) % shapes.size()];
        const auto& material = materials[static_cast<std::size_t>(random.Next() * materials.size()) % materials.size()];
        const glm::vec3 place = onScreen() + glm::vec3(0.0f, 0.3f, 0.0f);
        scene.Statics.push_back({shape, material, At(place, random.Next() * 360.0f)});
        total += shape->TriangleCount();
    }
    return scene;
}

Scene Showcase() {
    Scene scene;
    scene.View.OrthographicSize = 5.0f;
    scene.View.LookAt({0.0f, 0.0f, 0.0f}, 40.0f);
    // One material a palette colour, as the game keeps them.
    std::map<std::uint32_t, engine::Shared<Material>> palette;
    auto add = [&scene, &palette](Mesh mesh, std::uint32_t color, glm::mat4 model) {
        // The first use of a colour makes an empty entry, filled on the next line; later uses
        // share it, so all four walls have one material. Meshes are not shared: each call makes
        // its own, so the 36 floor tiles are 36 meshes.
        auto& material = palette[color];
        if (!material) material = MakeShared<Material>(Rgb(color));
        scene.Statics.push_back({MakeShared<Mesh>(std::move(mesh)), material, model});
    };
    add(MeshBuilder::Plane(60.0f, 60.0f, 4, 4), 0x9BD46A, glm::mat4(1.0f));
    // The room: a checked floor, two full back walls and two knee-high front walls.
    for (int x = 0; x < 6; ++x) {
        for (int z = 0; z < 6; ++z) {
            // Tile centres run from -2.5 to 2.5, so the floor ends at 3.0 on each side. Neighbours
            // differ in the parity of x + z, which gives the checks.
            add(MeshBuilder::RoundedBox({1.0f, 0.1f, 1.0f}), (x + z) % 2 ? 0xF3E3C0 : 0xFFF6E5,
                At({static_cast<float>(x) - 2.5f, 0.05f, static_cast<float>(z) - 2.5f}));
        }
    }
    // Centred at 3.1 and 0.2 thick, the wall has its inner face at 3.0, right where the tiles end.
    // The other three follow the same sum.
    add(MeshBuilder::RoundedBox({6.2f, 2.4f, 0.2f}, 0.05f, 1), 0xB9A2F0, At({0.0f, 1.2f, 3.1f}));
    add(MeshBuilder::RoundedBox({0.2f, 2.4f, 6.2f}, 0.05f, 1), 0xB9A2F0, At({3.1f, 1.2f, 0.0f}));
    add(MeshBuilder::RoundedBox({6.2f, 0.4f, 0.2f}, 0.05f, 1), 0xB9A2F0, At({0.0f, 0.2f, -3.1f}));
    add(MeshBuilder::RoundedBox({0.2f, 0.4f, 6.2f}, 0.05f, 1), 0xB9A2F0, At({-3.1f, 0.2f, 0.0f}));
    // A bed: a ring basket with a cushion; a bowl.
    add(MeshBuilder::Ring(0.55f, 0.18f, 20, 8), 0xFF8A70, At({1.2f, 0.28f, 1.5f}));
    add(MeshBuilder::Cylinder(0.5f, 0.08f, 20), 0xFFB3C1, At({1.2f, 0.14f, 1.5f}));
    add(MeshBuilder::Ring(0.22f, 0.06f, 16, 6), 0x6EC1F2, At({-1.5f, 0.16f, 1.8f}));
    add(MeshBuilder::Cylinder(0.2f, 0.06f, 16), 0x6EC1F2, At({-1.5f, 0.13f, 1.8f}));
    // Outside: a path, a fence, a tree and bushes.
    for (int i = 0; i < 8; ++i) add(MeshBuilder::RoundedBox({1.2f, 0.04f, 1.2f}, 0.02f, 1), 0xF3E3C0, At({-4.5f, 0.02f, static_cast<float>(i) * 1.3f - 5.0f}));
    for (int i = 0; i < 10; ++i) add(MeshBuilder::RoundedBox({0.12f, 0.6f, 0.12f}, 0.03f, 1), 0xFFFFFF, At({-6.0f, 0.3f, static_cast<float>(i) * 0.8f - 4.0f}));
    // The posts stand from z = -4.0 to 3.2, so their middle is -0.4; a rail of 8.0 centred there
    // reaches 0.4 past each end post.
    add(MeshBuilder::RoundedBox({0.06f, 0.08f, 8.0f}, 0.02f, 1), 0xFFFFFF, At({-6.0f, 0.45f, -0.4f}));
    add(MeshBuilder::Cylinder(0.15f, 1.2f, 10), 0x96623F, At({-5.0f, 0.6f, 4.0f}));
    add(MeshBuilder::Sphere(0.8f, 14, 10), 0x4FAE5B, At({-5.0f, 1.7f, 4.0f}));
    add(MeshBuilder::Sphere(0.55f, 12, 8), 0x72C46A, At({-4.6f, 2.2f, 4.3f}));
    for (int i = 0; i < 6; ++i) add(MeshBuilder::Sphere(0.3f, 10, 6), 0x72C46A, At({-7.0f, 0.25f, static_cast<float>(i) * 1.5f - 4.0f}));
    // A cat, moving.
    scene.Movers.push_back({MakeShared<Mesh>(CatMesh()), MakeShared<Material>(Rgb(0xF5A04A)), At({0.0f, 0.1f, 0.0f}, 200.0f, glm::vec3(1.4f))});
    return scene;
}

}  // namespace bench
