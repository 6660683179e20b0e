/*
 * Builds complete rooms from the real asset templates and checks them as finished scenes. The
 * fixture installs the scene renderer, physics, animation classes, templates and palette before it
 * loads the showcase, collecting logged errors on the way. One test runs a few frames, checks the
 * triangle budget and saves a day and a night picture. The other draws nothing: it compares the
 * world bounds of still, flat-topped props pair by pair, in the showcase and in a second scene it
 * registers itself.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/animation/AnimationClasses.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/render/Bounds.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/resources/PaletteLoader.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/scene3d/MeshRenderer.h"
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
        // Added before the installs and the scene load, so errors logged while the room is built
        // are caught. Each line is copied into a string, since a string_view does not own its
        // text.
        errorListener = Log::AddListener([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error) errors.emplace_back(line);
        });
        scenes = &SceneRenderer::Install(*app, *renderer);
        Physics::Install(*app);
        RegisterAnimationClasses(app->Classes());
        auto& templates = InstallTemplates(*app);
        LoadPalette(app->Get<Resources>());
        // The lambda keeps a reference to the template library and uses it when the scene loads,
        // so the library must live as long as the scene can be loaded.
        app->Scenes().Register("Showcase", 0, [&templates](Scene& scene) { templates.Instantiate("Showcase/Diorama", scene); });
        app->Scenes().Load("Showcase");
    }
    ~Showcase() override {
        // The listener captures this and writes to errors, so it is removed before anything is
        // torn down. The application then goes before the renderer it draws with.
        Log::RemoveListener(errorListener);
        app.reset();
        renderer.reset();
    }

    // Writes the last frame as a PNG. It returns void because the ASSERT macros need that, and a
    // failed ASSERT leaves this function but not the calling test.
    void Save(const std::string& file) {
        std::vector<std::uint8_t> pixels = renderer->ReadPixels();
        platform::Size size = renderer->FrameSize();
        // Four bytes a pixel: a 540 x 960 frame must give 2073600 bytes. A shorter buffer would
        // make SDL read past its end.
        ASSERT_EQ(pixels.size(), static_cast<std::size_t>(size.Width * size.Height * 4));
        // The surface borrows the vector's memory without copying it, so pixels must outlive it,
        // and freeing the surface leaves the vector alone. On a little-endian machine ABGR8888
        // means the bytes lie in the order red, green, blue, alpha.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), size.Width, size.Height, 32,
                                                                  size.Width * 4, SDL_PIXELFORMAT_ABGR8888);
        ASSERT_NE(surface, nullptr);
        // An EXPECT, so that the surface is still freed when saving fails.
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
    // The message is evaluated just when the check fails, which means errors has an entry and
    // front() is valid.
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
    // Night reaches the picture through a frame, so one must run between SetNight and Save.
    app->RunFrame(1.0 / 60, true);
    Save(build + "/showcase_night.png");
    std::printf("showcase: %zu triangles, %zu draw calls, %zu static props, %zu moving\n", stats.Triangles,
                stats.DrawCalls, scenes->StaticCount(), scenes->DynamicCount());
}

// Two still surfaces of different looks that lie at one height where they overlap fight for the same
// pixels: the merged world's rounding picks a different one from row to row and the hidden one shows
// in streaks. (Pieces of one colour may meet, as a wall's caps do at a corner.)
TEST_F(Showcase, NoTwoFlatTopsOfTheStillRoomOrTheFirstLocationLieAtOneHeightWhereTheyOverlap) {
    app->Scenes().Register("Location1", 0, [this](Scene& scene) {
        InstallTemplates(*app).Instantiate("Locations/Location1Scenery", scene);
    });
    for (const char* place : {"Showcase", "Location1"}) {
        // The fixture has already loaded the showcase, so the first round uses it as it stands and
        // the second one loads Location1.
        if (app->Scenes().Active()->Name() != place) app->Scenes().Load(place);
        struct Top {
            std::string Name;
            std::string Look;
            Bounds Box;
        };
        std::vector<Top> tops;
        for (GameObject* root : app->Scenes().Active()->Roots()) {
            std::vector<MeshRenderer*> renderers;
            root->GetComponentsInChildren(renderers);
            // Inside this loop renderer means the prop's component and hides the fixture's
            // Renderer.
            for (MeshRenderer* renderer : renderers) {
                const MeshShape shape = renderer->Shape();
                const bool flatTop = shape == MeshShape::Plane || shape == MeshShape::RoundedBox || shape == MeshShape::Cylinder;
                if (!renderer->IsStatic() || !flatTop) continue;
                const glm::mat4& model = renderer->GetTransform().LocalToWorld();
                // The mesh bounds are moved into the world, so Max.y is the height of the prop's
                // top. A box along the axes covers more floor than a prop turned at an angle, so
                // such a prop may count as overlapping when it merely comes close.
                tops.push_back({renderer->Owner().Name(), renderer->GetColor().ToHex(),
                                renderer->GetMesh(scenes->Library())->GetBounds().Transformed(model)});
            }
        }
        // With no props found the loops below would check nothing and pass.
        ASSERT_GT(tops.size(), 20u) << place;
        for (std::size_t a = 0; a < tops.size(); ++a) {
            // Starting at a + 1 takes each pair once and never pairs a prop with itself.
            for (std::size_t b = a + 1; b < tops.size(); ++b) {
                const Bounds& p = tops[a].Box;
                const Bounds& q = tops[b].Box;
                // Length shared by two spans: 0 to 2 and 1.5 to 3 give 2 - 1.5 = 0.5. Spans that
                // lie apart give a negative number, which the check below skips along with
                // contacts of up to 0.01.
                const float acrossX = std::min(p.Max.x, q.Max.x) - std::max(p.Min.x, q.Min.x);
                const float acrossZ = std::min(p.Max.z, q.Max.z) - std::max(p.Min.z, q.Min.z);
                if (acrossX <= 0.01f || acrossZ <= 0.01f || tops[a].Look == tops[b].Look) continue;
                // Tops at 0.5 and 0.5005 would fail, being just 0.0005 apart.
                EXPECT_GT(std::abs(p.Max.y - q.Max.y), 0.001f) << place << ": " << tops[a].Name << " and " << tops[b].Name;
            }
        }
    }
}

}  // namespace
