/*
 * Checks how the interface turns pointer input into hits, clicks, drags and toggles, and what it
 * leaves to the world behind it. The pointer calls return whether the interface took the pointer,
 * and tests read that result next to the effects on the components. Buttons made by the fixture
 * write their object's name into a shared list, which shows who clicked and how often. Frames are
 * run where an effect takes time, as with a sinking button or a list that coasts and springs back.
 */
#include "UiFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"

namespace {

/// Counts what the interface sends to its object; a stand-in for a window with a Close operation.
class Counter : public engine::Component {
    ENGINE_CLASS(Counter, engine::Component)
public:
    // Registers Close under the name that data refers to it by. A name not registered here fails
    // to resolve, as Counter.Open does below.
    static void Describe(engine::ClassBuilder<Counter>& c) { c.Operation<&Counter::Close>("Close"); }
    void Close() { ++Closed; }
    int Closed = 0;
};

class Interaction : public UiFixture {
protected:
    engine::GameObject& MakeButton(const std::string& name, glm::vec2 position, engine::GameObject* parent = nullptr) {
        auto& o = Element(name, position, {300, 120}, parent);
        auto& image = o.AddComponent<engine::Image>();
        // The height of the lip is the distance a pressed button sinks, which the test of pressing
        // relies on.
        image.Lip = 10;
        auto& button = o.AddComponent<engine::Button>();
        // The delegate keeps a reference to the object, which therefore has to live as long as its
        // button can click.
        button.OnClick.Add(engine::Delegate<void()>::Unowned([this, &o] { clicks.push_back(o.Name()); }));
        return o;
    }
    std::vector<std::string> clicks;
};

}  // namespace

TEST_F(Interaction, RaycastListsTargetsFrontToBackAndSkipsFilteredOnes) {
    // Elements at {0, 0} are centred on the screen point (540, 960), which is probed below. Later
    // siblings lie in front, so Ghost, Hidden and PassThrough would be listed before Front if they
    // were not filtered out.
    auto& back = Element("Back", {0, 0}, {600, 600});
    back.AddComponent<engine::Image>();
    auto& front = Element("Front", {0, 0}, {200, 200}, &back);
    front.AddComponent<engine::Image>();
    auto& ghost = Element("Ghost", {0, 0}, {200, 200}, &back);
    ghost.AddComponent<engine::Image>().RaycastTarget = false;
    auto& hidden = Element("Hidden", {0, 0}, {200, 200}, &back);
    hidden.AddComponent<engine::Image>();
    hidden.SetActive(false);
    auto& passThrough = Element("PassThrough", {0, 0}, {200, 200}, &back);
    passThrough.AddComponent<engine::Image>();
    passThrough.AddComponent<engine::CanvasGroup>().BlocksRaycasts = false;
    // A child outside its masked parent's box cannot be hit where it is cut off.
    auto& clip = Element("Clip", {0, 0}, {100, 100}, &back);
    clip.AddComponent<engine::Mask>();
    auto& outside = Element("Outside", {0, 250}, {100, 100}, &clip);
    outside.AddComponent<engine::Image>();

    auto names = [&](glm::vec2 p) {
        std::vector<std::string> out;
        for (const auto& hit : ui->Raycast(p)) out.push_back(hit.Target->Owner().Name());
        return out;
    };
    EXPECT_EQ(names({540, 960}), (std::vector<std::string>{"Front", "Back"}));
    // Outside is centred exactly here, 250 above the middle, but Clip reaches only 50 up and cuts
    // it off. Back reaches 300 and is still hit.
    EXPECT_EQ(names({540, 960 - 250}), (std::vector<std::string>{"Back"}));
    EXPECT_TRUE(names({10, 10}).empty());
    // Tap-through: nothing under the pointer, so the world gets it.
    EXPECT_FALSE(ui->Input().PointerDown(1, 10, 10));
    // A plain image takes the pointer even though it has no button.
    EXPECT_TRUE(ui->Input().PointerDown(2, 540, 960));
}

TEST_F(Interaction, ClickNeedsPressAndReleaseOverTheButtonAndADisabledOneDoesNothing) {
    auto& ok = MakeButton("Ok", {0, 0});
    glm::vec2 c = Centre(ok);
    EXPECT_TRUE(Tap(c.x, c.y));
    EXPECT_EQ(clicks, std::vector<std::string>{"Ok"});

    // Pressed, slid off and released elsewhere (within the drag threshold of nothing): no click.
    ui->Input().PointerDown(1, c.x, c.y);
    // The button is 300 wide, so 200 from its centre is 50 past its edge.
    ui->Input().PointerMove(1, c.x + 200, c.y);
    ui->Input().PointerUp(1, c.x + 200, c.y);
    EXPECT_EQ(clicks.size(), 1u);

    // Pressed elsewhere, released over it: no click either.
    ui->Input().PointerDown(1, 10, 10);
    // The press went to the world, so its release does too, even over a button.
    EXPECT_FALSE(ui->Input().PointerUp(1, c.x, c.y));
    EXPECT_EQ(clicks.size(), 1u);

    ok.GetComponent<engine::Button>()->Interactable = false;
    EXPECT_TRUE(Tap(c.x, c.y));  // still covers the world
    EXPECT_EQ(clicks.size(), 1u);

    // Switched back on so that the canvas group alone is what blocks the next tap.
    ok.GetComponent<engine::Button>()->Interactable = true;
    ok.AddComponent<engine::CanvasGroup>().Interactable = false;
    Tap(c.x, c.y);
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(Interaction, ACoveredButtonDoesNotClick) {
    auto& ok = MakeButton("Ok", {0, 0});
    // Created later and larger, it lies over the button and swallows the tap: the interface
    // reports it as taken, but no click follows.
    auto& cover = Element("Cover", {0, 0}, {800, 800});
    cover.AddComponent<engine::Image>();
    glm::vec2 c = Centre(ok);
    EXPECT_TRUE(Tap(c.x, c.y));
    EXPECT_TRUE(clicks.empty());
    cover.SetActive(false);
    Tap(c.x, c.y);
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(Interaction, PressedButtonSinksIntoItsLipAndRises) {
    auto& ok = MakeButton("Ok", {0, 0});
    Frame();
    glm::vec2 c = Centre(ok);
    float restY = Rt(ok).ScreenRect().Y;
    ui->Input().PointerDown(1, c.x, c.y);
    // Sinking is animated, and ten frames are enough to reach the full depth.
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_FLOAT_EQ(Rt(ok).ScreenRect().Y, restY + 10);  // the lip height, y down on screen
    EXPECT_FLOAT_EQ(ok.GetComponent<engine::Image>()->PressAmount, 1.0f);
    // Released 10 lower, where the button now is, so it counts as a click.
    ui->Input().PointerUp(1, c.x, c.y + 10);
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_FLOAT_EQ(Rt(ok).ScreenRect().Y, restY);
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(Interaction, OperationsNamedInDataRunOnTheNearestOwner) {
    auto& window = Element("Window", {0, 0}, {900, 900});
    auto& counter = window.AddComponent<Counter>();
    auto& close = Element("Close", {0, 0}, {96, 96}, &window);
    close.AddComponent<engine::Image>();
    {
        // As a template does: fields are set before the button wakes and resolves them.
        engine::Scene::WakeGuard guard(*scene);
        // Close has no Counter of its own, so the search goes up to Window. Each name resolves by
        // itself: the second and third log an error as the button wakes, before any tap, and the
        // first still works.
        close.AddComponent<engine::Button>().Operations = {"Counter.Close", "Counter.Open", "Nowhere:Counter.Close"};
    }
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("Window/Close: Counter has no operation Open"), std::string::npos) << errors[0];
    glm::vec2 c = Centre(close);
    Tap(c.x, c.y);
    EXPECT_EQ(counter.Closed, 1);
}

TEST_F(Interaction, ADragInAScrollViewScrollsInsteadOfClickingAndTheEdgePullsBack) {
    auto& view = Element("List", {0, 0}, {600, 800});
    view.AddComponent<engine::Image>();
    view.AddComponent<engine::Mask>();
    auto& content = Element("Content", {0, 0}, {600, 2000}, &view, {0.5f, 1.0f});
    // Pinned by its top edge, so AnchoredPosition.y is 0 at the top of the list and grows as it
    // scrolls on.
    Rt(content).Pivot = {0.5f, 1.0f};
    auto& column = content.AddComponent<engine::VerticalLayoutGroup>();
    column.Spacing = 20;
    auto& scroll = view.AddComponent<engine::ScrollView>();
    scroll.Content = engine::Ref<engine::RectTransform>(&Rt(content));
    auto& first = MakeButton("First", {0, 0}, &content);
    for (int i = 0; i < 5; ++i) MakeButton("Row" + std::to_string(i), {0, 0}, &content);
    Frame();
    EXPECT_FLOAT_EQ(scroll.NormalizedPosition().y, 1.0f);

    // Drag up by 300 pixels (scale 1) over the first button.
    glm::vec2 c = Centre(first);
    ui->Input().PointerDown(1, c.x, c.y);
    for (int i = 1; i <= 10; ++i) {
        // Ten steps of 30 with a frame after each make a movement over time, which leaves the view
        // with a velocity at release.
        ui->Input().PointerMove(1, c.x, c.y - 30.0f * i);
        Frame();
    }
    ui->Input().PointerUp(1, c.x, c.y - 300);
    // The press began on First, but once it has become a drag its release no longer clicks.
    EXPECT_TRUE(clicks.empty());
    EXPECT_NEAR(Rt(content).AnchoredPosition.y, 300, 0.01f);
    EXPECT_GT(scroll.Velocity().y, 0);
    // Long enough for the inertia to run out. The content can go no further than its height less
    // that of the view, 2000 - 800 = 1200.
    for (int i = 0; i < 400; ++i) Frame();
    EXPECT_GT(Rt(content).AnchoredPosition.y, 300);  // inertia carried it on
    EXPECT_LE(Rt(content).AnchoredPosition.y, 1200);  // but not past the end
    EXPECT_FLOAT_EQ(scroll.Velocity().y, 0);
    // The first row is now above the viewport: masked out, it cannot be hit.
    EXPECT_TRUE(ui->Raycast(Centre(first)).empty());

    // Pull the top down past its edge: it follows partly and comes back once let go.
    scroll.SetNormalizedPosition({0, 1});
    Frame();
    ui->Input().PointerDown(1, 540, 960);
    // Past the edge the content follows by less than the pointer's 400, so the stretch has to lie
    // between -400 and 0.
    ui->Input().PointerMove(1, 540, 960 + 400);
    Frame();
    float stretched = Rt(content).AnchoredPosition.y;
    EXPECT_LT(stretched, 0);
    EXPECT_GT(stretched, -400);
    ui->Input().PointerUp(1, 540, 960 + 400);
    // With the pointer gone the content springs back, and a second of slack is not assumed: only
    // that 60 frames bring it within half a pixel of the edge.
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_NEAR(Rt(content).AnchoredPosition.y, 0, 0.5f);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(Interaction, OnlyOneToggleOfAGroupIsOn) {
    auto& bar = Element("Tabs", {0, 0}, {900, 100});
    auto& group = bar.AddComponent<engine::ToggleGroup>();
    std::vector<engine::Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        auto& tab = Element("Tab" + std::to_string(i), {-300.0f + 300.0f * i, 0}, {280, 100}, &bar);
        tab.AddComponent<engine::Image>();
        auto& mark = Element("On", {0, 0}, {10, 10}, &tab);
        auto& t = tab.AddComponent<engine::Toggle>();
        t.Checkmark = engine::Ref<engine::GameObject>(&mark);
        t.Group = engine::Ref<engine::ToggleGroup>(&group);
        // Set after Checkmark and Group, so that both are in place when the first tab is switched
        // on and the others off.
        t.SetIsOn(i == 0);
        toggles.push_back(&t);
    }
    ui->Refresh();
    auto tapTab = [&](int i) {
        glm::vec2 c = Centre(toggles[i]->Owner());
        Tap(c.x, c.y);
    };
    // Turning this tab on has to turn the first one off through the group, and the checkmark
    // objects of both have to follow.
    tapTab(2);
    EXPECT_EQ(group.ActiveToggle(), toggles[2]);
    EXPECT_FALSE(toggles[0]->IsOn);
    EXPECT_FALSE(toggles[0]->Owner().Find("On")->ActiveSelf());
    EXPECT_TRUE(toggles[2]->Owner().Find("On")->ActiveSelf());
    tapTab(2);  // the one that is on stays on
    EXPECT_TRUE(toggles[2]->IsOn);
    // Only with this flag may a tap turn off the toggle that is on, which leaves the group with no
    // active one.
    group.AllowSwitchOff = true;
    tapTab(2);
    EXPECT_EQ(group.ActiveToggle(), nullptr);
}
