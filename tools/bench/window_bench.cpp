// Opening the confirmation and the settings window (the largest template) over an empty interface:
// the first time, when its template is read and instanced, and again once it is kept. Targets: 5 ms
// and 1 ms.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/resources/PaletteLoader.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RegisterUiClasses.h"
#include "engine/ui/UiSystem.h"
#include "game/presentation/audio/AudioClasses.h"
#include "game/presentation/localization/LocalizedText.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/presentation/windows/RegisterWindowClasses.h"
#include "game/presentation/windows/generic/ConfirmWindow.h"
#include "platform/Platform.h"

namespace {

using Tessarn::PopupSystem::ConfirmWindowArgs;
using Tessarn::PopupSystem::PopupArgs;
using Tessarn::PopupSystem::PopupManager;
using Tessarn::PopupSystem::PopupType;

struct Game {
    Game() {
        device.AssetsRoot = SHELTER_ASSETS_DIR;
        app = std::make_unique<engine::Application>(device);
        app->Install(std::make_unique<engine::UiSystem>(*app, SHELTER_ASSETS_DIR)).SetScreen({1080, 1920});
        engine::RegisterUiClasses(app->Classes());
        Tessarn::RegisterWindowClasses(app->Classes());
        Tessarn::RegisterLocalizationClasses(app->Classes());
        Tessarn::RegisterAudioClasses(app->Classes());
        engine::InstallTemplates(*app);
        engine::LoadPalette(app->Get<engine::Resources>());
        app->Scenes().Register("Core", 1, [](engine::Scene& scene) {
            auto& canvas = scene.CreateObject("Canvas");
            canvas.AddComponent<engine::Canvas>();
            canvas.AddComponent<engine::CanvasScaler>();
            auto& rect = canvas.AddComponent<engine::RectTransform>();
            scene.CreateObject("PopupManager").AddComponent<PopupManager>()._canvas = &rect;
        });
        app->Scenes().Load("Core");
    }
    void Open(PopupType type) {
        ConfirmWindowArgs args;
        args.Title = "Leave the shelter?";
        PopupManager::Instance()->ShowPopup(type, type == PopupType::ConfirmWindow ? PopupArgs(args) : PopupArgs{});
    }
    platform::Platform device;
    std::unique_ptr<engine::Application> app;
};

void BM_OpenWindowFirstTime(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<Game>();
        // The template file is read once per process; a fresh game still parses and instances it.
        state.ResumeTiming();
        game->Open(static_cast<PopupType>(state.range(0)));
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenWindowFirstTime)
    ->Arg(static_cast<int>(PopupType::ConfirmWindow))
    ->Arg(static_cast<int>(PopupType::SettingsWindow))
    ->Unit(benchmark::kMillisecond);

void BM_OpenWindowAgain(benchmark::State& state) {
    const auto type = static_cast<PopupType>(state.range(0));
    Game game;
    game.Open(type);
    for (auto _ : state) {
        PopupManager::Instance()->HidePopupByType(type);
        game.Open(type);
    }
}
BENCHMARK(BM_OpenWindowAgain)
    ->Arg(static_cast<int>(PopupType::ConfirmWindow))
    ->Arg(static_cast<int>(PopupType::SettingsWindow))
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
