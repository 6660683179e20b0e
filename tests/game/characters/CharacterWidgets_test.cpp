/*
 * Runs the pet's world widget and the speech bubbles without graphics and checks what they show. A
 * test changes values on a view origin or publishes an event on the service bus, steps frames of a
 * tenth of a second, and reads back state, active parts, transparency or the container's spawned
 * lists. Widgets come from the container's pools, so a pointer can serve one pet after another.
 * Some changes show at once, while position, fading off screen and the bubbles' timing are checked
 * after frames have run.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Application.h"
#include "engine/resources/PaletteLoader.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/scene3d/CameraComponent.h"
#include "engine/tween/TweenClasses.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RegisterUiClasses.h"
#include "engine/ui/UiSystem.h"
#include "game/characters/bubbles/CharacterSpeechBubbleWidget.h"
#include "game/characters/bubbles/SpeechBubbleEvents.h"
#include "game/characters/pets/PetCharacter.h"
#include "game/characters/pets/PetCharacterView.h"
#include "game/characters/views/CharacterViewClasses.h"
#include "game/characters/views/CharacterWorldWidgetsContainer.h"
#include "game/characters/views/PetCharacterWorldWidget.h"
#include "game/framework/events/EventBuses.h"
#include "game/presentation/camera/GameCamera.h"
#include "game/presentation/hud/HudClasses.h"
#include "platform/simulated/SimulatedPlatform.h"
#include "support/ErrorLog.h"

namespace {

using namespace Tessarn;
using State = CharacterWorldWidgetState;

/// The shipped pet widget in a full-screen world canvas of 1080 x 1920, under a camera that looks
/// at the world's origin, with two bare pet views.
class CharacterWidgets : public ::testing::Test {
protected:
    // Installs the UI system, classes, templates and palette first, then registers and loads the
    // scene. The objects are looked up by name right after Load, so the names in the scene
    // function and those in the Find calls must agree.
    CharacterWidgets() {
        platform::simulated::Options options;
        options.AssetsRoot = SHELTER_ASSETS_DIR;
        options.WithGraphics = false;
        sim = platform::simulated::MakeSimulatedPlatform(options);
        app = std::make_unique<engine::Application>(sim.Device);
        auto& ui = app->Install(std::make_unique<engine::UiSystem>(*app, SHELTER_ASSETS_DIR));
        ui.SetScreen({1080, 1920});
        engine::RegisterUiClasses(app->Classes());
        engine::RegisterTweenClasses(app->Classes());
        RegisterHudClasses(app->Classes());
        RegisterCharacterViewClasses(app->Classes());
        engine::InstallTemplates(*app);
        engine::LoadPalette(app->Get<engine::Resources>());
        app->Scenes().Register("Gameplay", 0, [](engine::Scene& scene) {
            auto& rig = scene.CreateObject("GameCamera");
            rig.AddComponent<engine::CameraComponent>().LookAt({0, 0, 0}, 45, 40);
            rig.AddComponent<GameCamera>();
            auto& canvas = scene.CreateObject("WorldUI");
            canvas.AddComponent<engine::Canvas>();
            canvas.AddComponent<engine::CanvasScaler>();
            canvas.AddComponent<engine::RectTransform>();
            auto& widgets = scene.CreateObject("Widgets");
            widgets.SetParent(&canvas);
            widgets.AddComponent<engine::RectTransform>().Fill();
            // The object is off while the container is added, so Root is already set when the
            // object becomes active.
            widgets.SetActive(false);
            widgets.AddComponent<CharacterWorldWidgetsContainer>().Root = engine::Ref<engine::GameObject>(&widgets);
            widgets.SetActive(true);
            scene.CreateObject("Tom").AddComponent<PetCharacterView>();
            scene.CreateObject("Kit").AddComponent<PetCharacterView>();
        });
        scene = app->Scenes().Load("Gameplay");
        container = scene->Find("WorldUI/Widgets")->GetComponent<CharacterWorldWidgetsContainer>();
        tom = scene->Find("Tom")->GetComponent<PetCharacterView>();
        kit = scene->Find("Kit")->GetComponent<PetCharacterView>();
        // The scene has been stepped twice before a test body begins.
        Frames(2);
    }
    // Ten frames make one second; the bubble tests count their times in these steps.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) app->RunFrame(0.1, false);
    }
    // The origin is set before the container hears of the view, so the widget is made for a view
    // that already has its character. The cast gives null for no widget or one of another kind,
    // which the tests check before going on.
    PetCharacterWorldWidget* Spawn(PetCharacterView& view, PetCharacterViewOrigin& origin) {
        view.SetOrigin(&origin);
        return dynamic_cast<PetCharacterWorldWidget*>(container->OnCharacterSpawned(&view));
    }
    // The part must name an existing child, as the found object is used without a check.
    static bool Shown(PetCharacterWorldWidget& widget, const char* part) { return widget.Owner().Find(part)->ActiveSelf(); }
    static float Alpha(PetCharacterWorldWidget& widget) { return widget.Owner().GetComponent<engine::CanvasGroup>()->Alpha; }

    // The application is declared after the simulated platform whose device it runs on, so it is
    // destroyed first.
    support::ErrorLog log;
    platform::simulated::Simulated sim;
    std::unique_ptr<engine::Application> app;
    engine::Scene* scene = nullptr;
    CharacterWorldWidgetsContainer* container = nullptr;
    PetCharacterView* tom = nullptr;
    PetCharacterView* kit = nullptr;
};

TEST_F(CharacterWidgets, APetsWidgetFollowsItHidesOffScreenAndGoesBackToThePoolWithIt) {
    PetCharacterViewOrigin origin, next;
    origin.Id = 4;
    PetCharacterWorldWidget* widget = Spawn(*tom, origin);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(container->OnCharacterSpawned(nullptr), nullptr);  // no view, no widget
    Frames(1);
    const glm::vec2 centre = widget->RectTransform()->AnchoredPosition;
    // The pet stands at the point the camera looks at, so the widget sits at half the width, 1080
    // / 2 = 540. Half the height is 960, and a larger y means higher on the screen.
    EXPECT_NEAR(centre.x, 540.0f, 2.0f);
    EXPECT_GT(centre.y, 960.0f);  // over the pet's head
    EXPECT_EQ(Alpha(*widget), 1.0f);

    origin.Position = glm::vec3(3, 0, 0);
    Frames(1);
    EXPECT_GT(std::abs(widget->RectTransform()->AnchoredPosition.x - centre.x), 50.0f);
    // Far off to the side the widget turns fully transparent but stays bound to its pet: moving
    // the origin back makes the same widget visible again one frame later.
    origin.Position = glm::vec3(400, 0, 0);
    Frames(1);
    EXPECT_EQ(Alpha(*widget), 0.0f);
    origin.Position = glm::vec3(0, 0, 0);
    Frames(1);
    EXPECT_EQ(Alpha(*widget), 1.0f);

    // Destroying the origin alone sends the widget back, with no frame and no call to the
    // container. The next spawn, for another view and another origin, then receives the very same
    // object.
    origin.Destroy();
    EXPECT_TRUE(container->PetWidgets()->SpawnedList().empty());
    EXPECT_FALSE(widget->isActive());
    EXPECT_EQ(Spawn(*kit, next), widget);
    EXPECT_EQ(widget->Origin(), &next);
    next.Destroy();
    EXPECT_TRUE(log.Lines.empty()) << log.Lines.front();
}

// A use in progress shows its bar; its end is no progress of 1 but none, so the widget settles
// through a readiness change or the stat line. Both marks due: adoption wins in CheckState, the
// upgrade in a readiness change.
TEST_F(CharacterWidgets, TheWidgetShowsTheUseItsMarksAndTheTaskLineInTheirOrder) {
    PetCharacterViewOrigin origin;
    PetCharacterWorldWidget* widget = Spawn(*tom, origin);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->State(), State::Empty);

    // Plain assignment to the origin's value drives the widget, so state and bar are right without
    // a frame in between.
    origin.InteractionProgress = 0.4f;
    EXPECT_EQ(widget->State(), State::Interacting);
    EXPECT_TRUE(Shown(*widget, "Progress"));
    EXPECT_FLOAT_EQ(widget->_interactionProgressImage->FillAmount, 0.4f);
    // Clearing the progress does not leave the state by itself: the widget still counts as
    // interacting until something else makes it settle.
    origin.InteractionProgress = std::nullopt;
    EXPECT_EQ(widget->State(), State::Interacting);
    // The first readiness change only ends the interaction and gives Empty, although the upgrade
    // is already due. The mark appears at the following change, when both flags are on and the
    // upgrade is preferred.
    origin.IsReadyForUpgrade = true;
    EXPECT_EQ(widget->State(), State::Empty);
    origin.IsReadyForAdoption = true;
    EXPECT_EQ(widget->State(), State::ReadyToUpgrade);
    EXPECT_TRUE(Shown(*widget, "ReadyToUpgrade"));

    // The stat line takes the place of the mark while it plays, though both readiness flags stay
    // on.
    origin.TriggerStatIncreased(0, "+1");
    EXPECT_EQ(widget->State(), State::Animating);
    EXPECT_TRUE(Shown(*widget, "Stat"));
    EXPECT_FALSE(Shown(*widget, "ReadyToUpgrade"));
    // These 1.3 seconds outlast the stat line. The state is then settled anew with adoption first,
    // so the mark goes from upgrade to adoption without either flag having changed.
    Frames(13);
    EXPECT_EQ(widget->State(), State::ReadyToAdopt);
    EXPECT_TRUE(Shown(*widget, "ReadyToAdopt"));
    EXPECT_FALSE(Shown(*widget, "Stat"));

    // The debug line follows the optional text: a value shows it and nullopt hides it, both
    // without a frame.
    origin.DebugText = std::string("eating");
    EXPECT_TRUE(Shown(*widget, "Debug"));
    origin.DebugText = std::nullopt;
    EXPECT_FALSE(Shown(*widget, "Debug"));
    origin.Destroy();
    EXPECT_TRUE(log.Lines.empty()) << log.Lines.front();
}

TEST_F(CharacterWidgets, APetsBubbleShowsASecondAfterItsNewsOverThePetForItsDelayAndNotForAPetGone) {
    PetCharacter luna(1, glm::vec3(0.0f)), kitty(2, glm::vec3(0.0f));
    luna.BindView(tom);
    kitty.BindView(kit);
    // Only type and icon are filled in, so the bubble stays for the default time of the settings.
    SpeechBubbleSettings said;
    said.SpeechBubbleType = SpeechBubbleType::NotEnoughPlace;
    said.Icon = "Icons/SpeechBubbles/not_enough_place";
    auto& bus = EventBuses::Current().Service;
    // The event names the pet by a reference to its AI, and a whole second passes before the
    // bubble appears. A pet destroyed in that time must not get one, which is what the second
    // event tries out.
    bus.Publish(EventSpeechBubbleTriggered{{}, engine::Ref<PetCharacterAI>(&luna.AI()), said});
    bus.Publish(EventSpeechBubbleTriggered{{}, engine::Ref<PetCharacterAI>(&kitty.AI()), said});
    kitty.Destroy();  // gone before its bubble is due
    // The container is asked afresh at each call, so a result tells the state at that moment.
    auto shown = [this] { return container->SpeechBubbles()->SpawnedList(); };
    // After 0.9 seconds nothing may show yet; two frames later, at 1.1 seconds, exactly one bubble
    // is up, and it belongs to the pet still there.
    Frames(9);
    EXPECT_TRUE(shown().empty());
    Frames(2);
    ASSERT_EQ(shown().size(), 1u);
    CharacterSpeechBubbleWidget* bubble = shown().front();
    EXPECT_EQ(bubble->_icon->Svg, said.Icon);
    EXPECT_FALSE(bubble->Owner().Find("Bubble/Sub")->ActiveSelf());  // no second picture, no badge

    luna.ViewOrigin().Position = glm::vec3(3, 0, 0);
    Frames(1);
    EXPECT_EQ(bubble->WorldAnchor(), glm::vec3(3, 0, 0));
    EXPECT_EQ(bubble->Owner().GetComponent<engine::CanvasGroup>()->Alpha, 1.0f);
    // Counted from the event, this is frame 11 + 1 + 30 = 42 and the bubble is still up. Six
    // frames later, at frame 48, it must be gone.
    Frames(30);
    EXPECT_EQ(shown().size(), 1u);
    Frames(6);
    EXPECT_TRUE(shown().empty());

    // A pet leaving while its bubble shows takes the bubble off the screen until it is taken back.
    bus.Publish(EventSpeechBubbleTriggered{{}, engine::Ref<PetCharacterAI>(&luna.AI()), said});
    Frames(11);
    ASSERT_EQ(shown().size(), 1u);
    luna.Destroy();
    Frames(1);
    // The bubble has lost its pet but is still in the spawned list: it is only made transparent.
    // Its own time has to run out before the pool gets it back, hence the 40 further frames.
    EXPECT_FALSE(shown().front()->Following());
    EXPECT_EQ(shown().front()->Owner().GetComponent<engine::CanvasGroup>()->Alpha, 0.0f);
    Frames(40);
    EXPECT_TRUE(shown().empty());
    EXPECT_TRUE(log.Lines.empty()) << log.Lines.front();

    // This pointer was kept from the first bubble and is used after the pool took it back, which
    // relies on the pool keeping its widgets. The log was empty a moment ago, so the one line
    // found comes from this call.
    bubble->Set(nullptr, nullptr);
    ASSERT_EQ(log.Lines.size(), 1u);
    EXPECT_NE(log.Lines.front().find("Speech Bubble Settings can't be NULL"), std::string::npos);
    EXPECT_EQ(bubble->_icon->Svg, said.Icon);  // the previous picture stays
}

TEST_F(CharacterWidgets, APetSayingAgainShowsOnlyItsNewestBubbleForItsWholeDelay) {
    PetCharacter luna(1, glm::vec3(0.0f));
    luna.BindView(tom);
    SpeechBubbleSettings crowded, lacking;
    crowded.SpeechBubbleType = SpeechBubbleType::NotEnoughPlace;
    crowded.Icon = "Icons/SpeechBubbles/not_enough_place";
    lacking.SpeechBubbleType = SpeechBubbleType::NotEnoughResource;
    lacking.Icon = "Icons/SpeechBubbles/not_enough_resource";
    auto& bus = EventBuses::Current().Service;
    auto shown = [this] { return container->SpeechBubbles()->SpawnedList(); };
    bus.Publish(EventSpeechBubbleTriggered{{}, engine::Ref<PetCharacterAI>(&luna.AI()), crowded});
    Frames(11);
    ASSERT_EQ(shown().size(), 1u);
    // The second event goes out at frame 31, while the first bubble is still up; the previous test
    // saw one last beyond frame 42.
    Frames(20);
    bus.Publish(EventSpeechBubbleTriggered{{}, engine::Ref<PetCharacterAI>(&luna.AI()), lacking});
    Frames(11);
    // At frame 42 the first bubble would still have time left, so a count of one means that the
    // new one replaced it rather than joined it.
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown().front()->_icon->Svg, lacking.Icon);
    // The first bubble's time is up now; the newest keeps its own.
    Frames(10);
    // This is frame 52 from the first event, past the first bubble's end, but only frame 21 from
    // the second. A timer left over from the first bubble would have removed the new one by now.
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown().front()->_icon->Svg, lacking.Icon);
    // Now 11 + 10 + 26 = 47 frames have passed since the second event, and the newest bubble's own
    // time is over too.
    Frames(26);
    EXPECT_TRUE(shown().empty());
    EXPECT_TRUE(log.Lines.empty()) << log.Lines.front();
}

}  // namespace
