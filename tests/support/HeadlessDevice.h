#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Application.h"
#include "platform/simulated/SimulatedPlatform.h"

namespace support {

/// A seeded simulated device without graphics and an application on it, for tests of code that
/// touches scene objects or the device but draws nothing.
class HeadlessDevice : public ::testing::Test {
protected:
    HeadlessDevice() {
        platform::simulated::Options options;
        options.WithGraphics = false;
        sim = platform::simulated::MakeSimulatedPlatform(options);
        app = std::make_unique<engine::Application>(sim.Device);
    }
    platform::simulated::Simulated sim;
    std::unique_ptr<engine::Application> app;
};

}  // namespace support
