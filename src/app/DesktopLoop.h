#pragma once

namespace engine {
class Engine;
}

namespace app {

struct LoopOptions {
    /// Quit after this many seconds and print the frame statistics of the run (0: run until closed).
    double StatsSeconds = 0.0;
};

/// Runs the game's frames in the desktop window until it quits: paced to the clock's target rate,
/// drawing only the frames that show something new, and counting what they cost.
void RunDesktopLoop(engine::Engine& engine, const LoopOptions& options);

}  // namespace app
