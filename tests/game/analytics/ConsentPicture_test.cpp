#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "game/analytics/consent/GDPRWindow.h"
#include "game/device/exit/AppExitService.h"
#include "game/presentation/localization/Lang.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/presentation/windows/generic/ConfirmWindow.h"
#include "support/PictureFixture.h"

namespace {

using Tessarn::AppExitService;
using Tessarn::ESheet;
using Tessarn::Lang;
using Tessarn::PopupSystem::ConfirmWindowArgs;
using Tessarn::PopupSystem::PopupArgs;
using Tessarn::PopupSystem::PopupManager;
using Tessarn::PopupSystem::PopupType;

// The consent prompt of a new device and the exit question, over the first location, on a small
// and a large phone: each builds without a logged error and is written beside the build.
class ConsentPicture : public support::PictureFixture {
protected:
    void Load(bool withPrompt) {
        Tessarn::RegisterConsentClasses(app->Classes());
        app->Scenes().Register("Picture", 0, [this, withPrompt](engine::Scene& scene) {
            templates->Instantiate("Locations/Location1Scenery", scene);
            engine::GameObject* canvas = templates->Instantiate("UI/Kit/Canvas", scene);
            auto& manager = scene.CreateObject("PopupManager").AddComponent<PopupManager>();
            manager._canvas = canvas->Find("Safe")->GetComponent<engine::RectTransform>();
            if (withPrompt) templates->Instantiate("Popups/GDPRWindow", scene);
        });
        app->Scenes().Load("Picture");
    }
    void Run(double seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 60); i < n; ++i) app->RunFrame(1.0 / 60, false);
    }
};

TEST_P(ConsentPicture, TheConsentPromptOfANewDevice) {
    Load(true);
    Run(3.5);
    Draw();
    Draw();
    EXPECT_TRUE(errors.Lines.empty()) << errors.Lines.front();
    Save("consent_prompt");
}

TEST_P(ConsentPicture, TheExitQuestion) {
    Load(false);
    ConfirmWindowArgs args;
    args.Title = Lang::Get(AppExitService::kTitleKey, ESheet::Interface);
    args.Description = Lang::Get(AppExitService::kDescriptionKey, ESheet::Interface);
    args.YesButtonText = Lang::Get(AppExitService::kYesKey, ESheet::Common);
    args.NoButtonText = Lang::Get(AppExitService::kNoKey, ESheet::Common);
    PopupManager::Instance()->ShowPopup(PopupType::ConfirmWindow, PopupArgs(args));
    Run(0.6);
    Draw();
    Draw();
    EXPECT_TRUE(errors.Lines.empty()) << errors.Lines.front();
    Save("consent_exit");
}

INSTANTIATE_TEST_SUITE_P(Phones, ConsentPicture, ::testing::Values(540, 1080), support::PictureFixture::Name);

}  // namespace
