// Opening the shop over a catalogue of thirty open items (gem packs, paid managers and bundles):
// the first time, when the window, its manager cards and its gem cards are read and instanced,
// and again once they are kept and pooled. Targets: 10 ms and 1 ms.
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
#include "game/economy/rewards/RewardEntities.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/presentation/windows/RegisterWindowClasses.h"
#include "game/shop/catalogue/IAPItemInfo.h"
#include "game/shop/catalogue/IapEconomyData.h"
#include "platform/Platform.h"
#include "platform/simulated/SimulatedPlatform.h"

namespace {

using Tessarn::PopupSystem::PopupManager;
using Tessarn::PopupSystem::PopupType;

constexpr int kItems = 30;

engine::Shared<Tessarn::IAPItemInfo> Item(int index) {
    auto entry = engine::MakeShared<Tessarn::IapEconomyData>();
    entry->Id = index + 1;
    entry->StoreId = "item_" + std::to_string(index);
    entry->Price = 0.99f + static_cast<float>(index);
    // Twelve gem packs, nine managers and nine bundles, as a full catalogue has them.
    if (index < 12) {
        entry->BundleType = Tessarn::BundleType::Gem;
        entry->Reward.AddedRewardEntity(engine::MakeShared<Tessarn::CurrencyRewardEntity>(Tessarn::CurrencyType::Hard, 100 * (index + 1)));
    } else {
        entry->BundleType = index < 21 ? Tessarn::BundleType::Manager : Tessarn::BundleType::TimeLimited;
    }
    auto item = engine::MakeShared<Tessarn::IAPItemInfo>();
    item->Entry = entry;
    return item;
}

struct Game {
    Game() {
        // The simulated device brings the clock the shop asks when it opens; no drawing is needed.
        platform::simulated::Options options;
        options.WithGraphics = false;
        options.AssetsRoot = SHELTER_ASSETS_DIR;
        sim = platform::simulated::MakeSimulatedPlatform(options);
        app = std::make_unique<engine::Application>(sim.Device);
        bench::InstallWindowSystem(*app, SHELTER_ASSETS_DIR);
        app->Scenes().Register("Core", 1, [](engine::Scene& scene) {
            bench::AddWindowCanvas(scene);
        });
        app->Scenes().Load("Core");
        auto items = Tessarn::ViewCommonVars::Current().IapItems.Value();
        items->clear();
        for (int i = 0; i < kItems; ++i) items->push_back(Item(i));
    }
    static void Open() { PopupManager::Instance()->ShowPopup(PopupType::ShopWindow); }
    platform::simulated::Simulated sim;
    std::unique_ptr<engine::Application> app;
};

void BM_OpenShopFirstTime(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<Game>();
        state.ResumeTiming();
        Game::Open();
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenShopFirstTime)->Unit(benchmark::kMillisecond);

void BM_OpenShopAgain(benchmark::State& state) {
    Game game;
    Game::Open();
    for (auto _ : state) {
        PopupManager::Instance()->HidePopupByType(PopupType::ShopWindow);
        Game::Open();
    }
}
BENCHMARK(BM_OpenShopAgain)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
