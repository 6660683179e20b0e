// Sixty walking cats at the default zoom, each in one of twelve looks, drawn by the scene renderer
// at a phone's size: the frame's wall time (finished with glFinish), its draw calls and triangles,
// and the ratio to the bare floor, the same triangles merged into one mesh and drawn in one call.
// Prints one JSON line; --shot FILE also writes the last frame.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "BenchFloor.h"
#include "CharacterStage.h"
#include "engine/animation/Animator.h"
#include "engine/core/Application.h"
#include "engine/render/Gl.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/scene3d/CameraComponent.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/SceneRenderer.h"
#include "game/characters/pets/PetCharacterView.h"

namespace {

using namespace engine;

// Builds a scene of walking cats, gathers the meshes they show into a floor scene, then times game
// frames and floor frames in turn. The cats' positions depend only on the time passed to the walk
// function, so a run with the same frame count repeats the same motion. One frame is run before
// the floor is gathered, and a few warm frames run before the clock starts. The medians of both
// series and the last frame's statistics go into the printed line.
constexpr int kCats = 60;
constexpr int kWarmFrames = 10;
constexpr double kFrameSeconds = 1.0 / 60;

// Takes the values by copy, so sorting leaves the caller's order alone. For an even count it
// returns the upper of the two middle values: with 200 samples that is index 100, the 101st
// smallest. An empty list gives 0.
double Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

/// Twelve looks: a main and a second coat colour and a pattern each.
Tessarn::PetsVisualSettings Looks() {
    // Six coats and two second colours make the twelve looks: i % 6 picks the coat and i / 6 the
    // second colour. Looks 2 and 8 thus share a coat but differ in the second colour.
    const Color coats[] = {{0.96f, 0.63f, 0.29f, 1}, {0.35f, 0.33f, 0.36f, 1}, {0.98f, 0.96f, 0.92f, 1},
                           {0.62f, 0.55f, 0.50f, 1}, {0.85f, 0.52f, 0.30f, 1}, {0.24f, 0.22f, 0.25f, 1}};
    const Color seconds[] = {{1, 1, 1, 1}, {0.98f, 0.85f, 0.65f, 1}};
    Tessarn::PetsVisualSettings looks;
    // The Ids run from 1 to 12, and the scene builder below asks for looks by these numbers, so
    // the two must change together.
    for (int i = 0; i < 12; ++i)
        looks.CatsParams.push_back({.Id = i + 1, .MaskId = i % 5, .FaceId = i % 2, .MainColor = coats[i % 6],
                                    .SecColor = seconds[i / 6]});
    return looks;
}

// One cat's circular path. Speed is in units a second along the circle, since it is divided by
// Radius to get radians; Phase is the starting angle in radians.
struct Cat {
    GameObject* Body = nullptr;
    glm::vec3 Centre{0.0f};
    float Radius = 1, Speed = 1, Phase = 0;
};

}  // namespace

int main(int argc, char** argv) {
    const bench::CharacterBenchOptions options = bench::ReadCharacterBenchOptions(argc, argv, 200);
    bench::CharacterStage stage;
    if (!stage.Start()) return 1;
    auto& app = stage.App;
    const Renderer& renderer = *stage.Renderer;
    SceneRenderer& scenes = *stage.Scenes;
    TemplateLibrary& templates = *stage.Templates;

    const Tessarn::PetsVisualSettings looks = Looks();
    std::vector<Cat> cats;
    // The builder captures locals by reference and fills the cat list, which the code after Load
    // relies on.
    app->Scenes().Register("Cats", 0, [&](Scene& scene) {
        templates.BuildScene("Cats/World", scene);
        // Ten rows of six across the default view, each cat walking its own small loop.
        for (int i = 0; i < kCats; ++i) {
            GameObject* body = templates.Instantiate("Prefabs/Characters/Pets/PetCharacterView", scene);
            // A prefab that can't be instantiated ends the build here, with only the cats made so
            // far in the list.
            if (!body) return;
            // Wraps round the twelve looks: cats 0, 12, 24, 36 and 48 all get look 1.
            if (auto* view = body->GetComponent<Tessarn::PetCharacterView>()) view->SetVisual(looks, i % 12 + 1);
            if (auto* animator = body->GetComponent<Animator>()) animator->SetBool("IsMoving", true);
            // Subtracting 2.5 and 4.5 centres the grid on the origin: columns run from -5.5 to 5.5
            // and rows from -11.7 to 11.7.
            const float across = (static_cast<float>(i % 6) - 2.5f) * 2.2f, along = (static_cast<float>(i / 6) - 4.5f) * 2.6f;
            // Turns the grid by 45 degrees on the ground; 0.7071 is the sine and cosine of that
            // angle. Cat 0, at across -5.5 and along -11.7, lands near x -12.16, z -4.38. Speeds
            // vary from 0.5 to 0.8 and each phase differs, so the cats don't move in step.
            cats.push_back({body, glm::vec3(0.7071f * (across + along), 0.0f, 0.7071f * (along - across)), 0.6f,
                            0.5f + 0.05f * static_cast<float>(i % 7), static_cast<float>(i)});
        }
    });
    app->Scenes().Load("Cats");
    const auto walk = [&](double seconds) {
        for (const Cat& cat : cats) {
            const float angle = cat.Phase + cat.Speed * static_cast<float>(seconds) / cat.Radius;
            const glm::vec3 offset(std::cos(angle), 0.0f, std::sin(angle));
            cat.Body->GetTransform().SetLocalPosition(cat.Centre + offset * cat.Radius);
            // The direction of travel on the circle is (-offset.z, offset.x) in x and z, and atan2
            // turns it into a yaw where 0 faces +z. At angle 0 the cat moves along +z and the yaw
            // is 0; a quarter turn later it moves along -x and the yaw is -90.
            cat.Body->GetTransform().SetLocalEulerAngles({0.0f, glm::degrees(std::atan2(-offset.z, offset.x)), 0.0f});
        }
    };
    walk(0);
    app->RunFrame(kFrameSeconds, true);

    // The floor: what the frame drew, at the meshes the default zoom picks.
    const CameraComponent* camera = scenes.MainCamera();
    bench::Scene drawn;
    if (camera) drawn.View = camera->View();
    // An orthographic view is twice its size in height, so a size of 5 gives 960 / 10 = 96 pixels
    // a unit. Without a camera or a positive size the value stays 0. GetMesh takes it below to
    // choose the mesh.
    const float pixelsPerUnit = camera && camera->View().OrthographicSize > 0 ? 960.0f / (2.0f * camera->View().OrthographicSize) : 0.0f;
    std::size_t catTriangles = 0;
    for (const Cat& cat : cats) {
        std::vector<MeshRenderer*> renderers;
        cat.Body->GetComponentsInChildren(renderers);
        for (const MeshRenderer* renderer : renderers) {
            // Hidden and inactive parts are left out, so that the floor isn't charged for
            // triangles that the cats don't show.
            if (!renderer->Visible() || !renderer->Owner().ActiveInHierarchy()) continue;
            const auto& mesh = renderer->GetMesh(scenes.Library(), pixelsPerUnit);
            // Summed over the first cat's parts only, so the printed figure is for one cat.
            if (&cat == &cats.front()) catTriangles += mesh->TriangleCount();
            drawn.Statics.push_back({mesh, renderer->GetMaterial(scenes.Library()), renderer->Owner().GetTransform().LocalToWorld()});
        }
    }
    bench::FloorRun floor(drawn);

    std::vector<double> frameMs, floorMs;
    int frame = 0;
    for (int i = 0; i < kWarmFrames; ++i, ++frame) {
        walk(frame * kFrameSeconds);
        app->RunFrame(kFrameSeconds, true);
    }
    // Waits for the warm frames' remaining GL work, which would otherwise be billed to the first
    // timed frame.
    glFinish();
    // The frame number carries on from the warm frames, so the cats walk on without a jump.
    for (int i = 0; i < options.Frames; ++i, ++frame) {
        double start = bench::WallSeconds();
        walk(frame * kFrameSeconds);
        app->RunFrame(kFrameSeconds, true);
        glFinish();
        frameMs.push_back((bench::WallSeconds() - start) * 1000.0);
        start = bench::WallSeconds();
        floor.Frame();
        floorMs.push_back((bench::WallSeconds() - start) * 1000.0);
    }
    const RenderStats& stats = renderer.Stats();
    const double game = Median(frameMs), bare = Median(floorMs);
    // The divisor is held at 1e-6 or more: with no timed frames both medians are 0 and the ratio
    // prints as 0, not as a division by zero.
    std::printf("{\"cats\":%d,\"frames\":%d,\"frameMs\":%.2f,\"floorMs\":%.2f,\"ratio\":%.2f,\"drawCalls\":%zu,"
                "\"triangles\":%zu,\"floorTriangles\":%zu,\"catTriangles\":%zu}\n",
                kCats, options.Frames, game, bare, game / std::max(bare, 1e-6), stats.DrawCalls, stats.Triangles, floor.Triangles(),
                catTriangles);
    if (!options.Shot.empty()) bench::WriteFrame(renderer, options.Shot);
    // The list holds plain pointers to scene objects, so it is emptied before the application is
    // destroyed.
    cats.clear();
    app.reset();
    return 0;
}
