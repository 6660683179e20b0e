/*
 * Drives the window manager with probe windows built from small JSON templates and checks what it
 * leaves behind: showing state, history, input lock, child order, sounds and subscriptions. A test
 * writes the templates it needs before it first names a type, shows and hides through the manager
 * or the window itself, and then reads the probe's counters and the manager's queries. Most
 * effects are checked without running a frame, because showing and hiding finish inside the call;
 * frames are run only for the back key and the timers. Error lines gather in the fixture's list,
 * which a test that expects none compares with empty.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "WindowFixture.h"
#include "support/ErrorLog.h"
#include "engine/ui/UiInput.h"
#include "game/framework/routines/RoutineHelper.h"
#include "game/progression/tutorial/TutorialCommonVars.h"

namespace windows_test {
namespace {

// Carries no data, since only the number of deliveries is checked. One test publishes it once on
// the service bus and once on the view bus, so a count tells which subscription is still alive.
struct EventPetFed : Tessarn::EventBase {};

// The window types live in their own namespace, which the framework uses as its own.
static_assert(std::is_same_v<::PopupSystem::PopupType, Tessarn::PopupSystem::PopupType>);

class Windows : public WindowFixture {};

TEST_F(Windows, AWindowIsMadeOnceFromItsTemplateAndShownOverTheWorld) {
    WriteProbe(PopupType::SettingsWindow);
    Manager().ShowPopup(PopupType::SettingsWindow);

    // The reference is held across the hide below so that its address can be compared after the
    // second showing.
    ProbeWindow& window = Probe(PopupType::SettingsWindow);
    EXPECT_EQ(window.Owner().Parent()->Name(), "Canvas");
    EXPECT_TRUE(window.IsShowed());
    EXPECT_EQ(window.State(), UIElementState::Opened);
    // No frame has run yet, so the three hooks, OnShowLate included, were called in this order
    // inside ShowPopup.
    EXPECT_EQ(window.Trace, (std::vector<std::string>{"OnAwake", "OnShow", "OnShowLate"}));
    // Being made is not closing: only the open sound is asked for.
    EXPECT_EQ(sounds, std::vector<std::string>{"sfx_ui_open"});
    EXPECT_EQ(Manager().History().size(), 1u);
    EXPECT_TRUE(Input().IsInputLocked());

    Manager().HidePopupByType(PopupType::SettingsWindow);
    Manager().ShowPopup(PopupType::SettingsWindow);
    // The same address means that hiding kept the window and the second showing reused it instead
    // of reading the template again.
    EXPECT_EQ(&Probe(PopupType::SettingsWindow), &window);
    // The list gathers from the start of the fixture, so the first open sound is still at its
    // head.
    EXPECT_EQ(sounds, (std::vector<std::string>{"sfx_ui_open", "sfx_ui_close", "sfx_ui_open"}));
    EXPECT_TRUE(errors.empty());
}

TEST_F(Windows, ATypeWithoutTemplateShowsNothingAndLogsNothing) {
    Manager().ShowPopup(PopupType::ShopWindow);
    // The form with a duration and arguments has to pass over the missing template just as
    // quietly, without starting a timer for a window that does not exist.
    Manager().ShowPopup(PopupType::ShopWindow, 2.0f, PopupArgs{});
    Manager().HidePopupByType(PopupType::ShopWindow);
    EXPECT_FALSE(Manager().IsPopupShowed(PopupType::ShopWindow));
    EXPECT_FALSE(Manager().IsAnyPopupShowed());
    // Only the request for the window object reports the absence, and it does so by exception
    // rather than by a null pointer. The fixture's Probe helper goes through the same call.
    EXPECT_THROW(Manager().GetPopupByType(PopupType::ShopWindow), std::out_of_range);
    EXPECT_TRUE(Manager().History().empty());
    EXPECT_TRUE(errors.empty());
}

TEST_F(Windows, HidingEndsTheButtonsAndTheHideScopedSubscriptionsEvenWhenTheCloseHookFails) {
    WriteProbe(PopupType::ShopWindow);
    Manager().ShowPopup(PopupType::ShopWindow);
    ProbeWindow& window = Probe(PopupType::ShopWindow);
    int fed = 0, fedForLife = 0;
    auto onFed = [&fed](const EventPetFed&) { ++fed; };
    // The last argument decides the lifetime: true ties the subscription to the current showing,
    // false lets it outlast a hide.
    window.Subscribe<EventPetFed>(engine::Delegate<void(const EventPetFed&)>::Unowned(onFed), true);
    window.SubscribeOnView<EventPetFed>(engine::Delegate<void(const EventPetFed&)>::Unowned(
                                            [&fedForLife](const EventPetFed&) { ++fedForLife; }),
                                        false);
    // One button is mapped by the base class, the panel's close button, and one by the probe,
    // Extra.
    EXPECT_EQ(window.MappedButtonCount(), 2u);
    int closes = 0;
    Manager().OnClosePopup.Add(engine::Delegate<void()>::Unowned([&closes] { ++closes; }));

    // The probe now throws from OnHide before it reaches the base hook, so the clean-up checked
    // below cannot depend on that hook finishing.
    window.FailOnHide = true;
    {
        // A failed step is an error, so that a scenario that meets it fails.
        support::ErrorLog log;
        // The exception must not leave Hide. It is turned into exactly one error line, and the
        // remaining steps of the close still run.
        window.Hide();
        ASSERT_EQ(log.Lines.size(), 1u);
        EXPECT_NE(log.Lines[0].find("[Popup] Closing of "), std::string::npos) << log.Lines[0];
        EXPECT_TRUE(log.Warnings.empty());
    }
    EXPECT_EQ(window.MappedButtonCount(), 0u);
    EXPECT_EQ(window.HideScopedSubscriptionCount(), 0u);
    // With one event on each bus, the hide-scoped count stays 0 and the lifelong one reaches 1.
    Tessarn::EventBuses::Current().Service.Publish(EventPetFed{});
    Tessarn::ViewEventBus::Publish(EventPetFed{});
    EXPECT_EQ(fed, 0);
    EXPECT_EQ(fedForLife, 1);
    // The close is still announced, so the history and the lock stay consistent.
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(Manager().History().empty());
    EXPECT_FALSE(Input().IsInputLocked());
    // The button object still exists and takes the click, but its handler went with the mapping.
    ButtonOf(window, "Panel/Extra").Click();
    EXPECT_EQ(window.ExtraClicks, 0);
}

TEST_F(Windows, ButtonsAreMappedOncePerShowingAndAWindowMayHideFromItsOwnClick) {
    WriteProbe(PopupType::ShopWindow);
    Manager().ShowPopup(PopupType::ShopWindow);
    ProbeWindow& window = Probe(PopupType::ShopWindow);
    engine::Button& extra = ButtonOf(window, "Panel/Extra");

    // Showing the window has already mapped Extra. The second mapping is refused with an error
    // line, so one click counts 1 and not 2.
    window.Map(&extra, engine::Bind<&ProbeWindow::OnExtra>(&window));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("You try twice subscribe on"), std::string::npos);
    extra.Click();
    EXPECT_EQ(window.ExtraClicks, 1);
    // Showing an open window again leaves its buttons as they are.
    Manager().ShowPopup(PopupType::ShopWindow);
    extra.Click();
    EXPECT_EQ(window.ExtraClicks, 2);

    // The close handler hides the window, which drops the button mappings while the click that
    // called the handler is still being delivered.
    ButtonOf(window, "Panel/Close").Click();
    EXPECT_FALSE(window.IsShowed());
    EXPECT_EQ(window.MappedButtonCount(), 0u);
}

TEST_F(Windows, InputStaysLockedWhileAnyLockingWindowIsOpen) {
    WriteProbe(PopupType::IngameHud, R"("Escapable": false, "Locks": false, "SiblingIndex": 0)");
    WriteProbe(PopupType::SettingsWindow);
    WriteProbe(PopupType::ShopWindow, R"("TopMost": true)");

    Manager().ShowPopup(PopupType::IngameHud);
    EXPECT_FALSE(Input().IsInputLocked());
    // The first locking window opened is also the first one closed, so the lock must follow the
    // windows still open and not the order of opening.
    Manager().ShowPopup(PopupType::ShopWindow);
    Manager().ShowPopup(PopupType::SettingsWindow);
    EXPECT_TRUE(Input().IsInputLocked());
    Manager().HidePopupByType(PopupType::ShopWindow);
    EXPECT_TRUE(Input().IsInputLocked());
    Manager().HidePopupByType(PopupType::SettingsWindow);
    // The HUD is still open here, but its template says it does not lock, so the last locking
    // window to close releases the input.
    EXPECT_FALSE(Input().IsInputLocked());
    EXPECT_EQ(Manager().History().size(), 1u);

    // Hiding a window that is not showing still announces a close and re-checks the lock.
    int closes = 0;
    Manager().OnClosePopup.Add(engine::Delegate<void()>::Unowned([&closes] { ++closes; }));
    // This window was already hidden above; the count of 1 comes from this call alone, as the
    // listener was added after that hide.
    Manager().HidePopupByType(PopupType::SettingsWindow);
    EXPECT_EQ(closes, 1);
}

TEST_F(Windows, TopMostWindowsDrawOverTheOthersAndTheHudStaysBehind) {
    WriteProbe(PopupType::IngameHud, R"("Escapable": false, "Locks": false, "SiblingIndex": 0)");
    WriteProbe(PopupType::SettingsWindow);
    WriteProbe(PopupType::ShopWindow, R"("TopMost": true)");
    // A place is given at the moment of showing. Settings, shown later, lands after Shop although
    // Shop is top-most, and the HUD then takes index 0 and moves both up, which gives 0, 1 and 2.
    Manager().ShowPopup(PopupType::ShopWindow);
    Manager().ShowPopup(PopupType::SettingsWindow);
    Manager().ShowPopup(PopupType::IngameHud);
    EXPECT_EQ(Probe(PopupType::IngameHud).ChildIndex(), 0);
    EXPECT_EQ(Probe(PopupType::ShopWindow).ChildIndex(), 1);
    EXPECT_EQ(Probe(PopupType::SettingsWindow).ChildIndex(), 2);
    // Shop is already open, yet showing it again moves it from index 1 to the last place, 2.
    Manager().ShowPopup(PopupType::ShopWindow);
    EXPECT_EQ(Probe(PopupType::ShopWindow).ChildIndex(), 2);
}

TEST_F(Windows, TheBackKeyClosesTheNewestEscapableWindowWithAHintOverIt) {
    WriteProbe(PopupType::IngameHud, R"("Escapable": false, "Locks": false)");
    WriteProbe(PopupType::ShopWindow);
    WriteProbe(PopupType::DebugMenu, R"("Escapable": false)");
    WriteProbe(PopupType::HintClickWindow, R"("TopMost": true)");
    // The key as the interface hands it on.
    auto back = [this] {
        // The press is followed by one frame so that its effect is in place before the checks.
        app->Get<engine::UiSystem>().Input().BackPressed();
        Frames(1);
    };

    Manager().ShowPopup(PopupType::IngameHud);
    back();
    EXPECT_TRUE(Manager().IsPopupShowed(PopupType::IngameHud)) << "the HUD is not closed by the back key";
    EXPECT_FALSE(Manager().BackKeyClosedWindow());

    Manager().ShowPopup(PopupType::ShopWindow);
    // The hint lies over Shop, and a single press closes both of them.
    Manager().ShowPopup(PopupType::HintClickWindow);
    back();
    EXPECT_FALSE(Manager().IsPopupShowed(PopupType::HintClickWindow));
    EXPECT_FALSE(Manager().IsPopupShowed(PopupType::ShopWindow));
    EXPECT_TRUE(Manager().BackKeyClosedWindow());

    // The menu refuses the back key while the hint accepts it, so the press takes the hint away
    // and stops there.
    Manager().ShowPopup(PopupType::DebugMenu);
    Manager().ShowPopup(PopupType::HintClickWindow);
    back();
    EXPECT_FALSE(Manager().IsPopupShowed(PopupType::HintClickWindow));
    EXPECT_TRUE(Manager().IsPopupShowed(PopupType::DebugMenu));

    // While a tutorial runs the key does nothing.
    Manager().ShowPopup(PopupType::ShopWindow);
    // The flag is shared state outside the window system. The check before it is cleared is an
    // EXPECT, which does not leave the test on failure, so the flag is put back either way.
    Tessarn::Get::TutorialVars().IsTutorialActive = true;
    back();
    EXPECT_TRUE(Manager().IsPopupShowed(PopupType::ShopWindow));
    Tessarn::Get::TutorialVars().IsTutorialActive = false;

    Manager().CloseAllEscapables();
    EXPECT_TRUE(Manager().IsPopupShowed(PopupType::DebugMenu));
    EXPECT_TRUE(Manager().IsPopupShowed(PopupType::IngameHud));
    EXPECT_FALSE(Manager().IsPopupShowed(PopupType::ShopWindow));
    // What is left open, the HUD and the debug menu, is not escapable, so this list is empty
    // although windows are showing.
    EXPECT_EQ(Manager().GetIsBackPopups().size(), 0u);
}

TEST_F(Windows, ATimedShowingHidesAfterItsTimeUnlessAnotherShowingReplacesIt) {
    WriteProbe(PopupType::InfoWindow);
    Manager().ShowPopup(PopupType::InfoWindow, 0.5f);
    // Three frames of 0.1 s make 0.3 s, short of the 0.5 s asked for; the four after the check
    // bring it to 0.7 s.
    Frames(3, 0.1);
    EXPECT_TRUE(Manager().IsPopupShowed(PopupType::InfoWindow));
    Frames(4, 0.1);
    EXPECT_FALSE(Manager().IsPopupShowed(PopupType::InfoWindow));

    Manager().ShowPopup(PopupType::InfoWindow, 0.5f);
    Frames(3, 0.1);
    // This showing has no duration and comes 0.3 s into the timed one. The ten frames after it add
    // 1.0 s, well past the moment when the old timer would have fired.
    Manager().ShowPopup(PopupType::InfoWindow);
    Frames(10, 0.1);
    EXPECT_TRUE(Manager().IsPopupShowed(PopupType::InfoWindow)) << "an old timer closed a new showing";
}

TEST_F(Windows, TheHudModifierHidesOnlyWhatItShowedOncePerOpening) {
    // The modifier sits on the window's own object, and "." points the window at that object. The
    // component text ends with a comma because it is placed in front of the next component.
    WriteProbe(PopupType::ShopWindow, R"("HudModifier": ".")", R"("CountingHudModifier": {},)");
    // Asking for the window builds it from the template without showing it, which is what lets the
    // test hide a window that has never been shown.
    ProbeWindow& window = Probe(PopupType::ShopWindow);
    auto& modifier = *window.Owner().GetComponent<CountingHudModifier>();

    window.Hide();
    EXPECT_EQ(modifier.Hides, 0) << "a window that never showed has nothing to undo";
    // Two showings and two hides in a row still count as one opening, so the modifier sees one
    // step of each kind.
    Manager().ShowPopup(PopupType::ShopWindow);
    Manager().ShowPopup(PopupType::ShopWindow);
    window.Hide();
    window.Hide();
    EXPECT_EQ(modifier.Shows, 1);
    EXPECT_EQ(modifier.Hides, 1);
}

}  // namespace
}  // namespace windows_test
