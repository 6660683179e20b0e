/*
 * Runs a complete engine on a simulated platform and checks how input is shared between interface
 * and world and what a frame draws. The fixture writes a small scene to an asset folder, builds
 * the engine on the simulated device, loads the scene and runs one frame before a test sends
 * anything. Events that the interface leaves alone reach WorldInput, where the fixture collects
 * them in order. The last two tests use a bare platform without window or input, once with a
 * readable palette and once with a broken one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Color.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiSystem.h"
#include "platform/simulated/SimInput.h"
#include "platform/simulated/SimulatedPlatform.h"
#include "support/AssetFolder.h"
#include "support/ErrorLog.h"

namespace {

// A scene listed in the build list: a canvas with a white panel over the left half of a 200 x 100
// screen, in front of a world with a camera.
// A window of 100 x 50 points on a display of twice the density, with no graphics.
class DenseWindow : public platform::Window {
public:
    // The three sizes must agree: 100 x 50 points at density 2 make the 200 x 100 pixels of the
    // drawable, the same pixel size as the ordinary simulated window, so the panel's edge stays at
    // x = 100.
    platform::Size GetSize() const override { return {100, 50}; }
    platform::Size GetDrawableSize() const override { return {200, 100}; }
    void SetSize(platform::Size) override {}
    platform::PixelRect GetSafeArea() const override { return {0, 0, 100, 50}; }
    float GetPixelDensity() const override { return 2; }
    void SetTitle(const std::string&) override {}
    void Present() override {}
    // No graphics functions can be looked up through this window, so a dense run is started with
    // graphics off.
    void* GetProcAddress(const char*) const override { return nullptr; }
};

class EngineRun : public ::testing::Test {
protected:
    // The order matters: the files are written first because the engine needs the palette while it
    // is being constructed, and the dense window replaces the simulated one before the engine is
    // given the device.
    void Start(bool graphics, bool dense = false) {
        WriteScene();
        platform::simulated::Options options;
        options.AssetsRoot = assets.Root();
        options.WindowSize = {200, 100};
        options.WithGraphics = graphics;
        sim = platform::simulated::MakeSimulatedPlatform(options);
        if (dense) sim.Device.Screen = std::make_unique<DenseWindow>();
        engine = std::make_unique<engine::Engine>(sim.Device);
        // Keeps a copy of each event that gets past the interface, so a test can check both what
        // arrived and in which order.
        engine->WorldInput.Add(engine::Delegate<void(const platform::InputEvent&)>::Unowned(
            [this](const platform::InputEvent& e) { world.push_back(e); }));
        ASSERT_NE(engine->App().Scenes().Load("Start"), nullptr);
        engine->Frame(1.0 / 60, false);
    }
    // The panel's anchors run from 0 to 0.5 across and from 0 to 1 upwards with no extra size. On
    // a canvas of 200 x 100 that covers x from 0 to 100 at full height. Its colour "panel" is a
    // name looked up in Palette.json.
    void WriteScene() {
        assets.Write("Palette.json", R"({"panel": "#FFFFFF"})");
        assets.Write("Scenes/BuildList.json", R"({"Scenes": ["Start"]})");
        assets.Write("Scenes/Start.json", R"({"children": [
          {"name": "Camera", "position": {"x": 0, "y": 10, "z": -10}, "rotation": {"x": 45, "y": 0, "z": 0},
           "components": {"CameraComponent": {"clearColor": "#000000"}}},
          {"name": "Canvas", "components": {"Canvas": {}, "CanvasScaler": {"mode": "ConstantPixelSize"}},
           "children": [
             {"name": "Panel", "components": {
               "RectTransform": {"anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 0.5, "y": 1}, "size": {"x": 0, "y": 0}},
               "Image": {"color": "panel"}}}
           ]}
        ]})");
    }
    // Pumps at once, so the event has been routed when this returns and the test can look at
    // `world` without running a frame.
    void Send(platform::InputEvent event) {
        sim.Input->Push(std::move(event));
        engine->PumpInput();
    }

    support::AssetFolder assets;
    support::ErrorLog log;
    // Declared before `engine`, so the engine is destroyed before the device it was built on.
    platform::simulated::Simulated sim;
    std::unique_ptr<engine::Engine> engine;
    std::vector<platform::InputEvent> world;
};

// The place of the press decides for the whole gesture. Pointer 1 goes down on the panel and stays
// with the interface even when it moves and lifts at x = 150; pointer 2 goes down beside it and
// stays with the world even over the panel. A pinch has no press and is judged by its own
// position.
TEST_F(EngineRun, PointersOnTheInterfaceStayThereAndTheRestReachTheWorld) {
    Start(false);
    Send(platform::PointerDown{1, 50, 50});  // on the panel
    Send(platform::PointerMove{1, 150, 50});
    Send(platform::PointerUp{1, 150, 50});
    EXPECT_TRUE(world.empty());

    Send(platform::PointerDown{2, 150, 50});  // beside it
    Send(platform::PointerMove{2, 60, 50});
    Send(platform::PointerUp{2, 60, 50});
    Send(platform::Pinch{1, 150, 50});
    Send(platform::Pinch{1, 50, 50});
    // The down, move and up of pointer 2 and the pinch at x = 150; the pinch at x = 50 is over the
    // panel and is held back.
    ASSERT_EQ(world.size(), 4u);
    EXPECT_TRUE(std::holds_alternative<platform::PointerDown>(world[0]));
    EXPECT_TRUE(std::holds_alternative<platform::PointerUp>(world[2]));
    EXPECT_TRUE(std::holds_alternative<platform::Pinch>(world[3]));
    EXPECT_TRUE(log.Lines.empty()) << log.Lines.front();
}

// Pushed positions are in points and are multiplied by the density of 2. The second press tells
// the two apart: 60 taken as pixels would hit the panel, which ends at 100, while the scaled 120
// lies beside it.
TEST_F(EngineRun, OnADenseDisplayPointersAreTakenInRealPixels) {
    Start(false, true);
    Send(platform::PointerDown{1, 40, 25});  // 80,50 in real pixels: on the panel
    Send(platform::PointerUp{1, 40, 25});
    EXPECT_TRUE(world.empty());
    Send(platform::PointerDown{2, 60, 25});  // 120,50: beside it
    ASSERT_EQ(world.size(), 1u);
    // The world is given the scaled position too, not the 60 that was pushed.
    EXPECT_FLOAT_EQ(std::get<platform::PointerDown>(world[0]).X, 120);
}

TEST_F(EngineRun, BackGoesToWhatListensForItElseToTheWorldAndQuitEndsThePump) {
    Start(false);
    int backs = 0;
    auto listener = engine::Delegate<void()>::Unowned([&] { ++backs; });
    // Kept in a variable because the same delegate is needed again for Remove.
    engine->Ui().Input().Back.Add(listener);
    Send(platform::KeyDown{platform::Key::Back});
    EXPECT_EQ(backs, 1);
    EXPECT_TRUE(world.empty());

    // With no listener left, the next Back goes to the world and the count stays at 1.
    engine->Ui().Input().Back.Remove(listener);
    Send(platform::KeyDown{platform::Key::Back});
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(world.size(), 1u);

    // True means go on; the pump returns false once a quit request has come through.
    EXPECT_TRUE(engine->PumpInput());
    sim.Input->Push(platform::QuitRequested{});
    EXPECT_FALSE(engine->PumpInput());
}

TEST_F(EngineRun, AFrameDrawsTheWorldThenTheInterface) {
    Start(true);
    ASSERT_NE(engine->Graphics(), nullptr);
    ASSERT_TRUE(engine->Graphics()->IsAvailable());
    engine->Frame(1.0 / 60, true);
    std::vector<std::uint8_t> pixels = engine->Graphics()->ReadPixels();
    // Four bytes for each of the 200 x 100 pixels. Fatal, since the lookups below index into the
    // buffer unchecked.
    ASSERT_EQ(pixels.size(), 200u * 100u * 4u);
    // Reads the first byte of a pixel, which is enough to tell white from black. Both samples lie
    // in the middle row, so it makes no difference whether rows are stored from the top or from
    // the bottom.
    auto at = [&](int x, int y) { return pixels[(y * 200 + x) * 4]; };
    EXPECT_EQ(at(50, 50), 255);  // the white panel over the world
    EXPECT_EQ(at(150, 50), 0);   // the black clear colour of the world
    EXPECT_TRUE(log.Lines.empty()) << log.Lines.front();
}

}  // namespace

namespace {

// A default Platform gives no graphics, and a pump without input reports "go on" rather than quit.
// The frame asked for is still counted.
TEST(EngineWithoutADevice, RunsFramesWithNoWindowOrInput) {
    support::AssetFolder assets;
    assets.Write("Palette.json", "{}");
    assets.Write("Scenes/BuildList.json", R"({"Scenes": []})");
    support::ErrorLog log;
    platform::Platform device;
    device.AssetsRoot = assets.Root();
    engine::Engine engine(device);
    EXPECT_EQ(engine.Graphics(), nullptr);
    EXPECT_TRUE(engine.PumpInput());
    engine.Frame(1.0 / 60, true);
    EXPECT_EQ(engine.App().Clock().FrameCount, 1);
    EXPECT_TRUE(log.Lines.empty()) << log.Lines.front();
}

// The palette is the engine's own start-up file: without one colour from it the engine stops with
// one line naming the file, rather than drawing a world of fallback grey.
TEST(EngineWithoutADevice, StopsWhenThePaletteGivesNoColour) {
    support::AssetFolder assets;
    // The JSON breaks off after the key, so the file exists but yields no colour.
    assets.Write("Palette.json", R"({"coral": )");
    assets.Write("Scenes/BuildList.json", R"({"Scenes": []})");
    support::ErrorLog log;
    platform::Platform device;
    device.AssetsRoot = assets.Root();
    // The palette is held outside the engine and outlives it. Colours loaded by an earlier test
    // would otherwise still be there and hide the failure.
    engine::Palette::Clear();
    EXPECT_THROW({ engine::Engine engine(device); }, std::runtime_error);
    ASSERT_EQ(log.Lines.size(), 1u);
    EXPECT_NE(log.Lines.front().find("Palette"), std::string::npos) << log.Lines.front();
}

}  // namespace
