/*
 * Runs the game on a simulated device without graphics and checks what the back key leads to: a
 * question before leaving, the closing of an open window, or nothing while a window request is
 * queued. SetUp builds the application, the interface, the services and two scenes in that order.
 * The tests then send key and pointer events and run frames so that the windows can react. They
 * read the outcome from the popup manager, the quit request, the collected error lines and the
 * device's stored data.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/resources/PaletteLoader.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RegisterUiClasses.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiSystem.h"
#include "game/analytics/outlets/FirebaseService.h"
#include "game/device/exit/AppExitService.h"
#include "game/framework/services/ServiceLocator.h"
#include "game/framework/services/ServiceRegistration.h"
#include "game/framework/services/ServiceTicker.h"
#include "game/presentation/input/InputService.h"
#include "game/progress/ProgressStorageService.h"
#include "game/presentation/input/WorldPointer.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/presentation/windows/PopupQueueService.h"
#include "game/presentation/windows/RegisterWindowClasses.h"
#include "game/presentation/windows/generic/ConfirmWindow.h"
#include "platform/Input.h"
#include "platform/simulated/SimulatedPlatform.h"

namespace {

using Tessarn::PopupSystem::ConfirmWindow;
using Tessarn::PopupSystem::ConfirmWindowArgs;
using Tessarn::PopupSystem::PopupArgs;
using Tessarn::PopupSystem::PopupManager;
using Tessarn::PopupSystem::PopupType;

// The tests fetch PopupQueueService and ProgressStorageService from the locator by type, so both
// have to stay in this list. FirebaseService is the one entry with a Priority of its own; the
// others take the default options.
const Tessarn::ServiceRegistration kExitServices[] = {
    {"FirebaseService", {.Priority = 1000}, &Tessarn::MakeService<Tessarn::FirebaseService>},
    {"InputService", {}, &Tessarn::MakeService<Tessarn::InputService>},
    {"PopupQueueService", {}, &Tessarn::MakeService<Tessarn::PopupQueueService>},
    {"AppExitService", {}, &Tessarn::MakeService<Tessarn::AppExitService>},
    {"ProgressStorageService", {}, &Tessarn::MakeService<Tessarn::ProgressStorageService>},
};

/// The running game over the HUD, with the real confirmation window and the real texts.
class AppExit : public ::testing::Test {
protected:
    // The order matters. Window classes and templates are in place before the Core scene loads,
    // because its builder makes a canvas from a template. The services are started between the two
    // scene loads, so they exist when the ticker and the popup manager are created.
    void SetUp() override {
        app = std::make_unique<engine::Application>(sim.Device);
        ui = &app->Install(std::make_unique<engine::UiSystem>(*app, SHELTER_ASSETS_DIR));
        ui->SetScreen({1080, 1920});
        engine::RegisterUiClasses(app->Classes());
        Tessarn::RegisterWindowClasses(app->Classes());
        auto& templates = engine::InstallTemplates(*app);
        engine::LoadPalette(app->Get<engine::Resources>());
        // Added before the scenes load, so that errors raised while they are built are collected
        // too. The listener writes through this, which is why its number is kept for removal in
        // TearDown.
        errorListener = engine::Log::AddListener([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) errors.emplace_back(line);
        });
        app->Scenes().Register("Gameplay", 0, [](engine::Scene&) {});
        app->Scenes().Load("Gameplay");
        Tessarn::ServiceLocator::Start("Gameplay", kExitServices);
        // The builder holds the template library by reference, so the library must still be there
        // when the scene is loaded.
        app->Scenes().Register("Core", 1, [&templates](engine::Scene& scene) {
            scene.CreateObject("Ticker").AddComponent<Tessarn::ServiceTicker>();
            engine::GameObject* canvas = templates.Instantiate("UI/Kit/Canvas", scene);
            auto& manager = scene.CreateObject("PopupManager").AddComponent<PopupManager>();
            // The manager gets its canvas by hand, as no authored scene sets it here. The template
            // must have a child named Safe with a RectTransform, since both look-ups are used
            // unchecked.
            manager._canvas = canvas->Find("Safe")->GetComponent<engine::RectTransform>();
        });
        app->Scenes().Load("Core");
        // Lets the objects of the new scene live through a frame before the test body touches
        // them.
        Frames(1);
    }
    // The listener goes first, so that nothing logged while the application is torn down is
    // written into this fixture.
    void TearDown() override {
        engine::Log::RemoveListener(errorListener);
        app.reset();
    }

    // Advances the game in steps of a sixtieth of a second, so the usual 20 frames make a third of
    // a second.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) app->RunFrame(1.0 / 60, false);
    }
    // The key as the platform reports it: the press reaches the interface, the release the world.
    void BackDown() { ui->Input().BackPressed(); }
    void BackUp() { Tessarn::WorldPointer::Of(*app).Handle(platform::KeyUp{platform::Key::Back}); }
    // With framesHeld at 0, press and release fall between the same two frames, so no window has
    // had a frame to react when the release arrives. The frames at the end leave time for a window
    // to open or close.
    void Back(int framesHeld) {
        BackDown();
        Frames(framesHeld);
        BackUp();
        Frames(20);
    }
    // True for a confirmation window with whatever title, so a false answer means both that no
    // question was asked and that no other confirmation window is left open.
    bool Asking() { return PopupManager::Instance()->IsPopupShowed(PopupType::ConfirmWindow); }
    // Dereferences the answer unchecked, so a confirmation window must be up when this is called.
    ConfirmWindow& Question() { return *PopupManager::Instance()->GetPopupByType<ConfirmWindow>(PopupType::ConfirmWindow); }
    std::string TextOf(const char* path) {
        return Question().Owner().Find(path)->GetComponent<engine::Label>()->Text;
    }
    // Presses and releases at the middle of the element: a rectangle starting at X 100 and 200
    // wide is hit at x 200. The position comes from the laid-out screen rectangle, so frames must
    // have run since the window was shown.
    void Tap(const char* path) {
        const engine::RectF& r = Question().Owner().Find(path)->GetComponent<engine::RectTransform>()->ScreenRect();
        ui->Input().PointerDown(0, r.X + r.Width / 2, r.Y + r.Height / 2);
        ui->Input().PointerUp(0, r.X + r.Width / 2, r.Y + r.Height / 2);
        Frames(20);
    }

    // Declared before app, because the application is built on this device and members are
    // destroyed in reverse order.
    platform::simulated::Simulated sim = platform::simulated::MakeSimulatedPlatform(
        {.AssetsRoot = SHELTER_ASSETS_DIR, .WithGraphics = false});
    std::unique_ptr<engine::Application> app;
    // Owned by the application and valid until TearDown resets it.
    engine::UiSystem* ui = nullptr;
    std::vector<std::string> errors;
    int errorListener = 0;
};

TEST_F(AppExit, TheBackKeyOverTheHudAsksBeforeLeavingAndTheKeyAgainOnlyCloses) {
    Back(0);
    ASSERT_TRUE(Asking());
    EXPECT_EQ(TextOf("Panel/Card/TitleBand/Title"), "Leave the game?");
    EXPECT_EQ(TextOf("Panel/Card/Buttons/Yes/Label"), "Yes");
    EXPECT_EQ(TextOf("Panel/Card/Buttons/No/Label"), "No");

    Tap("Panel/Card/Buttons/No");
    EXPECT_FALSE(Asking());
    EXPECT_FALSE(app->QuitRequested());

    // The key that closes the question does not ask it again on its release.
    Back(0);
    ASSERT_TRUE(Asking());
    Back(5);
    EXPECT_FALSE(Asking());
    EXPECT_FALSE(app->QuitRequested());
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(AppExit, APressThatClosesAWindowDoesNotAlsoAskToLeave) {
    // The three lengths put the release before the closing window has had a frame, one frame
    // later, and well after the press. The window must be gone at the end of each pass, as the
    // next one shows it anew.
    for (int framesHeld : {0, 1, 10}) {
        SCOPED_TRACE(testing::Message() << "held for " << framesHeld << " frames");
        ConfirmWindowArgs other;
        other.Title = "Sell the lamp?";
        PopupManager::Instance()->ShowPopup(PopupType::ConfirmWindow, PopupArgs(other));
        Frames(20);
        Back(framesHeld);
        EXPECT_FALSE(Asking());
    }
}

TEST_F(AppExit, NoQuestionWhileAWindowRequestWaitsInTheQueue) {
    PopupManager::Instance()->ShowPopup(PopupType::ConfirmWindow, PopupArgs(ConfirmWindowArgs{}));
    Frames(20);
    // Queued while the first window is still up, so that the request is waiting when that window
    // is hidden.
    Tessarn::ServiceLocator::Current()->Get<Tessarn::PopupQueueService>()->RequestPopupShow(
        PopupType::ConfirmWindow, PopupArgs(ConfirmWindowArgs{}), {}, 0);
    Question().Hide();
    Frames(20);
    // Shows that the request is still waiting and has not opened by itself; otherwise the last
    // check would say nothing about the back key.
    ASSERT_FALSE(Asking());
    Back(0);
    EXPECT_FALSE(Asking());
}

TEST_F(AppExit, YesWritesThePendingSaveAndQuits) {
    auto* storage = Tessarn::ServiceLocator::Current()->Get<Tessarn::ProgressStorageService>();
    // Serves as a marker that can be searched for in the stored file after the quit.
    storage->ProgressData()->LastAppVersion = "a change not yet written";
    storage->SaveProgress(false);
    Back(0);
    ASSERT_TRUE(Asking());
    Tap("Panel/Card/Buttons/Yes");
    EXPECT_TRUE(app->QuitRequested());
    // Quitting is just a request here, so the device can still be read. The search for the plain
    // text relies on progress.bin holding strings unencoded.
    const auto saved = sim.Device.Data->Read("progress.bin");
    ASSERT_TRUE(saved);
    EXPECT_NE(saved->find("a change not yet written"), std::string::npos);
}

}  // namespace
