/*
 * The screen layout helpers are checked here: scaling to the window, keeping to the safe area,
 * scrolling an item into view and filling the vault bar. The scaling arithmetic is tested as a
 * pure function. The other tests share a canvas on a 540 x 960 screen, change the screen, the safe
 * area or a view variable, and read the resulting layout values. Scaling and safe area changes are
 * picked up by running a frame, while the vault fill reacts as soon as its variable is assigned.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiSystem.h"
#include "game/framework/services/Get.h"
#include "game/presentation/screen/SafeArea.h"
#include "game/presentation/screen/SafeFillWidget.h"
#include "game/presentation/screen/ScreenAutoScaler.h"
#include "game/presentation/screen/ScrollRectUtils.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "platform/Platform.h"

namespace {

using namespace Tessarn;
using UI::ScreenAutoScaler;

TEST(ScreenAutoScaler, TheLayoutFitsByTheSmallerRatioAndDenseScreensDrawFewerPixels) {
    struct Case {
        glm::vec2 Screen;
        float Dpi;
        glm::ivec2 Effective;
        float Scale;
        bool Lowers;
    } cases[] = {
        {{1080, 1920}, 420, {900, 1600}, 1600.0f / 1920, true},
        {{720, 1280}, 320, {720, 1280}, 720.0f / 1080, false},
        {{1536, 2048}, 264, {1536, 2048}, 2048.0f / 1920, false},
        {{1920, 1080}, 96, {1920, 1080}, 1080.0f / 1920, false},
        {{0, 0}, 96, {0, 0}, 1, false},
    };
    for (const Case& c : cases) {
        // The limit is 350 dots per inch and the layout is made for 1080 x 1920. At 420 the first
        // screen shrinks by 350/420 to 900 x 1600, and 1600/1920 is its scale. For 1536 x 2048 the
        // ratios are 1.42 and 1.07, so the height decides. An empty screen gets scale 1.
        const auto fit = ScreenAutoScaler::Compute(c.Screen, c.Dpi, 350, {1080, 1920});
        EXPECT_EQ(fit.ScreenSize, c.Effective) << c.Screen.x;
        EXPECT_NEAR(fit.ScaleFactor, c.Scale, 1e-4) << c.Screen.x;
        EXPECT_EQ(fit.LowersResolution, c.Lowers) << c.Screen.x;
    }
}

/// A canvas on a screen of a chosen size, logging what it is told.
class Screen : public ::testing::Test {
protected:
    Screen() {
        ui = &app.Install(std::make_unique<engine::UiSystem>(app));
        ui->SetScreen({540, 960});
        app.Scenes().Register("Core", 0, [](engine::Scene&) {});
        scene = app.Scenes().Load("Core");
        canvasObject = &scene->CreateObject("Canvas");
        canvasObject->AddComponent<engine::Canvas>();
        scaler = &canvasObject->AddComponent<engine::CanvasScaler>();
        canvasObject->AddComponent<engine::RectTransform>();
        logId = engine::Log::AddListener([this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    }
    // The listener captures this, so it must be removed before the fixture goes away.
    ~Screen() override { engine::Log::RemoveListener(logId); }
    engine::RectTransform& Child(const char* name, engine::GameObject* parent) {
        auto& object = scene->CreateObject(name, parent);
        return object.AddComponent<engine::RectTransform>();
    }
    int Mentions(const std::string& text) const {
        int n = 0;
        // Each line counts once, however often the text occurs in it.
        for (const auto& line : lines) n += line.find(text) != std::string::npos;
        return n;
    }

    platform::Platform device;
    engine::Application app{device};
    engine::UiSystem* ui = nullptr;
    engine::Scene* scene = nullptr;
    engine::GameObject* canvasObject = nullptr;
    engine::CanvasScaler* scaler = nullptr;
    std::vector<std::string> lines;
    int logId = 0;
};

TEST_F(Screen, TheScalerFollowsAResizedWindow) {
    auto& autoScaler = canvasObject->AddComponent<ScreenAutoScaler>();
    app.RunFrame(0.1, false);
    EXPECT_EQ(scaler->Mode, engine::ScaleMode::ConstantPixelSize);
    // The screen is half the reference size on both axes: 540/1080 = 960/1920 = 0.5.
    EXPECT_FLOAT_EQ(scaler->ScaleFactor, 0.5f);
    ui->SetScreen({1080, 1080});
    app.RunFrame(0.1, false);
    // The ratios are 1080/1080 = 1 and 1080/1920 = 0.5625, and the smaller one is used.
    EXPECT_FLOAT_EQ(scaler->ScaleFactor, 0.5625f) << "the height decides in a square window";
    (void)autoScaler;
}

TEST_F(Screen, ThePanelKeepsToTheSafeAreaAndLogsOnlyItsChanges) {
    // The area is set before the component is added, since the anchors are checked before the
    // first frame has run.
    ui->SetSafeArea({0, 0, 540, 960});
    auto& panel = Child("Safe", canvasObject);
    panel.Owner().AddComponent<CanvasSafeArea>();
    EXPECT_EQ(panel.AnchorMin, glm::vec2(0, 0));
    EXPECT_EQ(panel.AnchorMax, glm::vec2(1, 1));
    app.RunFrame(0.1, false);
    app.RunFrame(0.1, false);
    EXPECT_EQ(Mentions("New safe area applied to Safe: x=0, y=0, w=540, h=960 on full extents w=540, h=960"), 1);

    // A notch of 48 pixels at the top and a bar of 24 at the bottom.
    ui->SetSafeArea({0, 48, 540, 888});
    app.RunFrame(0.1, false);
    EXPECT_NEAR(panel.AnchorMin.y, 24.0f / 960, 1e-6);
    EXPECT_NEAR(panel.AnchorMax.y, 912.0f / 960, 1e-6);
    EXPECT_EQ(Mentions("New safe area applied to Safe"), 2);
}

TEST_F(Screen, AScrollPositionBringsAnItemToTheMaskWithinTheEnds) {
    auto& view = Child("List", canvasObject);
    view.SizeDelta = {400, 400};
    auto& content = Child("Content", &view.Owner());
    content.AnchorMin = {0, 1};
    content.AnchorMax = {1, 1};
    content.Pivot = {0.5f, 1};
    // Content 1200 high in a view of 400 leaves 800 to scroll, which is the divisor in the check
    // below.
    content.SizeDelta = {0, 1200};
    auto item = [&](const char* name, float top) -> engine::RectTransform& {
        auto& rect = Child(name, &content.Owner());
        rect.AnchorMin = {0, 1};
        rect.AnchorMax = {1, 1};
        rect.Pivot = {0.5f, 1};
        // The y axis points up, so an item lies below the content's upper edge by a negative
        // offset.
        rect.AnchoredPosition = {0, -top};
        rect.SizeDelta = {0, 100};
        return rect;
    };
    auto& middle = item("Middle", 400);
    auto& last = item("Last", 1100);
    auto& scroll = view.Owner().AddComponent<engine::ScrollView>();
    scroll.Content = &content;
    scroll.Horizontal = true;  // the content is exactly as wide as the view: that axis keeps its place
    // The layout has to be brought up to date before any position is read from it.
    ui->Refresh();
    const glm::vec2 now = scroll.NormalizedPosition();

    const glm::vec2 toMiddle = ScrollRectUtils::GetRectNormalizedPosition(middle, scroll, view, ScrollRectCentering::Center);
    EXPECT_EQ(toMiddle.x, now.x);
    // The item's centre is at 400 + 50 = 450 and the view's at 200, so the content moves by 250 of
    // 800. The value falls towards 0 at the lower end, hence the minus.
    EXPECT_NEAR(toMiddle.y, now.y - 250.0f / 800, 1e-4);
    // The last item's centre at 1150 already asks for 950 of the 800 available, and the offset
    // moves the point 300 further down.
    const glm::vec2 toLast = ScrollRectUtils::GetRectNormalizedPosition(last, scroll, view, ScrollRectCentering::Center,
                                                                        {0, -300, 0});
    EXPECT_EQ(toLast.y, 0) << "a point below the end of the content stops at the end";
    // A value outside the enumeration falls back to 0.
    EXPECT_EQ(ScrollRectUtils::GetCenteringValue(static_cast<ScrollRectCentering>(7)), 0.0f);
}

TEST_F(Screen, TheVaultFillShowsTheShareOfTheVaultAndNothingWhenItHasNoCapacity) {
    auto& image = canvasObject->AddComponent<engine::Image>();
    auto& fill = canvasObject->AddComponent<SafeFillWidget>();
    fill._fillImage = &image;
    auto& vault = Get::ViewVars().CurrentSafeFill;
    // The image was assigned after the widget was added, so switching off and on enables it again
    // with the image in place.
    canvasObject->SetActive(false);
    canvasObject->SetActive(true);
    vault = 0.4f;
    EXPECT_FLOAT_EQ(image.FillAmount, 0.4f);
    vault = 1.7f;
    EXPECT_FLOAT_EQ(image.FillAmount, 1.0f);
    // An amount divided by a capacity of zero is infinite. It has to show as empty, whereas a
    // finite share above 1 is capped at full.
    vault = std::numeric_limits<float>::infinity();
    EXPECT_FLOAT_EQ(image.FillAmount, 0.0f);
    canvasObject->SetActive(false);
    vault = 0.2f;
    EXPECT_FLOAT_EQ(image.FillAmount, 0.0f) << "disabled, it stops listening";
}

}  // namespace
