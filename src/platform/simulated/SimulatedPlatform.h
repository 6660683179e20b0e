#pragma once
#include <cstdint>
#include <string>

#include "platform/Platform.h"

namespace platform::simulated {

class SimAdMediation;
class SimClock;
class SimDataFolder;
class SimDevice;
class SimInput;
class SimNetwork;
class SimStore;
class SimWindow;

struct Options {
    /// Empty: a fresh temporary folder, removed when the platform is destroyed.
    std::string DataDir;
    std::uint64_t Seed = 1;
    /// The virtual wall clock's start, milliseconds since 1970 UTC (2030-01-01T09:00:00Z).
    std::int64_t NowUtcMs = 1893488400000;
    Size WindowSize{540, 960};
    std::string AssetsRoot;
    /// Make a GL ES 3.0 context (Mesa's software driver, no display). Tests of pure logic skip it.
    bool WithGraphics = true;
};

/// The simulated device and the handles a test or the driver steers it with. The handles point
/// into the platform and live as long as it.
struct Simulated {
    Platform Device;
    SimClock* Clock = nullptr;
    SimInput* Input = nullptr;
    SimNetwork* Network = nullptr;
    SimWindow* Window = nullptr;
    SimDevice* System = nullptr;
    SimAdMediation* Ads = nullptr;
    SimDataFolder* Data = nullptr;
    SimStore* Store = nullptr;
};

Simulated MakeSimulatedPlatform(const Options& options);

}  // namespace platform::simulated
