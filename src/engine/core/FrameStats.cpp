/*
 * Collects the times of frames and reduces them to rates, medians and a 99th percentile. AddFrame
 * appends a sample and trims the window; Summary computes from what is left and changes nothing.
 * The origin is the moment just before the oldest kept sample, so each kept frame has a spacing.
 */
#include "engine/core/FrameStats.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

/// The value below which `share` of the sorted values lie (nearest rank).
double Percentile(std::vector<double>& values, double share) {
    if (values.empty()) return 0.0;
    // Sorts the caller's vector in place, so its frame order is lost.
    std::sort(values.begin(), values.end());
    // Of 5 values, a share of 0.5 gives ceil(2.5) = 3, the third smallest. The clamp keeps the
    // rank within the list.
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

}  // namespace

std::string FrameSummary::ToJson() const {
    return fmt::format(
        R"({{"seconds":{:.2f},"frames":{},"drawn":{},"fps":{:.1f},"frameMs":{:.2f},"frameP99Ms":{:.2f},)"
        R"("drawnWorkMs":{:.2f},"cpuMsPerFrame":{:.2f},"coresBusy":{:.2f},"residentMb":{:.1f}}})",
        Seconds, Frames, Drawn, Fps, FrameMs, FrameP99Ms, DrawnWorkMs, CpuMsPerFrame, CoresBusy, ResidentMb);
}

std::string FrameSummary::ToText() const {
    return fmt::format("{:.0f} fps, {} of {} drawn, frame {:.1f} ms, p99 {:.0f} ms\n"
                       "CPU {:.1f} ms a frame, {:.2f} cores",
                       Fps, Drawn, Frames, FrameMs, FrameP99Ms, CpuMsPerFrame, CoresBusy);
}

void FrameStats::Start(double wallSeconds, double cpuSeconds) {
    _origin = {wallSeconds, cpuSeconds, 0.0, false};
    _samples.clear();
    _started = true;
}

void FrameStats::AddFrame(double wallSeconds, double cpuSeconds, double workSeconds, bool drawn) {
    // Without a Start, the first frame only sets the origin and isn't counted, as there is nothing
    // to measure its spacing from.
    if (!_started) return Start(wallSeconds, cpuSeconds);
    _samples.push_back({wallSeconds, cpuSeconds, workSeconds * 1000.0, drawn});
    Forget();
}

/// Drops the frames that ended before the window; the last one dropped becomes the origin, so the
/// next frame's spacing is still known.
void FrameStats::Forget() {
    if (_windowSeconds <= 0.0) return;
    const double since = _samples.back().Wall - _windowSeconds;
    // With a window of 1 s and a last frame at 10.0, a frame at 8.9 is dropped and one at 9.0
    // stays. The newest frame is never older than the limit, so at least one sample remains.
    while (!_samples.empty() && _samples.front().Wall < since) {
        _origin = _samples.front();
        _samples.pop_front();
    }
}

FrameSummary FrameStats::Summary() const {
    FrameSummary summary;
    if (_samples.empty()) return summary;
    std::vector<double> spacing, work;
    spacing.reserve(_samples.size());
    double previous = _origin.Wall;
    for (const Sample& sample : _samples) {
        spacing.push_back((sample.Wall - previous) * 1000.0);
        previous = sample.Wall;
        if (sample.Drawn) work.push_back(sample.WorkMs);
    }
    summary.Frames = _samples.size();
    summary.Drawn = work.size();
    summary.Seconds = _samples.back().Wall - _origin.Wall;
    const double cpuSeconds = _samples.back().Cpu - _origin.Cpu;
    // Frames that all share the origin's time span zero seconds; the rates then stay 0 instead of
    // dividing by zero.
    if (summary.Seconds > 0.0) {
        summary.Fps = static_cast<double>(summary.Frames) / summary.Seconds;
        summary.CoresBusy = cpuSeconds / summary.Seconds;
    }
    summary.CpuMsPerFrame = cpuSeconds * 1000.0 / static_cast<double>(summary.Frames);
    summary.FrameP99Ms = Percentile(spacing, 0.99);
    summary.FrameMs = Percentile(spacing, 0.5);
    // When no frame was drawn the list is empty and the median is 0.
    summary.DrawnWorkMs = Percentile(work, 0.5);
    return summary;
}

}  // namespace engine
