/*
 * Checks that the handles of a simulated platform act on the same device that the game sees
 * through its Platform interfaces: time, input, system, window and stored data. A test changes
 * something through a handle and reads the result through the device, or the other way round.
 */
#include "platform/simulated/SimulatedPlatform.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/simulated/SimClock.h"
#include "platform/simulated/SimDevice.h"
#include "platform/simulated/SimInput.h"
#include "platform/simulated/SimWindow.h"

using namespace platform;
using namespace platform::simulated;

namespace {
Options NoGraphics() {
    Options options;
    // Without graphics the window still has a size, but finds no GL functions.
    options.WithGraphics = false;
    options.Seed = 5;
    return options;
}
}  // namespace

TEST(SimulatedPlatform, HandlesSteerTheDeviceTheGameSees) {
    Simulated sim = MakeSimulatedPlatform(NoGraphics());
    Platform& device = sim.Device;

    EXPECT_EQ(device.Time->UtcNowMs(), 1893488400000);
    sim.Clock->Advance(2);
    EXPECT_EQ(device.Time->UtcNowMs(), 1893488402000);

    // Events come out in the order they were pushed, and Poll returns false once none is left.
    sim.Input->Push(PointerDown{0, 10, 20});
    sim.Input->Push(TextInput{"Rex"});
    InputEvent event;
    ASSERT_TRUE(device.Events->Poll(event));
    EXPECT_EQ(std::get<PointerDown>(event).Y, 20);
    ASSERT_TRUE(device.Events->Poll(event));
    EXPECT_EQ(std::get<TextInput>(event).Utf8, "Rex");
    EXPECT_FALSE(device.Events->Poll(event));

    EXPECT_EQ(device.System->SystemLanguage(), "English");
    EXPECT_EQ(device.System->CultureCode(), "en");
    // Other schemes, a missing host and a space in the address are all refused.
    for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "https://", "https://a b", "mailto:x@y"})
        EXPECT_FALSE(device.System->OpenUrl(refused)) << refused;
    EXPECT_TRUE(device.System->OpenUrl("HTTPS://example.test/shelter"));
    // The scheme matched regardless of case and the address was kept as written. The refused ones
    // left no entry.
    EXPECT_EQ(sim.System->OpenedUrls(), std::vector<std::string>{"HTTPS://example.test/shelter"});
    device.System->Quit();
    EXPECT_TRUE(device.System->QuitRequested());

    EXPECT_EQ(device.Screen->GetSize().Width, 540);
    EXPECT_EQ(device.Screen->GetProcAddress("glClear"), nullptr);
    EXPECT_FALSE(sim.Window->HasGraphics());
}

TEST(SimulatedPlatform, TemporaryDataGoesWithThePlatformAndAGivenFolderStays) {
    std::string temporary;
    {
        Simulated sim = MakeSimulatedPlatform(NoGraphics());
        // Copied out, since the platform is gone when the path is checked.
        temporary = sim.Device.Data->Path();
        sim.Device.Prefs->SetInt("music", 1);
    }
    EXPECT_FALSE(std::filesystem::exists(temporary));

    Options options = NoGraphics();
    options.DataDir = testing::TempDir() + "/simulated-kept";
    // Clears what an earlier run may have left, so that the value read below comes from this one.
    std::filesystem::remove_all(options.DataDir);
    // This platform is a temporary that ends with the statement, so the value must reach the
    // folder before the next one reads it.
    MakeSimulatedPlatform(options).Device.Prefs->SetInt("music", 2);
    EXPECT_EQ(MakeSimulatedPlatform(options).Device.Prefs->GetInt("music"), 2);
    std::filesystem::remove_all(options.DataDir);
}
