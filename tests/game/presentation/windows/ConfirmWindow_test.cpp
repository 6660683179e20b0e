/*
 * Tests the confirmation window through the popup manager: what it shows, when its two actions run
 * and how it closes. The fixture opens the window with actions bound to a recorder, which notes
 * whether the window was still showing when each action ran. A window passes through an opening
 * and a closing transition, so the tests run frames between opening it, pressing a button and
 * checking that it is gone.
 */
#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "engine/ui/Label.h"
#include "game/presentation/windows/generic/ConfirmWindow.h"

namespace windows_test {
namespace {

using Tessarn::PopupSystem::ConfirmWindow;
using Tessarn::PopupSystem::ConfirmWindowArgs;

class Answers : public engine::Lifetime {
public:
    // IsShowed stays true through the close transition, so "while open" also covers a window that
    // has begun to hide.
    void Yes() { Trace.push_back(Window->IsShowed() ? "yes while open" : "yes after closing"); }
    void No() { Trace.push_back(Window->IsShowed() ? "no while open" : "no after closing"); }
    // Shows the same popup type from inside a confirm action, with a title and no actions of its
    // own.
    void AskAgain() {
        ConfirmWindowArgs again;
        again.Title = "Sure?";
        Manager->ShowPopup(PopupType::ConfirmWindow, PopupArgs(again));
    }
    ConfirmWindow* Window = nullptr;
    PopupManager* Manager = nullptr;
    std::vector<std::string> Trace;
};

/// The confirmation window as the game's template builds it.
class Confirmation : public WindowFixture {
protected:
    Confirmation() : WindowFixture(SHELTER_ASSETS_DIR) {}

    ConfirmWindow& Ask(bool canCancel = true) {
        ConfirmWindowArgs args;
        args.Title = "Leave the shelter?";
        args.Description = "The pets will wait for you.";
        args.YesButtonText = "Yes";
        args.NoButtonText = "No";
        args.ConfirmAction = engine::Bind<&Answers::Yes>(&answers);
        args.CancelAction = engine::Bind<&Answers::No>(&answers);
        args.CanCanceled = canCancel;
        Manager().ShowPopup(PopupType::ConfirmWindow, PopupArgs(args));
        auto* window = Manager().GetPopupByType<ConfirmWindow>(PopupType::ConfirmWindow);
        // Set only after the window is shown; the actions read it later, when a button is pressed.
        answers.Window = window;
        answers.Manager = &Manager();
        return *window;
    }
    /// Lets the open or close transition finish.
    void Settle() { Frames(30); }
    std::string Text(ConfirmWindow& w, const char* path) {
        return w.Owner().Find(path)->GetComponent<engine::Label>()->Text;
    }

    Answers answers;
};

TEST_F(Confirmation, ShowsTheQuestionAndConfirmRunsTheActionBeforeHiding) {
    ConfirmWindow& window = Ask();
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(window.State(), UIElementState::TransitionOpen);
    Settle();
    EXPECT_EQ(window.State(), UIElementState::Opened);
    EXPECT_EQ(Text(window, "Panel/Card/TitleBand/Title"), "Leave the shelter?");
    EXPECT_EQ(Text(window, "Panel/Card/Description"), "The pets will wait for you.");
    EXPECT_EQ(Text(window, "Panel/Card/Buttons/Yes/Label"), "Yes");
    EXPECT_TRUE(window.Owner().Find("Panel/Card/Buttons/No")->ActiveSelf());

    // The action and the start of the hiding both happen within the click, with no frame in
    // between.
    ButtonOf(window, "Panel/Card/Buttons/Yes").Click();
    EXPECT_EQ(answers.Trace, std::vector<std::string>{"yes while open"});
    EXPECT_EQ(window.State(), UIElementState::TransitionClose);
    EXPECT_TRUE(window.IsShowed()) << "the panel stays for its close transition";
    Settle();
    EXPECT_FALSE(window.IsShowed());
    EXPECT_TRUE(Manager().History().empty());
}

TEST_F(Confirmation, CancelCloseAndTheBackKeyHideFirstAndThenCancel) {
    // The recorder is shared by the three rounds, so each clears it first, and each lets the
    // window close fully before the next one opens it again.
    for (const char* way : {"Panel/Card/Buttons/No", "Panel/Card/TitleBand/Close", "back"}) {
        answers.Trace.clear();
        ConfirmWindow& window = Ask(/*canCancel=*/std::string(way) != "back");
        Settle();
        if (std::string(way) == "back") {
            // Without the right to cancel the No button is hidden, yet the back key still runs the
            // cancel action.
            EXPECT_FALSE(window.Owner().Find("Panel/Card/Buttons/No")->ActiveSelf());
            Manager().BackKeyDown();
            // The key press is followed by one frame before the checks, while a button acts within
            // its click.
            Frames(1);
        } else {
            ButtonOf(window, way).Click();
        }
        EXPECT_EQ(answers.Trace, std::vector<std::string>{"no while open"}) << way;
        EXPECT_EQ(window.State(), UIElementState::TransitionClose) << way;
        Settle();
    }
}

TEST_F(Confirmation, AConfirmActionThatAsksAgainKeepsTheNewQuestionOpen) {
    ConfirmWindow& window = Ask();
    Settle();
    // A copy, so its action can be exchanged while the window is closed and then shown again.
    ConfirmWindowArgs first = window.Arguments();
    first.ConfirmAction = engine::Bind<&Answers::AskAgain>(&answers);
    Manager().HidePopupByType(PopupType::ConfirmWindow);
    Settle();
    Manager().ShowPopup(PopupType::ConfirmWindow, PopupArgs(first));
    Settle();

    // The action opens a new question while the old one is being confirmed, and the hiding that
    // belongs to the old one must not close it. Settle gives such a close time to show itself.
    ButtonOf(window, "Panel/Card/Buttons/Yes").Click();
    Settle();
    EXPECT_TRUE(window.IsShowed());
    EXPECT_EQ(window.Arguments().Title, "Sure?");
    EXPECT_TRUE(window.Owner().Find("Panel/Card/TitleBand/Title")->ActiveSelf());
}

}  // namespace
}  // namespace windows_test
