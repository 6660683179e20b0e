#pragma once
#include <cstddef>
#include <deque>
#include <string>

namespace engine {

/// What the frames of a span cost: how many were shown and how many drawn, their spacing, the work
/// of a drawn one, and the process's CPU time (every thread, the GL driver's rasterisers too).
struct FrameSummary {
    std::size_t Frames = 0;
    std::size_t Drawn = 0;
    double Seconds = 0.0;
    double Fps = 0.0;
    /// Median and 99th percentile of the time from one frame to the next.
    double FrameMs = 0.0;
    double FrameP99Ms = 0.0;
    /// Median of the time spent updating and drawing a drawn frame, sleep left out.
    double DrawnWorkMs = 0.0;
    double CpuMsPerFrame = 0.0;
    /// CPU time over wall time: 1.0 is one core kept busy.
    double CoresBusy = 0.0;
    /// The process's resident memory, when the caller measured it.
    double ResidentMb = 0.0;

    /// One JSON line, the keys in the driver's manner: {"frames":..,"fps":..,...}.
    std::string ToJson() const;
    /// A short line for the developer menu.
    std::string ToText() const;
};

/// Counts the frames the game loop shows, over the last `windowSeconds` (0 keeps them all), so the
/// real window's rate and load can be read while playing and measured over a run. Times are given
/// by the caller (monotonic wall seconds, process CPU seconds), so it works on any clock.
class FrameStats {
public:
    explicit FrameStats(double windowSeconds = 0.0) : _windowSeconds(windowSeconds) {}

    /// Where the first frame's span begins.
    void Start(double wallSeconds, double cpuSeconds);
    /// One frame that ended at `wallSeconds`, after `workSeconds` of update and drawing; `drawn`
    /// when it was rendered rather than the last image left on screen.
    void AddFrame(double wallSeconds, double cpuSeconds, double workSeconds, bool drawn);
    FrameSummary Summary() const;

private:
    struct Sample {
        double Wall = 0.0;
        double Cpu = 0.0;
        double WorkMs = 0.0;
        bool Drawn = false;
    };
    void Forget();

    double _windowSeconds;
    bool _started = false;
    Sample _origin;
    std::deque<Sample> _samples;
};

}  // namespace engine
