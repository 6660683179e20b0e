/*
 * Checks how tutorial elements are found, followed on screen and scrolled to. The fixture creates
 * elements and registers them by hand, the tutorial system looks them up by type and argument, and
 * the ask-click window takes one of them as the target of its button and pointer. A tap on that
 * button is traced through a recorder shared by the tests, which shows who hears it and in which
 * order. The last test builds a scroll list by hand and checks the arithmetic of centring an
 * entry.
 */
#include <gtest/gtest.h>

#include "InterfaceFixture.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "game/framework/services/Get.h"
#include "game/presentation/windows/PopupQueueService.h"
#include "game/progression/tutorial/TutorialAskClickWindow.h"
#include "game/progression/tutorial/TutorialElement.h"
#include "game/progression/tutorial/TutorialSystem.h"
#include "game/analytics/outlets/FirebaseService.h"
#include "game/presentation/input/InputService.h"

namespace interface_test {
namespace {

using Tessarn::TutorialElement;
using Tessarn::TutorialElementType;
using Tessarn::PopupSystem::PopupType;
using Tessarn::PopupSystem::TutorialAskClickWindow;
using Tessarn::PopupSystem::TutorialAskClickWindowData;

const Tessarn::ServiceRegistration kServices[] = {
    {"FirebaseService", {.Priority = 1000}, &Tessarn::MakeService<Tessarn::FirebaseService>},
    {"InputService", {}, &Tessarn::MakeService<Tessarn::InputService>},
    {"PopupQueueService", {}, &Tessarn::MakeService<Tessarn::PopupQueueService>},
    {"TutorialSystem", {.Priority = -200}, &Tessarn::MakeService<Tessarn::TutorialSystem>},
};

/// Counts what a tutorial step's tap reaches, in order.
struct Taps : engine::Lifetime {
    void OnElement() { Trace.push_back("element"); }
    // Counts as open only when the window is shown and not yet in its closing transition. Anything
    // else, a Window that was never set included, is written down as after hiding.
    void OnContinue() { Trace.push_back(Window && Window->IsShowed() && Window->State() != Tessarn::PopupSystem::UIElementState::TransitionClose
                                            ? "continue while open" : "continue after hiding"); }
    TutorialAskClickWindow* Window = nullptr;
    std::vector<std::string> Trace;
};

class TutorialElements : public InterfaceFixture {
protected:
    TutorialElements() : InterfaceFixture(kServices) {}

    /// An interface part registered under a type, placed at a point of the canvas.
    TutorialElement& Element(TutorialElementType type, const std::string& arg = "", glm::vec3 at = {0, 0, 0}) {
        // The running number gives each object its own name.
        auto& object = core->CreateObject("Element" + std::to_string(++made));
        object.GetTransform().SetPosition(at);
        auto& element = object.AddComponent<TutorialElement>();
        // Type and argument must be in place before the registration below, since the element is
        // looked up under them.
        element._elementType = type;
        element.CollectionArg = arg;
        // The registration of a placed object arrives when it is enabled, which is now.
        element.SendRegistrationEvent(true);
        return element;
    }
    Tessarn::TutorialSystem& Tutorial() { return *Tessarn::Get::Service<Tessarn::TutorialSystem>(); }
    TutorialElement* Find(TutorialElementType type, const std::string& arg = "") {
        return Tutorial().GetTutorialElement(type, arg);
    }

    int made = 0;
    Taps taps;
};

TEST_F(TutorialElements, LookUpFindsTheFirstOfATypeOrTheOneWithTheArgument) {
    auto& q1 = Element(TutorialElementType::AskClickQuest, "q1");
    auto& q2 = Element(TutorialElementType::AskClickQuest, "q2");
    EXPECT_EQ(Find(TutorialElementType::AskClickQuest, "q2"), &q2);
    // Without an argument the earliest registered element of the type is taken. With one it must
    // match exactly, so q3 gives null and does not fall back to q1.
    EXPECT_EQ(Find(TutorialElementType::AskClickQuest), &q1);
    EXPECT_EQ(Find(TutorialElementType::AskClickQuest, "q3"), nullptr);
    EXPECT_EQ(Find(TutorialElementType::AskClickMapTravel), nullptr);

    // Deactivated it is gone; active again it stands behind the other.
    q1.Owner().SetActive(false);
    EXPECT_EQ(Find(TutorialElementType::AskClickQuest), &q2);
    q1.Owner().SetActive(true);
    EXPECT_EQ(Find(TutorialElementType::AskClickQuest), &q2);
    EXPECT_EQ(Find(TutorialElementType::AskClickQuest, "q1"), &q1);

    // A list entry bound again answers only to its new argument, once.
    q2.SetCollectionArgAndRegister("q7");
    EXPECT_EQ(Find(TutorialElementType::AskClickQuest, "q2"), nullptr);
    EXPECT_EQ(Find(TutorialElementType::AskClickQuest, "q7"), &q2);
    q2.Owner().SetActive(false);
    EXPECT_EQ(Find(TutorialElementType::AskClickQuest, "q7"), nullptr) << "registered once, so one withdrawal clears it";
    // The lookups that found nothing, such as q3, are no errors and leave no log entry.
    EXPECT_TRUE(errors.empty()) << FirstError();
}

TEST_F(TutorialElements, TheAskClickButtonFollowsItsElementAndPassesTheTapOn) {
    auto& target = Element(TutorialElementType::AskClickContinue, "", {300, 500, 0});
    target.SetActivationEvent(engine::Bind<&Taps::OnElement>(&taps));
    Manager().ShowPopup(PopupType::TutorialAskClickWindow);
    auto& window = *Manager().GetPopupByType<TutorialAskClickWindow>(PopupType::TutorialAskClickWindow);
    taps.Window = &window;
    TutorialAskClickWindowData data;
    // The window's callback and the element's own activation event are two separate listeners of
    // one tap, which is why both record into the same trace.
    data.ContinueCallback = engine::Bind<&Taps::OnContinue>(&taps);
    data.PointerData.TutorElement = engine::Ref<TutorialElement>(&target);
    data.PointerData.PointerFlippedHoriz = true;
    data.PointerData.ShowTapCircle = false;
    window.Set(data);
    Frames(20);
    EXPECT_TRUE(errors.empty()) << FirstError();

    engine::GameObject* button = window.Owner().Find("Panel/Continue");
    engine::GameObject* pointer = window.Owner().Find("Panel/Pointer/Pointer");
    ASSERT_TRUE(button && pointer);
    EXPECT_EQ(button->GetTransform().Position(), glm::vec3(300, 500, 0));
    // Flipping is done by mirroring the scale: x becomes -1 while y and z stay 1.
    EXPECT_EQ(pointer->GetTransform().LocalScale(), glm::vec3(-1, 1, 1));
    EXPECT_FALSE(pointer->Find("TapCircle")->ActiveSelf());

    // The target moves after the window was filled. One frame is enough for button and pointer to
    // catch up, so the position is followed and not just taken once in Set.
    target.Owner().GetTransform().SetPosition({420, 640, 0});
    Frames(1);
    EXPECT_EQ(button->GetTransform().Position(), glm::vec3(420, 640, 0));
    EXPECT_EQ(pointer->GetTransform().Position(), glm::vec3(420, 640, 0));

    button->GetComponent<engine::Button>()->Click();
    // The element hears the tap first; the step's callback comes second, when the window is
    // already on its way out.
    EXPECT_EQ(taps.Trace, (std::vector<std::string>{"element", "continue after hiding"}));
    // The trace stays at two entries, so this click reaches neither the callback nor the element
    // again.
    button->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(taps.Trace.size(), 2u) << "the callback is taken once";
}

TEST_F(TutorialElements, AnAskClickWithoutAnElementOnlyHidesAndCallsBack) {
    Manager().ShowPopup(PopupType::TutorialAskClickWindow);
    auto& window = *Manager().GetPopupByType<TutorialAskClickWindow>(PopupType::TutorialAskClickWindow);
    taps.Window = &window;
    engine::GameObject* button = window.Owner().Find("Panel/Continue");
    // A position unlike any default, so that a button moved without a target would be noticed.
    button->GetTransform().SetPosition({10, 20, 0});
    TutorialAskClickWindowData data;
    data.ContinueCallback = engine::Bind<&Taps::OnContinue>(&taps);
    window.Set(data);
    Frames(20);
    EXPECT_EQ(button->GetTransform().Position(), glm::vec3(10, 20, 0)) << "nothing to move to";
    // The handler is called directly here. With no element in the data, the trace holds the
    // callback alone.
    window.Btn_Continue();
    EXPECT_EQ(taps.Trace, std::vector<std::string>{"continue after hiding"});
}

TEST_F(TutorialElements, ScrollingToAnElementCentresItInItsList) {
    // A list of 2000 units in a 400-unit viewport, with the element 1500 units down.
    auto& canvas = Manager()._canvas->Owner().GetTransform();
    auto& viewport = core->CreateObject("List");
    viewport.GetTransform().SetParent(&canvas);
    viewport.AddComponent<engine::RectTransform>().SizeDelta = {600, 400};
    auto& content = core->CreateObject("Content");
    content.GetTransform().SetParent(&viewport.GetTransform());
    auto& contentBox = content.AddComponent<engine::RectTransform>();
    // The content hangs from the viewport's top edge and spans its width, so a width of 0 in
    // SizeDelta means as wide as the parent. With the pivot at the top, its 2000 units reach
    // downwards.
    contentBox.AnchorMin = {0, 1};
    contentBox.AnchorMax = {1, 1};
    contentBox.Pivot = {0.5f, 1};
    contentBox.SizeDelta = {0, 2000};
    auto& scroll = viewport.AddComponent<engine::ScrollView>();
    scroll.Content = engine::Ref<engine::RectTransform>(&contentBox);
    auto& entry = core->CreateObject("Entry");
    entry.GetTransform().SetParent(&content.GetTransform());
    auto& entryBox = entry.AddComponent<engine::RectTransform>();
    // Anchored to the top of the content, so the offset of -1500 is the distance down from there.
    entryBox.AnchorMin = entryBox.AnchorMax = {0.5f, 1};
    entryBox.AnchoredPosition = {0, -1500};
    entryBox.SizeDelta = {500, 100};
    auto& element = entry.AddComponent<TutorialElement>();
    // The boxes need frames to be laid out before the scroll position means anything.
    Frames(2);
    ASSERT_GT(scroll.NormalizedPosition().y, 0.99f) << "the list starts at its top";

    element.ScrollToMe();
    // Gives the scrolling time to arrive before the boxes are compared.
    Frames(30);
    const engine::RectF& view = viewport.GetComponent<engine::RectTransform>()->ScreenRect();
    const engine::RectF& box = entryBox.ScreenRect();
    EXPECT_NEAR(box.Y + box.Height / 2, view.Y + view.Height / 2, 1.0f);
    // The position runs from 1 at the top to 0 at the bottom over 2000 - 400 = 1600 units. To
    // bring a point 1500 down to the middle of the view, the content moves 1500 - 200 = 1300,
    // which gives 1 - 1300 / 1600 = 0.1875.
    EXPECT_NEAR(scroll.NormalizedPosition().y, 1 - (1500.0f - 200) / 1600, 0.01f);
}

}  // namespace
}  // namespace interface_test
