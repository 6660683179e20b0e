#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/presentation/windows/generic/ConfirmWindow.h"
#include "support/PictureFixture.h"

namespace {

using Tessarn::PopupSystem::ConfirmWindowArgs;
using Tessarn::PopupSystem::PopupArgs;
using Tessarn::PopupSystem::PopupManager;
using Tessarn::PopupSystem::PopupType;

// The confirmation window over the first location, as the player sees it on a small and a large
// phone: it builds without a logged error and is written beside the build as a picture.
class WindowPicture : public support::PictureFixture {
protected:
    void SetUp() override {
        PictureFixture::SetUp();
        if (IsSkipped()) return;
        app->Scenes().Register("Core", 1, [this](engine::Scene& scene) {
            templates->Instantiate("Locations/Location1Scenery", scene);
            engine::GameObject* canvas = templates->Instantiate("UI/Kit/Canvas", scene);
            auto& manager = scene.CreateObject("PopupManager").AddComponent<PopupManager>();
            manager._canvas = canvas->Find("Safe")->GetComponent<engine::RectTransform>();
        });
        app->Scenes().Load("Core");
    }
};

TEST_P(WindowPicture, TheConfirmationWindowOverTheWorld) {
    ConfirmWindowArgs args;
    args.Title = "Leave the shelter?";
    args.Description = "The pets will be waiting for you when you come back.";
    args.YesButtonText = "Leave";
    args.NoButtonText = "Stay";
    PopupManager::Instance()->ShowPopup(PopupType::ConfirmWindow, PopupArgs(args));
    for (int i = 0; i < 40; ++i) Draw();
    EXPECT_TRUE(errors.Lines.empty()) << errors.Lines.front();
    EXPECT_TRUE(PopupManager::Instance()->IsPopupShowed(PopupType::ConfirmWindow));
    Save("windows_confirm");
}

INSTANTIATE_TEST_SUITE_P(Phones, WindowPicture, ::testing::Values(540, 1080), support::PictureFixture::Name);

}  // namespace
