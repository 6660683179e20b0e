/*
 * Runs the pet's template in a small scene and watches its animator, colours, transform and props.
 * Some tests set animator parameters directly; others change a PetCharacterViewOrigin and check
 * that the bound view or a controller passes the change on. Animator bools and visibility are
 * often checked straight after an assignment, whereas poses and gradual turns need frames from Run
 * first. The later tests cover release: a view that loses its origin must clear what it switched
 * on and ignore that origin from then on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <tuple>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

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
#include "platform/SeededRandom.h"
#include "game/characters/pets/PetCharacterView.h"
#include "game/characters/views/CharacterViewClasses.h"
#include "game/framework/services/Get.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/presentation/views/TemplatePath.h"
#include "game/presentation/views/ViewGenerator.h"
#include "game/presentation/audio/AudioClasses.h"
#include "support/ErrorLog.h"
#include "support/TemplateScene.h"

namespace {

using namespace engine;

/// A pet view whose places say what the use-place views will: a "Box" hides its user, a place with
/// a "Seat" carries it on that moving part, and a "Tunnel" plays the teleport effect.
class StandInPetView : public Tessarn::PetCharacterView {
    ENGINE_CLASS(StandInPetView, Tessarn::PetCharacterView)
public:
    static void Describe(engine::ClassBuilder<StandInPetView>&) {}

protected:
    // Found by name under the place, so a test makes a place rideable just by parenting an object
    // called Seat to it.
    GameObject* TransformToFollowOf(const Tessarn::InteractableObjectView& place) const override {
        return place.Owner().Find("Seat");
    }
    bool HidesCharacter(const Tessarn::InteractableObjectView& place) const override {
        return place.Owner().Name() == "Box";
    }
};

/// The pet's own template: every pose is a state its animator reaches from the parameters.
class PetView : public ::testing::Test {
protected:
    PetView() {
        device.Chance = std::make_unique<platform::SeededRandom>(7);
        app = support::TemplateScene(device, "Prefabs/Characters/Pets/PetCharacterView", [](ClassRegistry& classes) {
            Tessarn::RegisterAudioClasses(classes);
            Tessarn::RegisterCharacterViewClasses(classes);
            classes.Add<StandInPetView>();
        });
        cat = app->Scenes().Active()->Find("PetCharacterView");
        // A missing template leaves both pointers null instead of crashing here; the tests that
        // use them directly assert on them first.
        animator = cat ? cat->GetComponent<Animator>() : nullptr;
    }
    // Steps whole frames of a sixtieth of a second, so Run(0.5) is 30 frames and a fraction of a
    // frame is dropped.
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) app->RunFrame(1.0 / 60, false);
    }
    /// The view bound to `origin` on the template's root.
    Tessarn::PetCharacterView& Bind(Tessarn::PetCharacterViewOrigin& origin) {
        // The view keeps a pointer to the caller's origin. Tests that bind a local one end with
        // SetOrigin(nullptr) or Destroy, because the view lives on in the fixture after the local
        // is gone.
        auto& view = *cat->GetComponent<Tessarn::PetCharacterView>();
        view.SetOrigin(&origin);
        return view;
    }
    std::string State() const { return std::string(animator->CurrentStateInfo().Name); }

    // Members are destroyed in reverse order: the application goes before the device it was built
    // on, and the log outlives both.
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
    // Each bool is switched off again and Idle awaited before the next one, so every pose is
    // entered from Idle and not from the pose before it.
    for (const auto& [parameter, state] : cases) {
        animator->SetBool(parameter, true);
        Run(1);
        EXPECT_EQ(State(), state) << parameter;
        animator->SetBool(parameter, false);
        Run(1);
        EXPECT_EQ(State(), "Idle") << parameter;
    }
    // The message after << is evaluated only when the check fails, and then there is a line for
    // front() to return.
    EXPECT_TRUE(log.Lines.empty()) << log.Lines.front();
}

TEST_F(PetView, WalkingWinsOverAPlacePoseAndMoodsPlayOnceThenIdle) {
    ASSERT_NE(animator, nullptr);
    animator->SetBool("IsEating", true);
    Run(0.5);
    // IsEating stays on here, so Walk has to win while both bools are true, not merely follow
    // after eating has ended.
    animator->SetBool("IsMoving", true);
    Run(0.5);
    EXPECT_EQ(State(), "Walk");
    animator->SetBool("IsMoving", false);
    animator->SetBool("IsEating", false);
    Run(0.5);
    for (const char* mood : {"Happy", "Angry"}) {
        // A trigger is never switched off by the test: 0.3 seconds lands inside the mood, and 1.5
        // more must carry it past its end and back to Idle unaided.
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
    // Held in a std::function so that the lambda can call itself. Children are visited even below
    // an object without a renderer.
    std::function<void(GameObject&)> walk = [&](GameObject& object) {
        if (auto* renderer = object.GetComponent<MeshRenderer>()) {
            ++parts;
            EXPECT_FALSE(renderer->CastsShadows()) << object.Name();
        }
        for (auto* child : object.Children()) walk(*child);
    };
    walk(*cat);
    // Without this count the test would also pass on a template in which no renderer was found.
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
    // The place names its own bool, so assigning it to the origin is enough to start the pose; the
    // view needs no knowledge of bowls or trays.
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
    // Lets the angry mood run out first, so that the happy one is seen on its own.
    Run(1.5);
    origin.TriggerStatIncreased(0, "");
    Run(0.3);
    EXPECT_EQ(State(), "Happy");

    // A pooled view let go mid-pose leaves nothing on for its next pet.
    origin.CurrentInteractedObject = engine::Ref<Tessarn::InteractableObjectView>(&bowl);
    origin.IsSleeping = true;
    // Both poses are still on at this point. The bools are read without running a frame, so the
    // release itself must clear them.
    view.SetOrigin(nullptr);
    EXPECT_FALSE(animator->GetBool("IsEating"));
    EXPECT_FALSE(animator->GetBool("IsSleeping"));
    // The origin is still alive but no longer bound, so changing it must not reach the animator.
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
    // The two looks swap the same pair of colours and differ in mask, so a part's colour shows
    // both which look was applied and which of its two colours the mask gives that part.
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
    // 42 matches neither 3 nor 5, so the coat returns to the first look. The log was empty just
    // before, which makes the single line this call's own.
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
        // Only the position is changed, 0.02 a frame up to 0.02 * 120 = 2.4; the origin's IsMoving
        // is never set, so the view's own IsMoving must come from the change in position.
        origin.Position = glm::vec3(0.02f * static_cast<float>(i), 0, 0);
        app->RunFrame(1.0 / 60, false);
    }
    EXPECT_TRUE(view.IsMoving());
    EXPECT_NEAR(yaw(), 90.0f, 1.0f);
    EXPECT_NEAR(cat->GetTransform().Position().x, 2.4f, 1e-4f);
    // Standing still, then only rising, keeps that facing.
    Run(0.5);
    // A purely vertical move has no direction on the ground to face, so the yaw of 90 must survive
    // it.
    origin.Position = glm::vec3(2.4f, 0.3f, 0);
    Run(0.5);
    EXPECT_FALSE(view.IsMoving());
    EXPECT_NEAR(yaw(), 90.0f, 1.0f);

    auto& bed = app->Scenes().Active()->CreateObject("Bed").AddComponent<Tessarn::InteractableObjectView>();
    bed.GetTransform().SetEulerAngles({0, 180, 0});
    bed.UseRootRotation = true;
    bed.InstantRotate = true;
    origin.CurrentInteractedObject = engine::Ref<Tessarn::InteractableObjectView>(&bed);
    // No frame runs between the assignment and this check. The absolute value accepts 180 and
    // -180, which are the same turn.
    EXPECT_NEAR(std::abs(yaw()), 180.0f, 1.0f);  // at once
    // A pet takes any place's turn at once, and keeps facing the place's own turn while it stays.
    auto& bowl = app->Scenes().Active()->CreateObject("Bowl").AddComponent<Tessarn::InteractableObjectView>();
    bowl.UseRootRotation = true;
    origin.CurrentInteractedObject = engine::Ref<Tessarn::InteractableObjectView>(&bowl);
    // InstantRotate is not set on the bowl, yet the turn is expected without a frame. The
    // remainder folds angles near a full turn onto zero: 359.5 becomes -0.5.
    EXPECT_NEAR(std::remainder(yaw(), 360.0f), 0.0f, 1.0f);
    bowl.GetTransform().SetEulerAngles({0, 90, 0});
    Run(2);
    EXPECT_NEAR(yaw(), 90.0f, 1.0f);
    view.SetOrigin(nullptr);
}

// The shared controller's rules on the pet's own parameters: a step of a place's action takes over
// from the place's pose, a point of a place's path switches its own bool, setting off on a walk
// ends a custom pose, and a custom trigger fires without ending one.
class ProbeController : public Tessarn::GuestCharacterAnimatorController {
public:
    using GuestCharacterAnimatorController::GuestCharacterAnimatorController;
    using GuestCharacterAnimatorController::OnCustomAnimationKey;
};

TEST_F(PetView, ActionStepsPathPointsAndCustomKeysSwitchTheirOwnBools) {
    ASSERT_NE(animator, nullptr);
    Tessarn::PetCharacterViewOrigin origin;
    // The template's own view is left unbound here, so this controller alone carries the origin's
    // changes to the animator.
    ProbeController controller(animator, &cat->GetTransform());
    controller.SetOrigin(&origin);
    auto& bowl = app->Scenes().Active()->CreateObject("Bowl").AddComponent<Tessarn::InteractableObjectView>();
    bowl.InteractAnimationBoolParam = "IsEating";
    origin.CurrentInteractedObject = engine::Ref<Tessarn::InteractableObjectView>(&bowl);
    EXPECT_TRUE(animator->GetBool("IsEating"));

    Tessarn::InteractableStateParams step{.ActionType = Tessarn::InteractableActionType::Work, .UseAnimations = true,
                                          .AnimationKey = "IsPlaying"};
    // The bowl is still the current place; the step turns its bool off and puts its own key in its
    // stead.
    origin.CurrentInteractableActionState = Tessarn::InteractableStateParamsData{.Data = step};
    EXPECT_FALSE(animator->GetBool("IsEating"));
    EXPECT_TRUE(animator->GetBool("IsPlaying"));
    step.UseAnimations = false;  // a step without animations only ends the last one
    origin.CurrentInteractableActionState = Tessarn::InteractableStateParamsData{.Data = step};
    EXPECT_FALSE(animator->GetBool("IsPlaying"));
    EXPECT_FALSE(animator->GetBool("IsEating"));  // back only with a place assigned again
    // The place is emptied first so that the bowl arrives as a new place, which is what brings its
    // pose back.
    origin.CurrentInteractedObject = engine::Ref<Tessarn::InteractableObjectView>();
    origin.CurrentInteractedObject = engine::Ref<Tessarn::InteractableObjectView>(&bowl);
    EXPECT_TRUE(animator->GetBool("IsEating"));

    origin.CurrentInteractablePathPoint = Tessarn::InteractableObjectPathPoint{.CustomAnimParam = "IsUsingToilet"};
    EXPECT_TRUE(animator->GetBool("IsUsingToilet"));
    // An empty point means the pet has left the path point, and the bool that point switched on
    // goes off with it.
    origin.CurrentInteractablePathPoint = std::nullopt;
    EXPECT_FALSE(animator->GetBool("IsUsingToilet"));

    // With false the last key is switched on as a bool; with true the middle key is fired as a
    // trigger, and the sleeping pose set before it must stay.
    controller.OnCustomAnimationKey(false, "", "IsSleeping");
    controller.OnCustomAnimationKey(true, "Happy", "");
    EXPECT_TRUE(animator->GetBool("IsSleeping"));
    origin.IsMoving = true;
    EXPECT_FALSE(animator->GetBool("IsSleeping"));
    EXPECT_TRUE(animator->GetBool("IsMoving"));
    // The origin still has its bowl and is still moving, so both bools can go off only through the
    // unsubscribing itself.
    controller.Unsubscribe();
    EXPECT_FALSE(animator->GetBool("IsEating"));
    EXPECT_FALSE(animator->GetBool("IsMoving"));
    EXPECT_TRUE(log.Lines.empty()) << log.Lines.front();
}

TEST_F(PetView, APlaceShowsItsPropAndEveryBindingStartsWithNone) {
    ASSERT_NE(cat, nullptr);
    Tessarn::PetCharacterViewOrigin origin;
    auto shown = [&](const char* prop) { return cat->Find(std::string("Props/") + prop)->ActiveSelf(); };
    cat->Find("Props/Yarn")->SetActive(true);  // left on by an earlier owner
    Bind(origin);
    EXPECT_FALSE(shown("Ball"));
    EXPECT_FALSE(shown("Yarn"));
    auto& toy = app->Scenes().Active()->CreateObject("Toy").AddComponent<Tessarn::InteractableObjectView>();
    // Each row holds a prop id and whether Ball and Yarn should then show. Kite follows Yarn, so
    // an id without a prop must also put the previous one away.
    for (const auto& [prop, ball, yarn] : {std::tuple{"Ball", true, false}, std::tuple{"Yarn", false, true},
                                           std::tuple{"Kite", false, false}, std::tuple{"", false, false}}) {
        SCOPED_TRACE(prop);
        toy.InteractPropId = prop;
        // One toy serves all rows with a changed id, so it is taken away and given again for the
        // view to pick up the new prop.
        origin.CurrentInteractedObject = engine::Ref<Tessarn::InteractableObjectView>();
        origin.CurrentInteractedObject = engine::Ref<Tessarn::InteractableObjectView>(&toy);
        EXPECT_EQ(shown("Ball"), ball);
        EXPECT_EQ(shown("Yarn"), yarn);
    }
    // The rows end on an empty id, so the ball is brought out once more to check that leaving the
    // place hides it.
    toy.InteractPropId = "Ball";
    origin.CurrentInteractedObject = engine::Ref<Tessarn::InteractableObjectView>();
    origin.CurrentInteractedObject = engine::Ref<Tessarn::InteractableObjectView>(&toy);
    origin.CurrentInteractedObject = engine::Ref<Tessarn::InteractableObjectView>();
    EXPECT_FALSE(shown("Ball"));
    origin.Destroy();
}

// A view from the generator goes back clean when its pet is destroyed: out of the table of
// character views, its handlers off the pet, so a later event of that pet never releases it again
// once it shows another.
TEST_F(PetView, ADestroyedPetsViewReturnsCleanToThePoolAndServesTheNextPet) {
    const char* path = Tessarn::TemplatePath::PetCharacterView;
    auto* view = Tessarn::ViewGenerator::GetOrCreateItemView<Tessarn::PetCharacterView>(path, true);
    ASSERT_NE(view, nullptr);
    auto& views = Tessarn::Get::ViewVars().CharacterViews;
    Tessarn::PetCharacterViewOrigin first, second;
    // The ids are set before binding because the table of views is keyed by them: binding the
    // first pet must add key 7.
    first.Id = 7;
    second.Id = 8;
    view->SetOrigin(&first);
    EXPECT_TRUE(views.ContainsKey(7));
    first.IsMoving = true;
    // Destroying the pet is all the test does; the view must deactivate itself, leave the table,
    // drop its origin and clear the walking bool in response.
    first.Destroy();
    EXPECT_FALSE(view->isActive());
    EXPECT_FALSE(view->SceneObject().ActiveSelf());
    EXPECT_FALSE(views.ContainsKey(7));
    EXPECT_EQ(view->Origin(), nullptr);
    EXPECT_FALSE(view->SceneObject().GetComponent<Animator>()->GetBool("IsMoving"));

    auto* again = Tessarn::ViewGenerator::GetOrCreateItemView<Tessarn::PetCharacterView>(path, true);
    // The same pointer shows that the view came from the pool. That reuse matters below, where an
    // event of the old pet could otherwise hit a view that now serves the new one.
    EXPECT_EQ(again, view);
    again->SetOrigin(&second);
    // A second Destroy stands for a late event of the first pet; the view must stay active and
    // keep the second origin.
    first.Destroy();
    EXPECT_TRUE(again->isActive());
    EXPECT_EQ(again->Origin(), &second);
    EXPECT_TRUE(views.ContainsKey(8));
    second.Destroy();
    EXPECT_FALSE(views.ContainsKey(8));
    EXPECT_TRUE(log.Lines.empty()) << log.Lines.front();
}

TEST_F(PetView, APetRidesAMovingPartOfAPlaceAndHidesInAPlaceThatHidesIt) {
    auto& standIn = app->Scenes().Active()->CreateObject("StandIn");
    auto& bodyObject = app->Scenes().Active()->CreateObject("Body");
    // The renderer sits on a child of the view's object, so hiding the pet has to reach below the
    // root.
    bodyObject.SetParent(&standIn);
    auto& body = bodyObject.AddComponent<MeshRenderer>();
    auto& view = standIn.AddComponent<StandInPetView>();
    Tessarn::PetCharacterViewOrigin origin;
    view.SetOrigin(&origin);

    auto& wheel = app->Scenes().Active()->CreateObject("Wheel");
    auto& seat = app->Scenes().Active()->CreateObject("Seat");
    seat.SetParent(&wheel);
    // The offset from the wheel's centre makes the seat travel as the wheel turns, so the pet must
    // follow position as well as rotation.
    seat.GetTransform().SetLocalPosition({1, 0.5f, 0});
    auto& ride = wheel.AddComponent<Tessarn::InteractableObjectView>();
    origin.CurrentInteractedObject = engine::Ref<Tessarn::InteractableObjectView>(&ride);
    for (int i = 0; i < 30; ++i) {
        // Three degrees a frame, up to 87 at the last step. The pet is compared right after each
        // frame, so it may not trail the seat by one.
        wheel.GetTransform().SetEulerAngles({0, 0, 3.0f * static_cast<float>(i)});
        app->RunFrame(1.0 / 60, false);
        EXPECT_NEAR(glm::distance(standIn.GetTransform().Position(), seat.GetTransform().Position()), 0.0f, 1e-4f);
        // A quaternion and its negative are the same rotation, hence the absolute value of the dot
        // product: 1 means equal turns.
        EXPECT_NEAR(std::abs(glm::dot(standIn.GetTransform().Rotation(), seat.GetTransform().Rotation())), 1.0f, 1e-4f);
    }
    origin.CurrentInteractedObject = engine::Ref<Tessarn::InteractableObjectView>();
    EXPECT_EQ(view.FollowedTransform(), nullptr);
    // Once the seat is let go, the origin's position has to drive the view again.
    origin.Position = glm::vec3(4, 0, 4);
    Run(0.1);
    EXPECT_NEAR(standIn.GetTransform().Position().x, 4.0f, 1e-4f);  // walking on its own again

    auto& box = app->Scenes().Active()->CreateObject("Box").AddComponent<Tessarn::InteractableObjectView>();
    origin.CurrentInteractedObject = engine::Ref<Tessarn::InteractableObjectView>(&box);
    EXPECT_TRUE(view.IsCharacterHidden());
    // The flag alone would not prove anything is hidden, so the child's renderer is checked too.
    EXPECT_FALSE(body.Enabled());
    // The end step of the use still belongs to the box just left.
    origin.CurrentInteractedObject = engine::Ref<Tessarn::InteractableObjectView>();
    origin.CurrentInteractableActionState = Tessarn::InteractableStateParamsData{
        .Data = Tessarn::InteractableStateParams{.ActionType = Tessarn::InteractableActionType::EndInteraction}};
    EXPECT_TRUE(view.IsCharacterHidden());
    // The place was already empty; clearing the end step is what finally brings the pet back into
    // sight.
    origin.CurrentInteractableActionState = std::nullopt;
    EXPECT_FALSE(view.IsCharacterHidden());
    EXPECT_TRUE(body.Enabled());

    // Asleep with no place left behind, the pet settles to the identity turn.
    standIn.GetTransform().SetEulerAngles({0, 120, 0});
    Tessarn::PetCharacterViewOrigin sleeper;
    // Set before binding, so the view has to take up the sleeping state as it finds it, without a
    // change to tell it.
    sleeper.IsSleeping = true;
    view.SetOrigin(&sleeper);
    Run(2);
    EXPECT_NEAR(std::abs(glm::dot(standIn.GetTransform().Rotation(), glm::quat(1, 0, 0, 0))), 1.0f, 1e-3f);
    view.SetOrigin(nullptr);
}
}  // namespace
