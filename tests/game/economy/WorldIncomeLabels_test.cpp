/*
 * Checks the floating labels that show income over a point in the world, from their text to their
 * reuse. The fixture loads the real label template into a scene with a camera, a world canvas and
 * the container that answers income requests. A test publishes a request on the view bus, runs
 * frames of 0.1 seconds, and looks at the position, the opacity and the number of visible labels.
 * No graphics are needed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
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
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RegisterUiClasses.h"
#include "engine/ui/UiSystem.h"
#include "game/economy/income/PassiveIncomeEvents.h"
#include "game/economy/income/WorldIncomeAnimationsContainer.h"
#include "game/framework/events/ViewEventBus.h"
#include "game/presentation/camera/GameCamera.h"
#include "game/presentation/hud/HudClasses.h"
#include "game/presentation/hud/InfoLineWidget.h"
#include "platform/simulated/SimulatedPlatform.h"
#include "support/ErrorLog.h"

namespace {

using namespace Tessarn;

TEST(WorldIncomeLabel, ShowsPlusTheAmountRoundedToAWholeNumberAndNothingForZero) {
    struct Case {
        float Amount;
        const char* Text;
    };
    // Halves go up, so 12.5 gives 13. An amount that rounds to 0, such as 0.02, leaves the plus
    // sign alone, just as 0 does. A large amount is written out in digits, without separators or
    // an exponent.
    for (const Case& c : {Case{750, "+750"}, Case{12.4f, "+12"}, Case{12.5f, "+13"}, Case{0.02f, "+"}, Case{0, "+"},
                          Case{1e9f, "+1000000000"}}) {
        SCOPED_TRACE(c.Amount);
        EXPECT_EQ(WorldIncomeAnimationsContainer::LabelText(c.Amount), c.Text);
    }
}

/// The shipped label template in a full-screen world canvas of 1080 x 1920, under a camera that
/// looks at the world's origin.
class WorldIncomeLabels : public ::testing::Test {
protected:
    WorldIncomeLabels() {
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
            auto& labels = scene.CreateObject("Labels");
            labels.SetParent(&canvas);
            labels.AddComponent<engine::RectTransform>().Fill();
            // The object stays inactive while the container is added and given its Root, so the
            // container does not become active with Root still empty.
            labels.SetActive(false);
            auto& container = labels.AddComponent<WorldIncomeAnimationsContainer>();
            container.Root = engine::Ref<engine::GameObject>(&labels);
            labels.SetActive(true);
        });
        scene = app->Scenes().Load("Gameplay");
        container = scene->Find("WorldUI/Labels")->GetComponent<WorldIncomeAnimationsContainer>();
        // Lets the new scene run for a moment before a test sends its first request.
        Frames(2);
    }
    void Frames(int n) {
        // Each frame advances time by a fixed 0.1 seconds, so a count of frames is a time: 12
        // frames last 1.2 seconds.
        for (int i = 0; i < n; ++i) app->RunFrame(0.1, false);
    }
    // Returns only labels that are visible now. A label back in the pool may still be a child of
    // the container, but it is inactive and is left out.
    std::vector<InfoLineWidget*> Labels() {
        std::vector<InfoLineWidget*> shown;
        for (auto* child : scene->Find("WorldUI/Labels")->Children())
            if (auto* line = child->GetComponent<InfoLineWidget>(); line && child->ActiveInHierarchy()) shown.push_back(line);
        return shown;
    }

    // Declared before the application, which uses its device, so it is destroyed after it.
    platform::simulated::Simulated sim;
    std::unique_ptr<engine::Application> app;
    // Both pointers refer to objects that belong to the application and are valid only as long as
    // it lives.
    engine::Scene* scene = nullptr;
    WorldIncomeAnimationsContainer* container = nullptr;
};

// A request shows the amount pinned over its world point, rising and fading, and gives the label
// back after its duration, so the next request takes the same one.
TEST_F(WorldIncomeLabels, ALabelStandsOverItsWorldPointRisesFadesAndReturnsToThePool) {
    support::ErrorLog log;
    ViewEventBus::Publish(EventRequestIncomeWorldAnimation{.Position = {0, 0, 0}, .Amount = 750, .Duration = 1.2f});
    auto shown = Labels();
    ASSERT_EQ(shown.size(), 1u);
    InfoLineWidget* label = shown[0];
    EXPECT_EQ(label->Owner().Find("Text")->GetComponent<engine::Label>()->Text, "+750");
    // One frame has to pass before the position is read, so that the label has been placed over
    // its world point.
    Frames(1);
    const glm::vec2 start = label->RectTransform()->AnchoredPosition;
    // The camera looks at the origin: the label stands at the middle of the screen.
    EXPECT_NEAR(start.x, 540.0f, 2.0f);
    // 960 is half the screen height. The extra 10 and the tolerance of 12 allow for the label
    // having already begun to rise during the first frame.
    EXPECT_NEAR(start.y, 960.0f + 10.0f, 12.0f);

    // Ten frames have now passed, 1.0 of the 1.2 seconds, so the label must be well above its
    // start and more than half faded but still present.
    Frames(9);
    EXPECT_GT(label->RectTransform()->AnchoredPosition.y, start.y + 40.0f);
    EXPECT_LT(label->Owner().GetComponent<engine::CanvasGroup>()->Alpha, 0.5f);
    // This brings the total to 1.3 seconds, just past the duration, so the label must be gone from
    // view and from the container's count.
    Frames(3);
    EXPECT_TRUE(Labels().empty());
    EXPECT_EQ(container->ShownCount(), 0u);

    // This request gives no duration and relies on the event's default.
    ViewEventBus::Publish(EventRequestIncomeWorldAnimation{.Position = {0, 0, 0}, .Amount = 5});
    ASSERT_EQ(Labels().size(), 1u);
    // The same pointer as before proves that the pooled label was taken again and no second one
    // was created.
    EXPECT_EQ(Labels()[0], label);
    EXPECT_TRUE(log.Lines.empty()) << log.Lines.front();
}

}  // namespace
