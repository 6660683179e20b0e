/*
 * Follows the consent prompt from the loading of the scene to the start of the services it holds
 * back. Start prepares the device, UI and scene, then starts the locator; without stored consent
 * its lock stays at 1 and the probe's Init does not run. An accepted tap stores the key and
 * releases the lock once the prompt has closed. Tests move time with Frames, tap at screen
 * positions, and read the outcome from the preferences, the lock and the probe.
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
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RegisterUiClasses.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiSystem.h"
#include "game/analytics/consent/GDPRService.h"
#include "game/analytics/consent/GDPRWindow.h"
#include "game/analytics/consent/IDFACallService.h"
#include "game/assembly/SettingsLinker.h"
#include "game/framework/services/Get.h"
#include "game/framework/services/ServiceLocator.h"
#include "game/framework/services/ServiceRegistration.h"
#include "game/progress/GameStatisticService.h"
#include "game/presentation/windows/RegisterWindowClasses.h"
#include "platform/simulated/SimDevice.h"
#include "platform/simulated/SimulatedPlatform.h"

namespace {

using Tessarn::GDPRService;
using Tessarn::GDPRWindow;
using Tessarn::Get;

/// Counts the passes of the framework's start that the consent holds back.
class StartProbeService : public Tessarn::Service {
public:
    // Stays 0 while the start is held and must end at exactly 1; a 2 would mean that the start ran
    // twice.
    void Init() override { ++Inits; }
    int Inits = 0;
};

const Tessarn::ServiceRegistration kConsentServices[] = {
    {"GameStatisticService", {.Priority = 1100}, &Tessarn::MakeService<Tessarn::GameStatisticService>},
    {"GDPRService", {}, &Tessarn::MakeService<GDPRService>},
    {"StartProbeService", {}, &Tessarn::MakeService<StartProbeService>},
    {"IDFACallService", {.Priority = -1000}, &Tessarn::MakeService<Tessarn::IDFACallService>},
};

/// The first scene as a device starts it: the consent prompt wakes with the scene, then the
/// services are made and started behind the lock.
class Consent : public ::testing::Test {
protected:
    // A key of 0 is not written at all, so the default arguments leave the preferences as on a new
    // device.
    void Start(int oldKey = 0, int newKey = 0) {
        if (oldKey) sim.Device.Prefs->SetInt(GDPRService::GDPR_KeyOLD, oldKey);
        if (newKey) sim.Device.Prefs->SetInt(GDPRService::GDPR_Key, newKey);
        app = std::make_unique<engine::Application>(sim.Device);
        ui = &app->Install(std::make_unique<engine::UiSystem>(*app, SHELTER_ASSETS_DIR));
        // Fixed before the scene loads, so that layout and tap positions share one screen size.
        ui->SetScreen({1080, 1920});
        engine::RegisterUiClasses(app->Classes());
        Tessarn::RegisterWindowClasses(app->Classes());
        Tessarn::RegisterConsentClasses(app->Classes());
        auto& templates = engine::InstallTemplates(*app);
        engine::LoadPalette(app->Get<engine::Resources>());
        // A test that starts twice listens once: the first listener must not outlive the test.
        engine::Log::RemoveListener(errorListener);
        errorListener = engine::Log::AddListener([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) errors.emplace_back(line);
        });
        // The function runs when the scene is loaded below, not here. The templates are held by
        // reference, so they must still exist at that time.
        app->Scenes().Register("Gameplay", 0, [this, &templates](engine::Scene& scene) {
            engine::GameObject* root = templates.Instantiate("Popups/GDPRWindow", scene);
            // A failed assertion leaves only this lambda, not the test, and window then stays
            // empty.
            ASSERT_NE(root, nullptr);
            window = root->GetComponent<GDPRWindow>();
        });
        // Set before the scene and services start, so that both begin with the address the test
        // chose.
        if (auto* settings = Get::Settings()) settings->Gameplay.PrivacyPolicyUrl = privacyAddress;
        app->Scenes().Load("Gameplay");
        Tessarn::ServiceLocator::Start("Gameplay", kConsentServices);
    }
    void TearDown() override {
        engine::Log::RemoveListener(errorListener);
        app.reset();
    }

    // Half a frame is added before the cut to an integer, so a product that lands just under a
    // whole number loses no frame: 0.9 seconds are 54 frames.
    void Frames(double seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5); i < n; ++i) app->RunFrame(1.0 / 60, false);
    }
    // Press and release at the same point with the same pointer and no frame between them, which
    // makes a tap and not a drag.
    void TapAt(glm::vec2 p) {
        ui->Input().PointerDown(0, p.x, p.y);
        ui->Input().PointerUp(0, p.x, p.y);
    }
    // Aims at the centre of the element, whose path is relative to the window's object. The window
    // must still exist and the path must be found, as neither is checked.
    void Tap(const char* path) {
        const engine::RectF& r = window->Owner().Find(path)->GetComponent<engine::RectTransform>()->ScreenRect();
        TapAt({r.X + r.Width / 2, r.Y + r.Height / 2});
    }
    float CardAlpha() { return window->Owner().Find("Safe/Panel/Card")->GetComponent<engine::CanvasGroup>()->Alpha; }
    int Inits() { return Get::Service<StartProbeService>()->Inits; }
    int Lock() { return Tessarn::ServiceLocator::Current()->LockInteger().Value(); }
    GDPRService& Service() { return *Get::Service<GDPRService>(); }

    platform::simulated::Simulated sim = platform::simulated::MakeSimulatedPlatform({.AssetsRoot = SHELTER_ASSETS_DIR, .WithGraphics = false});
    std::unique_ptr<engine::Application> app;
    engine::UiSystem* ui = nullptr;
    // Tests false once the prompt has been destroyed, which is how the tests see that it has gone.
    engine::Ref<GDPRWindow> window;
    std::vector<std::string> errors;
    int errorListener = 0;
    /// The privacy-policy setting the prompt starts with.
    std::string privacyAddress = "https://shelter.example/privacy";
};

TEST_F(Consent, ANewDeviceWaitsAtThePromptUntilItsOneAcceptance) {
    Start();
    ASSERT_TRUE(window);
    EXPECT_EQ(Lock(), 1);
    EXPECT_EQ(Inits(), 0);
    EXPECT_FALSE(Service().IsAnalyticsEnabled());
    const auto& title = *window->Owner().Find("Safe/Panel/Card/TitleBand/Title")->GetComponent<engine::Label>();
    EXPECT_EQ(title.Text, "Welcome to the shelter!");

    // Hidden at first, it opens a second after its first frame; a tap on the hidden button is no consent.
    Frames(0.5);
    Tap("Safe/Panel/Card/Accept");
    // Only 0.9 seconds have passed, still short of the opening, so the card must be invisible.
    Frames(0.4);
    EXPECT_LT(CardAlpha(), 0.01f);
    EXPECT_FALSE(window->IsBlocked());
    // At 1.5 seconds the wait and the fade are both over.
    Frames(0.6);
    EXPECT_GT(CardAlpha(), 0.99f);

    // A second tap during the closing transition is ignored: one acceptance, the lock never below 0.
    Tap("Safe/Panel/Card/Accept");
    Tap("Safe/Panel/Card/Accept");
    // Acceptance takes effect at the end of the closing transition, not at the tap: nothing is
    // stored after 0.9 seconds, and all of it is done by 1.1.
    Frames(0.9);
    EXPECT_EQ(Inits(), 0);
    EXPECT_EQ(sim.Device.Prefs->GetInt(GDPRService::GDPR_Key, 0), 0);
    Frames(0.2);
    EXPECT_EQ(sim.Device.Prefs->GetInt(GDPRService::GDPR_Key, 0), 1);
    EXPECT_EQ(Inits(), 1);
    EXPECT_EQ(Lock(), 0);
    EXPECT_FALSE(window);
    EXPECT_TRUE(Service().IsAnalyticsEnabled());
    EXPECT_TRUE(Get::Service<Tessarn::GameStatisticService>()->GeneralStatistic().IsGamePopupIDFARequestSuccess);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(Consent, ConsentFromEitherKeyStartsAtOnceWithoutThePrompt) {
    for (auto [oldKey, newKey] : {std::pair{1, 0}, std::pair{0, 1}}) {
        SCOPED_TRACE(testing::Message() << "old key " << oldKey << ", new key " << newKey);
        // A new device for each pass, so that the key stored in the first one cannot pass for
        // consent in the second.
        sim = platform::simulated::MakeSimulatedPlatform({.AssetsRoot = SHELTER_ASSETS_DIR, .WithGraphics = false});
        Start(oldKey, newKey);
        // Six frames are far fewer than the prompt's opening delay, so the start cannot have
        // waited for it.
        Frames(0.1);
        EXPECT_FALSE(window);
        EXPECT_EQ(Lock(), 0);
        EXPECT_EQ(Inits(), 1);
        EXPECT_TRUE(Service().IsAnalyticsEnabled());
        // The old key is copied and left as it was.
        EXPECT_EQ(sim.Device.Prefs->GetInt(GDPRService::GDPR_Key, 0), 1);
        EXPECT_EQ(sim.Device.Prefs->GetInt(GDPRService::GDPR_KeyOLD, 0), oldKey);
        // The application must go before the next pass replaces the device it was built on.
        app.reset();
    }
}

TEST_F(Consent, WithoutAPrivacyAddressThePromptShowsNoLink) {
    // Cleared before Start, which copies it into the settings.
    privacyAddress.clear();
    Start();
    Frames(1.5);
    ui->BuildDrawList();
    auto& text = *window->Owner().Find("Safe/Panel/Card/Text")->GetComponent<engine::Label>();
    for (const auto& piece : text.Laid().Pieces) EXPECT_TRUE(piece.Link.empty());
    // The request to agree must remain readable when the link is left out.
    EXPECT_NE(text.Text.find("Tap Continue to agree."), std::string::npos) << text.Text;
}

TEST_F(Consent, ThePrivacyLinkOpensOnlyAnHttpsAddress) {
    Start();
    Frames(1.5);
    // Comes before Laid() is read, as the link's place on the screen is taken from the laid-out
    // pieces.
    ui->BuildDrawList();
    auto& text = *window->Owner().Find("Safe/Panel/Card/Text")->GetComponent<engine::Label>();
    const engine::RectF& box = text.Owner().GetComponent<engine::RectTransform>()->ScreenRect();
    // Negative until a link piece is found, which the assertion after the loop relies on. A
    // piece's position is relative to the label's box: a box at (100, 200) with a piece at (30,
    // 40) of size (60, 20) gives the point (160, 250). If the link spans several pieces, the last
    // one is used.
    glm::vec2 link{-1};
    for (const auto& piece : text.Laid().Pieces)
        if (piece.Link == GDPRService::kTermsLink) link = glm::vec2(box.X, box.Y) + piece.Position + piece.Size * 0.5f;
    ASSERT_GE(link.x, 0) << "the prompt's text has no privacy link";
    // Just inside the corner of the text box, away from the link; a tap here must open nothing.
    const glm::vec2 offLink{box.X + 4, box.Y + 4};

    struct Case {
        const char* Address;
        bool Opens;
    };
    // The opened addresses add up over the loop, so the one case that opens must stay last: the
    // counts are 0 four times, then 1.
    for (const Case& c : {Case{"", false}, Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false},
                          Case{"http://shelter.example/privacy", false}, Case{"https://shelter.example/privacy", true}}) {
        SCOPED_TRACE(c.Address);
        // The address is changed while the prompt is already open, so the tap has to use the
        // service's current value. The laid-out text carries only the link's key and needs no new
        // layout.
        Service().URL_Terms_Of_Service = c.Address;
        TapAt(offLink);
        TapAt(link);
        ASSERT_EQ(sim.System->OpenedUrls().size(), c.Opens ? 1u : 0u);
        if (c.Opens) {
            EXPECT_EQ(sim.System->OpenedUrls().front(), c.Address);
        }
    }
    // The prompt stays, and so does the start's hold.
    EXPECT_TRUE(window);
    EXPECT_EQ(Lock(), 1);
}

}  // namespace
