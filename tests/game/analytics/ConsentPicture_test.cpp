#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>

#include <memory>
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
#include "engine/ui/RectTransform.h"
#include "engine/ui/RegisterUiClasses.h"
#include "engine/ui/UiDrawListRenderer.h"
#include "engine/ui/UiSystem.h"
#include "game/analytics/consent/GDPRWindow.h"
#include "game/device/exit/AppExitService.h"
#include "game/presentation/localization/Lang.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/presentation/windows/RegisterWindowClasses.h"
#include "game/presentation/windows/generic/ConfirmWindow.h"
#include "platform/simulated/SimWindow.h"
#include "platform/simulated/SimulatedPlatform.h"

namespace {

using namespace engine;
using Tessarn::AppExitService;
using Tessarn::ESheet;
using Tessarn::Lang;
using Tessarn::PopupSystem::ConfirmWindowArgs;
using Tessarn::PopupSystem::PopupArgs;
using Tessarn::PopupSystem::PopupManager;
using Tessarn::PopupSystem::PopupType;

// The consent prompt of a new device and the exit question, over the first location, on a small
// and a large phone: each builds without a logged error and is written beside the build.
class ConsentPicture : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        platform::simulated::Options options;
        options.AssetsRoot = SHELTER_ASSETS_DIR;
        // Phones in portrait at 9:16, by their width.
        options.WindowSize = {GetParam(), GetParam() * 16 / 9};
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
        ui->SetScreen({static_cast<float>(options.WindowSize.Width), static_cast<float>(options.WindowSize.Height)});
        RegisterUiClasses(app->Classes());
        RegisterAnimationClasses(app->Classes());
        Tessarn::RegisterWindowClasses(app->Classes());
        Tessarn::RegisterConsentClasses(app->Classes());
        InstallTemplates(*app);
        LoadPalette(app->Get<Resources>());
    }
    void TearDown() override {
        Log::RemoveListener(errorListener);
        app.reset();
        uiRenderer.reset();
        renderer.reset();
    }

    void Load(bool withPrompt) {
        auto& templates = InstallTemplates(*app);
        app->Scenes().Register("Picture", 0, [&templates, withPrompt](Scene& scene) {
            templates.Instantiate("Locations/Location1", scene);
            GameObject* canvas = templates.Instantiate("UI/Kit/Canvas", scene);
            auto& manager = scene.CreateObject("PopupManager").AddComponent<PopupManager>();
            manager._canvas = canvas->Find("Safe")->GetComponent<RectTransform>();
            if (withPrompt) templates.Instantiate("Popups/GDPRWindow", scene);
        });
        app->Scenes().Load("Picture");
    }
    void Run(double seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 60); i < n; ++i) app->RunFrame(1.0 / 60, false);
    }
    void Draw() {
        app->RunFrame(1.0 / 60, true);
        const platform::Size size = renderer->FrameSize();
        uiRenderer->Begin(size);
        DrawUiList(*uiRenderer, ui->BuildDrawList(), size);
        uiRenderer->End();
    }
    void Save(const std::string& name) {
        std::vector<std::uint8_t> pixels = renderer->ReadPixels();
        platform::Size size = renderer->FrameSize();
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), size.Width, size.Height, 32,
                                                                  size.Width * 4, SDL_PIXELFORMAT_ABGR8888);
        ASSERT_NE(surface, nullptr);
        const std::string file = std::string(SHELTER_ASSETS_DIR) + "/../" + name + "_" + std::to_string(size.Width) +
                                 "x" + std::to_string(size.Height) + ".png";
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

TEST_P(ConsentPicture, TheConsentPromptOfANewDevice) {
    Load(true);
    Run(3.5);
    Draw();
    Draw();
    EXPECT_TRUE(errors.empty()) << errors.front();
    Save("consent_prompt");
}

TEST_P(ConsentPicture, TheExitQuestion) {
    Load(false);
    ConfirmWindowArgs args;
    args.Title = Lang::Get(AppExitService::kTitleKey, ESheet::Interface);
    args.Description = Lang::Get(AppExitService::kDescriptionKey, ESheet::Interface);
    args.YesButtonText = Lang::Get(AppExitService::kYesKey, ESheet::Common);
    args.NoButtonText = Lang::Get(AppExitService::kNoKey, ESheet::Common);
    PopupManager::Instance()->ShowPopup(PopupType::ConfirmWindow, PopupArgs(args));
    Run(0.6);
    Draw();
    Draw();
    EXPECT_TRUE(errors.empty()) << errors.front();
    Save("consent_exit");
}

INSTANTIATE_TEST_SUITE_P(Phones, ConsentPicture, ::testing::Values(540, 1080),
                         [](const auto& info) { return std::to_string(info.param); });

}  // namespace
