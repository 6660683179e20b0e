#pragma once
#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>
#include <glm/geometric.hpp>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/resources/PaletteLoader.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/scene/Transform.h"
#include "engine/scene3d/CameraComponent.h"
#include "engine/scene3d/SceneRenderer.h"
#include "game/presentation/camera/CameraClasses.h"
#include "game/world/locations/LocationClasses.h"
#include "platform/simulated/SimWindow.h"
#include "platform/simulated/SimulatedPlatform.h"

namespace scenery {

using namespace engine;

// The camera the game sets up over a location: turned 45 degrees, pitched 40, 50 units back from
// the point it looks at. The location's zoom runs from 9 to 17 with 20 % elastic overshoot.
constexpr float kYaw = 45.0f;
constexpr float kPitch = 40.0f;
constexpr float kDistance = 50.0f;
constexpr float kEnterZoom = 14.0f;
constexpr float kZoomMin = 9.0f / 1.2f;
constexpr float kZoomMax = 17.0f * 1.2f;
// Few enough triangles that a 540 x 960 frame with shadows and 4x multisampling stays quick on a
// software renderer, wherever the camera is.
constexpr std::size_t kTriangleBudget = 50000;
// A colour the location never uses: any pixel of it is the world's edge showing.
const Color kVoid = Color::FromHex(0xFF00FF);

/// A location's scenery under the game's camera on a phone-sized simulated window, with the
/// errors logged while it builds. `Build` takes the name of the scenery's root.
class LocationScenery : public ::testing::Test {
protected:
    void Build(platform::Size size, const std::string& location) {
        root = location;
        platform::simulated::Options options;
        options.AssetsRoot = SHELTER_ASSETS_DIR;
        options.WindowSize = size;
        sim = platform::simulated::MakeSimulatedPlatform(options);
        app = std::make_unique<Application>(sim.Device);
        renderer = std::make_unique<Renderer>(*sim.Window);
        errorListener = Log::AddListener([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error) errors.emplace_back(line);
        });
        scenes = &SceneRenderer::Install(*app, *renderer);
        Physics::Install(*app);
        // The plots hold the buildings' own views, which a location builds with its classes.
        Tessarn::RegisterCameraClasses(app->Classes());
        Tessarn::RegisterLocationClasses(app->Classes());
        auto& templates = InstallTemplates(*app);
        library = &templates;
        LoadPalette(app->Get<Resources>());
        app->Scenes().Register("Location", 0, [&templates, location](Scene& scene) {
            templates.Instantiate("Locations/" + location + "Scenery", scene);
            auto& camera = scene.CreateObject("Camera").AddComponent<CameraComponent>();
            camera.ClearColor = kVoid;
            camera.NightClearColor = kVoid;
        });
        scene = app->Scenes().Load("Location");
        camera = scene->Find("Camera")->GetComponent<CameraComponent>();
    }
    ~LocationScenery() override {
        Log::RemoveListener(errorListener);
        app.reset();
        renderer.reset();
    }

    GameObject* Find(const std::string& path) const { return scene->Find(root + "/" + path); }
    glm::vec3 PositionOf(const std::string& path) const {
        GameObject* object = Find(path);
        return object ? object->GetTransform().Position() : glm::vec3(0.0f);
    }

    void LookAt(const glm::vec3& target, float zoom) {
        camera->LookAt(target, kYaw, kPitch, kDistance);
        camera->OrthographicSize = zoom;
        app->RunFrame(1.0 / 60, true);
    }

    std::size_t VoidPixels() const {
        std::vector<std::uint8_t> pixels = renderer->ReadPixels();
        std::size_t count = 0;
        for (std::size_t i = 0; i + 3 < pixels.size(); i += 4)
            if (pixels[i] > 240 && pixels[i + 1] < 16 && pixels[i + 2] > 240) ++count;
        return count;
    }

    void Save(const std::string& file) {
        std::vector<std::uint8_t> pixels = renderer->ReadPixels();
        platform::Size size = renderer->FrameSize();
        ASSERT_EQ(pixels.size(), static_cast<std::size_t>(size.Width * size.Height * 4));
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), size.Width, size.Height, 32,
                                                                  size.Width * 4, SDL_PIXELFORMAT_ABGR8888);
        ASSERT_NE(surface, nullptr);
        EXPECT_EQ(IMG_SavePNG(surface, file.c_str()), 0) << file;
        SDL_FreeSurface(surface);
    }

    /// Counts the frame at the entrance view and zoomed out, and writes it beside the build by day,
    /// by night and from afar as "<name>_day.png", "_night.png" and "_far.png".
    void PictureWithinBudget(const std::string& name) {
        LookAt(PositionOf("CameraTargets/Enter_Point"), kEnterZoom);
        app->RunFrame(1.0 / 60, true);
        const RenderStats& stats = renderer->Stats();
        RecordProperty("triangles", static_cast<int>(stats.Triangles));
        RecordProperty("drawCalls", static_cast<int>(stats.DrawCalls));
        std::printf("%s: %zu triangles, %zu draw calls, %zu static props, %zu moving\n", name.c_str(), stats.Triangles,
                    stats.DrawCalls, scenes->StaticCount(), scenes->DynamicCount());
        EXPECT_LT(stats.Triangles, kTriangleBudget);
        EXPECT_GT(scenes->StaticCount(), 1000u);
        EXPECT_EQ(scenes->DynamicCount(), 0u);

        // The animal-service van, waiting at its stop, joins the pictures.
        GameObject* van = library->Instantiate("Props/Van", *scene);
        ASSERT_NE(van, nullptr);
        van->GetTransform().SetPosition(PositionOf("SpawnPoints/AnimalServiceTruck_Target"));
        app->RunFrame(1.0 / 60, true);
        EXPECT_TRUE(errors.empty()) << errors.front();
        Save(BesideTheBuild(name + "_day.png"));

        scenes->SetNight(1.0f);
        app->RunFrame(1.0 / 60, true);
        Save(BesideTheBuild(name + "_night.png"));

        scenes->SetNight(0.0f);
        LookAt(PositionOf("CameraTargets/Enter_Point"), kZoomMax);
        std::printf("%s zoomed out: %zu triangles, %zu draw calls\n", name.c_str(), stats.Triangles, stats.DrawCalls);
        EXPECT_LT(stats.Triangles, kTriangleBudget);
        Save(BesideTheBuild(name + "_far.png"));
    }

    /// The camera's position may go anywhere inside the bounds box; from each corner of it, at both
    /// ends of the zoom, no pixel shows past the world and the frame keeps to the budget.
    void ExpectGroundWhereverTheCameraGoes() {
        GameObject* box = Find("Bounds/Box");
        ASSERT_NE(box, nullptr);
        glm::vec3 centre = box->GetTransform().Position();
        glm::vec3 half = box->GetTransform().LocalScale() * 0.5f;
        ASSERT_GT(half.x, 1.0f);
        ASSERT_GT(half.z, 1.0f);
        camera->LookAt({0, 0, 0}, kYaw, kPitch, kDistance);
        glm::vec3 forward = camera->GetTransform().Forward();
        for (float zoom : {kZoomMin, kZoomMax}) {
            for (float sx : {-1.0f, 1.0f}) {
                for (float sz : {-1.0f, 1.0f}) {
                    glm::vec3 position{centre.x + sx * half.x, centre.y, centre.z + sz * half.z};
                    // The point it looks at lies on the ground along its view.
                    glm::vec3 target = position + forward * (position.y / -forward.y);
                    LookAt(target, zoom);
                    EXPECT_EQ(VoidPixels(), 0u) << "zoom " << zoom << " corner " << sx << "," << sz;
                    EXPECT_LT(renderer->Stats().Triangles, kTriangleBudget)
                        << "zoom " << zoom << " corner " << sx << "," << sz;
                }
            }
        }
        // Far past the world's edge the check does see the void.
        LookAt({300, 0, 0}, kZoomMax);
        EXPECT_GT(VoidPixels(), 0u);
    }

    static std::string BesideTheBuild(const std::string& name) { return std::string(SHELTER_ASSETS_DIR) + "/../" + name; }

    platform::simulated::Simulated sim;
    std::unique_ptr<Application> app;
    std::unique_ptr<Renderer> renderer;
    SceneRenderer* scenes = nullptr;
    Scene* scene = nullptr;
    CameraComponent* camera = nullptr;
    TemplateLibrary* library = nullptr;
    std::vector<std::string> errors;
    int errorListener = 0;
    std::string root;
};

}  // namespace scenery
