// Opening the management window on its Build tab over a shelter of twelve buildings (half of them
// not yet bought): the first time, when the window and its rows are read and instanced, and again
// once they are pooled. Targets: 8 ms and 1 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "WindowApp.h"
#include "engine/core/Application.h"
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
#include "game/assembly/GameClasses.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/presentation/windows/RegisterWindowClasses.h"
#include "game/world/buildings/BuildingViewOrigin.h"
#include "game/world/buildings/management/ManagementBuildingsPanel.h"
#include "game/world/buildings/views/BuildingView.h"
#include "platform/Platform.h"

namespace {

using Tessarn::PopupSystem::PopupArgs;
using Tessarn::PopupSystem::PopupManager;
using Tessarn::PopupSystem::PopupType;

// Times the management window in a small game made of a window canvas and one scene. Loading that
// scene fills the shared collection of building views with an entry for each id below, and the
// popup manager then shows the window. The first benchmark builds a new game for each pass, while
// the other two keep one game and open the window once before their loops.
constexpr const char* kBuildings[] = {"Reception", "Canteen", "Bedroom", "Toilet", "Playground", "Adoption",
                                      "Parking",   "Vault",   "Energy",  "Management", "Exterior1", "Exterior2"};

struct Game {
    Game() {
        device.AssetsRoot = SHELTER_ASSETS_DIR;
        app = std::make_unique<engine::Application>(device);
        bench::InstallWindowSystem(*app, SHELTER_ASSETS_DIR);
        app->Scenes().Register("Core", 1, [](engine::Scene& scene) {
            bench::AddWindowCanvas(scene);
            // The collection is reached through Current() rather than made by this scene, so it is
            // emptied before this load adds its own views.
            auto& views = Tessarn::ViewCommonVars::Current().BuildingViews;
            views.Clear();
            int price = 100;
            for (const char* id : kBuildings) {
                auto origin = engine::MakeShared<Tessarn::BuildingViewOrigin>();
                origin->BuildingId = origin->EconomyId = origin->IconId = origin->LocalizeId = id;
                // Of the three levels only the first gets a price and a building time; the other
                // two keep their defaults.
                origin->BuildingLevels.resize(3);
                origin->BuildingLevels[0].PurchasePrice = price += 50;
                origin->BuildingLevels[0].BuildingTime = 30;
                // The price has already been raised for this building, so it runs 150, 200, 250 up
                // to 700. Reception at 150 keeps its default state, Canteen at 200 is opened, and
                // so on in turn, which opens six of the twelve.
                if (price % 100 == 0) origin->State.SetValue(Tessarn::BuildingState::Open);
                auto& view = scene.CreateObject(id).AddComponent<Tessarn::BuildingView>();
                view.BuildingId = id;
                view.SetOrigin(origin);
                views.Add(id, engine::Ref<Tessarn::BuildingView>(&view));
            }
        });
        app->Scenes().Load("Core");
    }
    void Open() { PopupManager::Instance()->ShowPopup(PopupType::ManagementWindow, PopupArgs(std::string("Build"))); }
    // Declared before app, which is constructed from it: members are destroyed in reverse order,
    // so the application goes first.
    platform::Platform device;
    std::unique_ptr<engine::Application> app;
};

void BM_ManagementFirstOpen(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<Game>();
        state.ResumeTiming();
        game->Open();
        state.PauseTiming();
        // Destroyed by hand while the clock is stopped. Left to the end of the loop body, the
        // teardown would run after ResumeTiming and count as part of the opening.
        game.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ManagementFirstOpen)->Unit(benchmark::kMillisecond);

void BM_ManagementOpenAgain(benchmark::State& state) {
    Game game;
    game.Open();
    for (auto _ : state) {
        // The hide is timed together with the show that follows, and no frame is run between them.
        PopupManager::Instance()->HidePopupByType(PopupType::ManagementWindow);
        game.Open();
    }
}
BENCHMARK(BM_ManagementOpenAgain)->Unit(benchmark::kMicrosecond);

// A reopening after the window had fully closed rebuilds the Build tab's twelve rows from the pool.
void BM_ManagementBuildListRefresh(benchmark::State& state) {
    Game game;
    game.Open();
    auto& window = PopupManager::Instance()->GetPopupByType(PopupType::ManagementWindow);
    auto* page = window.Root().Find("Panel/Card/Body/BuildPage");
    auto* panel = page ? page->GetComponent<Tessarn::ManagementBuildingsPanel>() : nullptr;
    // Guards against timing a refresh of a missing or short list: the panel must hold one row for
    // each of the twelve ids, or the benchmark reports an error before its loop.
    if (!panel || panel->Rows().size() != std::size(kBuildings)) {
        state.SkipWithError("the Build tab did not list the buildings");
        return;
    }
    for (auto _ : state) panel->RefreshServiceBuildings();
}
BENCHMARK(BM_ManagementBuildListRefresh)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
