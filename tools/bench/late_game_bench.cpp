// A frame of the full shelter late in the game, drawn by the scene renderer at a phone's size with
// the game's lighting, by day and by night: forty buildings of static props, sixty cats and twenty
// people walking in view. Each frame is timed on the wall clock and in CPU time over every thread
// (the GL driver's rasterisers too), finished with glFinish, and the bare floor draws the same
// visible triangles in one call in the same run. Targets by day: 16.7 ms median, 25 ms p99, 60 ms
// of CPU. Prints one JSON line a lighting (worldRedrawn counts the frames that could not start from
// the kept still world); --shot FOLDER also writes each lighting's last frame.
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "BenchFloor.h"
#include "CharacterStage.h"
#include "LateGameScene.h"
#include "engine/core/Application.h"
#include "engine/render/Gl.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/scene3d/SceneRenderer.h"

namespace {

using namespace engine;

constexpr int kWarmFrames = 10;
constexpr double kFrameSeconds = 1.0 / 60;

double CpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
    return values[rank];
}

struct Times {
    std::vector<double> Frame, Cpu, Floor;
    // Frames that drew the still world again rather than starting from the kept one.
    std::size_t Redrawn = 0;
};

/// One lighting: warms the caches, then alternates a game frame with a floor frame, so that a busy
/// machine slows both alike.
Times Measure(Application& app, const Renderer& renderer, bench::LateGameScene& world, bench::FloorRun& floor, int frames,
              int& frame) {
    Times times;
    for (int i = 0; i < kWarmFrames; ++i, ++frame) {
        world.Walk(static_cast<float>(frame * kFrameSeconds));
        app.RunFrame(kFrameSeconds, true);
    }
    glFinish();
    for (int i = 0; i < frames; ++i, ++frame) {
        const double wall = bench::WallSeconds(), cpu = CpuSeconds();
        world.Walk(static_cast<float>(frame * kFrameSeconds));
        app.RunFrame(kFrameSeconds, true);
        glFinish();
        const double drawn = bench::WallSeconds();
        times.Frame.push_back((drawn - wall) * 1000.0);
        times.Cpu.push_back((CpuSeconds() - cpu) * 1000.0);
        if (renderer.Stats().WorldCacheRedrawn) ++times.Redrawn;
        floor.Frame();
        times.Floor.push_back((bench::WallSeconds() - drawn) * 1000.0);
    }
    return times;
}

void Print(const char* lighting, const Times& times, const Renderer& renderer, const SceneRenderer& scenes,
           std::size_t floorTriangles, std::size_t cat, std::size_t person) {
    const RenderStats& stats = renderer.Stats();
    const double frame = Percentile(times.Frame, 0.5), floor = Percentile(times.Floor, 0.5);
    std::printf(
        "{\"lighting\":\"%s\",\"frames\":%zu,\"frameMs\":%.2f,\"frameP99Ms\":%.2f,\"cpuMs\":%.2f,\"cpuP99Ms\":%.2f,"
        "\"triangles\":%zu,\"drawCalls\":%zu,\"shadowDrawCalls\":%zu,\"culled\":%zu,\"moving\":%zu,"
        "\"worldRedrawn\":%zu,\"floorMs\":%.2f,\"floorTriangles\":%zu,\"ratio\":%.2f,\"catTriangles\":%zu,"
        "\"personTriangles\":%zu}\n",
        lighting, times.Frame.size(), frame, Percentile(times.Frame, 0.99), Percentile(times.Cpu, 0.5),
        Percentile(times.Cpu, 0.99), stats.Triangles, stats.DrawCalls, stats.ShadowDrawCalls, stats.Culled,
        scenes.DynamicCount(), times.Redrawn, floor, floorTriangles, frame / std::max(floor, 1e-6), cat, person);
    std::fflush(stdout);
}

void Shoot(const Renderer& renderer, const std::string& folder, const char* lighting) {
    if (folder.empty()) return;
    bench::WriteFrame(renderer, folder + "/late_game_" + lighting + ".png");
}

}  // namespace

int main(int argc, char** argv) {
    const bench::CharacterBenchOptions options = bench::ReadCharacterBenchOptions(argc, argv, 300);
    bench::CharacterStage stage;
    if (!stage.Start()) return 1;
    const Renderer& renderer = *stage.Renderer;
    SceneRenderer& scenes = *stage.Scenes;
    bench::LateGameScene world;
    stage.App->Scenes().Register("LateGame", 0, [&](Scene& scene) { world.Build(*stage.App, scene); });
    stage.App->Scenes().Load("LateGame");
    stage.App->RunFrame(kFrameSeconds, true);

    int frame = 0;
    for (const char* lighting : {"day", "night"}) {
        scenes.SetNight(std::string(lighting) == "night" ? 1.0f : 0.0f);
        world.Walk(0.0f);
        bench::FloorRun floor(world.VisibleProps(scenes));
        const Times times = Measure(*stage.App, renderer, world, floor, options.Frames, frame);
        Print(lighting, times, renderer, scenes, floor.Triangles(), world.CatTriangles(scenes),
              world.PersonTriangles(scenes));
        Shoot(renderer, options.Shot, lighting);
    }
    stage.App.reset();
    return 0;
}
