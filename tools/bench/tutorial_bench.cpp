// A tutorial step started and ended through the tutorial service: the module's start, the step's
// events, three actions started together, the waiting one's completion and the module's end.
// Target: at most 0.1 ms.
#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include <memory>

#include "engine/core/Application.h"
#include "engine/scene/TemplateLibrary.h"
#include "game/framework/services/Get.h"
#include "game/framework/services/ServiceLocator.h"
#include "game/framework/services/ServiceRegistration.h"
#include "game/progress/ProgressServiceFactories.h"
#include "game/progression/tutorial/TutorialActionsFactory.h"
#include "game/progression/tutorial/TutorialModuleLoader.h"
#include "game/progression/tutorial/TutorialSystem.h"
#include "platform/simulated/SimulatedPlatform.h"

namespace {

using namespace Tessarn;

// Runs a one-step tutorial module from start to end in every round, with two kinds of action made
// for the bench. One completes inside its own Execute, the other leaves its completion callback in
// a file-level variable. The loop starts the module, calls that callback to finish the step, and
// counts the rounds after which no tutorial is active. The data classes must be registered before
// the module's JSON is read, and the actions before the module runs.
struct BenchActionData_Instant : TutorialActionData {
    ENGINE_CLASS(BenchActionData_Instant, TutorialActionData)
public:
    static void Describe(engine::ClassBuilder<BenchActionData_Instant>&) {}
};

struct BenchActionData_Wait : TutorialActionData {
    ENGINE_CLASS(BenchActionData_Wait, TutorialActionData)
public:
    static void Describe(engine::ClassBuilder<BenchActionData_Wait>&) {}
};

class InstantAction : public TutorialAction<BenchActionData_Instant> {
public:
    using TutorialAction::TutorialAction;
    void Execute(engine::Delegate<void()> onComplete) override { onComplete(); }
};

// The link between WaitAction and the loop: Execute overwrites it at each start, and the loop
// calls it once to complete the action.
engine::Delegate<void()> waiting;

// Keeps the step open after Execute returns, so the module cannot end until the loop calls the
// stored callback.
class WaitAction : public TutorialAction<BenchActionData_Wait> {
public:
    using TutorialAction::TutorialAction;
    void Execute(engine::Delegate<void()> onComplete) override { waiting = onComplete; }
};

const ServiceRegistration kServices[] = {
    {"ProgressValidationService", {.Priority = 10000}, &MakeProgressValidationService},
    {"ProgressSurfingService", {.Priority = 1000}, &MakeProgressSurfingService},
    {"ProgressStorageService", {}, &MakeProgressStorageService},
    {"TutorialSystem", {.Priority = -200}, &MakeService<TutorialSystem>},
};

void StartAndEndAStep(benchmark::State& state) {
    spdlog::set_level(spdlog::level::off);
    platform::simulated::Options options;
    options.WithGraphics = false;
    options.AssetsRoot = SHELTER_ASSETS_DIR;
    auto sim = platform::simulated::MakeSimulatedPlatform(options);
    auto app = std::make_unique<engine::Application>(sim.Device);
    engine::InstallTemplates(*app);
    app->Classes().Add<BenchActionData_Instant>();
    app->Classes().Add<BenchActionData_Wait>();
    // Ties each data class to the action that runs it; the JSON names only the data class.
    TutorialActionsFactory::Register<BenchActionData_Instant, InstantAction>();
    TutorialActionsFactory::Register<BenchActionData_Wait, WaitAction>();
    app->Install(std::make_unique<ServiceLocator>()).Init(kServices);
    auto* tutorial = Get::Service<TutorialSystem>();
    std::vector<std::unique_ptr<TutorialModuleData>> modules;
    // The waiting action stands between two instant ones, so "c" has to start while "b" is still
    // pending. The name "Bench" given here is the one TryExecuteModule asks for.
    modules.push_back(ReadTutorialModule(R"({"Steps": [{"Actions": [
        {"Class": "BenchActionData_Instant", "name": "a"}, {"Class": "BenchActionData_Wait", "name": "b"},
        {"Class": "BenchActionData_Instant", "name": "c"}]}]})",
                                         "Bench", "Bench.json", app->Classes())
                          .Module);
    tutorial->SetModules(std::move(modules));

    std::int64_t ended = 0;
    for (auto _ : state) {
        tutorial->TryExecuteModule("Bench");
        // Valid only because TryExecuteModule has already executed the waiting action; if the
        // module did not start, this would call an empty or stale callback.
        waiting();
        // Adds 1 when the module has ended by the time the callback returns, so the average
        // reported below is 1 if every round finished and lower if some did not.
        ended += !tutorial->IsAnyTutorialActive();
    }
    state.counters["ended"] = benchmark::Counter(static_cast<double>(ended), benchmark::Counter::kAvgIterations);
}
BENCHMARK(StartAndEndAStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
