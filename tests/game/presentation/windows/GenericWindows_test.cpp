/*
 * Opens popups through the popup manager, steps frames, sends pointer input and then compares
 * labels, visibility, service state and listener counts with what is expected. One fixture builds
 * windows from the shelter asset directory on top of a started service locator; another writes a
 * small template of its own to exercise a scroll window. Order matters throughout: component
 * classes are registered before a popup is built, and frames run between an action and a check
 * wherever an animation has to end first. Checks made with no frame in between pin down effects
 * that must happen inside the call itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "WindowFixture.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiInput.h"
#include "game/analytics/debug/FBAnalyticsWindow.h"
#include "game/analytics/outlets/FacebookLogoutWindow.h"
#include "game/analytics/outlets/FacebookService.h"
#include "game/analytics/outlets/TestSignInWindow.h"
#include "game/framework/time/GameSpeedService.h"
#include "game/presentation/audio/AudioClasses.h"
#include "game/presentation/audio/AudioService.h"
#include "game/presentation/localization/LocalizedText.h"
#include "game/presentation/widgets/TooltipEvents.h"
#include "game/presentation/widgets/TooltipService.h"
#include "game/presentation/widgets/TooltipWidget.h"
#include "game/presentation/windows/generic/BaseScrollWindow.h"
#include "game/presentation/windows/generic/LoadingScreenWindow.h"
#include "game/presentation/windows/generic/SettingsWindow.h"
#include "game/presentation/windows/generic/SpeedUpWindow.h"
#include "game/presentation/windows/generic/TooltipWindow.h"
#include "game/progress/GameStatisticService.h"
#include "game/progress/ProgressEvents.h"

namespace windows_test {
namespace {

using namespace Tessarn;
using Tessarn::PopupSystem::SettingsWindow;

// The table handed to the locator in the fixture's constructor. A service that a test fetches
// through Get::Service needs a row here, because the fixture registers none anywhere else.
const ServiceRegistration kGenericWindowServices[] = {
    {"GameStatisticService", {}, &Tessarn::MakeService<GameStatisticService>},
    {"AudioService", {}, &Tessarn::MakeService<AudioService>},
    {"FacebookService", {}, &Tessarn::MakeService<FacebookService>},
    {"GameSpeedService", {}, &Tessarn::MakeService<GameSpeedService>},
    {"TooltipService", {}, &Tessarn::MakeService<TooltipService>},
    {"InputService", {}, &Tessarn::MakeService<InputService>},
};

/// The generic windows as the game's templates build them, with the services they reach.
class GenericWindows : public WindowFixture {
protected:
    // Component classes are registered here, before a test can open a window, because the
    // templates name their components by class. The locator is initialised and started before
    // EventProgressLoaded goes out, so listeners that the services add while starting are already
    // in place to hear it.
    GenericWindows() : WindowFixture(SHELTER_ASSETS_DIR) {
        app->Install(std::make_unique<engine::Audio>(engine::Audio::Settings{.Sources = 2, .Silent = true}));
        RegisterAudioClasses(app->Classes());
        RegisterLocalizationClasses(app->Classes());
        RegisterSocialClasses(app->Classes());
        RegisterAnalyticsDebugClasses(app->Classes());
        auto& locator = app->Install(std::make_unique<ServiceLocator>());
        locator.Init(kGenericWindowServices);
        locator.OnStart();
        EventBuses::Current().Service.Publish(EventProgressLoaded{});
    }
    // T has to be the window class that the popup of this type carries: the typed lookup yields a
    // pointer that is dereferenced without a check. The thirty frames let the opening settle, so a
    // tap that follows meets a window at rest.
    template <class T>
    T& Open(PopupType type, const PopupArgs& args = {}) {
        Manager().ShowPopup(type, args);
        Frames(30);
        return *Manager().GetPopupByType<T>(type);
    }
    engine::UiInput& Pointer() { return app->Get<engine::UiSystem>().Input(); }
    // Refreshes the UI first, so the rectangle reflects changes made since the last frame, such as
    // a moved anchor or a newly activated object. A rectangle with X 100 and Width 96 gives a
    // centre x of 148. The object needs a RectTransform.
    glm::vec2 CentreOf(engine::GameObject& object) {
        app->Get<engine::UiSystem>().Refresh();
        const auto& r = object.GetComponent<engine::RectTransform>()->ScreenRect();
        return {r.X + r.Width / 2, r.Y + r.Height / 2};
    }
    // Goes through the pointer input rather than calling the button, so the target must be active
    // and uncovered at its centre. The point is taken once, before the press, which keeps the
    // release on the same spot even if pressing changes the layout. The closing frame lets the
    // result of the tap take hold.
    void Tap(engine::GameObject& object) {
        const glm::vec2 at = CentreOf(object);
        Pointer().PointerDown(0, at.x, at.y);
        Pointer().PointerUp(0, at.x, at.y);
        Frames(1);
    }
    // The path starts below root and leaves out root's own name. It must lead to an object with a
    // Label, as neither lookup is checked.
    static std::string TextOf(engine::GameObject& root, const char* path) {
        return root.Find(path)->GetComponent<engine::Label>()->Text;
    }
};

TEST_F(GenericWindows, SettingsShowTheirTextsFromTheSheetsAndTheMusicSwitchMutesTheSavedMusic) {
    auto& settings = Open<SettingsWindow>(PopupType::SettingsWindow);
    ASSERT_TRUE(errors.empty()) << errors.front();
    engine::GameObject& root = settings.Owner();
    EXPECT_EQ(TextOf(root, "Panel/Card/TitleBand/Title"), "Settings");
    EXPECT_EQ(TextOf(root, "Panel/Card/Body/Switches/Music/Label"), "Music");
    // No addresses are set: those buttons are hidden rather than dead, and the card shrinks by the
    // grid row they leave empty. The login is the test sign-in and stays.
    EXPECT_TRUE(root.Find("Panel/Card/Body/Login")->ActiveSelf());
    EXPECT_EQ(TextOf(root, "Panel/Card/Body/Login/Label"), "Log in");
    // Both links checked below are hidden, yet only one row's height goes: 1330 - 136 = 1194.
    EXPECT_FLOAT_EQ(root.Find("Panel/Card")->GetComponent<engine::RectTransform>()->SizeDelta.y, 1330 - 136);
    EXPECT_FALSE(root.Find("Panel/Card/Body/Links/Community")->ActiveSelf());
    EXPECT_FALSE(root.Find("Panel/Card/Body/Links/Faq")->ActiveSelf());
    EXPECT_TRUE(root.Find("Panel/Card/Body/Links/Share")->ActiveSelf());
    EXPECT_TRUE(root.Find("Panel/Card/Body/Links/Support")->ActiveSelf());
    EXPECT_EQ(TextOf(root, "Panel/Card/Body/Version"), "Version 1.0.0");
    EXPECT_EQ(TextOf(root, "Panel/Card/Body/Language/Picker/Caption"), "English");
    EXPECT_FALSE(root.Find("Panel/Card/Body/Debug")->ActiveSelf());

    auto* music = root.Find("Panel/Card/Body/Switches/Music/Switch")->GetComponent<engine::Toggle>();
    EXPECT_TRUE(music->IsOn);
    // The switch is the inverse of the mute: on means the music is heard. One tap therefore has to
    // turn the switch off, mute the music group in the audio service and set the saved flag, while
    // the effects group stays as it was.
    Tap(music->Owner());
    auto* audio = Get::Service<AudioService>();
    EXPECT_FALSE(music->IsOn);
    EXPECT_TRUE(audio->GetMute(AudioGroup::Music));
    EXPECT_TRUE(Get::Service<GameStatisticService>()->GeneralStatistic().MusicMute);
    EXPECT_FALSE(audio->GetMute(AudioGroup::Sfx));

    // Shown again, the switch says what the saved mute says.
    Manager().HidePopupByType(PopupType::SettingsWindow);
    Frames(30);
    // Clears the mute while the window is hidden. The tap left the switch off, so it can only read
    // as on below if showing the window reloads it from the audio service.
    audio->ToggleMute(AudioGroup::Music, false, true);
    Open<SettingsWindow>(PopupType::SettingsWindow);
    // The toggle pointer was taken during the first showing. Using it here relies on hiding the
    // window without destroying it, so that the second showing brings back the same objects.
    EXPECT_TRUE(music->IsOn);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Counts the listeners on the dropdown and on the login signal rather than watching their effects,
// which exposes a doubled subscription even when relabelling twice would look the same on screen.
TEST_F(GenericWindows, SettingsListenToTheLanguageAndTheLoginOnlyWhileShown) {
    auto& settings = Open<SettingsWindow>(PopupType::SettingsWindow);
    auto* dropdown = settings.Owner().Find("Panel/Card/Body/Language/Picker")->GetComponent<engine::Dropdown>();
    EXPECT_EQ(dropdown->Options, std::vector<std::string>{"English"});
    EXPECT_EQ(dropdown->Value, 0);
    auto& facebook = *Get::Service<FacebookService>();
    // Shown twice while open, it still relabels once per notice and not at all once hidden.
    Manager().ShowPopup(PopupType::SettingsWindow);
    EXPECT_EQ(dropdown->OnValueChanged.Count(), 1u);
    EXPECT_EQ(facebook.LoginStatusChanged.Count(), 1u);
    // No frame runs between the hide and the counts, so the listeners have to be dropped in the
    // hide call itself and not when the closing animation ends.
    Manager().HidePopupByType(PopupType::SettingsWindow);
    EXPECT_EQ(dropdown->OnValueChanged.Count(), 0u);
    EXPECT_EQ(facebook.LoginStatusChanged.Count(), 0u);
}

TEST_F(GenericWindows, TheSettingsDebugControlOpensTheAnalyticsWindowWhichPrintsThePickedEvent) {
    auto& settings = Open<SettingsWindow>(PopupType::SettingsWindow);
    engine::GameObject& debug = *settings.Owner().Find("Panel/Card/Body/Debug");
    EXPECT_FALSE(debug.ActiveInHierarchy()) << "the debug panel is hidden on show";
    // Showing the settings has just hidden this panel, so it is switched on by hand after the
    // window is open; done earlier, the show would undo it.
    debug.SetActive(true);
    Tap(*debug.Find("AnalyticsEvents"));
    Frames(30);
    ASSERT_TRUE(Manager().IsPopupShowed(PopupType::FBAnalyticsWindow));
    auto& window = *Manager().GetPopupByType<FBAnalyticsWindow>(PopupType::FBAnalyticsWindow);
    EXPECT_EQ(TextOf(window.Owner(), "Panel/Card/TitleBand/Title"), "Analytics events");
    EXPECT_EQ(TextOf(window.Owner(), "Panel/Card/Body/Info/Text"), "Pick an event to see what it sends.");
    EXPECT_EQ(window.ButtonCount(), 0u) << "no records are written yet";

    // A listed event, as a developer build would add it.
    auto& row = app->Scenes().Active()->CreateObject("Event", window.Owner().Find("Panel/Card/Body/Events/Content"));
    row.AddComponent<engine::RectTransform>();
    row.AddComponent<engine::Label>();
    auto& button = row.AddComponent<FBAnalyticsInfoButton>();
    // The values cover text, whole numbers, a float, a double and an empty value, so that the
    // formatting of each kind shows up in the printed text below.
    button.EventData.Title = "Tutorial";
    button.EventData.Set("Module", std::string("Intro"));
    button.EventData.Set("Step", 2);
    button.EventData.Set("Progress", 0.25f);
    button.EventData.Set("Revenue", 1.5e-7);
    button.EventData.Set("Missing", std::monostate{});
    button.EventData.Set("Step", 3);  // a value set again keeps its place
    window.AddButton(button);
    // Keeps a reference that can still be asked whether the object lives after it has been
    // destroyed; the plain reference `row` would dangle by then.
    const engine::Ref<engine::GameObject> listed(&row);
    // Called directly instead of tapped, so the handmade row needs no size or place on screen.
    button.OnButtonPressed();
    // Lines follow the order in which names were first set. Step was set to 2 and later to 3, so
    // it prints 3 but stays between Module and Progress. The small double comes out in exponent
    // form, and the empty value still gets its line with nothing after the name.
    EXPECT_EQ(TextOf(window.Owner(), "Panel/Card/Body/Info/Text"),
              "<b>Title:</b> Tutorial\n<b>Module:</b> Intro\n<b>Step:</b> 3\n<b>Progress:</b> 0.25\n"
              "<b>Revenue:</b> 1.5e-07\n<b>Missing:</b> \n");

    // The clear button does nothing; hiding takes the listed buttons away.
    Tap(*window.Owner().Find("Panel/Card/Body/Clear"));
    EXPECT_EQ(window.ButtonCount(), 1u);
    Manager().HidePopupByType(PopupType::FBAnalyticsWindow);
    EXPECT_EQ(window.ButtonCount(), 0u);
    EXPECT_FALSE(listed.IsAlive());

    // The information bar listens for as long as it exists.
    EXPECT_EQ(FBAnalyticsInfoButton::DataSelected().Count(), 1u);
    window.Owner().Destroy();
    Frames(1);
    EXPECT_EQ(FBAnalyticsInfoButton::DataSelected().Count(), 0u);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Nobody signs in during this test, so the single notice comes from the logout itself and does not
// depend on a session having existed.
TEST_F(GenericWindows, TheLogoutQuestionLogsOutOnlyWhenAskedTo) {
    auto& facebook = *Get::Service<FacebookService>();
    int notices = 0;
    // The delegate is unowned and captures a local counter by reference, so it has to be removed
    // from the service's signal before the test returns.
    auto counter = engine::Delegate<void()>::Unowned([&notices] { ++notices; });
    facebook.LoginStatusChanged.Add(counter);

    auto& question = Open<FacebookLogoutWindow>(PopupType::FacebookLogoutWindow);
    EXPECT_EQ(TextOf(question.Owner(), "Panel/Card/TitleBand/Title"), "Log out");
    EXPECT_EQ(TextOf(question.Owner(), "Panel/Card/Buttons/Logout/Label"), "Log out");
    Tap(*question.Owner().Find("Panel/Card/Buttons/Stay"));
    Frames(30);
    EXPECT_FALSE(question.IsShowed());
    EXPECT_EQ(notices, 0);

    // The result is dropped because `question` still refers to the same window, which is hidden
    // and shown again rather than rebuilt.
    Open<FacebookLogoutWindow>(PopupType::FacebookLogoutWindow);
    Tap(*question.Owner().Find("Panel/Card/Buttons/Logout"));
    Frames(30);
    EXPECT_FALSE(question.IsShowed());
    EXPECT_EQ(notices, 1);
    facebook.LoginStatusChanged.Remove(counter);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(GenericWindows, TheLoginButtonSignsInOnTheTestCardAndLogsOutThroughTheQuestion) {
    auto& facebook = *Get::Service<FacebookService>();
    int notices = 0;
    auto counter = engine::Delegate<void()>::Unowned([&notices] { ++notices; });
    facebook.LoginStatusChanged.Add(counter);
    auto& settings = Open<SettingsWindow>(PopupType::SettingsWindow);
    engine::GameObject& root = settings.Owner();
    // Taps the login button on the settings behind the card, so any earlier card must be gone
    // before this is called again. The check inside is an EXPECT because the fatal ASSERT macros
    // work only in functions that return void, and this one returns the card.
    auto signInCard = [&]() -> TestSignInWindow& {
        Tap(*root.Find("Panel/Card/Body/Login"));
        Frames(30);
        auto* card = Manager().GetPopupByType<TestSignInWindow>(PopupType::TestSignInWindow);
        EXPECT_TRUE(card && card->IsShowed());
        return *card;
    };

    // Cancelled by its button, its close button or by being hidden: no session and no notice.
    for (const char* way : {"Panel/Card/Buttons/Cancel", "Panel/Card/TitleBand/Close", ""}) {
        SCOPED_TRACE(way);
        TestSignInWindow& card = signInCard();
        EXPECT_EQ(TextOf(card.Owner(), "Panel/Card/TitleBand/Title"), "Test sign-in");
        if (*way) Tap(*card.Owner().Find(way));
        else Manager().HidePopupByType(PopupType::TestSignInWindow);
        // Lets the card finish closing before the next round, where the login button must be free
        // to receive the tap again.
        Frames(30);
        EXPECT_FALSE(card.IsShowed());
        EXPECT_FALSE(facebook.IsLoggedIn());
        EXPECT_EQ(notices, 0);
        EXPECT_EQ(TextOf(root, "Panel/Card/Body/Login/Label"), "Log in");
    }

    // Signed in, the session is written to the device preferences, so a later run finds it.
    TestSignInWindow& card = signInCard();
    Tap(*card.Owner().Find("Panel/Card/Buttons/SignIn"));
    Frames(30);
    EXPECT_FALSE(card.IsShowed());
    EXPECT_TRUE(facebook.IsLoggedIn());
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(TextOf(root, "Panel/Card/Body/Login/Label"), "Log out");
    // A second preferences object over the same device data sees what was really stored, not what
    // the running service remembers.
    platform::Preferences nextRun(*app->Device().Data);
    EXPECT_EQ(nextRun.GetInt(FacebookService::SessionKey), 1);

    // Logged in, the button asks before logging out, and the logout forgets the session.
    Tap(*root.Find("Panel/Card/Body/Login"));
    Frames(30);
    auto* question = Manager().GetPopupByType<FacebookLogoutWindow>(PopupType::FacebookLogoutWindow);
    ASSERT_TRUE(question && question->IsShowed());
    // Still one notice: opening the question must not log out by itself.
    EXPECT_EQ(notices, 1);
    Tap(*question->Owner().Find("Panel/Card/Buttons/Logout"));
    Frames(30);
    EXPECT_FALSE(facebook.IsLoggedIn());
    // One notice from signing in and one from logging out; the three cancelled rounds added none.
    EXPECT_EQ(notices, 2);
    EXPECT_EQ(TextOf(root, "Panel/Card/Body/Login/Label"), "Log in");
    // The key has to be removed, as a stored zero would still count as present.
    EXPECT_FALSE(platform::Preferences(*app->Device().Data).HasKey(FacebookService::SessionKey));
    facebook.LoginStatusChanged.Remove(counter);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(GenericWindows, HoldingTheSpeedUpButtonTriplesTheGameSpeedUntilReleasedOrClosed) {
    auto& window = Open<Tessarn::PopupSystem::SpeedUpWindow>(PopupType::SpeedUpWindow);
    ASSERT_TRUE(errors.empty()) << errors.front();
    auto& speed = *Get::Service<GameSpeedService>();
    engine::GameObject& hold = *window.Owner().Find("Panel/Card/Body/Hold/Button");
    // Taken while the button is at rest and reused for both presses.
    const glm::vec2 at = CentreOf(hold);

    // No frames run between pointer calls and checks in this test, so the factor must change
    // within the input call: 1 to 3 on the press and back to 1 on the release.
    Pointer().PointerDown(0, at.x, at.y);
    EXPECT_EQ(speed.TimeFactor(), 3.0f);
    Pointer().PointerUp(0, at.x, at.y);
    EXPECT_EQ(speed.TimeFactor(), 1.0f);

    Pointer().PointerDown(0, at.x, at.y);
    EXPECT_EQ(speed.TimeFactor(), 3.0f);
    Manager().HidePopupByType(PopupType::SpeedUpWindow);
    EXPECT_EQ(speed.TimeFactor(), 1.0f) << "the game never stays fast once the window goes";
    // The finger comes up after the window has already restored the speed. The late release must
    // leave the factor at 1 instead of undoing the speed-up a second time.
    Pointer().PointerUp(0, at.x, at.y);
    EXPECT_EQ(speed.TimeFactor(), 1.0f);
}

TEST_F(GenericWindows, TheLoadingScreenAnnouncesItselfAndSpinsWhileShown) {
    int announced = 0;
    // The handler counts into a local variable, so the token is kept and the subscription is
    // removed at the end of the test.
    auto token = ViewEventBus::Subscribe<EventLoadingScreenShowed>(
        engine::Delegate<void(const EventLoadingScreenShowed&)>::Unowned([&](const EventLoadingScreenShowed&) { ++announced; }));
    auto& window = Open<Tessarn::PopupSystem::LoadingScreenWindow>(PopupType::LoadingScreenWindow);
    ASSERT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(TextOf(window.Owner(), "Panel/Message"), "Loading your shelter…");
    auto& spinner = window.Owner().Find("Panel/Spinner")->GetTransform();
    // Only a change of angle is compared, never an exact value, so the spinning speed can be
    // altered without touching this test.
    const float before = spinner.LocalEulerAngles().z;
    Frames(10);
    EXPECT_NE(spinner.LocalEulerAngles().z, before);
    Manager().HidePopupByType(PopupType::LoadingScreenWindow);
    Frames(30);
    // Sampled after the closing frames; ten more frames must then leave the angle exactly where it
    // was.
    const float stopped = spinner.LocalEulerAngles().z;
    Frames(10);
    EXPECT_EQ(spinner.LocalEulerAngles().z, stopped);
    ViewEventBus::Unsubscribe(token);
}

/// A tooltip source whose text can change while it shows.
class Hint : public ITooltipContainer {
public:
    // The flag is an output: raising it asks the tooltip to keep reading the text while it shows.
    std::string GetTooltipMessage(bool& needUpdate) override {
        needUpdate = Live;
        return Text;
    }
    std::string Text = "Cats nap sixteen hours a day";
    bool Live = false;
};

TEST_F(GenericWindows, ATooltipOpensBesideItsWidgetFollowsItAndClosesOnTheNextPress) {
    // Placed under the popup manager's canvas, so the widget and the bubble have screen rectangles
    // that can be compared directly.
    auto& widgetObject = app->Scenes().Active()->CreateObject("Info", &Manager()._canvas->Owner());
    auto& widgetRect = widgetObject.AddComponent<engine::RectTransform>();
    widgetRect.SizeDelta = {96, 96};
    widgetRect.AnchoredPosition = {-200, 300};
    auto& button = widgetObject.AddComponent<engine::Button>();
    widgetObject.AddComponent<engine::Image>();
    auto& widget = widgetObject.AddComponent<TooltipWidget>();

    button.Click();
    EXPECT_FALSE(Manager().IsPopupShowed(PopupType::TooltipWindow)) << "no source, no tooltip";

    Hint hint;
    hint.Live = true;
    // The widget is given the address of a local, so `hint` has to outlive its use. The widget's
    // object is destroyed further down, while `hint` is still in scope.
    widget.RegisterContainer(&hint);
    button.Click();
    Frames(2);
    ASSERT_TRUE(Manager().IsPopupShowed(PopupType::TooltipWindow));
    auto* window = Manager().GetPopupByType<Tessarn::PopupSystem::TooltipWindow>(PopupType::TooltipWindow);
    engine::GameObject& bubble = *window->Owner().Find("Panel/Bubble");
    EXPECT_EQ(TextOf(window->Owner(), "Panel/Bubble/Message"), hint.Text);
    const glm::vec2 holder = CentreOf(widgetObject);
    auto& bubbleRect = *bubble.GetComponent<engine::RectTransform>();
    EXPECT_NEAR(bubbleRect.ScreenRect().X + bubbleRect.ScreenRect().Width / 2, holder.x, 1.0f);

    // Text and position change together without another click, so both must be picked up by the
    // tooltip that is already open. The widget moves 100 units to the right, from -200 to -100.
    hint.Text = "Cats nap fifteen hours a day";
    widgetRect.AnchoredPosition = {-100, 300};
    Frames(2);
    EXPECT_EQ(TextOf(window->Owner(), "Panel/Bubble/Message"), hint.Text);
    EXPECT_NEAR(bubbleRect.ScreenRect().X + bubbleRect.ScreenRect().Width / 2, CentreOf(widgetObject).x, 1.0f);

    // The press lands away from the widget, and the check comes before the release, which shows
    // that pressing alone closes the tooltip.
    Pointer().PointerDown(0, 10, 10);
    Frames(1);
    EXPECT_FALSE(window->IsShowed());
    Pointer().PointerUp(0, 10, 10);
    // Lets the closing finish, so the next click opens a new tooltip rather than meeting one on
    // its way out.
    Frames(30);

    // A widget that goes while its tooltip shows takes the tooltip with it.
    button.Click();
    Frames(2);
    ASSERT_TRUE(window->IsShowed());
    widgetObject.Destroy();
    Frames(30);
    EXPECT_FALSE(window->IsShowed());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

/// A scroll window made from a small template, as the card preview will be.
class ScrollWindow : public WindowFixture {
protected:
    // Writes the template into the test assets before any popup is requested. The underscored
    // entries are paths from the window's root to its panel, close button and animated sheet, so
    // renaming a child means changing its path too. The sheet's template height of 100 differs
    // from both heights the test expects.
    ScrollWindow() {
        assets.Write("Popups/SpecialCardPreviewWindow.json", R"({"name": "SpecialCardPreviewWindow", "components": {
            "RectTransform": {}, "BaseScrollWindow": {"Type": "SpecialCardPreviewWindow", "_panel": "Panel",
              "_closeButton": "Panel/Close", "_animatedRectTransform": "Panel/Sheet"}},
          "children": [{"name": "Panel", "components": {"RectTransform": {}}, "children": [
            {"name": "Sheet", "components": {"RectTransform": {"size": {"x": 900, "y": 100}}}},
            {"name": "Close", "components": {"RectTransform": {}, "Button": {}}}]}]})");
    }
    float Height() { return Sheet()->SizeDelta.y; }
    // Looked up again on each call, so no pointer to the sheet is held between showing and
    // closing.
    engine::RectTransform* Sheet() {
        return Manager().GetPopupByType(PopupType::SpecialCardPreviewWindow).Root().Find("Panel/Sheet")->GetComponent<engine::RectTransform>();
    }
};

TEST_F(ScrollWindow, UnrollsAfterShowingAndRollsUpBeforeItLeavesTheHistory) {
    Manager().ShowPopup(PopupType::SpecialCardPreviewWindow);
    // Read before a single frame has run: showing sets the sheet to its rolled-up height of 150 at
    // once, replacing the template's 100.
    EXPECT_EQ(Height(), 150);
    Frames(40);
    EXPECT_NEAR(Height(), 930, 0.01);

    // The back key closes it as the close button does: visible for its half second, then gone.
    Manager().OnBackButtonPress();
    // Fifteen frames into the closing, the window must still count as shown and keep its history
    // entry. Twenty more, thirty-five in all, take it past the end, with the sheet back at 150.
    Frames(15);
    auto& window = Manager().GetPopupByType(PopupType::SpecialCardPreviewWindow);
    EXPECT_TRUE(window.IsShowed());
    EXPECT_EQ(Manager().History().size(), 1u);
    Frames(20);
    EXPECT_FALSE(window.IsShowed());
    EXPECT_TRUE(Manager().History().empty());
    EXPECT_NEAR(Height(), 150, 0.01);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace windows_test
