#include "app/DesktopLoop.h"

#include <glm/gtc/type_ptr.hpp>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <memory>

#include "engine/Engine.h"
#include "engine/core/FrameStats.h"
#include "engine/core/IdlePacer.h"
#include "engine/scene3d/CameraComponent.h"
#include "engine/scene3d/SceneRenderer.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiSystem.h"
#include "platform/Platform.h"

namespace app {

namespace {

// Our own limiter paces the frames (the window's vsync is off): at the clock's target frame rate,
// or at this one until a target is set.
constexpr int kDefaultFrameRate = 60;
// The developer menu shows the frames of the last two seconds.
constexpr double kRecentSeconds = 2.0;

/// Every thread of the process, the GL driver's rasterisers included.
double ProcessCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double ResidentMb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
    return 0.0;
}

void Mix(std::uint64_t& hash, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
}

template <class T>
void Mix(std::uint64_t& hash, const T& value) {
    Mix(hash, &value, sizeof(value));
}

/// A digest of what the interface draws; equal lists draw equal pixels.
std::uint64_t InterfaceDigest(const engine::UiDrawList& list) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const engine::UiDrawCommand& command : list.Commands()) {
        Mix(hash, command.What);
        Mix(hash, command.Rect);
        Mix(hash, command.Style.Fill);
        Mix(hash, command.Style.Radii);
        Mix(hash, command.Style.OutlineWidth);
        Mix(hash, command.Style.OutlineColor);
        Mix(hash, command.Style.LipHeight);
        Mix(hash, command.Style.LipColor);
        Mix(hash, command.Style.ShadowBlur);
        Mix(hash, command.Style.ShadowOffset);
        Mix(hash, command.Style.ShadowColor);
        Mix(hash, command.Picture.TryGet());
        Mix(hash, command.Tint);
        Mix(hash, command.Uv);
        Mix(hash, command.Slice);
        Mix(hash, command.SliceScale);
        Mix(hash, command.Spin);
    }
    return hash;
}

/// What decides the picture of a drawn frame, short of drawing it: the world's camera, light and
/// still props, whether anything in it moves, and the interface's draw list.
struct Picture {
    std::uint64_t World = 0;
    std::uint64_t Interface = 0;
    bool Moving = true;

    bool operator==(const Picture&) const = default;
};

std::uint64_t WorldDigest(const engine::SceneRenderer& scenes, glm::vec2 viewport) {
    std::uint64_t hash = 14695981039346656037ull;
    if (const engine::CameraComponent* camera = scenes.MainCamera()) {
        const glm::mat4 view = camera->View().ViewProjection(viewport);
        Mix(hash, glm::value_ptr(view), sizeof(float) * 16);
    }
    Mix(hash, scenes.Night());
    Mix(hash, scenes.StaticCount());
    return hash;
}

/// One desktop run: the loop, its pacing and its statistics.
class DesktopLoop {
public:
    DesktopLoop(engine::Engine& engine, const LoopOptions& options)
        : _engine(engine), _device(engine.Device()), _options(options),
          _recent(engine.App().Install(std::make_unique<engine::FrameStats>(kRecentSeconds))) {}

    void Run() {
        const double begin = _device.Time->MonotonicSeconds();
        double last = begin;
        _recent.Start(begin, ProcessCpuSeconds());
        _run.Start(begin, ProcessCpuSeconds());
        while (PumpInput()) {
            const double now = _device.Time->MonotonicSeconds();
            RunFrame(now, now - last);
            last = now;
            if (_options.StatsSeconds > 0.0 && now - begin >= _options.StatsSeconds) break;
            const int rate = _engine.App().Clock().TargetFrameRate;
            _device.Time->SleepUntil(last + 1.0 / (rate > 0 ? rate : kDefaultFrameRate));
        }
        if (_options.StatsSeconds > 0.0) PrintStats();
    }

private:
    void PrintStats() const {
        engine::FrameSummary summary = _run.Summary();
        summary.ResidentMb = ResidentMb();
        std::printf("%s\n", summary.ToJson().c_str());
        std::fflush(stdout);
    }

    /// Pumps the platform's input; any event wakes an idle loop.
    bool PumpInput() {
        const bool running = _engine.PumpInput();
        if (_engine.InputArrived()) _pacer.Wake();
        return running;
    }

    void RunFrame(double now, double elapsed) {
        const bool draw = _pacer.ShouldDraw(now, InterfaceChanged());
        _engine.Frame(elapsed, draw);
        if (draw) {
            const Picture picture = Look();
            _pacer.Drawn(now, picture == _drawn && !picture.Moving);
            _drawn = picture;
        }
        const double end = _device.Time->MonotonicSeconds();
        const double cpu = ProcessCpuSeconds();
        _recent.AddFrame(end, cpu, end - now, draw);
        _run.AddFrame(end, cpu, end - now, draw);
    }

    /// Whether the interface would draw differently from the last drawn frame; only asked of an
    /// idle loop, whose frames skip the Render phase that builds the list.
    bool InterfaceChanged() {
        if (!_pacer.Idle()) return false;
        return InterfaceDigest(_engine.Ui().BuildDrawList()) != _drawn.Interface;
    }

    Picture Look() {
        Picture picture;
        picture.Interface = InterfaceDigest(_engine.Ui().DrawList());
        engine::SceneRenderer* scenes = engine::SceneRenderer::Find();
        if (!scenes || !_engine.Graphics()) return picture;
        const engine::Renderer& renderer = *_engine.Graphics();
        const platform::Size size = renderer.FrameSize();
        picture.World = WorldDigest(*scenes, glm::vec2(size.Width, size.Height));
        // Moving things are drawn over the kept still world: items, see-through items, particles.
        picture.Moving = renderer.Stats().DynamicItems > 0;
        return picture;
    }

    engine::Engine& _engine;
    platform::Platform& _device;
    LoopOptions _options;
    engine::FrameStats& _recent;
    engine::FrameStats _run;
    engine::IdlePacer _pacer;
    Picture _drawn;
};

}  // namespace

void RunDesktopLoop(engine::Engine& engine, const LoopOptions& options) { DesktopLoop(engine, options).Run(); }

}  // namespace app
