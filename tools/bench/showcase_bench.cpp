// A frame of the showcase diorama, built from its templates and drawn by the scene renderer at a
// phone's size with shadows and 4x multisampling, the cat animating. Target: 8 ms. The time is the
// wall clock's; the CPU column adds up every thread of the process, the driver's rasterisers too.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/animation/AnimationClasses.h"
#include "engine/core/Application.h"
#include "engine/physics/Physics.h"
#include "engine/render/Gl.h"
#include "engine/render/Renderer.h"
#include "engine/resources/PaletteLoader.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/scene3d/SceneRenderer.h"
#include "platform/simulated/SimWindow.h"
#include "platform/simulated/SimulatedPlatform.h"

namespace {

using namespace engine;

void BM_ShowcaseFrame(benchmark::State& state) {
    platform::simulated::Options options;
    options.AssetsRoot = SHELTER_ASSETS_DIR;
    auto sim = platform::simulated::MakeSimulatedPlatform(options);
    {
        auto app = std::make_unique<Application>(sim.Device);
        Renderer renderer(*sim.Window);
        if (!renderer.IsAvailable()) {
            state.SkipWithError("no GL ES 3.0 context");
            return;
        }
        SceneRenderer& scenes = SceneRenderer::Install(*app, renderer);
        Physics::Install(*app);
        RegisterAnimationClasses(app->Classes());
        TemplateLibrary& templates = InstallTemplates(*app);
        LoadPalette(app->Get<Resources>());
        app->Scenes().Register("Showcase", 0,
                               [&templates](Scene& scene) { templates.Instantiate("Showcase/Diorama", scene); });
        app->Scenes().Load("Showcase");
        // The first frames merge the static props and draw their shadow map, as a loaded location does.
        for (int i = 0; i < 3; ++i) app->RunFrame(1.0 / 60, true);
        glFinish();

        for (auto _ : state) {
            app->RunFrame(1.0 / 60, true);
            glFinish();
        }
        const RenderStats& stats = renderer.Stats();
        state.counters["triangles"] = static_cast<double>(stats.Triangles);
        state.counters["drawCalls"] = static_cast<double>(stats.DrawCalls);
        state.counters["moving"] = static_cast<double>(scenes.DynamicCount());
        state.counters["shadowRedrawn"] = stats.StaticShadowRedrawn ? 1 : 0;
        app.reset();
    }
}

}  // namespace

BENCHMARK(BM_ShowcaseFrame)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK_MAIN();
