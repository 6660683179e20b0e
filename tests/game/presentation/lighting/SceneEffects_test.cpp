/*
 * Small scene components that show, hide, randomise or play effects are tested on objects built by
 * hand. The first fixture runs an application with a seeded random source and no window, and its
 * tests read active flags, transforms, particle bursts and materials. The second adds a simulated
 * window and an installed scene renderer, so that played particles can be counted. Components that
 * act on being enabled are often set up on a switched-off object, because their fields must be
 * filled before they start.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene3d/ParticleEmitter.h"
#include "engine/scene3d/SceneRenderer.h"
#include "game/presentation/lighting/AnimationEffectSystemPlayer.h"
#include "game/presentation/lighting/EffectUtils.h"
#include "game/presentation/lighting/LightingClasses.h"
#include "game/presentation/lighting/MeshRendererCachedData.h"
#include "game/presentation/lighting/SimpleVFX.h"
#include "game/presentation/lighting/VfxView.h"
#include "game/presentation/views/TemplatePath.h"
#include "game/presentation/views/ViewGenerator.h"
#include "platform/simulated/SimWindow.h"
#include "platform/simulated/SimulatedPlatform.h"
#include "support/AssetFolder.h"
#include "game/presentation/lighting/ActiveSceneObjectRandomizer.h"
#include "game/presentation/lighting/PeriodicSceneObjectEnabler.h"
#include "game/presentation/lighting/SceneActivityAssociator.h"
#include "game/presentation/lighting/SceneObjectsToggler.h"
#include "game/presentation/lighting/UI_StarVFX.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/framework/services/Get.h"
#include "engine/scene/Transform.h"
#include "platform/Platform.h"
#include "platform/SeededRandom.h"
#include "support/ErrorLog.h"

namespace {

using engine::GameObject;
using engine::Ref;

class SceneEffectsTest : public ::testing::Test {
protected:
    SceneEffectsTest() {
        app.Scenes().Register("Yard", 0, [](engine::Scene&) {});
        scene = app.Scenes().Load("Yard");
    }
    GameObject& Object(const std::string& name) { return scene->CreateObject(name); }
    void Seconds(float seconds) {
        // Adding 0.5 rounds to the nearest whole frame: 0.9 seconds gives 54 frames and 0.2 gives
        // 12.
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) app.RunFrame(1.0 / 60, false);
    }

    // The application is built from the device, so the device is declared first, already holding
    // its random source.
    platform::Platform device = Seeded();
    engine::Application app{device};
    engine::Scene* scene = nullptr;

private:
    static platform::Platform Seeded() {
        platform::Platform p;
        // The fixed seed makes each run draw the same sequence.
        p.Chance = std::make_unique<platform::SeededRandom>(7);
        return p;
    }
};

TEST_F(SceneEffectsTest, ATogglerSwitchesPairsOppositeAndNamesAMissingIndex) {
    GameObject& open = Object("Open");
    GameObject& closed = Object("Closed");
    auto& toggler = Object("Door").AddComponent<Tessarn::SceneObjectsToggler>();
    toggler.SceneObjects = {Ref<GameObject>(&open), Ref<GameObject>(&closed)};
    // The first object takes the given state and the second takes the opposite one.
    toggler.Toggle(false);
    EXPECT_FALSE(open.ActiveSelf());
    EXPECT_TRUE(closed.ActiveSelf());

    support::ErrorLog log;
    // This overload takes an index and a state. Index 2 is one past the pair, so it logs an error
    // naming the toggler's object.
    toggler.Toggle(2, true);
    ASSERT_EQ(log.Lines.size(), 1u);
    EXPECT_NE(log.Lines[0].find("Not found gameobject at index 2 for toggle Door"), std::string::npos);
}

TEST_F(SceneEffectsTest, APeriodicObjectIsShownForItsDurationOnceAnInterval) {
    GameObject& sparkle = Object("Sparkle");
    GameObject& host = Object("Fountain");
    // The host is off while the component is added and filled, so its timer starts with the right
    // values when the host is switched on.
    host.SetActive(false);
    auto& enabler = host.AddComponent<Tessarn::PeriodicSceneObjectEnabler>();
    enabler.Target = Ref<GameObject>(&sparkle);
    enabler.Interval = 1.0f;
    enabler.EnableDuration = 0.5f;
    sparkle.SetActive(false);
    host.SetActive(true);
    Seconds(0.9f);
    EXPECT_FALSE(sparkle.ActiveSelf());
    Seconds(0.2f);
    EXPECT_TRUE(sparkle.ActiveSelf());
    Seconds(0.5f);
    EXPECT_FALSE(sparkle.ActiveSelf());
    // The clock now reaches about 2.6 seconds. The target came on at 1.0 and went off at 1.5, and
    // it is on again because the next interval counts from the moment it went off: 1.5 + 1.0 =
    // 2.5.
    Seconds(1.0f);
    EXPECT_TRUE(sparkle.ActiveSelf());
    // Disabled: the target goes off and stays off.
    host.SetActive(false);
    EXPECT_FALSE(sparkle.ActiveSelf());
    // Three seconds would cover two full rounds of waiting and showing, so a timer still running
    // would have had its chance.
    Seconds(3.0f);
    EXPECT_FALSE(sparkle.ActiveSelf());
}

TEST_F(SceneEffectsTest, AGroupAssociatorShowsThePairOfTheFirstActiveKeyWhileAnyChildIsOn) {
    GameObject& rootObject = Object("Kennel");
    auto& associator = rootObject.AddComponent<Tessarn::ActiveSceneObjectAssociator>();
    associator.WorksAsGroup = true;
    GameObject& dogKey = Object("Dog");
    GameObject& catKey = Object("Cat");
    GameObject& bone = Object("Bone");
    GameObject& ball = Object("Ball");
    GameObject& empty = Object("EmptySign");
    // The order of the pairs matters, since the first active key wins. With the dog key off, the
    // cat key brings up the ball.
    associator.Pairs.Add(Ref<GameObject>(&dogKey), Ref<GameObject>(&bone));
    associator.Pairs.Add(Ref<GameObject>(&catKey), Ref<GameObject>(&ball));
    associator.FallbackObject = Ref<GameObject>(&empty);
    dogKey.SetActive(false);

    GameObject& child = Object("Visitor");
    // The child stays off until it has its parent and its component, so that switching it on is
    // what first reports it to the group.
    child.SetActive(false);
    child.SetParent(&rootObject);
    child.AddComponent<Tessarn::SceneActivityAssociatorChild>();
    child.SetActive(true);
    EXPECT_FALSE(bone.ActiveSelf());
    EXPECT_TRUE(ball.ActiveSelf());
    EXPECT_FALSE(empty.ActiveSelf());

    catKey.SetActive(false);
    // Turning the child off and on makes the group choose again. With no key active, it now falls
    // back to the empty sign.
    child.SetActive(false);
    child.SetActive(true);
    EXPECT_FALSE(ball.ActiveSelf());
    EXPECT_TRUE(empty.ActiveSelf());

    // This was the only active child, so the group hides whatever it was showing, the fallback
    // included.
    child.SetActive(false);
    EXPECT_FALSE(empty.ActiveSelf());
}

TEST_F(SceneEffectsTest, ARandomizerShowsExactlyOneOfItsObjects) {
    GameObject& a = Object("A");
    GameObject& b = Object("B");
    GameObject& c = Object("C");
    GameObject& host = Object("Decor");
    host.SetActive(false);
    auto& randomizer = host.AddComponent<Tessarn::ActiveSceneObjectRandomizer>();
    // The list is filled while the host is off, because the choice is made each time the host is
    // switched on.
    randomizer._objectsToRandomize = {Ref<GameObject>(&a), Ref<GameObject>(&b), Ref<GameObject>(&c)};
    for (int i = 0; i < 5; ++i) {
        host.SetActive(true);
        // The flags add up as 0 or 1, so a sum of 1 also proves that the previous round's object
        // was hidden if another was drawn.
        EXPECT_EQ(a.ActiveSelf() + b.ActiveSelf() + c.ActiveSelf(), 1);
        host.SetActive(false);
    }
}

TEST_F(SceneEffectsTest, TheStarSparkleGoesToTheNewestStarAndIsSkippedForACountItCannotShow) {
    GameObject& effect = Object("Sparkle");
    effect.SetActive(false);
    GameObject& target = Object("SparkleTarget");
    auto& vfx = Object("Stars").AddComponent<Tessarn::UI_StarVFX>();
    vfx.SceneObject = Ref<GameObject>(&effect);
    vfx._vfxTarget = Ref<GameObject>(&target);
    for (int i = 0; i < 3; ++i) {
        GameObject& star = Object("Star" + std::to_string(i + 1));
        // The stars stand at x = 0, 10 and 20. A count of 2 picks the second star, which is index
        // 1 at x = 10.
        star.GetTransform().SetPosition({10.0f * i, 0.0f, 0.0f});
        vfx._starPositions.emplace_back(&star);
    }
    // ActivateVFX reads this count when it is called, so it has to be set first.
    Tessarn::Get::ViewVars().CurrentLocationStarsAmount = 2;
    vfx.ActivateVFX();
    EXPECT_TRUE(effect.ActiveSelf());
    EXPECT_FLOAT_EQ(target.GetTransform().Position().x, 10.0f);
    vfx.DeactivateVFX();
    EXPECT_FALSE(effect.ActiveSelf());

    support::ErrorLog log;
    // With three stars the valid counts are 1 to 3. Zero and four each log one error and leave the
    // effect off.
    for (int stars : {0, 4}) {
        Tessarn::Get::ViewVars().CurrentLocationStarsAmount = stars;
        vfx.ActivateVFX();
        EXPECT_FALSE(effect.ActiveSelf());
    }
    EXPECT_EQ(log.Lines.size(), 2u);
}

TEST_F(SceneEffectsTest, AnEffectStartsItsParticlesInABoxOfTheColliderItPlaysOver) {
    auto& effect = Object("FX_BuildingCreation").AddComponent<Tessarn::SimpleVFX>();
    auto& smoke = Object("Smoke").AddComponent<engine::ParticleEmitter>();
    auto& dust = Object("Dust").AddComponent<engine::ParticleEmitter>();
    // The second emitter gets a different preset to show that the box is applied whatever the
    // preset is.
    dust.Preset = engine::ParticlePreset::Dust;
    effect.ParticleSystems = {Ref<engine::ParticleEmitter>(&smoke), Ref<engine::ParticleEmitter>(&dust)};

    GameObject& kennel = Object("KennelHitbox");
    kennel.GetTransform().SetLocalScale({2.0f, 1.0f, 1.0f});
    kennel.GetTransform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    auto& box = kennel.AddComponent<engine::BoxCollider>();
    box.Size = {3.0f, 2.0f, 1.0f};
    GameObject& bowl = Object("BowlHitbox");
    // A sphere takes the largest scale on all axes: radius 0.5 times 3 gives a diameter of 3,
    // hence the 3 x 3 x 3 box.
    bowl.GetTransform().SetLocalScale({1.0f, 3.0f, 1.0f});
    auto& sphere = bowl.AddComponent<engine::SphereCollider>();
    sphere.Radius = 0.5f;

    struct Case {
        const engine::Collider* Collider;
        glm::vec3 Size;
    };
    // The kennel's 6 x 2 x 1 box turned a quarter round stands 1 wide and 6 deep in the world.
    for (const Case& c : {Case{&box, {1.0f, 2.0f, 6.0f}}, Case{&sphere, {3.0f, 3.0f, 3.0f}}}) {
        SCOPED_TRACE(c.Collider->Owner().Name());
        // The same effect is resized in both cases, so the size is replaced and not accumulated:
        // its depth goes from 6 down to 3.
        Tessarn::EffectUtils::IncreaseToColliderSize(effect, *c.Collider);
        for (const engine::ParticleEmitter* emitter : {&smoke, &dust}) {
            // The spread is measured from the centre, so it is half the box: the kennel's depth of
            // 6 gives 3.
            const glm::vec3 spread = emitter->MakeBurst().PositionSpread;
            EXPECT_NEAR(spread.x, c.Size.x / 2.0f, 1e-4f);
            EXPECT_NEAR(spread.y, c.Size.y / 2.0f, 1e-4f);
            EXPECT_NEAR(spread.z, c.Size.z / 2.0f, 1e-4f);
        }
    }
}

/// Effects that are seen: a scene renderer on the simulated window takes their particles.
TEST_F(SceneEffectsTest, ARendererWearsTheWinningTemporaryMaterialAndItsOwnWhenNoneIsLeft) {
    auto& renderer = Object("Kennel").AddComponent<engine::MeshRenderer>();
    renderer.SetColor(engine::Color::FromHex(0x8FD19E));
    // The cache is made after the colour is set, so the look it returns to later is the green one.
    Tessarn::MeshRendererCachedData cache(renderer);
    const Tessarn::RendererMaterial own = Tessarn::RendererMaterial::Of(renderer);
    const Tessarn::RendererMaterial glow{engine::SurfaceKind::Lit, engine::Color::FromHex(0xFFE08A),
                                         engine::Color::FromHex(0x403000), 0.8f};
    const Tessarn::RendererMaterial ghost{engine::SurfaceKind::Ghost, engine::Color::FromHex(0x9AD0FF)};
    using Tessarn::MaterialsPriority;

    cache.SetNewMaterials({ghost}, MaterialsPriority::Ghost);
    EXPECT_EQ(Tessarn::RendererMaterial::Of(renderer), ghost);
    cache.SetNewMaterials({glow}, MaterialsPriority::Glow);
    EXPECT_EQ(Tessarn::RendererMaterial::Of(renderer), glow) << "the glow wins over the ghost";
    // A set with a lower priority is stored without being shown; it only matters once the glow is
    // removed.
    cache.SetNewMaterials({ghost}, MaterialsPriority::Broken);
    EXPECT_EQ(Tessarn::RendererMaterial::Of(renderer), glow);
    // Both sets that remain hold the ghost material, so the renderer shows it whichever of them
    // ranks higher.
    cache.RemoveMaterialsOfType(MaterialsPriority::Glow);
    EXPECT_EQ(Tessarn::RendererMaterial::Of(renderer), ghost);
    cache.RemoveMaterialsOfType(MaterialsPriority::Ghost);
    cache.RemoveMaterialsOfType(MaterialsPriority::Broken);
    EXPECT_EQ(Tessarn::RendererMaterial::Of(renderer), own);
    EXPECT_EQ(cache.CurrentMaterialsLength(), 1u);

    // Removing a kind that is not stored changes nothing, even a look put on directly.
    cache.SetMaterials({ghost});
    cache.RemoveMaterialsOfType(MaterialsPriority::Glow);
    EXPECT_EQ(Tessarn::RendererMaterial::Of(renderer), ghost);
    cache.SetMaterials({});
    EXPECT_EQ(cache.CurrentMaterialsLength(), 0u);
    EXPECT_EQ(Tessarn::RendererMaterial::Of(renderer), ghost) << "an empty set leaves the renderer as it is";
}

class EffectPlaybackTest : public ::testing::Test {
protected:
    EffectPlaybackTest() {
        // The first child plays coins and the second dust. The different presets let the tests
        // tell from the particle count which emitter played.
        assets.Write("Prefabs/VFX/VFX_Stats.json",
                     R"({"name": "Stats", "components": {"VfxView": {}},
                         "children": [{"name": "Burst", "components": {"ParticleEmitter": {"preset": "Coins"}}},
                                      {"name": "Trail", "components": {"ParticleEmitter": {"preset": "Dust"}}}]})");
        platform::simulated::Options options;
        options.WindowSize = {270, 480};
        options.AssetsRoot = assets.Root();
        sim = platform::simulated::MakeSimulatedPlatform(options);
        app = std::make_unique<engine::Application>(sim.Device);
        renderer = std::make_unique<engine::Renderer>(*sim.Window, engine::RendererOptions{.Samples = 1, .ShadowMapSize = 256});
        // The particle system belongs to the scene renderer installed in the application, so this
        // pointer is good only while the application lives.
        particles = &engine::SceneRenderer::Install(*app, *renderer).Particles();
        // The template names VfxView as text, so the class has to be registered before a view is
        // created from it.
        Tessarn::RegisterLightingClasses(app->Classes());
        app->Scenes().Register("Yard", 0, [](engine::Scene&) {});
        scene = app->Scenes().Load("Yard");
    }
    ~EffectPlaybackTest() override {
        // The application goes first because its scene renderer uses the renderer. Left to
        // themselves, members are destroyed in reverse order, which would remove the renderer
        // first.
        app.reset();
        renderer.reset();
    }

    support::AssetFolder assets;
    platform::simulated::Simulated sim;
    std::unique_ptr<engine::Application> app;
    std::unique_ptr<engine::Renderer> renderer;
    engine::ParticleSystem* particles = nullptr;
    engine::Scene* scene = nullptr;
};

TEST_F(EffectPlaybackTest, AnEffectViewPlaysItsFirstEmitterEachTimeItIsHandedOutSwitchedOn) {
    const std::size_t coins = engine::ParticleEmitter::PresetBurst(engine::ParticlePreset::Coins).Count;
    auto* view = Tessarn::ViewGenerator::GetOrCreateItemView<Tessarn::VfxView>(Tessarn::TemplatePath::VFX_PetStats, true);
    ASSERT_NE(view, nullptr);
    // An exact match with the coin burst also shows that the Trail emitter stayed silent.
    EXPECT_EQ(particles->Count(), coins);
    Tessarn::ViewGenerator::ReleaseItemView(*view);
    // Clearing lets the next counts start from zero. The released view is then handed out again as
    // the same object.
    particles->Clear();
    // Handed out again but switched off: nothing plays until it is switched on.
    EXPECT_EQ(Tessarn::ViewGenerator::GetOrCreateItemView<Tessarn::VfxView>(Tessarn::TemplatePath::VFX_PetStats, false), view);
    EXPECT_EQ(particles->Count(), 0u);
    view->SetViewActive(true);
    EXPECT_EQ(particles->Count(), coins);
}

TEST_F(EffectPlaybackTest, AnAnimationPlaysTheParticlesOfAnIdAndNothingForAnUnknownOne) {
    auto& sparkles = scene->CreateObject("Sparkles").AddComponent<engine::ParticleEmitter>();
    auto& player = scene->CreateObject("Pet").AddComponent<Tessarn::AnimationEffectSystemPlayer>();
    player.ParticleSystems.Add("jump", Ref<engine::ParticleEmitter>(&sparkles));
    player.PlayParticleSystemById("bark");
    player.PlaySoundById("bark");
    EXPECT_EQ(particles->Count(), 0u);
    player.PlayParticleSystemById("jump");
    // The emitter's preset was never set, so it plays the default one, Sparkles.
    EXPECT_EQ(particles->Count(), static_cast<std::size_t>(engine::ParticleEmitter::PresetBurst(engine::ParticlePreset::Sparkles).Count));
}

}  // namespace
