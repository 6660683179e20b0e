/*
 * Runs whole application frames against a simulated window and checks what scene components hand
 * on to the renderer, through counters, lighting values, pixels and particle counts. The fixture
 * builds platform, application, renderer and a room holding just a camera. Tests add objects,
 * change them and call Frame() before reading results, because a change reaches the counters with
 * the next frame. Checks on drawn output sit behind HasGraphics(), so the scene-side checks still
 * run without a GL context. The preset test at the end uses no fixture and loads particle settings
 * from JSON into a table that outlives it.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/Application.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene3d/BlobShadow.h"
#include "engine/scene3d/CameraComponent.h"
#include "engine/scene3d/Lights.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/ParticleEmitter.h"
#include "engine/scene3d/SceneRenderer.h"
#include "engine/resources/Resources.h"
#include "platform/simulated/SimWindow.h"
#include "platform/simulated/SimulatedPlatform.h"
#include "support/AssetFolder.h"
#include "support/ErrorLog.h"

namespace {

using namespace engine;

// Holds one application with the room loaded. The raw pointers scenes and scene refer to objects
// reached through app, so they must not be used once app is reset.
class SceneDrawing : public ::testing::Test {
protected:
    SceneDrawing() {
        platform::simulated::Options options;
        options.WindowSize = {270, 480};
        sim = platform::simulated::MakeSimulatedPlatform(options);
        app = std::make_unique<Application>(sim.Device);
        // One sample and a 256 shadow map replace the default renderer options. The renderer is
        // built before SceneRenderer::Install, which takes it by reference.
        renderer = std::make_unique<Renderer>(*sim.Window, RendererOptions{.Samples = 1, .ShadowMapSize = 256});
        scenes = &SceneRenderer::Install(*app, *renderer);
        Physics::Install(*app);
        app->Scenes().Register("Room", 0, [](Scene&) {});
        scene = app->Scenes().Load("Room");
        auto& camera = scene->CreateObject("Camera").AddComponent<CameraComponent>();
        camera.LookAt({0, 0, 0}, 45, 40, 40);
    }
    // Members are destroyed in reverse order of declaration, which would end the renderer before
    // the application whose SceneRenderer was installed with it. Resetting app first avoids that,
    // and sim, declared first, outlives both.
    ~SceneDrawing() override {
        app.reset();
        renderer.reset();
    }
    bool HasGraphics() const { return renderer->IsAvailable(); }
    // Turns a missing GL context into a failure of each fixture test. The HasGraphics() guards in
    // the tests skip checks, but they can't make such a run pass.
    void TearDown() override { EXPECT_TRUE(HasGraphics()) << "the simulated window should give a GL context"; }
    void Frame() { app->RunFrame(1.0 / 60, true); }
    // Creates an object with a MeshRenderer of default shape and colour, so two props differ just
    // in name, place and the static flag until a test changes them. The owner is reached again
    // through Owner().
    MeshRenderer& Prop(const char* name, bool isStatic, glm::vec3 position = {}) {
        auto& o = scene->CreateObject(name);
        o.GetTransform().SetLocalPosition(position);
        auto& mesh = o.AddComponent<MeshRenderer>();
        mesh.SetStatic(isStatic);
        return mesh;
    }

    platform::simulated::Simulated sim;
    std::unique_ptr<Application> app;
    std::unique_ptr<Renderer> renderer;
    SceneRenderer* scenes = nullptr;
    Scene* scene = nullptr;
};

TEST_F(SceneDrawing, StaticPropsFollowMovesDeactivationAndDestruction) {
    auto& crate = Prop("crate", true);
    Prop("wall", true, {3, 0, 0});
    Frame();
    EXPECT_EQ(scenes->StaticCount(), 2u);
    EXPECT_EQ(scenes->DynamicCount(), 0u);
    // The scene side counts what it tracks and the renderer counts what it was given, so both must
    // agree on two.
    if (HasGraphics()) { EXPECT_EQ(renderer->StaticCount(), 2u); }

    // A moved static prop is merged again at its new place, once.
    crate.GetTransform().SetLocalPosition({0, 0, 2});
    Frame();
    if (HasGraphics()) { EXPECT_TRUE(renderer->Stats().StaticShadowRedrawn); }
    // Nothing changed since the last frame, so the static shadow must be kept and not drawn again.
    Frame();
    if (HasGraphics()) { EXPECT_FALSE(renderer->Stats().StaticShadowRedrawn); }
    EXPECT_EQ(scenes->StaticCount(), 2u);

    crate.Owner().SetActive(false);
    Frame();
    EXPECT_EQ(scenes->StaticCount(), 1u);
    crate.Owner().SetActive(true);
    Frame();
    EXPECT_EQ(scenes->StaticCount(), 2u);

    // Two different ways out of the static set in one frame: the wall is destroyed, while the
    // crate still exists but is invisible. Both must leave the count, taking it from 2 to 0.
    scene->Find("wall")->Destroy();
    crate.SetVisible(false);
    Frame();
    EXPECT_EQ(scenes->StaticCount(), 0u);
    if (HasGraphics()) {
        EXPECT_EQ(renderer->StaticCount(), 0u);
        EXPECT_EQ(renderer->Stats().Triangles, 0u);  // nothing stale is drawn
    }
}

TEST_F(SceneDrawing, MovingPropsAreSubmittedEachFrameAndEqualShapesShareAMesh) {
    auto& a = Prop("a", false);
    auto& b = Prop("b", false, {2, 0, 0});
    Prop("c", true, {-2, 0, 0});
    Frame();
    EXPECT_EQ(scenes->DynamicCount(), 2u);
    // All three props have the same shape and colour, so the library holds one mesh, shared by the
    // moving pair and the static prop.
    EXPECT_EQ(scenes->Library().MeshCount(), 1u);
    EXPECT_EQ(a.GetMesh(scenes->Library()), b.GetMesh(scenes->Library()));
    // Two moving props and one static prop are drawn, each with the triangles of the shared mesh,
    // hence three times its count.
    if (HasGraphics()) { EXPECT_EQ(renderer->Stats().Triangles, 3 * a.GetMesh(scenes->Library())->TriangleCount()); }

    b.SetColor(Color::FromHex(0xFF8A70));
    Frame();
    // Colour is part of what tells meshes apart: once b is recoloured it needs a mesh of its own,
    // while a and c stay on the first.
    EXPECT_EQ(scenes->Library().MeshCount(), 2u);
    b.Owner().Destroy();
    Frame();
    EXPECT_EQ(scenes->DynamicCount(), 1u);
}

TEST_F(SceneDrawing, ACameraRayThroughTheScreenCentreMeetsTheGroundWhereItLooks) {
    auto& ground = scene->CreateObject("Ground");
    // The box is 1 high and centred at -0.5, so its top face lies at y = 0, the height the camera
    // is aimed at.
    ground.GetTransform().SetLocalPosition({0, -0.5f, 0});
    ground.AddComponent<BoxCollider>().Size = {100, 1, 100};
    auto* camera = scenes->MainCamera();
    ASSERT_NE(camera, nullptr);
    camera->LookAt({3, 0, -2}, 45, 40, 40);
    glm::vec2 viewport{540, 960};

    // The centre of 540 x 960 is (270, 480). The viewport is passed in, so it need not equal the
    // 270 x 480 window, though both have the same proportions.
    Ray centre = camera->ScreenPointToRay(viewport * 0.5f, viewport);
    auto hit = Physics::Find()->Raycast(centre);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->Point.x, 3.0f, 1e-3f);
    EXPECT_NEAR(hit->Point.y, 0.0f, 1e-3f);
    EXPECT_NEAR(hit->Point.z, -2.0f, 1e-3f);

    // Orthographic: another point gives a parallel ray, and a point right of centre lands to the
    // camera's right on the ground.
    Ray right = camera->ScreenPointToRay({400, 480}, viewport);
    EXPECT_NEAR(glm::dot(glm::normalize(right.Direction), glm::normalize(centre.Direction)), 1.0f, 1e-5f);
    auto rightHit = Physics::Find()->Raycast(right);
    ASSERT_TRUE(rightHit);
    EXPECT_GT(glm::dot(rightHit->Point - hit->Point, camera->GetTransform().Right()), 0.0f);
}

TEST_F(SceneDrawing, NightSetsTheGlobalAndBlendsTheLights) {
    auto& sunObject = scene->CreateObject("Sun");
    auto& sun = sunObject.AddComponent<SunLight>();
    scene->CreateObject("Sky").AddComponent<SkyLight>();
    scenes->SetNight(1.0f);
    Frame();
    EXPECT_FLOAT_EQ(renderer->Globals().GetGlobalFloat("_Night", -1), 1.0f);
    // At night 1 the blend has reached its night end, so the renderer's sun must carry the
    // component's night values with nothing of the day left in them.
    if (HasGraphics()) {
        EXPECT_NEAR(renderer->GetLighting().SunColor.b, sun.NightColor.B, 1e-5f);
        EXPECT_NEAR(renderer->GetLighting().SunIntensity, sun.NightIntensity, 1e-5f);
    }
    // Night is clamped when it is set: 7 reads back as 1 without a frame in between.
    scenes->SetNight(7.0f);
    EXPECT_EQ(scenes->Night(), 1.0f);
}

TEST_F(SceneDrawing, ACoarserMeshStandsInWhenZoomedOut) {
    auto& ball = Prop("ball", false);
    ball.SetShape(MeshShape::Sphere);
    // The limit of 40 lies between the two zooms used below: size 4 gives 240 / 4 = 60 pixels a
    // unit and size 8 gives 240 / 8 = 30.
    ball.SetLod(6, 4, 40.0f);
    auto* camera = scene->Find("Camera")->GetComponent<CameraComponent>();
    const std::size_t fine = ball.BuildMesh().TriangleCount();
    const std::size_t coarse = ball.BuildLodMesh().TriangleCount();
    // The two meshes must differ clearly in triangles, or the counts in the loop could not tell
    // which one was drawn.
    ASSERT_LT(coarse, fine / 2);
    struct Zoom {
        float Size;  // 480 pixels high: 240 / Size pixels a unit
        std::size_t Triangles;
    };
    // The third step returns to the first size, so the switch must also work back from coarse to
    // fine.
    for (const Zoom& zoom : {Zoom{4.0f, fine}, Zoom{8.0f, coarse}, Zoom{4.0f, fine}}) {
        camera->OrthographicSize = zoom.Size;
        Frame();
        if (HasGraphics()) { EXPECT_EQ(renderer->Stats().Triangles, zoom.Triangles) << "at size " << zoom.Size; }
    }
}

TEST_F(SceneDrawing, ABlobShadowDarkensTheGroundUnderItsMoverWithoutAShadowMap) {
    Prop("ground", true).SetShape(MeshShape::Plane);
    scene->Find("ground")->GetTransform().SetLocalScale({20, 1, 20});
    auto& mover = scene->CreateObject("mover");
    // The mover stands one unit above the origin and has no mesh, so what darkens the ground below
    // it can come from its BlobShadow alone.
    mover.GetTransform().SetLocalPosition({0, 1, 0});
    auto& blob = mover.AddComponent<BlobShadow>();
    blob.Radius = 2.0f;
    blob.Opacity = 0.6f;
    Frame();
    if (!HasGraphics()) return;
    EXPECT_EQ(renderer->Stats().ShadowDrawCalls, 1u) << "only the ground's own, no moving caster";
    const auto pixels = renderer->ReadPixels();
    // Brightness in whole numbers, with red, green and blue weighted 3, 6 and 1. Pixels are 4
    // bytes each in rows of 270, so (135, 240) starts at byte (240 * 270 + 135) * 4 = 259740.
    auto luma = [&](int x, int y) {
        const std::size_t i = (static_cast<std::size_t>(y) * 270 + x) * 4;
        return pixels[i] * 3 + pixels[i + 1] * 6 + pixels[i + 2];
    };
    // Multiplying by 10 and 7 compares without fractions: the middle must have less than 70% of
    // the edge's brightness. Both points lie on the middle row, so it hardly matters whether rows
    // run from the top or the bottom.
    EXPECT_LT(luma(135, 240) * 10, luma(10, 240) * 7) << "the middle, under the blob, is darker than the edge";
}

TEST_F(SceneDrawing, EmittersThrowTheirPresetIntoTheParticles) {
    auto& emitter = scene->CreateObject("Chest").AddComponent<ParticleEmitter>();
    emitter.Preset = ParticlePreset::Coins;
    emitter.Play();
    // Play() throws the burst at once, with no frame run in between, so the count equals the
    // preset's exactly.
    EXPECT_EQ(scenes->Particles().Count(), static_cast<std::size_t>(ParticleEmitter::PresetBurst(ParticlePreset::Coins).Count));

    emitter.Mode = EmitMode::Continuous;
    emitter.Rate = 10;
    // Empties the pool of the coins from the burst, so the particles counted below come from the
    // continuous mode.
    scenes->Particles().Clear();
    app->RunFrame(0.5, false);  // five bursts; a long stall would be capped at three
    EXPECT_GT(scenes->Particles().Count(), 0u);
}

}  // namespace

namespace {

TEST(ParticlePresets, ComeFromTheAssetsAndAnUnknownNameIsOneError) {
    engine::Resources resources(SHELTER_ASSETS_DIR);
    support::ErrorLog quiet;
    EXPECT_TRUE(engine::LoadParticlePresets(resources));
    EXPECT_TRUE(quiet.Lines.empty());
    const engine::ParticleBurst coins = engine::ParticleEmitter::PresetBurst(engine::ParticlePreset::Coins);
    EXPECT_EQ(coins.Count, 10);
    EXPECT_FLOAT_EQ(coins.Gravity.y, -12.0f);
    EXPECT_FLOAT_EQ(coins.ColorEnd.a, 0.0f);
    EXPECT_FLOAT_EQ(engine::ParticleEmitter::PresetBurst(engine::ParticlePreset::Dust).ColorStart.a, 0.7f);

    support::AssetFolder assets;
    // One known preset with a drag below zero and one unknown name. The single logged error must
    // name the unknown one, so the negative drag is corrected silently.
    assets.Write("Particles.json", R"({"Sparkles": {"count": 3, "drag": -1}, "Fireworks": {"count": 99}})");
    engine::Resources bad(assets.Root());
    support::ErrorLog log;
    engine::LoadParticlePresets(bad);
    ASSERT_EQ(log.Lines.size(), 1u);
    EXPECT_NE(log.Lines[0].find("Fireworks"), std::string::npos);
    // The unknown entry doesn't stop the rest from loading: Sparkles still takes its new count of
    // 3.
    const engine::ParticleBurst sparkles = engine::ParticleEmitter::PresetBurst(engine::ParticlePreset::Sparkles);
    EXPECT_EQ(sparkles.Count, 3);
    EXPECT_EQ(sparkles.Drag, 0.0f) << "a negative drag is taken as none";
    // PresetBurst is static and reads what was loaded last, so the shipped presets are put back
    // for tests that run later in the same process.
    engine::LoadParticlePresets(resources);
}

}  // namespace
