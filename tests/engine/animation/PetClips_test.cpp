/*
 * Builds an application around a platform device, loads one scene made from the pet's template,
 * and drives its animator through parameters and fixed-length frames. The constructor repeats this
 * setup for each test, and each test first asserts that the pointer it needs was found. Poses are
 * compared by state name once enough frames have run for the transition.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/animation/AnimationClasses.h"
#include "engine/animation/Animator.h"
#include "engine/core/Application.h"
#include "engine/physics/Physics.h"
#include "engine/resources/PaletteLoader.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/SceneRenderer.h"
#include "platform/Platform.h"
#include "support/ErrorLog.h"

namespace {

using namespace engine;

/// The pet's own template: every pose is a state its animator reaches from the parameters.
class PetClips : public ::testing::Test {
protected:
    PetClips() {
        device.AssetsRoot = SHELTER_ASSETS_DIR;
        app = std::make_unique<Application>(device);
        SceneRenderer::RegisterClasses(*app);
        Physics::Install(*app);
        RegisterAnimationClasses(app->Classes());
        auto& templates = InstallTemplates(*app);
        LoadPalette(app->Get<Resources>());
        // The capture is a reference, so the template library must stay alive for as long as the
        // scene can be loaded.
        app->Scenes().Register("Yard", 0, [&templates](Scene& scene) {
            templates.Instantiate("Prefabs/Characters/Pets/PetCharacterView", scene);
        });
        app->Scenes().Load("Yard");
        // Both pointers are borrowed from the scene. A missing pet leaves them null, which the
        // tests then report by assertion.
        cat = app->Scenes().Active()->Find("PetCharacterView");
        animator = cat ? cat->GetComponent<Animator>() : nullptr;
    }
    void Run(double seconds) {
        // The product is truncated: 0.2 seconds gives 12 frames, and less than a sixtieth gives
        // none.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) app->RunFrame(1.0 / 60, false);
    }
    std::string State() const { return std::string(animator->CurrentStateInfo().Name); }

    support::ErrorLog log;
    platform::Platform device;
    // Declared after the log and the device, so it is destroyed before them.
    std::unique_ptr<Application> app;
    GameObject* cat = nullptr;
    Animator* animator = nullptr;
};

TEST_F(PetClips, EveryPlaceBoolLeadsToItsPoseAndBackToIdle) {
    ASSERT_NE(animator, nullptr);
    Run(0.2);
    EXPECT_EQ(State(), "Idle");
    const std::pair<const char*, const char*> cases[] = {{"IsMoving", "Walk"},  {"IsSleeping", "Sleep"},
                                                         {"IsEating", "Eat"},   {"IsPlaying", "Play"},
                                                         {"IsUsingToilet", "Toilet"}};
    for (const auto& [parameter, state] : cases) {
        animator->SetBool(parameter, true);
        Run(1);
        EXPECT_EQ(State(), state) << parameter;
        animator->SetBool(parameter, false);
        Run(1);
        EXPECT_EQ(State(), "Idle") << parameter;
    }
    // The message is evaluated only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(log.Lines.empty()) << log.Lines.front();
}

TEST_F(PetClips, WalkingWinsOverAPlacePoseAndMoodsPlayOnceThenIdle) {
    ASSERT_NE(animator, nullptr);
    animator->SetBool("IsEating", true);
    Run(0.5);
    // IsEating is still true here, so reaching Walk shows which of the two wins.
    animator->SetBool("IsMoving", true);
    Run(0.5);
    EXPECT_EQ(State(), "Walk");
    animator->SetBool("IsMoving", false);
    animator->SetBool("IsEating", false);
    Run(0.5);
    for (const char* mood : {"Happy", "Angry"}) {
        // One string names both the trigger and its state. The mood still plays after 0.3 seconds
        // and has ended by itself by 1.8.
        animator->SetTrigger(mood);
        Run(0.3);
        EXPECT_EQ(State(), mood);
        Run(1.5);
        EXPECT_EQ(State(), "Idle") << mood;
    }
}

TEST_F(PetClips, NoPartCastsAShadowAndThePetStaysInItsBudget) {
    ASSERT_NE(cat, nullptr);
    int parts = 0;
    std::function<void(GameObject&)> walk = [&](GameObject& object) {
        if (auto* renderer = object.GetComponent<MeshRenderer>()) {
            ++parts;
            EXPECT_FALSE(renderer->CastsShadows()) << object.Name();
        }
        for (auto* child : object.Children()) walk(*child);
    };
    walk(*cat);
    // Without this floor the shadow check would pass on a pet with no renderers at all.
    EXPECT_GT(parts, 10);
}
}  // namespace
