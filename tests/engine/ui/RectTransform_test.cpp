/*
 * Checks where interface boxes end up: first the anchor arithmetic on its own, then element trees
 * under a canvas with scaling, layout groups, a safe area and windows that open and close. The
 * layout tests change fields, run Refresh or Frame and then read the result, because rectangles
 * come from a layout pass and not from the assignment. Two coordinate systems meet here: Rect() is
 * in canvas units with y up from the lower edge, ScreenRect() in pixels with y down from the top.
 * The last test leaves geometry aside and checks component lookup by class.
 */
#include "UiFixture.h"

#include "engine/ui/Appear.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/SafeArea.h"

using engine::RectF;
using engine::RectTransform;

// Place works with y up and needs no canvas. For the inset corner, anchor (1, 1) of the parent is
// (1100, 700), the position moves that to (1060, 660), and pivot (1, 1) puts the box's upper right
// corner there, so its origin is 96 less on both axes: (964, 564).
TEST(RectTransformPlace, AnchorsPivotAndSizeInsideTheParent) {
    const RectF parent{100, 200, 1000, 500};
    struct Case {
        const char* what;
        glm::vec2 anchorMin, anchorMax, pivot, position, size;
        RectF expected;
    };
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {500, 400, 200, 100}},
        {"top right corner, inset", {1, 1}, {1, 1}, {1, 1}, {-40, -40}, {96, 96}, {964, 564, 96, 96}},
        {"lower left, pivot at its corner", {0, 0}, {0, 0}, {0, 0}, {32, 32}, {50, 60}, {132, 232, 50, 60}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-80, -64}, {140, 232, 920, 436}},
        {"stretched across, fixed height at top", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 120}, {100, 570, 1000, 120}},
        {"pivot moves the box, not the anchor", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {0, 0}, {200, 100}, {600, 350, 200, 100}},
    };
    for (const auto& c : cases) {
        // The size is added to the span between the anchors. With equal anchors the span is zero
        // and it is the plain size; stretched over a width of 1000, a size of -80 leaves 920, and
        // the pivot at 0.5 splits the margin into 40 on both sides.
        RectF r = RectTransform::Place(parent, c.anchorMin, c.anchorMax, c.pivot, c.position, c.size);
        EXPECT_EQ(r, c.expected) << c.what << ": got " << r.X << "," << r.Y << " " << r.Width << "x" << r.Height;
    }
}

class Layout : public UiFixture {};

TEST_F(Layout, ScalerFollowsTheMatchRuleAndPixelsFollowTheScale) {
    auto& scaler = *canvasObject->GetComponent<engine::CanvasScaler>();
    // Centred, so the checks on its middle hold at whatever scale the case gives.
    auto& box = Element("Box", {0, 0}, {540, 960});
    struct Case {
        glm::vec2 screen;
        float match;
        float scale;
    };
    // A wide window: by width it would be 1.78, by height 0.56; the log-midpoint keeps 1.
    const Case cases[] = {{{540, 960}, 0.5f, 0.5f},   {{1080, 1920}, 0.5f, 1.0f}, {{1920, 1080}, 0.5f, 1.0f},
                          {{1920, 1080}, 0.0f, 16.0f / 9.0f}, {{1920, 1080}, 1.0f, 0.5625f}};
    // With match 0.5 at 1920 x 1080 the ratios 1.778 and 0.5625 multiply to 1, and the square root
    // of that is the scale. An arithmetic mean would give 1.17 and fail the tolerance.
    for (const auto& c : cases) {
        ui->SetScreen(c.screen);
        scaler.Match = c.match;
        ui->Refresh();
        EXPECT_NEAR(canvas->Scale(), c.scale, 1e-4f) << c.screen.x << "x" << c.screen.y << " match " << c.match;
        const RectF& px = Rt(box).ScreenRect();
        EXPECT_NEAR(px.Width, 540 * c.scale, 1e-2f);
        EXPECT_NEAR(px.X + px.Width / 2, c.screen.x / 2, 1e-2f);
        EXPECT_NEAR(px.Y + px.Height / 2, c.screen.y / 2, 1e-2f);
    }
    // Expand: the authored 1080 x 1920 stays whole in a wide window and in a taller phone.
    scaler.Mode = engine::ScaleMode::Expand;
    // Expand takes the smaller ratio: 1280/1080 = 1.185 against 720/1920 = 0.375, so the height
    // decides. The larger one would push part of the authored area off the screen.
    ui->SetScreen({1280, 720});
    ui->Refresh();
    EXPECT_FLOAT_EQ(canvas->Scale(), 0.375f);
    // Now the width decides, 1 against 2400/1920 = 1.25, and the spare height goes to the canvas,
    // which becomes 2400 units high.
    ui->SetScreen({1080, 2400});
    ui->Refresh();
    EXPECT_FLOAT_EQ(canvas->Scale(), 1.0f);
    EXPECT_FLOAT_EQ(canvas->Size().y, 2400.0f);

    scaler.Mode = engine::ScaleMode::ConstantPixelSize;
    // The screen is still 1080 x 2400, but no ratio enters the result: the factor itself is the
    // scale.
    scaler.ScaleFactor = 2;
    ui->Refresh();
    EXPECT_FLOAT_EQ(canvas->Scale(), 2.0f);
}

TEST_F(Layout, ScreenPixelsAreTopDownAndTransformsMoveTheDrawnBoxOnly) {
    auto& top = Element("Top", {0, -100}, {200, 100}, nullptr, {0.5f, 1.0f});
    // With anchor and pivot both at the top centre the box hangs 100 below the upper edge. That is
    // y = 100 on screen and 1920 - 100 - 100 = 1720 for the lower edge in Rect().
    Rt(top).Pivot = {0.5f, 1.0f};
    auto& child = Element("Child", {0, 0}, {50, 50}, &top);
    ui->Refresh();
    EXPECT_EQ(Rt(top).ScreenRect(), (RectF{440, 100, 200, 100}));
    EXPECT_EQ(Rt(child).ScreenRect(), (RectF{515, 125, 50, 50}));
    // These go to the ordinary transform, not to the rect fields. The pivot moves from x = 540 to
    // 550, so a doubled width of 400 starts at 350, while the top stays at 100 because the pivot
    // lies on it.
    top.GetTransform().SetLocalScale({2, 2, 1});
    top.GetTransform().SetLocalPosition({10, 0, 0});
    ui->Refresh();
    // Scaled about the pivot (top centre), moved right; the child goes along; layout is unchanged.
    EXPECT_EQ(Rt(top).ScreenRect(), (RectF{350, 100, 400, 200}));
    // The child's centre was 50 below the parent's pivot and is now 100 below it, at (550, 200);
    // its doubled size of 100 then starts at (500, 150).
    EXPECT_EQ(Rt(child).ScreenRect(), (RectF{500, 150, 100, 100}));
    EXPECT_EQ(Rt(top).Rect(), (RectF{440, 1720, 200, 100}));
}

TEST_F(Layout, HorizontalGroupPlacesChildrenWithPaddingSpacingAndFlexibleSizes) {
    auto& row = Element("Row", {0, 0}, {1000, 200});
    auto& group = row.AddComponent<engine::HorizontalLayoutGroup>();
    // The first pair is the horizontal padding, the second the vertical: the content starts at 40
    // + 20 = 60 and 860 + 10 = 870.
    group.Pad = {20, 20, 10, 10};
    group.Spacing = 10;
    // The group sets both sizes, so the children's own zero sizes do not matter: widths come from
    // their LayoutElement, the height from the expansion, 200 - 2 * 10 = 180.
    group.ControlChildWidth = group.ControlChildHeight = true;
    group.ForceExpandHeight = true;
    auto& a = Element("A", {0, 0}, {0, 0}, &row);
    auto& b = Element("B", {0, 0}, {0, 0}, &row);
    auto& c = Element("C", {0, 0}, {0, 0}, &row);
    a.AddComponent<engine::LayoutElement>().PreferredWidth = 100;
    auto& flexB = b.AddComponent<engine::LayoutElement>();
    flexB.PreferredWidth = 100, flexB.FlexibleWidth = 1;
    auto& flexC = c.AddComponent<engine::LayoutElement>();
    flexC.PreferredWidth = 200, flexC.FlexibleWidth = 3;
    ui->Refresh();
    // Row box: x 40..1040, y 860..1060 (units, y up). Inner 940 wide: 400 used, 540 spread 1:3.
    EXPECT_EQ(Rt(a).Rect(), (RectF{60, 870, 100, 180}));
    // B gets 100 + 540 / 4 = 235 and C gets 200 + 540 * 3 / 4 = 605. A sets no flexible width and
    // stays at 100.
    EXPECT_EQ(Rt(b).Rect(), (RectF{170, 870, 235, 180}));
    EXPECT_EQ(Rt(c).Rect(), (RectF{415, 870, 605, 180}));

    // An inactive child leaves the row; without flexible children the rest are centred.
    b.SetActive(false);
    // While C still had a flexible share it would take up the spare width, and the alignment would
    // have nothing to centre.
    flexC.FlexibleWidth = 0;
    group.ChildAlignment = engine::Alignment::MiddleCenter;
    ui->Refresh();
    // The gap beside B goes with it: 100 + 10 + 200 = 310 of the inner 960 are used, and half of
    // the remaining 650 is 325.
    EXPECT_EQ(Rt(a).Rect(), (RectF{60 + 325, 870, 100, 180}));
    EXPECT_EQ(Rt(c).Rect(), (RectF{60 + 325 + 110, 870, 200, 180}));
}

TEST_F(Layout, VerticalGroupWithFitterGrowsToItsChildrenAndGridFillsRows) {
    auto& column = Element("Column", {0, 0}, {400, 0}, nullptr, {0.5f, 1.0f});
    // A pivot on the top edge makes the fitted height grow downwards, so the rows can be counted
    // from the top of the canvas.
    Rt(column).Pivot = {0.5f, 1.0f};
    auto& group = column.AddComponent<engine::VerticalLayoutGroup>();
    group.Spacing = 20;
    group.Pad.Top = 30;
    group.ControlChildWidth = group.ForceExpandWidth = true;
    column.AddComponent<engine::ContentSizeFitter>().VerticalFit = engine::FitMode::PreferredSize;
    // The group stretches the zero width to the column's 400 but does not control heights, so the
    // 96 set here stands.
    for (int i = 0; i < 3; ++i) Element("Row" + std::to_string(i), {0, 0}, {0, 96}, &column);
    ui->Refresh();
    EXPECT_EQ(Rt(column).Rect().Height, 30 + 3 * 96 + 2 * 20);
    EXPECT_EQ(Rt(*column.Find("Row1")).Rect(), (RectF{340, 1920 - 30 - 96 - 20 - 96, 400, 96}));

    auto& gridBox = Element("Grid", {0, 0}, {700, 700});
    auto& grid = gridBox.AddComponent<engine::GridLayoutGroup>();
    grid.CellSize = {200, 100};
    grid.Spacing = {50, 10};
    // Cells take CellSize in place of their own 1 x 1. Rows fill from the top: Cell4 is in row 4 /
    // 3 = 1 and column 4 % 3 = 1, so its lower edge is 100 + 10 + 100 = 210 below the top of the
    // grid.
    for (int i = 0; i < 5; ++i) Element("Cell" + std::to_string(i), {0, 0}, {1, 1}, &gridBox);
    ui->Refresh();
    // Three columns fit 700 (200+50+200+50+200); the fifth cell starts row two, second column.
    EXPECT_EQ(Rt(*gridBox.Find("Cell4")).Rect(), (RectF{190 + 250, 610 + 700 - 210, 200, 100}));
}

TEST_F(Layout, RunsOnlyWhenSomethingChanged) {
    auto& box = Element("Box", {0, 0}, {100, 100});
    Frame();
    // Read after one frame, because that frame lays out the new elements; the idle frames that
    // follow must add nothing.
    int passes = canvas->LayoutPasses();
    Frame();
    Frame();
    EXPECT_EQ(canvas->LayoutPasses(), passes);
    // A plain field assignment with no call to announce it: the next frame has to notice the
    // change.
    Rt(box).SizeDelta = {120, 100};
    Frame();
    EXPECT_GT(canvas->LayoutPasses(), passes);
    EXPECT_EQ(Rt(box).Rect().Width, 120);
    ui->SetScreen({540, 960});
    // Read again after SetScreen, so the rise has to come from the frame that follows.
    passes = canvas->LayoutPasses();
    Frame();
    EXPECT_GT(canvas->LayoutPasses(), passes);
}

TEST_F(Layout, SafeAreaFitsTheUncoveredPartOfTheScreen) {
    ui->SetScreen({540, 960});
    // In pixels from the top: 40 are covered above and 960 - 40 - 900 = 20 below.
    ui->SetSafeArea({0, 40, 540, 900});  // a notch above, a bar below
    auto& safe = Element("Safe", {0, 0}, {0, 0});
    safe.AddComponent<engine::SafeArea>();
    ui->Refresh();
    EXPECT_EQ(Rt(safe).ScreenRect(), (RectF{0, 40, 540, 900}));
}

TEST_F(Layout, AWindowEasesInWithinAQuarterSecondEvenWhileTheGameIsPaused) {
    auto& window = Element("Window", {0, 0}, {900, 1200});
    // Inactive while the components are added, so that the entrance starts at SetActive(true),
    // when the game clock already stands still.
    window.SetActive(false);
    auto& group = window.AddComponent<engine::CanvasGroup>();
    window.AddComponent<engine::Appear>();
    app.Clock().TimeScale = 0;
    window.SetActive(true);
    // Refresh does not advance time, so this is the starting state: transparent and under 810
    // pixels wide. A window that began whole would flash before easing in.
    ui->Refresh();
    EXPECT_LT(Rt(window).ScreenRect().Width, 900 * 0.9f);
    EXPECT_FLOAT_EQ(group.Alpha, 0);
    // 15 frames of 1/60 second are the quarter second.
    for (int i = 0; i < 15; ++i) Frame();
    EXPECT_FLOAT_EQ(Rt(window).VisualScale.x, 1);
    EXPECT_FLOAT_EQ(group.Alpha, 1);
    ui->Refresh();
    EXPECT_FLOAT_EQ(Rt(window).ScreenRect().Width, 900);
}

TEST_F(Layout, AClosingWindowEasesOutLettingTapsThroughThenHidesAndShowsWholeAgain) {
    auto& backdrop = Element("Backdrop", {0, 0}, {1080, 1920});
    backdrop.AddComponent<engine::Image>();
    auto& window = Element("Window", {0, 0}, {900, 1200});
    window.AddComponent<engine::Image>();
    auto& group = window.AddComponent<engine::CanvasGroup>();
    auto& appear = window.AddComponent<engine::Appear>();
    for (int i = 0; i < 20; ++i) Frame();
    // front() is the topmost hit. Both boxes cover this point and the window was created later, so
    // it lies above; the checks after closing depend on that.
    ASSERT_EQ(&ui->Raycast({540, 960}).front().Target->Owner(), &window);

    appear.Close();
    Frame();
    EXPECT_TRUE(appear.Closing());
    EXPECT_LT(group.Alpha, 1);
    // One frame into closing, the window is still fading, yet taps already reach what lies behind
    // it.
    EXPECT_EQ(&ui->Raycast({540, 960}).front().Target->Owner(), &backdrop);
    for (int i = 0; i < 12; ++i) Frame();
    EXPECT_FALSE(window.ActiveSelf());
    // Taps passed through during the closing, but the group must block again afterwards, or the
    // reopened window would not receive them.
    EXPECT_TRUE(group.BlocksRaycasts);

    window.SetActive(true);
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_FLOAT_EQ(group.Alpha, 1);
    EXPECT_FLOAT_EQ(Rt(window).VisualScale.x, 1);
}

namespace {
// Adds nothing to Label, so a lookup can tell the two apart by class alone.
class BadgeLabel : public engine::Label {
    ENGINE_CLASS(BadgeLabel, engine::Label)
public:
    static void Describe(engine::ClassBuilder<BadgeLabel>&) {}
};
}  // namespace

// The interface classes are found by their own bit; their subclasses by the base's bit and by a
// checked cast for themselves, so a plain label is never taken for a subclass.
TEST_F(Layout, ComponentsAreFoundByTheirOwnClassAndTheirBases) {
    auto& plain = Element("Plain", {0, 0}, {100, 40});
    plain.AddComponent<engine::Label>();
    auto& badge = Element("Badge", {0, 0}, {100, 40});
    badge.AddComponent<BadgeLabel>();
    auto& icon = Element("Icon", {0, 0}, {40, 40});
    icon.AddComponent<engine::Icon>();

    EXPECT_NE(plain.GetComponent<engine::Graphic>(), nullptr);
    EXPECT_NE(plain.GetComponent<engine::Label>(), nullptr);
    EXPECT_EQ(plain.GetComponent<BadgeLabel>(), nullptr);
    EXPECT_EQ(plain.GetComponent<engine::Icon>(), nullptr);
    EXPECT_EQ(plain.GetComponent<engine::LayoutElement>(), nullptr);
    EXPECT_NE(badge.GetComponent<engine::Label>(), nullptr);
    EXPECT_NE(badge.GetComponent<BadgeLabel>(), nullptr);
    EXPECT_NE(icon.GetComponent<engine::Graphic>(), nullptr);
    EXPECT_EQ(icon.GetComponent<engine::Label>(), nullptr);
    EXPECT_NE(icon.GetComponent<engine::Icon>(), nullptr);
    // Both lookups must give the same component; the cast makes the two pointer types comparable.
    EXPECT_EQ(icon.GetComponent<engine::Graphic>(), static_cast<engine::Graphic*>(icon.GetComponent<engine::Icon>()));
    EXPECT_EQ(engine::ComponentCast<engine::Label>(static_cast<engine::Component*>(nullptr)), nullptr);
}
