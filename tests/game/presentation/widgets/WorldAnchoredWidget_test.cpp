#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Application.h"
#include "engine/resources/PaletteLoader.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/scene3d/CameraComponent.h"
#include "engine/scene3d/SceneRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RegisterUiClasses.h"
#include "engine/ui/UiSystem.h"
#include "game/presentation/camera/GameCamera.h"
#include "game/presentation/lighting/LightingClasses.h"
#include "game/presentation/views/TemplatePath.h"
#include "game/presentation/widgets/WorldAnchoredWidget.h"
#include "platform/simulated/SimulatedPlatform.h"
#include "support/ErrorLog.h"

namespace {

using namespace Tessarn;

/// The shipped check-in effect on a phone's screen of 1080 x 1920, under a camera that looks at
/// the world's origin.
class CheckInNameTag : public ::testing::Test {
protected:
    CheckInNameTag() {
        platform::simulated::Options options;
        options.AssetsRoot = SHELTER_ASSETS_DIR;
        options.WithGraphics = false;
        sim = platform::simulated::MakeSimulatedPlatform(options);
        app = std::make_unique<engine::Application>(sim.Device);
        app->Install(std::make_unique<engine::UiSystem>(*app, SHELTER_ASSETS_DIR)).SetScreen({1080, 1920});
        engine::RegisterUiClasses(app->Classes());
        engine::SceneRenderer::RegisterClasses(*app);
        RegisterLightingClasses(app->Classes());
        app->Classes().Add<WorldAnchoredWidget>();
        templates = &engine::InstallTemplates(*app);
        engine::LoadPalette(app->Get<engine::Resources>());
        app->Scenes().Register("Gameplay", 0, [](engine::Scene& scene) {
            auto& rig = scene.CreateObject("GameCamera");
            rig.AddComponent<engine::CameraComponent>().LookAt({0, 0, 0}, 45, 40);
            rig.AddComponent<GameCamera>();
        });
        scene = app->Scenes().Load("Gameplay");
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) app->RunFrame(0.1, false);
    }

    platform::simulated::Simulated sim;
    std::unique_ptr<engine::Application> app;
    engine::Scene* scene = nullptr;
    engine::TemplateLibrary* templates = nullptr;
};

// The name a new pet gets floats over it, above its head on screen, and goes with it as it walks.
TEST_F(CheckInNameTag, FloatsTheNameOverThePetAndFollowsIt) {
    support::ErrorLog log;
    engine::GameObject& pet = scene->CreateObject("Pet");
    engine::GameObject* effect = templates->Instantiate(TemplatePath::VFX_PetCheckInn, *scene, &pet);
    ASSERT_NE(effect, nullptr);
    auto* label = effect->GetComponentInChildren<engine::Label>(true);
    ASSERT_NE(label, nullptr);
    label->SetText("Biscuit");
    engine::GameObject* tag = effect->Find("NameTag/Name");
    ASSERT_NE(tag, nullptr);
    auto* rect = tag->GetComponent<engine::RectTransform>();
    auto* group = tag->GetComponent<engine::CanvasGroup>();
    EXPECT_EQ(group->Alpha, 0.0f);  // nowhere until it has been placed

    Frames(2);
    const glm::vec2 over = rect->AnchoredPosition;
    EXPECT_EQ(group->Alpha, 1.0f);
    EXPECT_NEAR(over.x, 540.0f, 2.0f);
    EXPECT_GT(over.y, 960.0f + 20.0f);  // raised over the pet's feet, up the screen

    pet.GetTransform().SetPosition({2, 0, -2});  // to the right on screen, seen from this camera
    Frames(1);
    EXPECT_GT(rect->AnchoredPosition.x, over.x + 20.0f);
    EXPECT_TRUE(log.Lines.empty()) << log.Lines.front();
}

}  // namespace
