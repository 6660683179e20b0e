/*
 * Tests tab groups, an amount selector, a three-part progress bar, a progress widget and a
 * vertical layout group. The base fixture loads an empty scene into an application and records the
 * key of each sound event sent over the view event bus. Two derived fixtures add a row of three
 * tabs and an amount bar; the remaining tests build their objects in their own bodies. Objects
 * come either straight from AddComponent or from a JSON template, and for a template the component
 * classes are registered before it is instantiated.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RegisterUiClasses.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/framework/events/ViewEventBus.h"
#include "game/presentation/audio/AudioEvents.h"
#include "game/presentation/widgets/GroupedToggle.h"
#include "game/presentation/widgets/ProgressBarView.h"
#include "game/presentation/widgets/ProgressWidget.h"
#include "game/presentation/widgets/SelectAmountBarController.h"
#include "game/presentation/widgets/SharedRectVerticalGroup.h"
#include "game/presentation/windows/RegisterWindowClasses.h"
#include "game/progression/quests/Progress.h"
#include "platform/Platform.h"
#include "support/AssetFolder.h"

namespace {

using namespace Tessarn;

class Widgets : public ::testing::Test {
protected:
    Widgets() {
        app.Scenes().Register("Core", 0, [](engine::Scene&) {});
        scene = app.Scenes().Load("Core");
        // The handler reaches sounds through an unowned this, so the token is kept as a member. It
        // is declared after sounds and is therefore destroyed before it.
        sound = ViewEventBus::Subscribe<EventAudioTrigger>(engine::Delegate<void(const EventAudioTrigger&)>::Unowned(
            [this](const EventAudioTrigger& e) { sounds.push_back(e.Key); }));
    }
    void Frames(int n, double seconds = 0.1) {
        for (int i = 0; i < n; ++i) app.RunFrame(seconds, false);
    }

    // Has to stay above app, whose initializer uses it.
    platform::Platform device;
    engine::Application app{device};
    engine::Scene* scene = nullptr;
    std::vector<std::string> sounds;
    SubscriptionToken sound;
};

class Tabs : public Widgets {
protected:
    Tabs() {
        auto& bar = scene->CreateObject("Tabs");
        group = &bar.AddComponent<GroupedToggleGroup>();
        // Counts switches of the whole group, not the on and off of single tabs.
        group->UOnUniqueToggle.Add(engine::Delegate<void()>::Unowned([this] { ++uniqueToggles; }));
        for (const char* name : {"Upgrades", "Volunteers", "Pets"}) {
            auto& tab = scene->CreateObject(name, &bar);
            tab.AddComponent<engine::Button>();
            auto& toggle = tab.AddComponent<GroupedToggle>();
            // The first toggle added starts as the active one and is the tab the group falls back
            // to when disabled.
            group->Add(toggle);
            tabs.push_back(&toggle);
        }
    }
    GroupedToggleGroup* group = nullptr;
    std::vector<GroupedToggle*> tabs;
    int uniqueToggles = 0;
};

TEST_F(Tabs, ClickingAnotherTabSwitchesOnceWithItsSoundAndTheActiveTabDoesNothing) {
    EXPECT_TRUE(tabs[0]->IsActive());
    EXPECT_FALSE(tabs[1]->IsActive());
    // A click on the tab that is already active counts no switch and, as the sound list below
    // shows, plays nothing.
    tabs[0]->Owner().GetComponent<engine::Button>()->Click();
    EXPECT_EQ(uniqueToggles, 0);

    tabs[2]->Owner().GetComponent<engine::Button>()->Click();
    EXPECT_TRUE(tabs[2]->IsActive());
    EXPECT_FALSE(tabs[0]->IsActive());
    EXPECT_EQ(group->Current(), tabs[2]);
    EXPECT_EQ(uniqueToggles, 1);
    // One entry for the whole switch, though one tab went off and another on.
    EXPECT_EQ(sounds, std::vector<std::string>{"sfx_ui_tabSwitch"});

    tabs[1]->UpdateLockState(true);
    tabs[1]->Owner().GetComponent<engine::Button>()->Click();
    EXPECT_FALSE(tabs[1]->IsActive()) << "a locked tab ignores clicks";
}

TEST_F(Tabs, DisablingTheGroupReturnsSilentlyToTheFirstTab) {
    // TurnOn counts as a switch just as a click does. Its sound is cleared so that the list shows
    // only what disabling the group plays, and the count of 1 below is this call's alone.
    tabs[1]->TurnOn();
    sounds.clear();
    group->Owner().SetActive(false);
    EXPECT_TRUE(tabs[0]->IsActive());
    EXPECT_FALSE(tabs[1]->IsActive());
    EXPECT_TRUE(sounds.empty());
    EXPECT_EQ(uniqueToggles, 1);
}

TEST_F(Tabs, AFailingHandlerIsLoggedAndKeepsTheGroupFromHearingIt) {
    tabs[1]->UOnToggle.Add(engine::Delegate<void(bool)>::Unowned([](bool) { throw std::runtime_error("broken"); }));
    // The exception does not leave TurnOn. The tab is already active when its handler throws, but
    // the group still names the first tab and counts no switch.
    tabs[1]->TurnOn();
    EXPECT_TRUE(tabs[1]->IsActive());
    EXPECT_EQ(group->Current(), tabs[0]);
    EXPECT_EQ(uniqueToggles, 0);
}

class AmountBar : public Widgets {
protected:
    AmountBar() {
        assets.Write("Amount.json", R"({"name": "Amount", "components": {"SelectAmountBarController": {"_amountText": "Label"}},
            "children": [{"name": "Label", "components": {"Label": {}}}]})");
        // The application was already built by the base fixture, so the root is set here, before
        // the template library is installed and loads Amount.json.
        device.AssetsRoot = assets.Root();
        engine::RegisterUiClasses(app.Classes());
        RegisterWindowClasses(app.Classes());
        engine::GameObject* root = engine::InstallTemplates(app).Instantiate("Amount", *scene);
        bar = root->GetComponent<SelectAmountBarController>();
        label = root->Find("Label")->GetComponent<engine::Label>();
    }
    support::AssetFolder assets;
    SelectAmountBarController* bar = nullptr;
    engine::Label* label = nullptr;
};

TEST_F(AmountBar, SetKeepsTheAmountWithinOneAndTheMaximum) {
    // The arguments are the maximum and then the wished amount: 0 is raised to 1, and 25 is
    // lowered to 10.
    bar->SetMaxValue(10, 0);
    EXPECT_EQ(bar->Amount.Value(), 1.0f);
    bar->SetMaxValue(10, 25);
    EXPECT_EQ(bar->Amount.Value(), 10.0f);
    // A maximum below 1 does not turn the bounds round.
    bar->SetMaxValue(0, 5);
    EXPECT_EQ(bar->Amount.Value(), 1.0f);
    // A step to the lower limit also ends at 1, even while the maximum is 0.
    bar->OnClickLimits(-1);
    EXPECT_EQ(bar->Amount.Value(), 1.0f);
}

TEST_F(AmountBar, HoldingAStepRepeatsAndAcceleratesAfterASecond) {
    // With both flags true the hold accelerates and the label adds the maximum; with both false,
    // further down, it does neither.
    bar->Set(15000, 1, true, true);
    bar->OnStartHold(1);
    std::vector<float> seen;
    // Steps of an eighth of a second, each past the repeat delay: one repeat each.
    for (int i = 0; i < 16; ++i) {
        // 0.125 has an exact binary form, so the summed hold time is exact and the amounts can be
        // compared with EXPECT_EQ.
        bar->Update(0.125f);
        seen.push_back(bar->Amount.Value());
    }
    // Repeats of 1 in the first second, then 2t + 5t² a repeat.
    EXPECT_EQ(seen[6], 8.0f);
    // Seven repeats of 1 took the amount from 1 to 8. The eighth comes at t = 1 and adds 2 + 5 =
    // 7; the sixteenth, at t = 2, adds 4 + 20 = 24.
    EXPECT_EQ(seen[7] - seen[6], 7.0f);
    EXPECT_EQ(seen[15] - seen[14], 24.0f);
    EXPECT_EQ(label->Text, fmt::format("{}/15000", static_cast<int>(seen.back())));

    // A very long hold stays within the maximum.
    for (int i = 0; i < 2000; ++i) bar->Update(0.125f);
    EXPECT_EQ(bar->Amount.Value(), 15000.0f);
    // Ends the first hold before the bar is set anew, so the second one starts from 1: 30 repeats
    // of 1 give 31.
    bar->OnEndHold();
    bar->Set(100, 1, false, false);
    bar->OnStartHold(1);
    for (int i = 0; i < 30; ++i) bar->Update(0.125f);
    EXPECT_EQ(bar->Amount.Value(), 31.0f) << "without acceleration every repeat adds 1";
    EXPECT_EQ(label->Text, "31");
}

TEST_F(Widgets, AProgressBarFillsItsThreePartsInTurnAndAZeroWidthBarStaysEmpty) {
    support::AssetFolder assets;
    // The parts are 40, 320 and 40 wide and together span the 400 of the fill root.
    assets.Write("Bar.json", R"({"name": "Bar", "components": {"Canvas": {},
        "ProgressBarView": {"_fillRoot": "Fill", "_fillLeft": "Fill/Left", "_fillCenter": "Fill/Centre", "_fillRight": "Fill/Right"}},
      "children": [{"name": "Fill", "components": {"RectTransform": {"size": {"x": 400, "y": 40}}}, "children": [
        {"name": "Left", "components": {"RectTransform": {"size": {"x": 40, "y": 40}}, "Image": {}}},
        {"name": "Centre", "components": {"RectTransform": {"size": {"x": 320, "y": 40}}, "Image": {}}},
        {"name": "Right", "components": {"RectTransform": {"size": {"x": 40, "y": 40}}, "Image": {}}}]}]})");
    device.AssetsRoot = assets.Root();
    auto& ui = app.Install(std::make_unique<engine::UiSystem>(app, assets.Root()));
    ui.SetScreen({1000, 1000});
    engine::RegisterUiClasses(app.Classes());
    RegisterWindowClasses(app.Classes());
    engine::GameObject* root = engine::InstallTemplates(app).Instantiate("Bar", *scene);
    ASSERT_NE(root, nullptr);
    auto& bar = *root->GetComponent<ProgressBarView>();
    auto fill = [root](const char* part) { return root->Find(part)->GetComponent<engine::Image>()->FillAmount; };

    // Before layout every width is 0: the bar shows empty instead of dividing by zero.
    bar.SetProgress(0.5f);
    EXPECT_EQ(fill("Fill/Left"), 0.0f);
    EXPECT_EQ(fill("Fill/Centre"), 0.0f);

    // Lays out the canvas, which gives the parts their widths. The bar does not pick them up by
    // itself here, so the progress is set again.
    ui.Refresh();
    bar.SetProgress(1);
    EXPECT_EQ(fill("Fill/Left"), 1.0f);
    EXPECT_EQ(fill("Fill/Centre"), 1.0f);
    EXPECT_EQ(fill("Fill/Right"), 1.0f);
    bar.SetProgress(0.5f);
    EXPECT_EQ(fill("Fill/Left"), 1.0f);
    // The left part is full before the centre starts to fill; at half the centre shows 180 of its
    // 320 units and the right part nothing.
    EXPECT_FLOAT_EQ(fill("Fill/Centre"), 180.0f / 320.0f);
    EXPECT_EQ(fill("Fill/Right"), 0.0f);
    // Going back has to empty parts that an earlier call filled.
    bar.SetProgress(0);
    EXPECT_EQ(fill("Fill/Left"), 0.0f);
    EXPECT_EQ(fill("Fill/Centre"), 0.0f);
}

TEST_F(Widgets, AProgressWidgetShowsTheShareReachedWithTheCurrentValueCappedAtTheTarget) {
    auto& object = scene->CreateObject("Task");
    auto& widget = object.AddComponent<ProgressWidget>();
    auto& fill = scene->CreateObject("Fill", &object).AddComponent<engine::Image>();
    auto& label = scene->CreateObject("Text", &object).AddComponent<engine::Label>();
    // There is no template here to link the fields, so they are set by hand.
    widget._progressFill = &fill;
    widget._progressText = &label;

    struct Case {
        Progress progress;
        float fill;
        const char* text;
        bool complete;
    };
    // 12 of 10 is capped in both fill and text. 0 of 0 counts as incomplete although the value
    // equals the target, and a fraction such as 2.5 keeps its decimal in the text.
    const Case cases[] = {
        {{3, 5}, 0.6f, "3/5", false},
        {{12, 10}, 1.0f, "10/10", true},
        {{0, 0}, 0.0f, "0/0", false},  // no target: nothing to fill, and no division by zero
        {{2.5f, 4}, 0.625f, "2.5/4", false},
    };
    for (const Case& c : cases) {
        widget.SetProgress(c.progress);
        EXPECT_FLOAT_EQ(fill.FillAmount, c.fill) << c.text;
        EXPECT_EQ(label.Text, c.text);
        EXPECT_EQ(label.Tint, c.complete ? widget._completeTaskTextColor : widget._incompleteTaskTextColor) << c.text;
    }
}

TEST_F(Widgets, ASharedRectGroupGivesSpecialRowsTheirHeightAndSharesTheRest) {
    support::AssetFolder assets;
    // Index counts the group's children from 0, so the special height of 200 belongs to B.
    assets.Write("Rows.json", R"({"name": "Rows", "components": {"Canvas": {}}, "children": [{"name": "Group",
        "components": {"RectTransform": {"size": {"x": 300, "y": 600}},
                       "SharedRectVerticalGroup": {"_specialElements": [{"Index": 1, "Size": 200}]}},
        "children": [{"name": "A", "components": {"RectTransform": {}}}, {"name": "B", "components": {"RectTransform": {}}},
                     {"name": "C", "components": {"RectTransform": {}}}]}]})");
    device.AssetsRoot = assets.Root();
    auto& ui = app.Install(std::make_unique<engine::UiSystem>(app, assets.Root()));
    ui.SetScreen({1000, 1000});
    engine::RegisterUiClasses(app.Classes());
    RegisterWindowClasses(app.Classes());
    engine::GameObject* root = engine::InstallTemplates(app).Instantiate("Rows", *scene);
    ASSERT_NE(root, nullptr);
    auto& group = *root->Find("Group")->GetComponent<SharedRectVerticalGroup>();
    auto row = [root](const char* name) { return root->Find(std::string("Group/") + name)->GetComponent<engine::RectTransform>(); };

    ui.Refresh();
    // Of 600 in height B takes 200 and the other two share 400, 200 each. C starts below both, at
    // -400, since y falls downwards.
    group.SetLayoutVertical();
    EXPECT_EQ(row("A")->SizeDelta.y, 200.0f);
    EXPECT_EQ(row("B")->SizeDelta.y, 200.0f);
    EXPECT_EQ(row("C")->AnchoredPosition.y, -400.0f);
    // Lays the rows out again by itself, with no further SetLayoutVertical. The rest is now 300,
    // so A and C get 150 each and C starts at 150 + 300 = 450 down. Unlike the first layout, this
    // one tells the special height from the shared one.
    group.SetSpecialElement(1, 300);
    EXPECT_EQ(row("A")->SizeDelta.y, 150.0f);
    EXPECT_EQ(row("B")->SizeDelta.y, 300.0f);
    EXPECT_EQ(row("C")->AnchoredPosition.y, -450.0f);
    EXPECT_EQ(group.GetSpecialElement(0), std::nullopt) << "child 0 has no special element";
    // An index past the last child gives an empty result too.
    EXPECT_EQ(group.GetSpecialElement(5), std::nullopt);
}

}  // namespace
