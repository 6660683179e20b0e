/*
 * Runs the carousel and a few small widgets against the game's real asset folder, in an otherwise
 * empty scene without graphics. The carousel fixture builds the view by hand with three holder
 * objects and short timings, and pages are added as separate objects that the carousel then moves
 * between its active and hidden holders. Changes come from the cooldown running out or from a
 * swipe, and both progress as frames are run. The last test uses the same application to check a
 * progress display, a button's picture for its disabled state and the press tint.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Application.h"
#include "engine/resources/PaletteLoader.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RegisterUiClasses.h"
#include "game/presentation/views/ViewClasses.h"
#include "game/presentation/widgets/ExtendedButton.h"
#include "game/presentation/widgets/PointerDownFeedback.h"
#include "game/presentation/widgets/ProgressWidget.h"
#include "game/presentation/widgets/UiCarouselView.h"
#include "game/presentation/windows/RegisterWindowClasses.h"
#include "game/progression/quests/Progress.h"
#include "platform/simulated/SimulatedPlatform.h"

namespace {

using namespace Tessarn;

/// A carousel of the game's page dots with three holders, in a plain scene.
class Carousel : public ::testing::Test {
protected:
    // The classes are registered before the templates are installed, because templates refer to
    // components by class name. The scene is loaded last, once everything its objects may need is
    // in place.
    Carousel() {
        platform::simulated::Options options;
        options.WithGraphics = false;
        options.AssetsRoot = SHELTER_ASSETS_DIR;
        sim = platform::simulated::MakeSimulatedPlatform(options);
        app = std::make_unique<engine::Application>(sim.Device);
        engine::RegisterUiClasses(app->Classes());
        RegisterViewClasses(app->Classes());
        RegisterWindowClasses(app->Classes());
        engine::InstallTemplates(*app);
        engine::LoadPalette(app->Get<engine::Resources>());
        app->Scenes().Register("Core", 0, [](engine::Scene&) {});
        scene = app->Scenes().Load("Core");
        auto& root = scene->CreateObject("Offers");
        // The root is inactive while the component is added and its holders are assigned, so that
        // it does not start with null holders. Activating it at the end starts it with every field
        // set.
        root.SetActive(false);
        for (const char* name : {"Points", "Active", "Hidden"}) scene->CreateObject(name, &root);
        carousel = &root.AddComponent<UiCarouselView>();
        carousel->_pointHolder = root.Find("Points");
        carousel->_activeHolder = root.Find("Active");
        carousel->_hiddenHolder = root.Find("Hidden");
        // A two-second cooldown and a half-second slide keep the tests short and leave quiet time
        // between changes in which to check the page on show.
        carousel->_animCooldown = 2;
        carousel->_animTime = 0.5f;
        root.SetActive(true);
    }
    // The page is created at the top of the scene. AddToCarousel is what places it under a holder,
    // so its parent is worth checking only after that call.
    UiCarouselObjectView& Page(const char* name) {
        auto& object = scene->CreateObject(name);
        object.AddComponent<engine::RectTransform>();
        return object.AddComponent<UiCarouselObjectView>();
    }
    // The count is rounded, not truncated, so a product that lands just below a whole number does
    // not lose a frame.
    void Seconds(double s) {
        for (long i = 0, n = std::lround(s * 10); i < n; ++i) app->RunFrame(0.1, false);
    }
    // The result of Find is dereferenced directly, so the name has to be one of the three holders
    // created in the constructor.
    engine::GameObject& Holder(const char* name) { return *carousel->Owner().Find(name); }

    platform::simulated::Simulated sim;
    std::unique_ptr<engine::Application> app;
    engine::Scene* scene = nullptr;
    UiCarouselView* carousel = nullptr;
};

TEST_F(Carousel, AnEmptyCarouselHidesAndTheFirstPageComesInAtOnce) {
    // No page has been added yet, so the carousel has hidden itself although the fixture had just
    // activated it.
    EXPECT_FALSE(carousel->Owner().ActiveSelf());
    auto& first = Page("Vip");
    carousel->AddToCarousel(first);
    EXPECT_TRUE(carousel->Owner().ActiveSelf());
    EXPECT_EQ(carousel->CurrentObject(), &first);
    EXPECT_EQ(first.Owner().Parent(), &Holder("Active"));
    EXPECT_EQ(Holder("Points").Children().size(), 1u);

    // One page never advances and ignores swipes.
    Seconds(5);
    EXPECT_EQ(carousel->CurrentObject(), &first);
    first.SwipeAction(glm::vec2(-40, 0));
    EXPECT_EQ(carousel->CurrentIndex(), 0);

    // Its last page gone, the carousel hides and no change is left running.
    carousel->RemoveFromCarousel(first);
    EXPECT_FALSE(carousel->IsChanging());
    EXPECT_EQ(carousel->CurrentObject(), nullptr);
    EXPECT_FALSE(carousel->Owner().ActiveSelf());
}

TEST_F(Carousel, PagesAdvanceInTurnAndASwipeTurnsThemAtDoubleSpeed) {
    std::vector<UiCarouselObjectView*> pages{&Page("A"), &Page("B"), &Page("C")};
    for (auto* page : pages) carousel->AddToCarousel(*page);
    // The checks fall at 1, 3, 5 and 7 s, midway between the changes due around 2, 4 and 6 s. This
    // leaves room for the half-second slide and for rounding.
    Seconds(1);
    EXPECT_EQ(carousel->CurrentObject(), pages[0]);

    // Every cooldown the page on show slides out and the next one in.
    Seconds(2);
    EXPECT_EQ(carousel->CurrentObject(), pages[1]);
    EXPECT_EQ(pages[0]->Owner().Parent(), &Holder("Hidden"));
    Seconds(2);
    EXPECT_EQ(carousel->CurrentObject(), pages[2]);
    Seconds(2);
    EXPECT_EQ(carousel->CurrentObject(), pages[0]) << "after the last page comes the first";

    // From index 0 a step back wraps to the last page, C. If the second swipe were accepted too,
    // the carousel would step on to B.
    pages[0]->SwipeAction(glm::vec2(-60, 0));
    EXPECT_TRUE(carousel->IsChanging());
    pages[0]->SwipeAction(glm::vec2(-60, 0));  // ignored: a change is in progress
    // At double speed the 0.5 s slide takes 0.25 s, so three frames cover it. The one second that
    // follows stays within the next cooldown, so no new change can have begun.
    Seconds(0.3);
    EXPECT_EQ(carousel->CurrentObject(), pages[2]) << "a swipe to the left goes back, wrapping";
    Seconds(1);
    EXPECT_FALSE(carousel->IsChanging());
}

TEST_F(Carousel, SmallWidgetsShowTheirState) {
    auto& object = scene->CreateObject("Task");
    auto& fill = scene->CreateObject("Fill", &object).AddComponent<engine::Image>();
    auto& text = scene->CreateObject("Text", &object).AddComponent<engine::Label>();
    auto& widget = object.AddComponent<ProgressWidget>();
    widget._progressFill = &fill;
    widget._progressText = &text;
    // Three of four gives a fill of 0.75, and the text shows the same two numbers, in black until
    // SetComplete turns it green.
    widget.SetProgress(Progress{3, 4});
    EXPECT_FLOAT_EQ(fill.FillAmount, 0.75f);
    EXPECT_EQ(text.Text, "3/4");
    EXPECT_EQ(text.Tint, (engine::Color{0, 0, 0, 1}));
    widget.SetProgress(Progress{0, 0});
    EXPECT_FLOAT_EQ(fill.FillAmount, 0.0f) << "a target of zero fills nothing, never a division";
    widget.SetComplete();
    EXPECT_EQ(text.Text, "Complete");
    EXPECT_EQ(text.Tint, (engine::Color{0, 1, 0, 1}));

    auto& buttonObject = scene->CreateObject("Upgrade");
    auto& image = buttonObject.AddComponent<engine::Image>();
    image.Sprite = "Icons/house";
    auto& button = buttonObject.AddComponent<ExtendedButton>();
    button.HasSpriteSwapTransition = true;
    button.DisabledSprite = "Icons/close";
    // The picture is chosen while a frame runs, not when the flag is assigned, so the helper steps
    // one frame before reading it.
    auto shownWhen = [&](bool interactable) {
        button.Interactable = interactable;
        app->RunFrame(0.1, false);
        return image.Sprite;
    };
    EXPECT_EQ(shownWhen(true), "Icons/house");
    EXPECT_EQ(shownWhen(false), "Icons/close");
    EXPECT_EQ(shownWhen(true), "Icons/house") << "a state without a picture of its own shows the image's";
    // A picture its owner gives the image later is the image's own: it stays, and comes back after a state.
    image.Sprite = "Icons/star";
    EXPECT_EQ(shownWhen(true), "Icons/star");
    EXPECT_EQ(shownWhen(false), "Icons/close");
    EXPECT_EQ(shownWhen(true), "Icons/star");

    // The press tint fades in real time, also while the game is paused.
    auto& feedback = buttonObject.AddComponent<PointerDownFeedback>();
    EXPECT_EQ(image.Tint, (engine::Color{1, 1, 1, 1}));
    // With the time scale at 0 scaled time stands still, so a fade that followed it would leave
    // the tint at 1 and fail the next check. The 0.2 s frame is long enough for each fade to
    // finish.
    app->Clock().TimeScale = 0;
    feedback.Select();
    app->RunFrame(0.2, false);
    EXPECT_NEAR(image.Tint.R, 0.96f, 1e-4);
    feedback.Deselect();
    app->RunFrame(0.2, false);
    EXPECT_NEAR(image.Tint.R, 1.0f, 1e-4);
}

}  // namespace
