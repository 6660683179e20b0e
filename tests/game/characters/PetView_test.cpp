#include <gtest/gtest.h>

#include <cmath>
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
#include "game/characters/pets/PetCharacterView.h"
#include "support/ErrorLog.h"
#include "support/TemplateScene.h"

namespace {

using namespace engine;

/// The pet's own template: every pose is a state its animator reaches from the parameters.
class PetView : public ::testing::Test {
protected:
    PetView() {
        app = support::TemplateScene(device, "Prefabs/Characters/Pets/PetCharacterView");
        cat = app->Scenes().Active()->Find("PetCharacterView");
        animator = cat ? cat->GetComponent<Animator>() : nullptr;
    }
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) app->RunFrame(1.0 / 60, false);
    }
    /// The view bound to `origin` on the template's root.
    Tessarn::PetCharacterView& Bind(Tessarn::PetCharacterViewOrigin& origin) {
        auto& view = cat->AddComponent<Tessarn::PetCharacterView>();
        view.SetOrigin(&origin);
        return view;
    }
    std::string State() const { return std::string(animator->CurrentStateInfo().Name); }

    support::ErrorLog log;
    platform::Platform device;
    std::unique_ptr<Application> app;
    GameObject* cat = nullptr;
    Animator* animator = nullptr;
};

TEST_F(PetView, EveryPlaceBoolLeadsToItsPoseAndBackToIdle) {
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
    EXPECT_TRUE(log.Lines.empty()) << log.Lines.front();
}

TEST_F(PetView, WalkingWinsOverAPlacePoseAndMoodsPlayOnceThenIdle) {
    ASSERT_NE(animator, nullptr);
    animator->SetBool("IsEating", true);
    Run(0.5);
    animator->SetBool("IsMoving", true);
    Run(0.5);
    EXPECT_EQ(State(), "Walk");
    animator->SetBool("IsMoving", false);
    animator->SetBool("IsEating", false);
    Run(0.5);
    for (const char* mood : {"Happy", "Angry"}) {
        animator->SetTrigger(mood);
        Run(0.3);
        EXPECT_EQ(State(), mood);
        Run(1.5);
        EXPECT_EQ(State(), "Idle") << mood;
    }
}

TEST_F(PetView, NoPartCastsAShadow) {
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
    EXPECT_GT(parts, 10);
}

TEST_F(PetView, TheViewOriginDrivesTheWalkSleepAndThePlacePose) {
    ASSERT_NE(animator, nullptr);
    Tessarn::PetCharacterViewOrigin origin;
    auto& view = Bind(origin);
    Run(0.2);
    EXPECT_EQ(State(), "Idle");
    origin.IsMoving = true;
    Run(0.5);
    EXPECT_EQ(State(), "Walk");
    origin.IsMoving = false;
    origin.IsSleeping = true;
    Run(1);
    EXPECT_EQ(State(), "Sleep");
    origin.IsSleeping = false;

    auto& bowl = app->Scenes().Active()->CreateObject("Bowl").AddComponent<Tessarn::InteractableObjectView>();
    bowl.InteractAnimationBoolParam = "IsEating";
    auto& tray = app->Scenes().Active()->CreateObject("Tray").AddComponent<Tessarn::InteractableObjectView>();
    tray.InteractAnimationBoolParam = "IsUsingToilet";
    origin.CurrentInteractedObject = engine::Ref<Tessarn::InteractableObjectView>(&bowl);
    Run(1);
    EXPECT_EQ(State(), "Eat");
    // Going straight from one place to the next switches the first place's pose off.
    origin.CurrentInteractedObject = engine::Ref<Tessarn::InteractableObjectView>(&tray);
    Run(1);
    EXPECT_EQ(State(), "Toilet");
    EXPECT_FALSE(animator->GetBool("IsEating"));
    origin.CurrentInteractedObject = engine::Ref<Tessarn::InteractableObjectView>();
    Run(1);
    EXPECT_EQ(State(), "Idle");

    origin.TriggerAngry();
    Run(0.3);
    EXPECT_EQ(State(), "Angry");
    Run(1.5);
    origin.TriggerStatIncreased(0, "");
    Run(0.3);
    EXPECT_EQ(State(), "Happy");

    // A pooled view let go mid-pose leaves nothing on for its next pet.
    origin.CurrentInteractedObject = engine::Ref<Tessarn::InteractableObjectView>(&bowl);
    origin.IsSleeping = true;
    view.SetOrigin(nullptr);
    EXPECT_FALSE(animator->GetBool("IsEating"));
    EXPECT_FALSE(animator->GetBool("IsSleeping"));
    origin.IsMoving = true;
    EXPECT_FALSE(animator->GetBool("IsMoving"));
    EXPECT_TRUE(log.Lines.empty()) << log.Lines.front();
}

TEST_F(PetView, ALookColoursTheCoatByItsPatternAndAnUnknownOneShowsTheFirst) {
    ASSERT_NE(cat, nullptr);
    Tessarn::PetCharacterViewOrigin origin;
    auto& view = Bind(origin);
    const engine::Color main{0.9f, 0.5f, 0.2f, 1}, second{1, 1, 1, 1};
    Tessarn::PetsVisualSettings settings;
    settings.CatsParams = {{.Id = 3, .MaskId = 2, .FaceId = 0, .MainColor = main, .SecColor = second},
                           {.Id = 5, .MaskId = 4, .FaceId = 1, .MainColor = second, .SecColor = main}};
    auto colour = [&](const char* path) { return cat->Find(path)->GetComponent<MeshRenderer>()->GetColor(); };
    view.SetVisual(settings, 3);
    EXPECT_EQ(colour("Body"), main);
    EXPECT_EQ(colour("Chest"), second);  // a tuxedo's bib
    EXPECT_EQ(colour("Head/EarL"), main);
    view.SetVisual(settings, 5);
    EXPECT_EQ(colour("Body"), second);
    EXPECT_EQ(colour("Head/EarL"), main);  // points
    EXPECT_EQ(colour("Tail/Base"), main);
    EXPECT_TRUE(log.Lines.empty());
    view.SetVisual(settings, 42);
    EXPECT_EQ(colour("Body"), main);
    EXPECT_EQ(log.Lines.size(), 1u);
    origin.Destroy();
    EXPECT_EQ(view.Origin(), nullptr);
}

TEST_F(PetView, TheCatFacesItsWalkKeepsItWhileStillAndTakesAPlacesTurn) {
    ASSERT_NE(cat, nullptr);
    Tessarn::PetCharacterViewOrigin origin;
    auto& view = Bind(origin);
    auto yaw = [&] { return cat->GetTransform().EulerAngles().y; };
    // Walking along +x turns the cat to face +x.
    for (int i = 1; i <= 120; ++i) {
        origin.Position = glm::vec3(0.02f * static_cast<float>(i), 0, 0);
        app->RunFrame(1.0 / 60, false);
    }
    EXPECT_TRUE(view.IsMoving());
    EXPECT_NEAR(yaw(), 90.0f, 1.0f);
    EXPECT_NEAR(cat->GetTransform().Position().x, 2.4f, 1e-4f);
    // Standing still, then only rising, keeps that facing.
    Run(0.5);
    origin.Position = glm::vec3(2.4f, 0.3f, 0);
    Run(0.5);
    EXPECT_FALSE(view.IsMoving());
    EXPECT_NEAR(yaw(), 90.0f, 1.0f);

    auto& bed = app->Scenes().Active()->CreateObject("Bed").AddComponent<Tessarn::InteractableObjectView>();
    bed.GetTransform().SetEulerAngles({0, 180, 0});
    bed.UseRootRotation = true;
    bed.InstantRotate = true;
    origin.CurrentInteractedObject = engine::Ref<Tessarn::InteractableObjectView>(&bed);
    EXPECT_NEAR(std::abs(yaw()), 180.0f, 1.0f);  // at once
    auto& bowl = app->Scenes().Active()->CreateObject("Bowl").AddComponent<Tessarn::InteractableObjectView>();
    bowl.UseRootRotation = true;  // smoothly, and held while it stays
    origin.CurrentInteractedObject = engine::Ref<Tessarn::InteractableObjectView>(&bowl);
    EXPECT_NEAR(std::abs(yaw()), 180.0f, 1.0f);
    Run(2);
    EXPECT_NEAR(std::remainder(yaw(), 360.0f), 0.0f, 1.0f);
    view.SetOrigin(nullptr);
}
}  // namespace
