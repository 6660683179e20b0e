/*
 * Brings up two pop-ups in the shared world scene, one placed while the scene is furnished and one
 * requested from PopupManager, then lets time run, draws, checks the collected errors and saves
 * the picture.
 */
#include <string>

#include "game/analytics/consent/GDPRWindow.h"
#include "game/device/exit/AppExitService.h"
#include "game/presentation/localization/Lang.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/presentation/windows/generic/ConfirmWindow.h"
#include "support/WorldPicture.h"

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
class ConsentPicture : public support::WorldPicture {
protected:
    void Run(double seconds) {
        // Fixed steps of a sixtieth of a second, with a fraction of a frame dropped: 3.5 seconds
        // are 210 frames.
        for (int i = 0, n = static_cast<int>(seconds * 60); i < n; ++i) app->RunFrame(1.0 / 60, false);
    }
};

class ConsentPromptPicture : public ConsentPicture {
protected:
    void Furnish(engine::TemplateLibrary& templates, engine::Scene& scene) override {
        Tessarn::RegisterConsentClasses(app->Classes());
        templates.Instantiate("Popups/GDPRWindow", scene);
    }
};

TEST_P(ConsentPromptPicture, TheConsentPromptOfANewDevice) {
    // The prompt waits a second before it fades in, so this leaves ample time for it to be fully
    // open.
    Run(3.5);
    Draw();
    Draw();
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    Save("consent_prompt");
}

TEST_P(ConsentPicture, TheExitQuestion) {
    ConfirmWindowArgs args;
    args.Title = Lang::Get(AppExitService::kTitleKey, ESheet::Interface);
    args.Description = Lang::Get(AppExitService::kDescriptionKey, ESheet::Interface);
    args.YesButtonText = Lang::Get(AppExitService::kYesKey, ESheet::Common);
    args.NoButtonText = Lang::Get(AppExitService::kNoKey, ESheet::Common);
    PopupManager::Instance()->ShowPopup(PopupType::ConfirmWindow, PopupArgs(args));
    Run(0.6);
    Draw();
    Draw();
    EXPECT_TRUE(errors.empty()) << errors.front();
    Save("consent_exit");
}

// Parameters belong to one suite name, so the derived fixture needs its own instantiation besides
// that of its base.
INSTANTIATE_TEST_SUITE_P(Phones, ConsentPromptPicture, support::PhoneSizes(), support::PhoneName);
INSTANTIATE_TEST_SUITE_P(Phones, ConsentPicture, support::PhoneSizes(), support::PhoneName);

}  // namespace
