#include "UiFixture.h"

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
    ui->Input().PointerDown(1, box.X + box.Width * 0.26f, box.Y + 50);
    EXPECT_FLOAT_EQ(slider.Value, 3);
    ui->Input().PointerMove(1, box.X + box.Width * 0.9f, box.Y + 50);
    ui->Input().PointerMove(1, box.X + box.Width * 2, box.Y + 50);
    ui->Input().PointerUp(1, box.X + box.Width * 2, box.Y + 50);
    EXPECT_EQ(seen, (std::vector<float>{3, 9, 10}));
    EXPECT_FLOAT_EQ(Rt(fill).AnchorMax.x, 1.0f);
    EXPECT_FLOAT_EQ(Rt(content).AnchoredPosition.x, 0.0f);  // the slider took the drag, not the list
    slider.MinValue = slider.MaxValue = 5;
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 0.0f);
}

TEST_F(Controls, InputFieldTakesTypedTextUpToItsLimitWhileFocused) {
    auto entry = std::make_unique<TextEntry>();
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
    EXPECT_FALSE(hint.ActiveSelf());
    ui->Input().Text("Pa\u00E9s ");
    ui->Input().Text("Hill");
    EXPECT_EQ(field.Text, "Pa\u00E9s H");  // six characters, not six bytes
    ui->Input().Key(static_cast<int>(platform::Key::Backspace));
    EXPECT_EQ(field.Text, "Pa\u00E9s ");
    std::string ended;
    field.OnEndEdit.Add(engine::Delegate<void(const std::string&)>::Unowned([&](const std::string& t) { ended = t; }));
    EXPECT_FALSE(ui->Input().PointerDown(2, 5, 5));  // a tap on the world ends editing
    EXPECT_FALSE(field.Focused());
    EXPECT_FALSE(events->Active);
    EXPECT_EQ(ended, "Pa\u00E9s ");
    EXPECT_EQ(label.Text, "Pa\u00E9s ");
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
    Rt(content).Pivot = {0.5f, 1.0f};
    list.AddComponent<engine::ScrollView>().Content = engine::Ref<engine::RectTransform>(&Rt(content));
    engine::Dropdown* dropdown = nullptr;
    {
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
    Frame();
    glm::vec2 third = Centre(*content.Find("Option2"));
    EXPECT_NEAR(third.y - Centre(*content.Find("Option0")).y, 2 * 96, 0.5f);
    Tap(third.x, third.y);
    EXPECT_EQ(dropdown->Value, 2);
    EXPECT_EQ(label.Text, "Hungriest");
    EXPECT_FALSE(dropdown->IsOpen());
}
