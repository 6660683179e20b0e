#include <utility>

#include "game/presentation/windows/generic/ConfirmWindow.h"
#include "support/WorldPicture.h"

namespace {

using Tessarn::PopupSystem::ConfirmWindowArgs;
using Tessarn::PopupSystem::PopupArgs;
using Tessarn::PopupSystem::PopupManager;
using Tessarn::PopupSystem::PopupType;

// The windows over the first location, as the player sees them on a small and a large phone: each
// builds without a logged error and is written beside the build as a picture.
class WindowPicture : public support::WorldPicture {
protected:
    void Picture(PopupType type, const PopupArgs& args, const std::string& name) {
        PopupManager::Instance()->ShowPopup(type, args);
        for (int i = 0; i < 40; ++i) Draw();
        EXPECT_TRUE(errors.empty()) << errors.front();
        EXPECT_TRUE(PopupManager::Instance()->IsPopupShowed(type));
        Save("windows_" + name);
    }
};

TEST_P(WindowPicture, TheConfirmationWindowOverTheWorld) {
    ConfirmWindowArgs args;
    args.Title = "Leave the shelter?";
    args.Description = "The pets will be waiting for you when you come back.";
    args.YesButtonText = "Leave";
    args.NoButtonText = "Stay";
    Picture(PopupType::ConfirmWindow, PopupArgs(args), "confirm");
}

TEST_P(WindowPicture, TheGenericWindowsOverTheWorld) {
    for (auto [type, name] : {std::pair{PopupType::SettingsWindow, "settings"}, std::pair{PopupType::SpeedUpWindow, "speedup"},
                              std::pair{PopupType::GenericLoadingPopup, "purchasing"}}) {
        Picture(type, PopupArgs{}, name);
        PopupManager::Instance()->HidePopupByType(type);
        for (int i = 0; i < 30; ++i) Draw();
    }
    Picture(PopupType::LoadingScreenWindow, PopupArgs{}, "loading");
}

INSTANTIATE_TEST_SUITE_P(Phones, WindowPicture, support::PhoneSizes(), support::PhoneName);

}  // namespace
