/*
 * Checks that vibration starts switched on and that switching it off outlives the application,
 * because the state is kept in the device's preferences.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "game/device/vibration/VibrationManager.h"
#include "platform/simulated/SimulatedPlatform.h"

namespace {

using Tessarn::VibrationManager;

TEST(Vibration, IsOnUntilThePlayerSwitchesItOffAndTheSwitchIsKept) {
    auto simulated = platform::simulated::MakeSimulatedPlatform({.WithGraphics = false});
    {
        engine::Application app{simulated.Device};
        EXPECT_TRUE(VibrationManager::IsVibrationEnable());
        VibrationManager::SetVibrationState(false);
        // Called while switched off; it just has to return, as nothing is checked after it.
        VibrationManager::HapticVibrate();
    }
    engine::Application next{simulated.Device};
    EXPECT_FALSE(VibrationManager::IsVibrationEnable());
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(simulated.Device.Prefs->GetInt(VibrationManager::VibrationKey, -1), 0);
    VibrationManager::SetVibrationState(true);
    EXPECT_TRUE(VibrationManager::IsVibrationEnable());
}

}  // namespace
