/*
 * Plays presses, drags and typed text into sliders, input fields and dropdowns, and checks the
 * values, labels and focus they end with. A test builds the elements in a scene, wires the
 * references between their components, sends input at screen positions taken from the laid-out
 * rectangles and reads the controls back. Dropdowns are added with waking held back, so that their
 * options and references are set by the time they wake.
 */
#include "UiFixture.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "platform/Input.h"

namespace {

/// Remembers whether text entry was asked of the platform.
class TextEntry : public platform::Input {
public:
    // Delivers no events of its own: the test hands its input to the interface directly, and only
    // the two text calls below are of interest.
    bool Poll(platform::InputEvent&) override { return false; }
    void StartTextInput() override { Active = true; }
    void StopTextInput() override { Active = false; }
    bool Active = false;
};

class Controls : public UiFixture {};

}  // namespace

TEST_F(Controls, SliderFollowsPressAndDragInsideAScrollViewAndRoundsWholeNumbers) {
    auto& list = Element("List", {0, 0}, {1000, 1000});
    list.AddComponent<engine::Image>();
    auto& content = Element("Content", {0, 0}, {1000, 1000}, &list);
    list.AddComponent<engine::ScrollView>().Content = engine::Ref<engine::RectTransform>(&Rt(content));
    auto& o = Element("Volume", {0, 0}, {800, 100}, &content);
    o.AddComponent<engine::Image>();
    auto& fill = Element("Fill", {0, 0}, {0, 0}, &o);
    auto& slider = o.AddComponent<engine::Slider>();
    slider.Fill = engine::Ref<engine::RectTransform>(&Rt(fill));
    slider.MaxValue = 10;
    slider.WholeNumbers = true;
    std::vector<float> seen;
    slider.OnValueChanged.Add(engine::Delegate<void(float)>::Unowned([&](float v) { seen.push_back(v); }));
    ui->Refresh();
    const auto& box = Rt(o).ScreenRect();
    // 0.26 of the width on a range of 0 to 10 is 2.6, which rounds to 3. The press alone sets it,
    // before any move.
    ui->Input().PointerDown(1, box.X + box.Width * 0.26f, box.Y + 50);
    EXPECT_FLOAT_EQ(slider.Value, 3);
    ui->Input().PointerMove(1, box.X + box.Width * 0.9f, box.Y + 50);
    // Twice the width is past the right end and is clamped to 10. The release at the same place
    // changes nothing, so only three values are reported.
    ui->Input().PointerMove(1, box.X + box.Width * 2, box.Y + 50);
    ui->Input().PointerUp(1, box.X + box.Width * 2, box.Y + 50);
    EXPECT_EQ(seen, (std::vector<float>{3, 9, 10}));
    EXPECT_FLOAT_EQ(Rt(fill).AnchorMax.x, 1.0f);
    EXPECT_FLOAT_EQ(Rt(content).AnchoredPosition.x, 0.0f);  // the slider took the drag, not the list
    // With both ends equal the range has no width, and the result has to be 0 instead of a
    // division by zero.
    slider.MinValue = slider.MaxValue = 5;
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 0.0f);
}

TEST_F(Controls, InputFieldTakesTypedTextUpToItsLimitWhileFocused) {
    auto entry = std::make_unique<TextEntry>();
    // The device takes over the unique_ptr, so a raw pointer is kept for reading Active. It is
    // valid as long as device.Events holds the entry.
    TextEntry* events = entry.get();
    device.Events = std::move(entry);
    auto& o = Element("Name", {0, 0}, {600, 100});
    o.AddComponent<engine::Image>();
    auto& text = Element("Text", {0, 0}, {560, 100}, &o);
    auto& label = text.AddComponent<engine::Label>();
    auto& hint = Element("Hint", {0, 0}, {560, 100}, &o);
    hint.AddComponent<engine::Label>().Text = "Name your shelter";
    auto& field = o.AddComponent<engine::InputField>();
    field.TextLabel = engine::Ref<engine::Label>(&label);
    field.Placeholder = engine::Ref<engine::Label>(hint.GetComponent<engine::Label>());
    field.MaxLength = 6;

    EXPECT_FALSE(ui->Input().Text("ignored"));  // nothing has focus
    glm::vec2 c = Centre(o);
    Tap(c.x, c.y);
    EXPECT_TRUE(field.Focused());
    EXPECT_TRUE(events->Active);
    // The hint goes as soon as the field has focus, while its text is still empty.
    EXPECT_FALSE(hint.ActiveSelf());
    ui->Input().Text("Pa\u00E9s ");
    // Five characters are in already, so only the H fits and the rest of the word is dropped.
    ui->Input().Text("Hill");
    EXPECT_EQ(field.Text, "Pa\u00E9s H");  // six characters, not six bytes
    ui->Input().Key(static_cast<int>(platform::Key::Backspace));
    EXPECT_EQ(field.Text, "Pa\u00E9s ");
    std::string ended;
    field.OnEndEdit.Add(engine::Delegate<void(const std::string&)>::Unowned([&](const std::string& t) { ended = t; }));
    // The press hits no element and is reported as not taken, yet it still removes the focus,
    // stops text entry and sends the final text to OnEndEdit.
    EXPECT_FALSE(ui->Input().PointerDown(2, 5, 5));  // a tap on the world ends editing
    EXPECT_FALSE(field.Focused());
    EXPECT_FALSE(events->Active);
    EXPECT_EQ(ended, "Pa\u00E9s ");
    EXPECT_EQ(label.Text, "Pa\u00E9s ");
}

TEST_F(Controls, NumberFieldTypesOverItsLoneZeroAndKeepsOnlyAWholeNumber) {
    auto& o = Element("Coins", {0, 0}, {600, 100});
    o.AddComponent<engine::Image>();
    auto& field = o.AddComponent<engine::InputField>();
    field.Content = engine::InputContent::IntegerNumber;
    field.Text = "0";
    glm::vec2 c = Centre(o);
    Tap(c.x, c.y);
    ASSERT_TRUE(field.Focused());

    struct Step {
        const char* Typed;
        const char* Shown;
    };
    // The steps build on each other. A letter is dropped, the 5 replaces the lone zero, and of
    // "-1.5" only 1 and 5 remain, because the minus is not at the front and a whole number has no
    // dot.
    for (Step step : {Step{"x", "0"}, Step{"5", "5"}, Step{"000", "5000"}, Step{"-1.5", "500015"}}) {
        ui->Input().Text(step.Typed);
        EXPECT_EQ(field.Text, step.Shown) << "after typing " << step.Typed;
    }
    // Starts from a lone zero again: the minus replaces it, and the zero typed behind the minus
    // gives way to the 7 in turn.
    field.SetText("0");
    for (Step step : {Step{"-", "-"}, Step{"0", "-0"}, Step{"7", "-7"}}) {
        ui->Input().Text(step.Typed);
        EXPECT_EQ(field.Text, step.Shown) << "after typing " << step.Typed;
    }
}

TEST_F(Controls, DropdownOpensItsListAndAChosenRowClosesIt) {
    auto& o = Element("Sort", {0, 0}, {500, 100});
    o.AddComponent<engine::Image>();
    auto& caption = Element("Caption", {0, 0}, {460, 100}, &o);
    auto& label = caption.AddComponent<engine::Label>();
    auto& list = Element("List", {0, -300}, {500, 400}, &o);
    list.AddComponent<engine::Image>();
    list.AddComponent<engine::Mask>();
    auto& content = Element("Content", {0, 0}, {500, 0}, &list, {0.5f, 1.0f});
    // With the pivot at its top edge, the content starts with no height and extends downwards.
    Rt(content).Pivot = {0.5f, 1.0f};
    list.AddComponent<engine::ScrollView>().Content = engine::Ref<engine::RectTransform>(&Rt(content));
    engine::Dropdown* dropdown = nullptr;
    {
        // Holds back waking until the block ends, so the dropdown wakes with its fields set. The
        // checks right after it expect the caption filled and the list closed by then.
        engine::Scene::WakeGuard guard(*scene);
        dropdown = &o.AddComponent<engine::Dropdown>();
        dropdown->Options = {"Newest", "Oldest", "Hungriest"};
        dropdown->Caption = engine::Ref<engine::Label>(&label);
        dropdown->List = engine::Ref<engine::GameObject>(&list);
        dropdown->Content = engine::Ref<engine::RectTransform>(&Rt(content));
    }
    EXPECT_EQ(label.Text, "Newest");
    EXPECT_FALSE(list.ActiveSelf());
    glm::vec2 c = Centre(o);
    Tap(c.x, c.y);
    ASSERT_TRUE(dropdown->IsOpen());
    // A frame runs between opening the list and reading its rows, so that they have been laid out.
    Frame();
    glm::vec2 third = Centre(*content.Find("Option2"));
    // Rows are 96 apart and y runs down on screen, so the third centre lies 192 below the first.
    EXPECT_NEAR(third.y - Centre(*content.Find("Option0")).y, 2 * 96, 0.5f);
    Tap(third.x, third.y);
    EXPECT_EQ(dropdown->Value, 2);
    EXPECT_EQ(label.Text, "Hungriest");
    EXPECT_FALSE(dropdown->IsOpen());
}

TEST_F(Controls, AnOpenListDrawsAndTakesTapsAboveTheControlsAfterIt) {
    auto& o = Element("Language", {0, 200}, {500, 100});
    o.AddComponent<engine::Image>();
    auto& list = Element("List", {0, -250}, {500, 400}, &o);
    list.AddComponent<engine::Image>();
    // A canvas of its own with overridden sorting lifts the list above elements that come later in
    // the scene, for drawing and for taps alike.
    list.AddComponent<engine::Canvas>().OverrideSorting = true;
    auto& content = Element("Content", {0, 0}, {500, 0}, &list, {0.5f, 1.0f});
    Rt(content).Pivot = {0.5f, 1.0f};
    // A button laid out after the dropdown, right where its open list hangs.
    auto& below = Element("Share", {0, -100}, {500, 112});
    below.AddComponent<engine::Image>();
    int belowTaps = 0;
    below.AddComponent<engine::Button>().OnClick.Add(engine::Delegate<void()>::Unowned([&] { ++belowTaps; }));
    engine::Dropdown* dropdown = nullptr;
    {
        engine::Scene::WakeGuard guard(*scene);
        dropdown = &o.AddComponent<engine::Dropdown>();
        dropdown->Options = {"English", "Deutsch", "Fran\u00E7ais"};
        dropdown->List = engine::Ref<engine::GameObject>(&list);
        dropdown->Content = engine::Ref<engine::RectTransform>(&Rt(content));
    }
    glm::vec2 c = Centre(o);
    Tap(c.x, c.y);
    ASSERT_TRUE(dropdown->IsOpen());
    Frame();

    // The list's panel is drawn after the button's, so it covers it.
    const auto& drawn = ui->BuildDrawList().Commands();
    // Finds a panel's place in the draw order by its exact screen rectangle, which tells the two
    // panels apart because their heights differ. A panel that is not drawn records a failure and
    // gets the index past the last command.
    auto drawnAt = [&](engine::GameObject& panel) {
        const engine::RectF& at = Rt(panel).ScreenRect();
        auto found = std::find_if(drawn.begin(), drawn.end(), [&](const engine::UiDrawCommand& d) {
            return d.What == engine::UiDrawCommand::Kind::RoundedRect && d.Rect.X == at.X && d.Rect.Y == at.Y &&
                   d.Rect.Width == at.Width && d.Rect.Height == at.Height;
        });
        EXPECT_NE(found, drawn.end()) << panel.Name() << " is not drawn";
        return found - drawn.begin();
    };
    EXPECT_GT(drawnAt(list), drawnAt(below));

    glm::vec2 third = Centre(*content.Find("Option2"));
    // Without this overlap the tap would miss the button anyway, and the zero taps expected below
    // would prove nothing.
    ASSERT_TRUE(Rt(below).ScreenRect().Contains(third));
    Tap(third.x, third.y);
    EXPECT_EQ(dropdown->Value, 2);
    EXPECT_EQ(belowTaps, 0);
    EXPECT_FALSE(dropdown->IsOpen());
    // Closed, the button is reachable again.
    Tap(third.x, third.y);
    EXPECT_EQ(belowTaps, 1);
}
