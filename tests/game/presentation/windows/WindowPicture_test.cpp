#include "game/presentation/windows/generic/ConfirmWindow.h"
#include "support/WorldPicture.h"

namespace {

using Tessarn::PopupSystem::ConfirmWindowArgs;
using Tessarn::PopupSystem::PopupArgs;
using Tessarn::PopupSystem::PopupManager;
using Tessarn::PopupSystem::PopupType;

// The confirmation window over the first location, as the player sees it on a small and a large
// phone: it builds without a logged error and is written beside the build as a picture.
class WindowPicture : public support::WorldPicture {};

TEST_P(WindowPicture, TheConfirmationWindowOverTheWorld) {
    ConfirmWindowArgs args;
    args.Title = "Leave the shelter?";
    args.Description = "The pets will be waiting for you when you come back.";
    args.YesButtonText = "Leave";
    args.NoButtonText = "Stay";
    PopupManager::Instance()->ShowPopup(PopupType::ConfirmWindow, PopupArgs(args));
    for (int i = 0; i < 40; ++i) Draw();
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_TRUE(PopupManager::Instance()->IsPopupShowed(PopupType::ConfirmWindow));
    Save("windows_confirm");
}

INSTANTIATE_TEST_SUITE_P(Phones, WindowPicture, support::PhoneSizes(), support::PhoneName);

}  // namespace
