/*
 * Checks how controls register under string ids and how a hint window points at the control found
 * by such an id. Each test places elements in the Core scene, asks the hint service to show a hint
 * by id, runs frames and then looks at the popup manager and the window. Registration has to come
 * before the request, since an unknown id shows nothing. The tests also cover how a hint ends: by
 * a press, by the back button, or after its control is gone.
 */
#include <gtest/gtest.h>

#include "InterfaceFixture.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/analytics/outlets/FirebaseService.h"
#include "game/framework/services/Get.h"
#include "game/presentation/input/InputService.h"
#include "game/presentation/windows/PopupQueueService.h"
#include "game/progression/tutorial/HintClickElement.h"
#include "game/progression/tutorial/HintClickService.h"
#include "game/progression/tutorial/HintClickWindow.h"
#include "game/progression/tutorial/TutorialSystem.h"

namespace interface_test {
namespace {

using Tessarn::HintClickElement;
using Tessarn::HintClickElementType;
using Tessarn::PopupSystem::HintClickWindow;
using Tessarn::PopupSystem::PopupType;

const Tessarn::ServiceRegistration kServices[] = {
    {"FirebaseService", {.Priority = 1000}, &Tessarn::MakeService<Tessarn::FirebaseService>},
    {"InputService", {}, &Tessarn::MakeService<Tessarn::InputService>},
    {"PopupQueueService", {}, &Tessarn::MakeService<Tessarn::PopupQueueService>},
    {"HintClickService", {}, &Tessarn::MakeService<Tessarn::HintClickService>},
    {"TutorialSystem", {.Priority = -200}, &Tessarn::MakeService<Tessarn::TutorialSystem>},
};

class TapHints : public InterfaceFixture {
protected:
    TapHints() : InterfaceFixture(kServices) {}

    /// A control that can be pointed at; one that registers itself does so as it is placed.
    HintClickElement& Element(HintClickElementType type, bool registersItself, glm::vec3 at = {0, 0, 0}) {
        auto& object = core->CreateObject("Hint" + std::to_string(++made));
        // The object stays inactive until type and flag are set. Activating it earlier would let
        // an element that registers itself do so before its type is known.
        object.SetActive(false);
        object.GetTransform().SetPosition(at);
        auto& element = object.AddComponent<HintClickElement>();
        element._type = type;
        element._registerSelfOnEnable = registersItself;
        object.SetActive(true);
        return element;
    }
    Tessarn::HintClickService& Hints() { return *Tessarn::Get::Service<Tessarn::HintClickService>(); }
    HintClickWindow& Window() { return *Manager().GetPopupByType<HintClickWindow>(PopupType::HintClickWindow); }
    bool HintShown() { return Manager().IsPopupShowed(PopupType::HintClickWindow); }

    // Numbers the objects, so each one made by Element has its own name: Hint1, Hint2 and so on.
    int made = 0;
};

TEST_F(TapHints, IdsAreTheTypeNameWithTheOwnersArgument) {
    auto& energy = Element(HintClickElementType::CurrencyPanelEnergy, true);
    EXPECT_TRUE(Hints().IsRegistered("CurrencyPanelEnergy"));

    auto& pet = Element(HintClickElementType::Pet, false);
    // The id joins type name and argument with an underscore, so Pet with "7" becomes Pet_7.
    pet.SetAndRegisterId("7");
    EXPECT_TRUE(Hints().IsRegistered("Pet_7"));
    // An element holds one id at a time here: taking Pet_8 withdraws Pet_7.
    pet.SetAndRegisterId("8");
    EXPECT_FALSE(Hints().IsRegistered("Pet_7"));
    EXPECT_TRUE(Hints().IsRegistered("Pet_8"));

    auto& bare = Element(HintClickElementType::None, false);
    // With the type None there is no prefix, and the argument alone is the id.
    bare.SetAndRegisterId("Soft");
    EXPECT_TRUE(Hints().IsRegistered("Soft"));

    // Going inactive withdraws only the default id, not one its owner gave it.
    auto& panel = Element(HintClickElementType::CurrencyPanel, true);
    // This element registered itself as CurrencyPanel when it was activated. The new id replaces
    // that one, which leaves CurrencyPanel_Hard to survive the deactivation below.
    panel.SetAndRegisterId("Hard");
    panel.Owner().SetActive(false);
    EXPECT_FALSE(Hints().IsRegistered("CurrencyPanel"));
    EXPECT_TRUE(Hints().IsRegistered("CurrencyPanel_Hard"));
    energy.Owner().SetActive(false);
    EXPECT_FALSE(Hints().IsRegistered("CurrencyPanelEnergy"));
}

TEST_F(TapHints, TheFirstElementOfAnIdIsPointedAtAndAnyWithdrawalClearsIt) {
    auto& first = Element(HintClickElementType::BuyAdoptionPass, true, {100, 200, 0});
    // Registers the same id a second time. The earlier element keeps the id, so the hint below
    // points at the first one.
    auto& second = Element(HintClickElementType::BuyAdoptionPass, true, {900, 900, 0});
    Hints().ShowClickHint("BuyAdoptionPass");
    EXPECT_TRUE(HintShown());
    EXPECT_EQ(Window().CurrentElement(), &first);
    Window().Hide();
    // Twenty frames, a third of a second, let the hide finish before the window's state is checked
    // again.
    Frames(20);

    // The second element was not the one pointed at, yet its withdrawal removes the shared id
    // although the first is still active. The hint request that follows therefore finds nothing,
    // and that is not logged as an error.
    second.Owner().SetActive(false);
    EXPECT_FALSE(Hints().IsRegistered("BuyAdoptionPass"));
    Hints().ShowClickHint("BuyAdoptionPass");
    Hints().ShowClickHint("NothingHere");
    EXPECT_FALSE(HintShown());
    EXPECT_TRUE(errors.empty()) << FirstError();
}

TEST_F(TapHints, ThePointerFollowsItsControlUntilThePlayerPressesAnywhere) {
    auto& pet = Element(HintClickElementType::Pet, false, {300, 400, 0});
    // Both options are set before the hint is requested. The flip shows up as a vertical scale of
    // -1, and the tap circle as an inactive child of the pointer.
    pet._flipVertically = true;
    pet._showTapCircle = false;
    pet.SetAndRegisterId("12");
    Hints().ShowClickHint("Pet_12");
    Frames(20);
    ASSERT_TRUE(HintShown());
    EXPECT_TRUE(errors.empty()) << FirstError();
    engine::GameObject* pointer = Window().Owner().Find("Panel/Pointer");
    ASSERT_TRUE(pointer);
    EXPECT_EQ(pointer->GetTransform().Position(), glm::vec3(300, 400, 0));
    EXPECT_EQ(pointer->GetTransform().LocalScale(), glm::vec3(1, -1, 1));
    EXPECT_FALSE(pointer->Find("TapCircle")->ActiveSelf());

    // The control scrolls; the pointer goes with it.
    pet.Owner().GetTransform().SetPosition({300, 700, 0});
    // One frame is enough for the pointer to catch up with the moved control.
    Frames(1);
    EXPECT_EQ(pointer->GetTransform().Position(), glm::vec3(300, 700, 0));

    // The press lands far from the control at (300, 700), because a press at any point has to end
    // the hint.
    TapAt(20, 20);
    Frames(20);
    EXPECT_FALSE(HintShown());
    EXPECT_EQ(Window().CurrentElement(), nullptr);
}

TEST_F(TapHints, OverTheInterfaceThePointerStandsOnTheControlsDrawnBox) {
    auto& object = core->CreateObject("EnergyPanel");
    // Parented to the window manager's canvas, so the control is laid out as interface and its
    // place comes from a rectangle instead of a bare position.
    object.GetTransform().SetParent(&Manager()._canvas->Owner().GetTransform());
    auto& box = object.AddComponent<engine::RectTransform>();
    box.AnchoredPosition = {-300, 600};
    box.SizeDelta = {240, 96};
    auto& element = object.AddComponent<HintClickElement>();
    element._type = HintClickElementType::CurrencyPanelEnergy;
    // The object was active when the component was added, so the type is set afterwards and
    // registration is called by hand.
    element.Register();
    Frames(2);
    Hints().ShowClickHint("CurrencyPanelEnergy");
    Frames(20);
    // Compares middles rather than corners, since the pointer and the control differ in size. A
    // box at X 100 with width 240 has its centre at 220.
    auto centre = [](const engine::RectF& r) { return glm::vec2(r.X + r.Width / 2, r.Y + r.Height / 2); };
    auto* pointer = Window().Owner().Find("Panel/Pointer")->GetComponent<engine::RectTransform>();
    EXPECT_NEAR(glm::distance(centre(pointer->ScreenRect()), centre(box.ScreenRect())), 0.0f, 0.5f);

    EXPECT_GT(box.ScreenRect().Width, 0.0f) << "laid out";
    box.AnchoredPosition = {200, -100};
    // The control moves while the hint is showing, and the pointer has to settle on the new box
    // within three frames and half a unit.
    Frames(3);
    EXPECT_NEAR(glm::distance(centre(pointer->ScreenRect()), centre(box.ScreenRect())), 0.0f, 0.5f);
}

TEST_F(TapHints, AControlThatIsGoneGetsNoHintAndAHintLeftWithoutItsControlEndsAtThePress) {
    // Registered by its owner, destroyed without withdrawing the id.
    auto& gone = Element(HintClickElementType::Pet, false);
    gone.SetAndRegisterId("3");
    gone.Owner().Destroy();
    // Gives the destruction time to take effect before the stale id is asked for.
    Frames(2);
    Hints().ShowClickHint("Pet_3");
    Frames(20);
    EXPECT_FALSE(HintShown());
    // The id was never withdrawn by its owner, but by now the service no longer counts it as
    // registered.
    EXPECT_FALSE(Hints().IsRegistered("Pet_3"));

    // Its control goes while the hint shows: the next press still ends it.
    auto& pet = Element(HintClickElementType::Pet, false, {300, 400, 0});
    pet.SetAndRegisterId("4");
    Hints().ShowClickHint("Pet_4");
    Frames(20);
    ASSERT_TRUE(HintShown());
    pet.Owner().Destroy();
    Frames(2);
    // The pointer has no control left to follow, so this press shows that closing the hint does
    // not depend on one.
    TapAt(20, 20);
    Frames(20);
    EXPECT_FALSE(HintShown());
}

TEST_F(TapHints, BackClosesTheHint) {
    Element(HintClickElementType::CurrencyPanelEnergy, true);
    Hints().ShowClickHint("CurrencyPanelEnergy");
    Frames(20);
    ASSERT_TRUE(HintShown());
    // The back press goes through the same UI input as a tap but carries no position.
    ui->Input().BackPressed();
    Frames(20);
    EXPECT_FALSE(HintShown());
}

}  // namespace
}  // namespace interface_test
