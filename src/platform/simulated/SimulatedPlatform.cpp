/*
 * Builds the simulated device part by part and returns it with plain pointers to the parts a test
 * steers. Most parts follow one pattern: make it with its concrete type, keep the raw pointer,
 * then move ownership into the platform. The order matters, since later parts are given references
 * to earlier ones.
 */
#include "platform/simulated/SimulatedPlatform.h"

#include "platform/simulated/SimAdMediation.h"
#include "platform/simulated/SimClock.h"
#include "platform/simulated/SimDataFolder.h"
#include "platform/simulated/SimDevice.h"
#include "platform/simulated/SimInput.h"
#include "platform/simulated/SimNetwork.h"
#include "platform/simulated/SimStore.h"
#include "platform/simulated/SimRandom.h"
#include "platform/simulated/SimWindow.h"
#include "platform/simulated/TemporaryDataFolder.h"

namespace platform::simulated {

Simulated MakeSimulatedPlatform(const Options& options) {
    Simulated made;
    Platform& device = made.Device;
    // Comes first because the data folder, the network and the store are all given this queue.
    device.MainThread = std::make_unique<MainThreadQueue>();

    auto window = std::make_unique<SimWindow>(options.WindowSize, options.WithGraphics);
    // Taken before the move, which leaves the local pointer null.
    made.Window = window.get();
    device.Screen = std::move(window);

    auto input = std::make_unique<SimInput>();
    made.Input = input.get();
    device.Events = std::move(input);

    auto clock = std::make_unique<SimClock>(options.NowUtcMs);
    made.Clock = clock.get();
    device.Time = std::move(clock);

    device.Chance = std::make_unique<SimRandom>(options.Seed);

    std::unique_ptr<SimDataFolder> data;
    if (options.DataDir.empty())
        data = std::make_unique<TemporaryDataFolder>(*device.MainThread);
    else
        data = std::make_unique<SimDataFolder>(options.DataDir, *device.MainThread);
    made.Data = data.get();
    device.Data = std::move(data);
    device.Prefs = std::make_unique<Preferences>(*device.Data);

    auto network = std::make_unique<SimNetwork>(*device.MainThread);
    made.Network = network.get();
    device.Net = std::move(network);

    auto system = std::make_unique<SimDevice>();
    made.System = system.get();
    device.System = std::move(system);

    auto ads = std::make_unique<SimAdMediation>();
    made.Ads = ads.get();
    device.Ads = std::move(ads);

    // Needs the data folder, the queue and the clock, so it follows all three.
    auto store = std::make_unique<SimStore>(*device.Data, *device.MainThread, *device.Time);
    made.Store = store.get();
    device.Purchases = std::move(store);

    device.AssetsRoot = options.AssetsRoot;
    // The handles stay valid, as they point to heap objects that do not move with the struct.
    return made;
}

}  // namespace platform::simulated
