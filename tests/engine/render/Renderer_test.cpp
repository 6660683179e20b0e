/*
 * Draws small scenes into a simulated window and judges the renderer by the pixels it reads back
 * and by its per-frame statistics. A basic fixture sets the camera and sun, draws a list of items
 * and finds the pixel for a world point. A second fixture adds a static ground and crate to test
 * the cached picture of the still world, comparing it with a renderer that keeps nothing. Frame
 * order matters in those tests, because the cache is used only after the view has held still.
 */
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "engine/render/Color.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/ParticleSystem.h"
#include "platform/simulated/SimWindow.h"
#include "engine/render/RenderFixture.h"

namespace engine {
namespace {

using testing::RenderFixture;

glm::mat4 Place(float x, float y, float z) { return glm::translate(glm::mat4(1.0f), {x, y, z}); }

class RendererTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        // A skip in the base SetUp returns only from that function. Without this check the lines
        // below would use a Renderer that was never created.
        if (IsSkipped()) return;
        camera.OrthographicSize = 3.0f;
        camera.LookAt({0.0f, 0.0f, 0.0f}, 30.0f);
        Lighting light;
        light.SunDirection = glm::vec3(-1.0f, -1.0f, 0.0f);  // shadows fall towards -x
        Renderer->SetLighting(light);
    }

    // Statistics read after this call describe the frame just drawn. The items hold plain
    // pointers, so their meshes and materials must outlive the call.
    std::vector<std::uint8_t> Frame(const std::vector<DrawItem>& items) {
        Renderer->Begin(camera, {kWidth, kHeight});
        for (const DrawItem& item : items) Renderer->Submit(item);
        Renderer->End();
        return Renderer->ReadPixels();
    }

    // The point must project inside the window, since At does not check its indices. WorldToScreen
    // and the pixel rows both count y from the top, so no flip is needed.
    Pixel Seen(const std::vector<std::uint8_t>& pixels, const glm::vec3& world) const {
        const glm::vec3 screen = camera.WorldToScreen(world, {kWidth, kHeight});
        return At(pixels, static_cast<int>(screen.x), static_cast<int>(screen.y));
    }

    Camera camera;
    // Kept as members so that items can point at them through several frames. TearDown releases
    // the renderer before these are destroyed.
    Mesh ground = MeshBuilder::Plane(20.0f, 20.0f);
    Mesh box = MeshBuilder::RoundedBox({1.0f, 2.0f, 1.0f});
    Material grey{Rgb(0xB8C2D3)};
    Material red{glm::vec4(0.9f, 0.1f, 0.1f, 1.0f)};
};

TEST_F(RendererTest, RedBoxOnGreyGroundCastsAShadowAwayFromTheSun) {
    const auto pixels = Frame({{&ground, &grey, glm::mat4(1.0f), true, false},
                               {&box, &red, Place(0.0f, 1.0f, 0.0f), false, true}});
    ASSERT_EQ(pixels.size(), static_cast<std::size_t>(kWidth * kHeight * 4));

    const Pixel middle = Seen(pixels, {0.0f, 1.0f, 0.0f});
    EXPECT_GT(middle.R, 120);
    EXPECT_LT(middle.G, 60);
    // The sun slopes down at 45 degrees towards -x, so the box's top edge at x = -0.5, y = 2
    // throws its shadow to x = -2.5. The probe at -1.6 lies well inside it, and its mirror image
    // at 1.6 is lit.
    const Pixel shadow = Seen(pixels, {-1.6f, 0.0f, 0.0f});
    const Pixel lit = Seen(pixels, {1.6f, 0.0f, 0.0f});
    EXPECT_LT(shadow.Luma(), lit.Luma() * 85 / 100) << "shadow " << shadow.Luma() << " lit " << lit.Luma();
    // The grey's red and blue bytes are 184 and 211, only 27 apart, while the red box's are far
    // apart.
    EXPECT_NEAR(shadow.R, shadow.B, 60) << "the shadow is of grey ground, not the box";
    EXPECT_EQ(Renderer->Stats().DrawCalls, 2u);
    // Two triangles for the ground and 12 for the box.
    EXPECT_EQ(Renderer->Stats().Triangles, 14u);
}

TEST_F(RendererTest, MergesStaticPropsIntoFewDrawCalls) {
    auto sharedBox = MakeShared<Mesh>(MeshBuilder::RoundedBox({0.3f, 0.3f, 0.3f}, 0.05f, 1));
    auto blue = MakeShared<Material>(Rgb(0x6EC1F2));
    auto pink = MakeShared<Material>(Rgb(0xFFB3C1));
    camera.LookAt({2.5f, 0.0f, 2.5f}, 30.0f);
    camera.OrthographicSize = 6.0f;
    std::vector<DrawItem> loose;
    for (int i = 0; i < 100; ++i) {
        // Ten columns along x and ten rows along z, 0.5 apart. Item 0 is pink at x = 0.2 and item
        // 1 blue at x = 0.7; both probes below touch the top faces at y = 0.3.
        const glm::mat4 model = Place(static_cast<float>(i % 10) * 0.5f + 0.2f, 0.15f, static_cast<float>(i / 10) * 0.5f + 0.2f);
        const auto& material = i % 2 ? blue : pink;
        loose.push_back({sharedBox.Get(), material.Get(), model});
    }
    // Moving copies of one mesh that differ only in colour go in one instanced call, each in its
    // own colour.
    const auto pixels = Frame(loose);
    const RenderStats one = Renderer->Stats();
    EXPECT_EQ(one.DrawCalls, 1u);
    const Pixel pinkBox = Seen(pixels, {0.2f, 0.3f, 0.2f}), blueBox = Seen(pixels, {0.7f, 0.3f, 0.2f});
    EXPECT_GT(pinkBox.R, pinkBox.B);
    EXPECT_GT(blueBox.B, blueBox.R);

    for (const DrawItem& item : loose) {
        // A DrawItem holds plain pointers while AddStatic takes shared handles, so the matching
        // handle is found again by comparing addresses.
        Renderer->AddStatic(sharedBox, item.Surface == blue.Get() ? blue : pink, item.Model);
    }
    Frame({});
    EXPECT_EQ(Renderer->Stats().Triangles, one.Triangles);
    EXPECT_EQ(Renderer->Stats().DrawCalls, 2u) << "one batch for each material";
    EXPECT_EQ(Renderer->StaticCount(), 100u);
}

TEST_F(RendererTest, RedrawsTheStaticShadowOnlyWhenSomethingStaticOrTheSunChanges) {
    auto sharedBox = MakeShared<Mesh>(MeshBuilder::RoundedBox({1.0f, 1.0f, 1.0f}));
    auto material = MakeShared<Material>(Rgb(0xFF8A70));
    const StaticHandle handle = Renderer->AddStatic(sharedBox, material, Place(0.0f, 0.5f, 0.0f));
    std::vector<DrawItem> moving = {{&box, &red, Place(1.0f, 1.0f, 1.0f)}};

    Frame(moving);
    EXPECT_TRUE(Renderer->Stats().StaticShadowRedrawn);
    // Static and moving casters are tracked apart: this move must redraw the moving box's shadow
    // without touching the static map.
    moving[0].Model = Place(1.2f, 1.0f, 1.0f);
    Frame(moving);
    EXPECT_FALSE(Renderer->Stats().StaticShadowRedrawn);
    EXPECT_GE(Renderer->Stats().ShadowDrawCalls, 1u) << "the moving box still casts";
    Frame(moving);
    EXPECT_EQ(Renderer->Stats().ShadowDrawCalls, 0u) << "a caster holding still keeps last frame's map";

    camera.LookAt({0.2f, 0.0f, 0.1f}, 30.0f);  // a small pan keeps the cached map
    Frame(moving);
    EXPECT_FALSE(Renderer->Stats().StaticShadowRedrawn);

    Renderer->RemoveStatic(handle);
    Frame(moving);
    EXPECT_TRUE(Renderer->Stats().StaticShadowRedrawn);

    // Starts from the current lighting so that the sun's direction is the only thing that changes.
    Lighting light = Renderer->GetLighting();
    light.SunDirection = Lighting::SunFromAngles(120.0f, 50.0f);
    Renderer->SetLighting(light);
    Frame(moving);
    EXPECT_TRUE(Renderer->Stats().StaticShadowRedrawn);
    Frame(moving);
    EXPECT_FALSE(Renderer->Stats().StaticShadowRedrawn);
}

TEST_F(RendererTest, SkipsWhatIsOffScreen) {
    // The view is 6 units high and, at 160 by 240 pixels, 4 wide, so the second box falls outside
    // it.
    Frame({{&box, &red, Place(0.0f, 1.0f, 0.0f)}, {&box, &red, Place(80.0f, 0.0f, -80.0f)}});
    EXPECT_EQ(Renderer->Stats().DrawCalls, 1u);
    EXPECT_EQ(Renderer->Stats().Culled, 1u);
}

TEST_F(RendererTest, NightRaisesEmissionThroughNamedValues) {
    // The base colour is almost black, so brightness at night can come only from the emission.
    // Nothing but the global value changes between the two frames.
    Material window(glm::vec4(0.05f, 0.05f, 0.05f, 1.0f));
    window.SetColor("_Emission", Rgb(0xFFCB45));
    const std::vector<DrawItem> items = {{&box, &window, Place(0.0f, 1.0f, 0.0f)}};

    Renderer->Globals().SetGlobalFloat("_Night", 0.0f);
    const Pixel day = Seen(Frame(items), {0.0f, 1.0f, 0.0f});
    Renderer->Globals().SetGlobalFloat("_Night", 1.0f);
    const Pixel night = Seen(Frame(items), {0.0f, 1.0f, 0.0f});
    EXPECT_LT(day.R, 40);
    EXPECT_GT(night.R, 230);
    EXPECT_GT(night.G, 180);
}

TEST_F(RendererTest, HighlightBrightensTheSelectedObjectAlone) {
    const Pixel plain = Seen(Frame({{&box, &red, Place(0.0f, 1.0f, 0.0f)}}), {0.0f, 1.0f, 0.0f});
    DrawItem selected{&box, &red, Place(0.0f, 1.0f, 0.0f)};
    // Both boxes share mesh and material, so the highlight has to travel with the item. Green is
    // compared because it is low in this red and has room to rise.
    selected.Highlight = true;
    // Its neighbour of the same material, drawn in the same frame, keeps its plain look.
    const auto pixels = Frame({selected, {&box, &red, Place(2.0f, 1.0f, 0.0f)}});
    const Pixel bright = Seen(pixels, {0.0f, 1.0f, 0.0f});
    EXPECT_GT(bright.G, plain.G + 15);
    const Pixel neighbour = Seen(pixels, {2.0f, 1.0f, 0.0f});
    const Pixel neighbourAlone = Seen(Frame({{&box, &red, Place(2.0f, 1.0f, 0.0f)}}), {2.0f, 1.0f, 0.0f});
    EXPECT_GT(neighbour.R, neighbour.G + 50);  // the red box itself, not the background
    EXPECT_NEAR(neighbour.G, neighbourAlone.G, 2);
}

TEST_F(RendererTest, DrawsParticlesInOneCall) {
    ParticleSystem sparkles(3);
    ParticleBurst burst;
    burst.Count = 50;
    // Equal start and end values keep size and colour constant over a particle's life, so the
    // probe does not depend on its age. Each particle is a quad, hence 100 triangles for 50.
    burst.SizeStart = burst.SizeEnd = 0.4f;
    burst.ColorStart = burst.ColorEnd = glm::vec4(1.0f, 1.0f, 0.0f, 1.0f);
    sparkles.Emit(burst);
    sparkles.Update(0.1f);
    Renderer->Begin(camera, {kWidth, kHeight});
    Renderer->Submit(sparkles);
    Renderer->End();
    EXPECT_EQ(Renderer->Stats().DrawCalls, 1u);
    EXPECT_EQ(Renderer->Stats().Triangles, 100u);
    const Pixel centre = Seen(Renderer->ReadPixels(), sparkles.Particles().front().Position);
    EXPECT_GT(centre.R, 200);
    EXPECT_LT(centre.B, 100);
}

/// The largest difference of any channel between two pictures of the same size.
int LargestDifference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    int largest = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) largest = std::max(largest, std::abs(int(a[i]) - int(b[i])));
    return largest;
}

class StillWorldTest : public RendererTest {
protected:
    void SetUp() override {
        RendererTest::SetUp();
        if (IsSkipped()) return;
        // These tests need a single-sampled world, because a multisampled one is redrawn every
        // frame and never kept.
        ASSERT_EQ(Renderer->AntiAliasingInUse(), AntiAliasing::None) << "the software driver draws single-sampled";
        crateMaterial->SetColor("_Emission", Rgb(0xFFCB45));  // a lamp, lit at night
        Renderer->AddStatic(groundMesh, groundMaterial, glm::mat4(1.0f));
        Renderer->AddStatic(crateMesh, crateMaterial, Place(-1.0f, 0.5f, 0.5f));
    }

    /// The picture the renderer gives for the same frame with nothing kept.
    std::vector<std::uint8_t> Fresh(const std::vector<DrawItem>& items) {
        // The reference uses the same window, camera and lighting, but adds its static props by
        // hand. They have to match those in SetUp, and a test that adds props or sets globals on
        // the main renderer cannot expect this picture to follow.
        engine::Renderer fresh(*Window, RendererOptions{.KeepStillWorld = false});
        fresh.SetLighting(Renderer->GetLighting());
        fresh.AddStatic(groundMesh, groundMaterial, glm::mat4(1.0f));
        fresh.AddStatic(crateMesh, crateMaterial, Place(-1.0f, 0.5f, 0.5f));
        fresh.Begin(camera, {kWidth, kHeight});
        for (const DrawItem& item : items) fresh.Submit(item);
        fresh.End();
        // Confirms that the reference really was drawn and not taken from a cache.
        EXPECT_TRUE(fresh.Stats().WorldCacheRedrawn);
        return fresh.ReadPixels();
    }

    Shared<Mesh> groundMesh = MakeShared<Mesh>(MeshBuilder::Plane(20.0f, 20.0f));
    Shared<Mesh> crateMesh = MakeShared<Mesh>(MeshBuilder::RoundedBox({1.0f, 1.0f, 1.0f}));
    Shared<Material> groundMaterial = MakeShared<Material>(Rgb(0x9BD46A));
    Shared<Material> crateMaterial = MakeShared<Material>(Rgb(0xD9A066));
};

TEST_F(StillWorldTest, IsKeptWhileNothingChangesAndLooksTheSameAsDrawnAfresh) {
    // A box that casts no sun shadow, moving over the kept world.
    DrawItem mover{&box, &red, Place(1.5f, 1.0f, -1.5f)};
    mover.CastsShadow = false;
    Frame({mover});
    EXPECT_TRUE(Renderer->Stats().WorldCacheRedrawn);
    Frame({mover});
    EXPECT_TRUE(Renderer->Stats().WorldCacheRedrawn) << "kept once the view has held still for a frame";
    mover.Model = Place(1.5f, 1.0f, 1.5f);
    // The third frame with the same view is the first to reuse the world. The mover has changed
    // place, which must not count as a change to the world behind it.
    const auto kept = Frame({mover});
    EXPECT_FALSE(Renderer->Stats().WorldCacheRedrawn);
    EXPECT_EQ(Renderer->Stats().DynamicItems, 1u);
    EXPECT_EQ(Renderer->Stats().DrawCalls, 1u) << "only the mover is drawn";
    EXPECT_LE(LargestDifference(kept, Fresh({mover})), 2);
    EXPECT_LT(Seen(kept, {1.5f, 1.0f, 1.5f}).G, 60) << "the mover is drawn where it is now";
    EXPECT_GT(Seen(kept, {1.5f, 1.0f, -1.5f}).G, 100) << "and not where it was";

    Frame({});
    EXPECT_FALSE(Renderer->Stats().WorldCacheRedrawn);
    EXPECT_EQ(Renderer->Stats().DynamicItems, 0u);
}

TEST_F(StillWorldTest, IsNotKeptWhileTheCameraMoves) {
    for (int i = 0; i < 4; ++i) {
        camera.LookAt({0.1f * static_cast<float>(i), 0.0f, 0.0f}, 30.0f);
        Frame({});
        EXPECT_TRUE(Renderer->Stats().WorldCacheRedrawn) << "a drag's frame " << i;
    }
    // Two frames are needed: the first with an unmoved camera still draws the world, the second
    // can reuse it.
    Frame({});
    Frame({});
    EXPECT_FALSE(Renderer->Stats().WorldCacheRedrawn) << "kept once it stops";
}

TEST_F(StillWorldTest, IsDrawnAgainWhenTheCameraTheLightTheNightOrTheStaticSetChanges) {
    struct Change {
        const char* What;
        std::function<void()> Make;
    };
    // The changes are applied in turn and never undone, so each one starts from the state the
    // earlier ones left.
    const std::vector<Change> changes = {
        {"a camera move", [&] { camera.LookAt({0.5f, 0.0f, 0.0f}, 30.0f); }},
        {"a zoom", [&] { camera.OrthographicSize = 3.5f; }},
        {"the sky's colour",
         [&] {
             Lighting light = Renderer->GetLighting();
             light.SkyColor = {0.3f, 0.3f, 0.6f};
             Renderer->SetLighting(light);
         }},
        {"night", [&] { Renderer->Globals().SetGlobalFloat("_Night", 0.7f); }},
        {"a material's value", [&] { crateMaterial->SetColor(Rgb(0xFF8A70)); }},
        {"a new static prop", [&] { Renderer->AddStatic(crateMesh, crateMaterial, Place(1.0f, 0.5f, -1.0f)); }},
    };
    for (const Change& change : changes) {
        Frame({});
        Frame({});
        // On the first pass this third frame is the earliest that can come from the cache. The
        // assertion below makes sure of that, as otherwise a redraw after the change would prove
        // nothing.
        const auto before = Frame({});
        ASSERT_FALSE(Renderer->Stats().WorldCacheRedrawn) << "before " << change.What;
        change.Make();
        const auto after = Frame({});
        EXPECT_TRUE(Renderer->Stats().WorldCacheRedrawn) << change.What;
        // A redraw alone is not enough: the new picture must also differ visibly from the old one.
        EXPECT_GT(LargestDifference(before, after), 8) << change.What << " shows";
    }
    // The clock ticks every frame but no world program reads it.
    Frame({});
    Renderer->Globals().SetGlobalFloat("_Time", 12.5f);
    Frame({});
    EXPECT_FALSE(Renderer->Stats().WorldCacheRedrawn);
}

TEST_F(StillWorldTest, AMovingSunShadowIsDrawnIntoTheKeptWorldWhereItFalls) {
    DrawItem walker{&box, &red, Place(1.0f, 1.0f, 0.0f)};
    Frame({walker});
    Frame({walker});
    // Each step has to remove the shadow from its old place as well as draw the new one. A
    // leftover would show up against the fresh picture.
    for (float z : {-1.0f, 1.5f}) {
        walker.Model = Place(1.0f, 1.0f, z);
        const auto pixels = Frame({walker});
        EXPECT_FALSE(Renderer->Stats().WorldCacheRedrawn) << "only the rect its shadow can reach";
        EXPECT_LE(LargestDifference(pixels, Fresh({walker})), 2) << "the shadow moved with it, at " << z;
    }
}

TEST_F(StillWorldTest, EdgesAreSmoothedAndARepeatedFrameIsCopiedWhole) {
    EXPECT_TRUE(Renderer->EdgeSmoothingInUse());
    Frame({});
    const auto first = Frame({});
    const auto repeated = Frame({});
    EXPECT_EQ(LargestDifference(first, repeated), 0);
    // Zero draw calls show that the repeated frame was copied and not drawn again.
    EXPECT_EQ(Renderer->Stats().DrawCalls, 0u);
    DrawItem mover{&box, &red, Place(1.5f, 1.0f, 1.5f)};
    mover.CastsShadow = false;
    EXPECT_LE(LargestDifference(Frame({mover}), Fresh({mover})), 2) << "a mover ends the repeat";

    Renderer->SetEdgeSmoothing(false);
    EXPECT_FALSE(Renderer->EdgeSmoothingInUse());
    const auto hard = Frame({});
    int edges = 0;
    // Steps through the red bytes, one for each pixel, and counts those that changed by more than
    // 4. The count must lie above 20 and below 38400 / 20 = 1920, enough for outlines but not for
    // whole surfaces.
    for (std::size_t i = 0; i < hard.size(); i += 4) edges += std::abs(int(hard[i]) - int(first[i])) > 4 ? 1 : 0;
    EXPECT_GT(edges, 20) << "the crate's and the ground's outlines are softened";
    EXPECT_LT(edges, kWidth * kHeight / 20) << "and nothing else";
}

TEST_F(StillWorldTest, MultisamplingCanBeSwitchedOnAndDrawsEveryFrame) {
    Frame({});
    Renderer->SetAntiAliasing(AntiAliasing::Msaa4);
    EXPECT_EQ(Renderer->AntiAliasingInUse(), AntiAliasing::Msaa4);
    Frame({});
    const auto smoothed = Frame({});
    EXPECT_TRUE(Renderer->Stats().WorldCacheRedrawn) << "a multisampled world is not kept";
    // Only the edges differ.
    int differing = 0;
    const auto plain = Fresh({});
    // The limit is 38400 / 50 = 768 pixels, so a shift in the colour of a whole surface would
    // fail.
    for (std::size_t i = 0; i < plain.size(); i += 4) differing += std::abs(int(plain[i]) - int(smoothed[i])) > 8 ? 1 : 0;
    EXPECT_LT(differing, kWidth * kHeight / 50);
    Renderer->SetAntiAliasing(AntiAliasing::Auto);
    Frame({});
    EXPECT_EQ(Renderer->AntiAliasingInUse(), AntiAliasing::None);
}

TEST(RendererWithoutGraphics, DoesNothingAndReadsNothing) {
    // Needs no GL context, so it also runs on machines where the fixture's tests skip. Callers may
    // go through the whole frame sequence without asking IsAvailable first.
    platform::simulated::SimWindow window({64, 64}, false);
    Renderer renderer(window);
    EXPECT_FALSE(renderer.IsAvailable());
    Mesh box = MeshBuilder::RoundedBox({1.0f, 1.0f, 1.0f});
    Material material;
    renderer.Begin(Camera(), {64, 64});
    renderer.Submit({&box, &material, glm::mat4(1.0f)});
    renderer.End();
    EXPECT_TRUE(renderer.ReadPixels().empty());
    EXPECT_EQ(renderer.Stats().DrawCalls, 0u);
}

}  // namespace
}  // namespace engine
