#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Renderer.h"
#include "platform/simulated/SimWindow.h"

namespace engine::testing {

/// A simulated window with a GL context shared by the tests of one program, and a fresh renderer
/// for each test. Tests skip when the machine can make no context.
class RenderFixture : public ::testing::Test {
protected:
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 240;

    void SetUp() override {
        static std::unique_ptr<platform::simulated::SimWindow> window =
            std::make_unique<platform::simulated::SimWindow>(platform::Size{kWidth, kHeight}, true);
        if (!window->HasGraphics()) GTEST_SKIP() << "no GL ES 3.0 context on this machine";
        Window = window.get();
        Renderer = std::make_unique<engine::Renderer>(*Window);
        ASSERT_TRUE(Renderer->IsAvailable());
    }
    void TearDown() override { Renderer.reset(); }

    struct Pixel {
        int R, G, B, A;
        int Luma() const { return (R * 3 + G * 6 + B) / 10; }
    };
    Pixel At(const std::vector<std::uint8_t>& pixels, int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(y) * kWidth + x) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
    }

    platform::simulated::SimWindow* Window = nullptr;
    std::unique_ptr<engine::Renderer> Renderer;
};

}  // namespace engine::testing
