#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>

#include <cstdio>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/AnimationClasses.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/UiRenderer.h"
#include "engine/resources/PaletteLoader.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/scene3d/SceneRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RegisterUiClasses.h"
#include "engine/ui/UiDrawListRenderer.h"
#include "engine/ui/UiSystem.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/presentation/windows/RegisterWindowClasses.h"
#include "game/presentation/audio/AudioClasses.h"
#include "game/presentation/localization/LocalizedText.h"
#include "game/presentation/windows/generic/ConfirmWindow.h"
#include "platform/simulated/SimWindow.h"
#include "platform/simulated/SimulatedPlatform.h"

namespace platform {
// Names the window sizes in the test list.
void PrintTo(const Size& size, std::ostream* out) { *out << size.Width << "x" << size.Height; }
}  // namespace platform

namespace {

using namespace engine;
using Tessarn::PopupSystem::ConfirmWindowArgs;
using Tessarn::PopupSystem::PopupArgs;
using Tessarn::PopupSystem::PopupManager;
using Tessarn::PopupSystem::PopupType;

// The confirmation window over the first location, as the player sees it on a small and a large
// phone: it builds without a logged error and is written beside the build as a picture.
class WindowPicture : public ::testing::TestWithParam<platform::Size> {
protected:
    void SetUp() override {
        platform::simulated::Options options;
        options.AssetsRoot = SHELTER_ASSETS_DIR;
        options.WindowSize = GetParam();
        sim = platform::simulated::MakeSimulatedPlatform(options);
        app = std::make_unique<Application>(sim.Device);
        renderer = std::make_unique<Renderer>(*sim.Window);
        if (!renderer->IsAvailable()) GTEST_SKIP() << "no GL";
        uiRenderer = std::make_unique<UiRenderer>(*renderer);
        errorListener = Log::AddListener([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error) errors.emplace_back(line);
        });
        SceneRenderer::Install(*app, *renderer);
        Physics::Install(*app);
        ui = &app->Install(std::make_unique<UiSystem>(*app, SHELTER_ASSETS_DIR));
        ui->SetScreen({static_cast<float>(GetParam().Width), static_cast<float>(GetParam().Height)});
        RegisterUiClasses(app->Classes());
        RegisterAnimationClasses(app->Classes());
        Tessarn::RegisterWindowClasses(app->Classes());
        Tessarn::RegisterLocalizationClasses(app->Classes());
        Tessarn::RegisterAudioClasses(app->Classes());
        ui->SharedSprites = {"Icons/coin", "Icons/coin", "Icons/gem", "Icons/gem"};
        auto& templates = InstallTemplates(*app);
        LoadPalette(app->Get<Resources>());
        app->Scenes().Register("Core", 1, [&templates](Scene& scene) {
            templates.Instantiate("Locations/Location1Scenery", scene);
            GameObject* canvas = templates.Instantiate("UI/Kit/Canvas", scene);
            auto& manager = scene.CreateObject("PopupManager").AddComponent<PopupManager>();
            manager._canvas = canvas->Find("Safe")->GetComponent<RectTransform>();
        });
        app->Scenes().Load("Core");
    }
    void TearDown() override {
        Log::RemoveListener(errorListener);
        app.reset();
        uiRenderer.reset();
        renderer.reset();
    }

    void Draw() {
        app->RunFrame(1.0 / 60, true);
        const platform::Size size = renderer->FrameSize();
        uiRenderer->Begin(size);
        DrawUiList(*uiRenderer, ui->BuildDrawList(), size);
        uiRenderer->End();
    }
    /// Shows a window, lets it open and writes the picture beside the build as "windows_<name>_<size>.png".
    void Picture(PopupType type, const PopupArgs& args, const std::string& name) {
        PopupManager::Instance()->ShowPopup(type, args);
        for (int i = 0; i < 40; ++i) Draw();
        EXPECT_TRUE(errors.empty()) << errors.front();
        EXPECT_TRUE(PopupManager::Instance()->IsPopupShowed(type));
        const auto size = GetParam();
        Save(std::string(SHELTER_ASSETS_DIR) + "/../windows_" + name + "_" + std::to_string(size.Width) + "x" +
             std::to_string(size.Height) + ".png");
    }
    void Save(const std::string& file) {
        std::vector<std::uint8_t> pixels = renderer->ReadPixels();
        platform::Size size = renderer->FrameSize();
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), size.Width, size.Height, 32,
                                                                  size.Width * 4, SDL_PIXELFORMAT_ABGR8888);
        ASSERT_NE(surface, nullptr);
        EXPECT_EQ(IMG_SavePNG(surface, file.c_str()), 0) << file;
        SDL_FreeSurface(surface);
    }

    platform::simulated::Simulated sim;
    std::unique_ptr<Application> app;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<UiRenderer> uiRenderer;
    UiSystem* ui = nullptr;
    std::vector<std::string> errors;
    int errorListener = 0;
};

TEST_P(WindowPicture, TheConfirmationWindowOverTheWorld) {
    ConfirmWindowArgs args;
    args.Title = "Leave the shelter?";
    args.Description = "The pets will be waiting for you when you come back.";
    args.YesButtonText = "Leave";
    args.NoButtonText = "Stay";
    Picture(PopupType::ConfirmWindow, PopupArgs(args), "confirm");
}

TEST_P(WindowPicture, TheGenericWindowsOverTheWorld) {
    for (auto [type, name] : {std::pair{PopupType::SettingsWindow, "settings"}, std::pair{PopupType::SpeedUpWindow, "speedup"},
                              std::pair{PopupType::GenericLoadingPopup, "purchasing"}}) {
        Picture(type, PopupArgs{}, name);
        PopupManager::Instance()->HidePopupByType(type);
        for (int i = 0; i < 30; ++i) Draw();
    }
    Picture(PopupType::LoadingScreenWindow, PopupArgs{}, "loading");
}

INSTANTIATE_TEST_SUITE_P(Phones, WindowPicture,
                         ::testing::Values(platform::Size{540, 960}, platform::Size{1080, 1920}),
                         [](const auto& info) { return std::to_string(info.param.Width); });

}  // namespace
