/*
 * Draws the game's world and interface on a simulated phone and can save the result as an image.
 * `SetUp` builds the device, the renderers and the application's systems in dependency order, and
 * `TearDown` releases them in reverse. In between, a test fills the scene, calls `Draw` and then
 * `Save`, which reads back the pixels of the frame last drawn.
 */
#pragma once
#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClasses.h"
#include "engine/core/Application.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/render/UiRenderer.h"
#include "engine/resources/PaletteLoader.h"
#include "engine/resources/Resources.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/scene3d/SceneRenderer.h"
#include "engine/ui/RegisterUiClasses.h"
#include "engine/ui/UiDrawListRenderer.h"
#include "engine/ui/UiSystem.h"
#include "game/presentation/windows/RegisterWindowClasses.h"
#include "platform/simulated/SimWindow.h"
#include "platform/simulated/SimulatedPlatform.h"
#include "support/ErrorLog.h"

namespace support {

/// A phone in portrait at 9:16 of the width in the test's parameter, drawing the real assets with
/// the world and the interface, so a test can picture what the player sees. Skips without GL.
class PictureFixture : public ::testing::TestWithParam<int> {
public:
    /// Names a phone by its width in the test list.
    static std::string Name(const ::testing::TestParamInfo<int>& info) { return std::to_string(info.param); }

protected:
    // A derived fixture that extends this must check `IsSkipped()` after calling it: the skip
    // returns only from this function, leaving `uiRenderer`, `ui` and `templates` null.
    void SetUp() override {
        platform::simulated::Options options;
        options.AssetsRoot = SHELTER_ASSETS_DIR;
        // Multiplying first keeps the integer division accurate: 720 gives 11520 / 9 = 1280. A
        // width not divisible by 9 loses the fraction, so 750 gives 1333.
        options.WindowSize = {GetParam(), GetParam() * 16 / 9};
        sim = platform::simulated::MakeSimulatedPlatform(options);
        app = std::make_unique<engine::Application>(sim.Device);
        renderer = std::make_unique<engine::Renderer>(*sim.Window);
        if (!renderer->IsAvailable()) GTEST_SKIP() << "no GL";
        uiRenderer = std::make_unique<engine::UiRenderer>(*renderer);
        engine::SceneRenderer::Install(*app, *renderer);
        engine::Physics::Install(*app);
        ui = &app->Install(std::make_unique<engine::UiSystem>(*app, SHELTER_ASSETS_DIR));
        // The interface is laid out over the same size in pixels as the window.
        ui->SetScreen({static_cast<float>(options.WindowSize.Width), static_cast<float>(options.WindowSize.Height)});
        engine::RegisterUiClasses(app->Classes());
        engine::RegisterAnimationClasses(app->Classes());
        Tessarn::RegisterWindowClasses(app->Classes());
        templates = &engine::InstallTemplates(*app);
        engine::LoadPalette(app->Get<engine::Resources>());
    }
    // The application goes first because its scene renderer was installed with `renderer`, and
    // `uiRenderer` goes before the renderer it was built on. GoogleTest calls this after a skip
    // too, when resetting an empty pointer does nothing.
    void TearDown() override {
        app.reset();
        uiRenderer.reset();
        renderer.reset();
    }

    /// One drawn frame of the world with the interface over it.
    void Draw() {
        // The world has to be drawn first, since the interface is painted over it in the same
        // frame.
        app->RunFrame(1.0 / 60, true);
        const platform::Size size = renderer->FrameSize();
        uiRenderer->Begin(size);
        engine::DrawUiList(*uiRenderer, ui->BuildDrawList(), size);
        uiRenderer->End();
    }
    /// Writes the last frame beside the build as "<name>_<width>x<height>.png".
    void Save(const std::string& name) {
        std::vector<std::uint8_t> pixels = renderer->ReadPixels();
        const platform::Size size = renderer->FrameSize();
        // The surface borrows the memory of `pixels` instead of copying it, so the vector must
        // outlive it. The pitch is four bytes a pixel, and on a little-endian machine this format
        // means the bytes run red, green, blue, alpha.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), size.Width, size.Height, 32,
                                                                  size.Width * 4, SDL_PIXELFORMAT_ABGR8888);
        ASSERT_NE(surface, nullptr);
        // The file goes in the folder above the assets: "menu" with a 720 by 1280 frame becomes
        // "menu_720x1280.png".
        const std::string file = std::string(SHELTER_ASSETS_DIR) + "/../" + name + "_" + std::to_string(size.Width) +
                                 "x" + std::to_string(size.Height) + ".png";
        EXPECT_EQ(IMG_SavePNG(surface, file.c_str()), 0) << file;
        SDL_FreeSurface(surface);
    }
    // Being a member, it listens before `SetUp` runs, so errors logged during start-up are
    // collected too.
    ErrorLog errors;
    platform::simulated::Simulated sim;
    std::unique_ptr<engine::Application> app;
    std::unique_ptr<engine::Renderer> renderer;
    std::unique_ptr<engine::UiRenderer> uiRenderer;
    // Owned by the application, like `templates`, so neither may be used after `TearDown` resets
    // it.
    engine::UiSystem* ui = nullptr;
    engine::TemplateLibrary* templates = nullptr;
};

}  // namespace support
