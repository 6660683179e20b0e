// Whole-frame costs of the renderer on the software driver at a phone's size, each beside its floor:
// a bare program drawing the same triangles with the same shaders in a single call.
#include <benchmark/benchmark.h>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "BenchFloor.h"
#include "BenchScenes.h"
#include "engine/render/Gl.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shaders.h"
#include "platform/simulated/SimWindow.h"

namespace {

constexpr platform::Size kViewport{540, 960};
const glm::vec2 kViewportF(540.0f, 960.0f);

platform::simulated::SimWindow& Window() {
    static platform::simulated::SimWindow window(kViewport, true);
    return window;
}

/// The renderer with the scene's static props added once, as a location would on load.
struct RendererRun {
    bench::Scene Scene;
    engine::Renderer Renderer{Window()};

    explicit RendererRun(bench::Scene scene) : Scene(std::move(scene)) {
        for (const auto& prop : Scene.Statics) Renderer.AddStatic(prop.Geometry, prop.Surface, prop.Model);
    }

    void Frame(int index) {
        Scene.Step(index);
        Renderer.Begin(Scene.View, kViewport);
        for (const auto& prop : Scene.Movers) Renderer.Submit({prop.Geometry.Get(), prop.Surface.Get(), prop.Model});
        Renderer.End();
        glFinish();
    }
};

bool HasGraphics(benchmark::State& state) {
    if (Window().HasGraphics()) return true;
    state.SkipWithError("no GL ES 3.0 context");
    return false;
}

double Milliseconds(std::chrono::steady_clock::duration span) {
    return std::chrono::duration<double, std::milli>(span).count();
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

/// Renderer frames alternate with floor frames, so that a busy machine slows both alike. The
/// iteration time is the renderer's frame; the counters give both medians and their ratio.
void Compare(benchmark::State& state, bench::Scene (*makeScene)(std::size_t, glm::vec2)) {
    if (!HasGraphics(state)) return;
    const auto triangles = static_cast<std::size_t>(state.range(0));
    RendererRun run(makeScene(triangles, kViewportF));
    bench::FloorRun floor(makeScene(triangles, kViewportF));
    run.Frame(0);
    floor.Frame();
    std::vector<double> frames, floors;
    int index = 1;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        run.Frame(index++);
        const auto middle = std::chrono::steady_clock::now();
        floor.Frame();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(Milliseconds(middle - start) / 1000.0);
        frames.push_back(Milliseconds(middle - start));
        floors.push_back(Milliseconds(end - middle));
    }
    state.counters["frameMs"] = Median(frames);
    state.counters["floorMs"] = Median(floors);
    state.counters["ratio"] = Median(frames) / std::max(Median(floors), 1e-6);
    state.counters["triangles"] = static_cast<double>(run.Renderer.Stats().Triangles);
    state.counters["floorTriangles"] = static_cast<double>(floor.Triangles());
    state.counters["drawCalls"] = static_cast<double>(run.Renderer.Stats().DrawCalls);
}

bench::Scene Field(std::size_t triangles, glm::vec2 viewport) { return bench::PropField(triangles, viewport); }
bench::Scene Room(std::size_t, glm::vec2) { return bench::Showcase(); }

void BM_Frame(benchmark::State& state) { Compare(state, Field); }
void BM_Showcase(benchmark::State& state) { Compare(state, Room); }

}  // namespace

BENCHMARK(BM_Frame)->Arg(50000)->Arg(150000)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_Showcase)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK_MAIN();
