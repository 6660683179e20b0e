// The buildings' looks drawn by the scene renderer at a phone's size, by day and by night.
//   --layout top      every building of a location (--location N, 1 by default) at its top level with every upgrade
//                     bought, on the location's plot grid, timed beside the bare floor of the same
//                     visible triangles (one JSON line a lighting);
//   --layout levels   one building (--building NAME) side by side: its closed plot, its first
//                     construction, each level, and an upgrade under construction with its ghost;
//   --layout places   every use-place look of Props/Places in a line-up, each clean beside its dirty
//                     look, with one JSON line of triangles per look.
// --zoom H sets the top layout's half height in world units (27 shows the whole location, 14 is
// the game's default zoom); --size WxH sets the frame (540x960 by default); --shot FOLDER writes each lighting's last frame; --frames N sets the timed frames; --msaa 1 draws
// with 4x multisampling, so the whole world is drawn every frame (the game's own choice on a
// software driver is no multisampling, starting each frame from the kept still world).
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BenchFloor.h"
#include "Png.h"
#include "engine/animation/AnimationClasses.h"
#include "engine/core/Application.h"
#include "engine/physics/Physics.h"
#include "engine/render/Gl.h"
#include "engine/render/Renderer.h"
#include "engine/resources/PaletteLoader.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/scene3d/CameraComponent.h"
#include "engine/scene3d/ParticleEmitter.h"
#include "engine/scene3d/SceneRenderer.h"
#include "game/presentation/lighting/LightingClasses.h"
#include "game/world/buildings/BuildingViewOrigin.h"
#include "game/world/buildings/upgrades/BuildingUpgradeHighlightingService.h"
#include "game/world/buildings/views/BuildingUpgradeView.h"
#include "game/world/buildings/views/BuildingView.h"
#include "game/world/locations/LocationClasses.h"
#include "platform/simulated/SimWindow.h"
#include "platform/simulated/SimulatedPlatform.h"

namespace {

using namespace engine;

constexpr double kFrameSeconds = 1.0 / 60;
constexpr int kWarmFrames = 10;
const char* const kNames[] = {"Parking", "Reception",  "Playground", "Energy",     "Vault",     "Canteen",
                              "Bedroom", "Toilet",     "Adoption",   "Management", "Exterior2", "Exterior1"};
const glm::vec3 kCameraOffset(-27.08f, 32.14f, -27.08f);

double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

/// What one placed building shows.
struct Look {
    int Level = 5;
    Tessarn::BuildingState State = Tessarn::BuildingState::Open;
    bool UnderConstruction = false;
};

/// Places a building and shows the look through a view-model, as a loaded location would.
Tessarn::BuildingView* Place(TemplateLibrary& templates, Scene& scene, const std::string& name, glm::vec3 at, Look look,
                             std::vector<Shared<Tessarn::BuildingViewOrigin>>& origins) {
    GameObject* object = templates.Instantiate("Prefabs/Buildings/" + name, scene);
    if (!object) return nullptr;
    object->GetTransform().SetLocalPosition(at);
    auto* view = object->GetComponent<Tessarn::BuildingView>();
    if (!view) return nullptr;
    auto origin = MakeShared<Tessarn::BuildingViewOrigin>();
    origin->CurrentBuildingLevel.SetValue(look.Level);
    origin->State.SetValue(look.State);
    // Upgrades keep pace with the building: a share of their levels like the building's.
    for (const auto& upgrade : view->Upgrades()) {
        auto* u = upgrade.TryGet();
        if (!u || u->States.empty()) continue;
        const int states = static_cast<int>(u->States.size());
        origin->Upgrades.Set(u->Id, static_cast<std::int32_t>(std::ceil(states * look.Level / 5.0)));
    }
    view->SetOrigin(origin);
    origin->IsUnderConstruction.SetValue(look.UnderConstruction);
    origins.push_back(origin);
    return view;
}

/// The meshes the camera sees, as props for the one-call floor.
bench::Scene VisibleProps(SceneRenderer& scenes, const std::vector<GameObject*>& roots) {
    bench::Scene props;
    const CameraComponent* camera = scenes.MainCamera();
    if (!camera) return props;
    props.View = camera->View();
    const glm::mat4 viewProjection = props.View.ViewProjection(glm::vec2(540.0f, 960.0f));
    std::vector<MeshRenderer*> renderers;
    for (const GameObject* root : roots) {
        renderers.clear();
        root->GetComponentsInChildren(renderers);
        for (const MeshRenderer* renderer : renderers) {
            if (!renderer->Visible()) continue;
            const glm::mat4& model = renderer->Owner().GetTransform().LocalToWorld();
            const glm::vec4 clip = viewProjection * model[3];
            const bool large = renderer->Shape() == MeshShape::Plane;
            if (!large && (std::abs(clip.x) > 1.15f * clip.w || std::abs(clip.y) > 1.15f * clip.w)) continue;
            props.Statics.push_back({renderer->GetMesh(scenes.Library()), renderer->GetMaterial(scenes.Library()), model});
        }
    }
    return props;
}

void Aim(Scene& scene, glm::vec3 centre, float orthoSize) {
    for (GameObject* root : scene.Roots()) {
        auto* camera = root->GetComponent<CameraComponent>();
        if (!camera) continue;
        root->GetTransform().SetPosition(centre + kCameraOffset);
        camera->OrthographicSize = orthoSize;
    }
}

/// The triangles that one placed look draws at full detail, counting only its active parts.
std::size_t Triangles(SceneRenderer& scenes, GameObject& root) {
    std::vector<MeshRenderer*> renderers;
    root.GetComponentsInChildren(renderers);
    std::size_t triangles = 0;
    for (const MeshRenderer* renderer : renderers)
        if (renderer->Visible()) triangles += renderer->GetMesh(scenes.Library())->TriangleCount();
    return triangles;
}

/// Lays out every use-place look in rows of two, each clean beside its dirty look, and prints
/// what each draws.
void PlaceLineUp(TemplateLibrary& templates, SceneRenderer& scenes, Scene& scene) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(SHELTER_ASSETS_DIR) + "/Props/Places"))
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    const glm::vec3 across(0.7071f, 0.0f, -0.7071f), down(-0.7071f, 0.0f, -0.7071f);
    const float rows = std::ceil(static_cast<float>(names.size()) / 2.0f);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const float row = static_cast<float>(i / 2) - (rows - 1.0f) / 2.0f;
        for (int dirty = 0; dirty < 2; ++dirty) {
            GameObject* object = templates.Instantiate("Props/Places/" + names[i], scene);
            if (!object) continue;
            const float column = static_cast<float>((i % 2) * 2 + dirty) - 1.5f;
            object->GetTransform().SetLocalPosition(across * (column * 2.4f) + down * (row * 2.4f));
            GameObject* dirt = object->Find("Dirty");
            if (dirty == 1 && dirt) dirt->SetActive(true);
            // The dirty look wears the cue that a volunteer is needed, as a dirty place in the game does.
            if (dirty == 1) templates.Instantiate("Prefabs/VFX/VFX_BrokenInteractable", scene, object);
            std::printf("{\"place\":\"%s\",\"dirty\":%s,\"triangles\":%zu,\"hasDirty\":%s}\n", names[i].c_str(),
                        dirty ? "true" : "false", Triangles(scenes, *object), dirt ? "true" : "false");
        }
    }
    // Four looks of up to 2.4 units fill the width of a phone held upright.
    Aim(scene, {0, 0, 0}, 8.5f);
}

void Shoot(const Renderer& renderer, const std::string& folder, const std::string& name) {
    if (folder.empty()) return;
    const platform::Size size = renderer.FrameSize();
    const std::string path = folder + "/" + name + ".png";
    const std::string error = drive::WritePng({size.Width, size.Height, renderer.ReadPixels()}, path);
    if (!error.empty()) std::fprintf(stderr, "%s: %s\n", path.c_str(), error.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    int frames = 200;
    std::string shots, layout = "top", building = "Canteen";
    bool msaa = false;
    float zoom = 27.0f;
    int location = 1;
    int width = 540, height = 960;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--frames") frames = std::max(1, std::atoi(argv[i + 1]));
        if (option == "--shot") shots = argv[i + 1];
        if (option == "--layout") layout = argv[i + 1];
        if (option == "--building") building = argv[i + 1];
        if (option == "--msaa") msaa = std::string(argv[i + 1]) == "1";
        if (option == "--zoom") zoom = static_cast<float>(std::atof(argv[i + 1]));
        if (option == "--size") std::sscanf(argv[i + 1], "%dx%d", &width, &height);
        if (option == "--location") location = std::clamp(std::atoi(argv[i + 1]), 1, 3);
    }
    // The first location's templates lie at the top of the folder, the others in their own.
    const std::string folder = location == 1 ? std::string() : "Location" + std::to_string(location) + "/";
    platform::simulated::Options options;
    options.AssetsRoot = SHELTER_ASSETS_DIR;
    options.WindowSize = {width, height};
    auto sim = platform::simulated::MakeSimulatedPlatform(options);
    auto app = std::make_unique<Application>(sim.Device);
    RendererOptions renderOptions;
    if (msaa) {
        renderOptions.AntiAliasingMode = AntiAliasing::Msaa4;
        renderOptions.KeepStillWorld = false;
    }
    Renderer renderer(*sim.Window, renderOptions);
    if (!renderer.IsAvailable()) {
        std::fprintf(stderr, "no GL ES 3.0 context\n");
        return 1;
    }
    SceneRenderer& scenes = SceneRenderer::Install(*app, renderer);
    Physics::Install(*app);
    RegisterAnimationClasses(app->Classes());
    Tessarn::RegisterLocationClasses(app->Classes());
    Tessarn::RegisterLightingClasses(app->Classes());
    TemplateLibrary& templates = InstallTemplates(*app);
    LoadPalette(app->Get<Resources>());
    LoadParticlePresets(app->Get<Resources>());

    std::vector<Shared<Tessarn::BuildingViewOrigin>> origins;
    std::vector<GameObject*> roots;
    Tessarn::BuildingUpgradeHighlightingService highlight;
    app->Scenes().Register("Yard", 0, [&](Scene& scene) { templates.BuildScene("Showcase/BuildingYard", scene); });
    Scene* loaded = app->Scenes().Load("Yard");
    // Placed once the yard is awake, as a location hands its views their view-models after loading.
    {
        Scene& scene = *loaded;
        if (layout == "places") {
            PlaceLineUp(templates, scenes, scene);
        } else if (layout == "levels") {
            // Two columns down the screen: plot, first construction, levels 1 to 5, an upgrade being built.
            const Look looks[] = {{0, Tessarn::BuildingState::Closed, false}, {0, Tessarn::BuildingState::Constructing, true},
                                  {1}, {2}, {3}, {4}, {5}, {3, Tessarn::BuildingState::Constructing, true}};
            const glm::vec3 across(0.7071f, 0.0f, -0.7071f), down(-0.7071f, 0.0f, -0.7071f);
            for (int i = 0; i < 8; ++i) {
                const glm::vec3 at = across * (i % 2 == 0 ? -4.6f : 4.6f) + down * (static_cast<float>(i / 2) * 8.6f - 12.9f);
                Tessarn::BuildingView* view = Place(templates, scene, folder + building, at, looks[i], origins);
                // Level 4 shows its first upgrade chosen in the menu: what it has glows, its next state is a ghost.
                if (view && i == 5 && !view->Upgrades().empty())
                    if (auto* upgrade = view->Upgrades().front().TryGet()) highlight.OnSelection(upgrade, nullptr);
            }
            Aim(scene, {0, 0, 0}, 19.0f);
        } else {
            // A location's plot grid: three columns ten apart, four rows.
            for (int i = 0; i < 12; ++i) {
                const glm::vec3 at(static_cast<float>(i / 4) * 10.0f - 10.0f, 0.0f, static_cast<float>(i % 4) * 10.0f - 15.0f);
                Place(templates, scene, folder + kNames[i], at, {}, origins);
            }
            Aim(scene, {0, 0, 0}, zoom);
        }
        roots = scene.Roots();
    }
    app->RunFrame(kFrameSeconds, true);

    for (const char* lighting : {"day", "night"}) {
        scenes.SetNight(std::string(lighting) == "night" ? 1.0f : 0.0f);
        // The line-up's looping effects need a second to fill the air.
        const int warm = layout == "places" ? 60 : kWarmFrames;
        for (int i = 0; i < warm; ++i) app->RunFrame(kFrameSeconds, true);
        glFinish();
        bench::FloorRun floor(VisibleProps(scenes, roots));
        std::vector<double> frame, floorMs;
        const int timed = layout == "top" ? frames : 1;
        for (int i = 0; i < timed; ++i) {
            const double start = WallSeconds();
            app->RunFrame(kFrameSeconds, true);
            glFinish();
            const double drawn = WallSeconds();
            frame.push_back((drawn - start) * 1000.0);
            floor.Frame();
            floorMs.push_back((WallSeconds() - drawn) * 1000.0);
        }
        const RenderStats& stats = renderer.Stats();
        const double f = Median(frame), fl = Median(floorMs);
        std::printf("{\"location\":%d,\"msaa\":%s,\"layout\":\"%s\",\"lighting\":\"%s\",\"frames\":%zu,\"frameMs\":%.2f,\"floorMs\":%.2f,"
                    "\"ratio\":%.2f,\"triangles\":%zu,\"floorTriangles\":%zu,\"drawCalls\":%zu,\"shadowDrawCalls\":%zu}\n",
                    location, msaa ? "true" : "false", layout.c_str(), lighting, frame.size(), f, fl, f / std::max(fl, 1e-6), stats.Triangles,
                    floor.Triangles(), stats.DrawCalls, stats.ShadowDrawCalls);
        std::fflush(stdout);
        const std::string shot = layout == "top"      ? std::string("buildings_top")
                                 : layout == "places" ? "places_" + std::to_string(width) + "x" + std::to_string(height)
                                                      : "building_" + building;
        Shoot(renderer, shots, shot + "_" + lighting);
    }
    origins.clear();
    app.reset();
    return 0;
}
