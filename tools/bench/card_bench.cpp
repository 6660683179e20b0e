// A player's card upgrade over the shipped nine cards: the price paid, the level raised, the bonus
// sums of every card drawn again and announced. Target: at most 50 us.
#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include <memory>

#include "engine/core/Application.h"
#include "engine/scene/TemplateLibrary.h"
#include "game/economy/average/AverageEconomicsService.h"
#include "game/economy/files/GlobalEconomy.h"
#include "game/economy/rewards/RewardArrayApplierService.h"
#include "game/economy/wallet/CurrencySystem.h"
#include "game/framework/events/EventBuses.h"
#include "game/framework/services/Get.h"
#include "game/framework/services/ServiceLocator.h"
#include "game/framework/services/ServiceRegistration.h"
#include "game/progress/ProgressEvents.h"
#include "game/progress/ProgressModel.h"
#include "game/progress/ProgressServiceFactories.h"
#include "game/progress/ProgressStorageService.h"
#include "game/progress/ProgressSurfingService.h"
#include "game/progression/cards/CardBonusService.h"
#include "game/progression/cards/VolunteerCardService.h"
#include "game/progression/inventory/InventoryService.h"
#include "game/progression/inventory/TokenSystem.h"
#include "game/world/buildings/BuildingsSystem.h"
#include "platform/simulated/SimulatedPlatform.h"

namespace {

using namespace Tessarn;

// Starts the services in this table on a simulated platform without graphics, then fills the
// progress models and announces them with the loaded-progress event. Each pass puts one card back
// to its starting state while the clock is paused, then times a single upgrade request sent over
// the view event bus. The bench calls no upgrade method itself, so the card's level before and
// after the request is its only evidence that the upgrade went through. Entries with empty braces
// keep the default options; the others set a priority.
const ServiceRegistration kServices[] = {
    {"ProgressValidationService", {.Priority = 10000}, &MakeProgressValidationService},
    {"ProgressSurfingService", {.Priority = 1000}, &MakeProgressSurfingService},
    {"CurrencySystem", {.Priority = 200}, &MakeService<CurrencySystem>},
    {"BuildingsSystem", {.Priority = 100}, &MakeService<BuildingsSystem>},
    {"AverageEconomicsService", {}, &MakeService<AverageEconomicsService>},
    {"ProgressStorageService", {}, &MakeProgressStorageService},
    {"RewardArrayApplierService", {}, &MakeService<RewardArrayApplierService>},
    {"InventoryService", {}, &MakeService<InventoryService>},
    {"TokenSystem", {}, &MakeService<TokenSystem>},
    {"CardBonusService", {.Priority = 11}, &MakeService<CardBonusService>},
    {"VolunteerCardService", {.Priority = 10}, &MakeService<VolunteerCardService>},
};

void UpgradeACardWithEveryBonusRecomputed(benchmark::State& state) {
    // Turned off before anything starts, so that neither the setup nor the timed upgrades spend
    // time writing log lines.
    spdlog::set_level(spdlog::level::off);
    platform::simulated::Options options;
    options.WithGraphics = false;
    options.AssetsRoot = SHELTER_ASSETS_DIR;
    auto sim = platform::simulated::MakeSimulatedPlatform(options);
    auto app = std::make_unique<engine::Application>(sim.Device);
    engine::InstallTemplates(*app);
    app->Install(std::make_unique<ServiceLocator>()).Init(kServices);
    auto* storage = Get::Service<ProgressStorageService>();
    auto* cards = Get::Service<VolunteerCardService>();
    auto* wallet = Get::Service<CurrencySystem>();
    // Every card owned, so that each bonus counts in the sums.
    for (const CardType type : Get::GlobalEconomy()->GetCardTypes()) {
        // Writes straight into the progress model, without going through an upgrade, so no price
        // is paid here.
        auto model = Get::Service<ProgressSurfingService>()->GetCard(type);
        model->Level = 3;
        model->Shards = 1;
    }
    // Goes out only after the loop above has filled the models, so a listener that reads them on
    // this event finds level 3.
    EventBuses::Current().Service.Publish(EventProgressLoaded{.Progress = storage->ProgressData()});
    // The bench holds both sides of the same card: the model, whose level and shards it sets, and
    // the card, whose level it reads.
    const engine::Shared<Card> card = cards->GetCard(CardType::Bedroom_volunteer_1);
    auto model = Get::Service<ProgressSurfingService>()->GetCard(CardType::Bedroom_volunteer_1);
    std::int64_t raised = 0;

    for (auto _ : state) {
        state.PauseTiming();
        // The reset runs in this order because InitCard must come after the model is written, and
        // the level is sampled only after InitCard. Without the reset, each pass would start from
        // the level the last one reached.
        model->Level = 1;
        model->Shards = 1000;
        card->InitCard();
        // Refilled to a million on each pass, so that prices paid earlier can't add up until an
        // upgrade is unaffordable.
        wallet->SetCurrencyUntracked(CurrencyType::Soft, 1e6f);
        const std::int32_t before = card->Level.Value();
        state.ResumeTiming();
        ViewEventBus::Publish(EventRequestUpgradeCard{.CardType = CardType::Bedroom_volunteer_1});
        // Read straight after Publish returns, so only a level raised during the call is counted.
        raised += card->Level.Value() - before;
    }
    // The counter is divided by the number of passes: 500 passes that each go from level 1 to 2
    // give 500 / 500 = 1. A value of 0 means that no request raised the card.
    state.counters["raised"] = benchmark::Counter(static_cast<double>(raised), benchmark::Counter::kAvgIterations);
    state.counters["total_income_bonus"] = Get::Service<CardBonusService>()->GetBonusForBonusType(CardBonusType::TotalIncome);
}
BENCHMARK(UpgradeACardWithEveryBonusRecomputed)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
