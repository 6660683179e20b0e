#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>

#include <string>
#include <vector>

#include "engine/animation/AnimationClasses.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/resources/PaletteLoader.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/scene3d/SceneRenderer.h"
#include "platform/simulated/SimWindow.h"
#include "platform/simulated/SimulatedPlatform.h"

namespace {

using namespace engine;

// The showcase room as the player sees it at 540 x 960: it builds without a logged error, stays
// within its triangle budget, and is written beside the build as day and night pictures.
class Showcase : public ::testing::Test {
protected:
    Showcase() {
        platform::simulated::Options options;
        options.AssetsRoot = SHELTER_ASSETS_DIR;
        sim = platform::simulated::MakeSimulatedPlatform(options);
        app = std::make_unique<Application>(sim.Device);
        renderer = std::make_unique<Renderer>(*sim.Window);
        errorListener = Log::AddListener([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error) errors.emplace_back(line);
        });
        scenes = &SceneRenderer::Install(*app, *renderer);
        Physics::Install(*app);
        RegisterAnimationClasses(app->Classes());
        auto& templates = InstallTemplates(*app);
        LoadPalette(app->Get<Resources>());
        app->Scenes().Register("Showcase", 0, [&templates](Scene& scene) { templates.Instantiate("Showcase/Diorama", scene); });
        app->Scenes().Load("Showcase");
    }
    ~Showcase() override {
        Log::RemoveListener(errorListener);
        app.reset();
        renderer.reset();
    }

    void Save(const std::string& file) {
        std::vector<std::uint8_t> pixels = renderer->ReadPixels();
        platform::Size size = renderer->FrameSize();
        ASSERT_EQ(pixels.size(), static_cast<std::size_t>(size.Width * size.Height * 4));
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), size.Width, size.Height, 32,
                                                                  size.Width * 4, SDL_PIXELFORMAT_ABGR8888);
        ASSERT_NE(surface, nullptr);
        EXPECT_EQ(IMG_SavePNG(surface, file.c_str()), 0) << file;
        SDL_FreeSurface(surface);
    }

    platform::simulated::Simulated sim;
    std::unique_ptr<Application> app;
    std::unique_ptr<Renderer> renderer;
    SceneRenderer* scenes = nullptr;
    std::vector<std::string> errors;
    int errorListener = 0;
};

TEST_F(Showcase, TheRoomBuildsCleanlyWithinItsBudgetByDayAndNight) {
    ASSERT_TRUE(renderer->IsAvailable());
    EXPECT_TRUE(errors.empty()) << errors.front();
    ASSERT_NE(app->Scenes().Active(), nullptr);
    EXPECT_NE(app->Scenes().Active()->Find("Diorama/Cat/Head/EarL"), nullptr);

    std::string build = std::string(SHELTER_ASSETS_DIR) + "/..";
    // The frame after the first ones, which merge the props and keep the still room's picture.
    for (int i = 0; i < 3; ++i) app->RunFrame(1.0 / 60, true);
    const RenderStats& stats = renderer->Stats();
    RecordProperty("triangles", static_cast<int>(stats.Triangles));
    RecordProperty("drawCalls", static_cast<int>(stats.DrawCalls));
    EXPECT_LT(stats.Triangles, 15000u);
    EXPECT_GT(scenes->StaticCount(), 50u);
    Save(build + "/showcase_day.png");

    scenes->SetNight(1.0f);
    app->RunFrame(1.0 / 60, true);
    Save(build + "/showcase_night.png");
    std::printf("showcase: %zu triangles, %zu draw calls, %zu static props, %zu moving\n", stats.Triangles,
                stats.DrawCalls, scenes->StaticCount(), scenes->DynamicCount());
}

}  // namespace
