/*
 * Builds the game's rendering, UI, physics and window classes on a simulated platform, so that a
 * test can draw frames and save them as pictures. SetUp installs the systems, registers the
 * classes and then loads "Core", whose builder places the scenery, the canvas and the window
 * manager before it calls Furnish. A test then calls Draw, which puts the UI over the world, and
 * Save, which reads that frame back. The window size is the test parameter, and a machine without
 * GL skips the test.
 */
#pragma once
#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>

#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "engine/animation/AnimationClasses.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/render/UiRenderer.h"
#include "engine/resources/PaletteLoader.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/scene3d/SceneRenderer.h"
#include "engine/tween/TweenClasses.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RegisterUiClasses.h"
#include "engine/ui/UiDrawListRenderer.h"
#include "engine/ui/UiSystem.h"
#include "game/assembly/GameClasses.h"
#include "game/presentation/audio/AudioClasses.h"
#include "game/framework/services/ServiceLocator.h"
#include "game/framework/services/ServiceRegistration.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/presentation/windows/RegisterWindowClasses.h"
#include "platform/simulated/SimWindow.h"
#include "platform/simulated/SimulatedPlatform.h"

namespace platform {
// Names the window sizes in the test list.
inline void PrintTo(const Size& size, std::ostream* out) { *out << size.Width << "x" << size.Height; }
}  // namespace platform

namespace support {

/// The first location with the window manager over it, drawn on a phone-sized window and written
/// beside the build as a picture. `Services()` are started when given. Logged errors are kept.
class WorldPicture : public ::testing::TestWithParam<platform::Size> {
protected:
    // The span does not own its entries and SetUp asks for it twice, so an override should return
    // a view of storage that outlives the call, such as a static array.
    virtual std::span<const Tessarn::ServiceRegistration> Services() const { return {}; }
    /// Adds what a picture shows over the location and the window manager.
    virtual void Furnish(engine::TemplateLibrary&, engine::Scene&) {}
    /// Runs once the classes are known, before the scenes load.
    virtual void Prepare() {}

    void SetUp() override {
        using namespace engine;
        platform::simulated::Options options;
        options.AssetsRoot = SHELTER_ASSETS_DIR;
        options.WindowSize = GetParam();
        sim = platform::simulated::MakeSimulatedPlatform(options);
        app = std::make_unique<Application>(sim.Device);
        renderer = std::make_unique<Renderer>(*sim.Window);
        // GTEST_SKIP returns from SetUp. The test body is then passed over, but TearDown still
        // runs, and its reset of the null uiRenderer does nothing.
        if (!renderer->IsAvailable()) GTEST_SKIP() << "no GL";
        uiRenderer = std::make_unique<UiRenderer>(*renderer);
        // Added before the systems are installed, so that errors from registration and scene
        // loading are kept too. The line is only a view, so it is copied. Nothing here fails on an
        // error: a test has to look at `errors` itself.
        errorListener = Log::AddListener([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error) errors.emplace_back(line);
        });
        SceneRenderer::Install(*app, *renderer);
        Physics::Install(*app);
        ui = &app->Install(std::make_unique<UiSystem>(*app, SHELTER_ASSETS_DIR));
        ui->SetScreen({static_cast<float>(GetParam().Width), static_cast<float>(GetParam().Height)});
        RegisterUiClasses(app->Classes());
        RegisterAnimationClasses(app->Classes());
        RegisterTweenClasses(app->Classes());
        Tessarn::RegisterWindowClasses(app->Classes());
        Tessarn::RegisterGameClasses(app->Classes());
        Tessarn::RegisterAudioClasses(app->Classes());
        auto& templates = InstallTemplates(*app);
        LoadPalette(app->Get<Resources>());
        Prepare();
        // Services start under the name of a loaded scene, so an empty "Gameplay" stands in for
        // the real one. Without services, "Core" is the only scene loaded.
        if (!Services().empty()) {
            app->Scenes().Register("Gameplay", 0, [](Scene&) {});
            app->Scenes().Load("Gameplay");
            Tessarn::ServiceLocator::Start("Gameplay", Services());
        }
        // The builder keeps `this` and a reference to the templates, so both must outlive its use.
        // Furnish comes last and can rely on the scenery and the manager being there.
        app->Scenes().Register("Core", 1, [this, &templates](Scene& scene) {
            templates.Instantiate("Locations/Location1Scenery", scene);
            GameObject* canvas = templates.Instantiate("UI/Kit/Canvas", scene);
            auto& manager = scene.CreateObject("PopupManager").AddComponent<Tessarn::PopupSystem::PopupManager>();
            // The canvas template must have a "Safe" child; its RectTransform is what the manager
            // gets as its canvas.
            manager._canvas = canvas->Find("Safe")->GetComponent<RectTransform>();
            Furnish(templates, scene);
        });
        app->Scenes().Load("Core");
    }
    void TearDown() override {
        // The listener captures `this`, so it goes before anything else is taken down.
        engine::Log::RemoveListener(errorListener);
        // The application goes before the renderers, because its scene renderer was installed with
        // `renderer`; uiRenderer was built on `renderer` too and so goes before it.
        app.reset();
        uiRenderer.reset();
        renderer.reset();
    }

    void Draw() {
        // The world is drawn first and the UI list after it, so that windows lie on top.
        app->RunFrame(1.0 / 60, true);
        const platform::Size size = renderer->FrameSize();
        uiRenderer->Begin(size);
        engine::DrawUiList(*uiRenderer, ui->BuildDrawList(), size);
        uiRenderer->End();
    }
    /// Writes "<name>_<width>x<height>.png" beside the build.
    void Save(const std::string& name) {
        std::vector<std::uint8_t> pixels = renderer->ReadPixels();
        const platform::Size size = renderer->FrameSize();
        // Save("Menu") on the smaller phone writes Menu_540x960.png into the folder that holds the
        // assets folder.
        const std::string file = std::string(SHELTER_ASSETS_DIR) + "/../" + name + "_" + std::to_string(size.Width) + "x" +
                                 std::to_string(size.Height) + ".png";
        // The surface borrows `pixels` without copying, so the vector must live until the surface
        // is freed. A row is width * 4 bytes, 2160 at a width of 540.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), size.Width, size.Height, 32,
                                                                  size.Width * 4, SDL_PIXELFORMAT_ABGR8888);
        // A failed ASSERT leaves only Save; the calling test goes on.
        ASSERT_NE(surface, nullptr);
        EXPECT_EQ(IMG_SavePNG(surface, file.c_str()), 0) << file;
        SDL_FreeSurface(surface);
    }

    // Declared first and so destroyed last, since the application and the renderer are built on
    // its device and window.
    platform::simulated::Simulated sim;
    std::unique_ptr<engine::Application> app;
    std::unique_ptr<engine::Renderer> renderer;
    std::unique_ptr<engine::UiRenderer> uiRenderer;
    engine::UiSystem* ui = nullptr;
    std::vector<std::string> errors;
    int errorListener = 0;
};

/// The two phones every picture is taken on.
inline auto PhoneSizes() { return ::testing::Values(platform::Size{540, 960}, platform::Size{1080, 1920}); }
// Gives "540" and "1080". Test names must be unique, so a further size needs a width of its own or
// a longer name.
inline std::string PhoneName(const ::testing::TestParamInfo<platform::Size>& info) { return std::to_string(info.param.Width); }

}  // namespace support
