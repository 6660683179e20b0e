/*
 * Boots the game on a simulated device from a small asset folder written by the fixture, and
 * checks the order of the start-up, its fallbacks and what it logs. Begin builds the device, the
 * application, the classes and the scenes; Launch starts the services; Frames then drives the boot
 * step by step. BootProbe runs as a service among the real ones and writes what it sees to a trace
 * that the fixture owns. It is reached through static members, which have to be set before Launch
 * and are reset around each test.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/resources/PaletteLoader.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/scene3d/CameraComponent.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RegisterUiClasses.h"
#include "engine/ui/UiSystem.h"
#include "game/device/version/AppVersionService.h"
#include "game/assembly/GameBootService.h"
#include "game/assembly/GameLaunch.h"
#include "game/assembly/GameSceneService.h"
#include "game/assembly/GameStartEvents.h"
#include "game/framework/events/EventBuses.h"
#include "game/progress/ProgressServiceFactories.h"
#include "game/framework/services/Get.h"
#include "game/framework/services/ServiceTicker.h"
#include "game/framework/time/GameTimeService.h"
#include "game/presentation/camera/GameCamera.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/presentation/lighting/GlobalLight.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/presentation/windows/RegisterWindowClasses.h"
#include "game/presentation/windows/generic/SplashScreen.h"
#include "game/progress/ProgressEvents.h"
#include "game/progress/ProgressModel.h"
#include "game/progress/ProgressStorageService.h"
#include "game/world/locations/LocationEvents.h"
#include "game/world/locations/LocationClasses.h"
#include "game/world/locations/LocationInfo.h"
#include "game/world/locations/LocationView.h"
#include "game/world/locations/LocationLoadService.h"
#include "game/world/locations/LocationsCacheSystem.h"
#include "platform/simulated/SimulatedPlatform.h"
#include "support/AssetFolder.h"
#include "support/ErrorLog.h"

namespace {

using Tessarn::PopupSystem::PopupManager;
using Tessarn::PopupSystem::PopupType;

/// A window of any type, named by its template.
class BootProbeWindow : public Tessarn::PopupSystem::AbstractPopupBase {
    ENGINE_CLASS(BootProbeWindow, Tessarn::PopupSystem::AbstractPopupBase)
public:
    // Kind is filled from the template by its enum name, so one class can stand in for each window
    // the boot opens.
    static void Describe(engine::ClassBuilder<BootProbeWindow>& c) { c.Field<&BootProbeWindow::Kind>("Kind"); }
    PopupType Kind = PopupType::None;
    PopupType Type() const override { return Kind; }
};

/// Writes what the start-up shows at the moments it announces, and holds the start while asked.
class BootProbe : public Tessarn::Service {
public:
    // The service is made by a factory that takes nothing from the test, so the trace is handed
    // over through a static pointer. It is not owned, and the handlers use it without a null
    // check, so it must be set before a launch.
    static inline std::vector<std::string>* Trace = nullptr;
    // Read once, in PreInit; setting it after Launch has no effect on that start.
    static inline bool HoldStart = false;
    // Points at the lock passed to PreInit and is filled only when the start is held. The fixture
    // clears it once the application is gone.
    static inline Tessarn::EventVariable<int>* Lock = nullptr;

    // Raises the lock by one instead of setting it to a fixed number, so holds by other services
    // would still count. The test that asked for the hold must lower it by one again.
    void PreInit(Tessarn::EventVariable<int>& lock) override {
        if (!HoldStart) return;
        Lock = &lock;
        lock.SetValue(lock.Value() + 1);
    }
    void Init() override {
        Subscribe<Tessarn::EventProgressLoaded>(engine::Bind<&BootProbe::OnProgressLoaded>(this));
        Subscribe<Tessarn::EventGameStart>(engine::Bind<&BootProbe::OnGameStart>(this));
    }
    void OnStart() override { Trace->push_back("OnStart"); }

private:
    // The word none stands for an active location that has no value, which keeps it apart from a
    // saved empty string.
    void OnProgressLoaded(const Tessarn::EventProgressLoaded& e) {
        Trace->push_back("progress loaded, active location " + e.Progress->ActiveLocation.value_or("none") +
                         ", windows " + Windows());
    }
    // Takes a snapshot at the moment of the event. The splash is still up here and gone a little
    // later, so checking only after the frames have run would miss that order.
    void OnGameStart(const Tessarn::EventGameStart&) {
        auto progress = Tessarn::Get::Service<Tessarn::ProgressStorageService>()->ProgressData();
        auto* loader = Tessarn::Get::Service<Tessarn::LocationLoadService>();
        Trace->push_back("game start, active location " + progress->ActiveLocation.value_or("none") + ", records " +
                         std::to_string(progress->Locations.size()) + ", loaded " +
                         loader->CurrentLocationId().value_or("none") + ", splash " +
                         (Tessarn::SplashScreen::Instance() ? "shown" : "gone"));
    }

public:
    // Joins the types in the order of the window history with single spaces, and gives an empty
    // string when nothing is open. The expected texts therefore fix the order of the windows as
    // well as their presence.
    static std::string Windows() {
        std::string shown;
        for (auto* popup : PopupManager::Instance()->History())
            shown += (shown.empty() ? "" : " ") + engine::EnumName(popup->Type());
        return shown;
    }
};


// BootProbe is registered like the real services, so it goes through the same PreInit, Init and
// OnStart calls as they do.
const Tessarn::ServiceRegistration kBootServices[] = {
    {"GameBootService", {.Priority = 10000}, &Tessarn::MakeService<Tessarn::GameBootService>},
    {"ProgressValidationService", {.Priority = 10000}, &Tessarn::MakeProgressValidationService},
    {"GameStatisticService", {.Priority = 1100}, &Tessarn::MakeGameStatisticService},
    {"LocationsCacheSystem", {.Priority = 1000}, &Tessarn::MakeService<Tessarn::LocationsCacheSystem>},
    {"ProgressSurfingService", {.Priority = 1000}, &Tessarn::MakeProgressSurfingService},
    {"AppVersionService", {}, &Tessarn::MakeService<Tessarn::AppVersionService>},
    {"LocationLoadService", {}, &Tessarn::MakeService<Tessarn::LocationLoadService>},
    {"ProgressStorageService", {}, &Tessarn::MakeProgressStorageService},
    {"BootProbe", {}, &Tessarn::MakeService<BootProbe>},
    {"GameSceneService", {}, &Tessarn::MakeService<Tessarn::GameSceneService>},
};

// The boot with the game clock beside it.
const auto kClockServices = [] {
    // Copies the boot table, which is defined earlier in this file and so is already initialised
    // when this runs, and adds the clock to the copy. The tests that use the plain table run
    // without a clock.
    std::vector<Tessarn::ServiceRegistration> services(std::begin(kBootServices), std::end(kBootServices));
    services.push_back({"GameTimeService", {.Priority = 1100}, &Tessarn::MakeService<Tessarn::GameTimeService>});
    return services;
}();

// The start-up on a simulated device: a first scene with the splash screen, a core scene with the
// ticker and the window manager, and a window template for each window the boot shows.
class GameBoot : public ::testing::Test {
protected:
    // The statics outlive a fixture, so they are set afresh first. The files have to be written
    // before Begin, which loads the palette and installs the templates from this folder.
    GameBoot() {
        BootProbe::Trace = &trace;
        BootProbe::HoldStart = false;
        std::ifstream palette(std::string(SHELTER_ASSETS_DIR) + "/Palette.json");
        assets.Write("Palette.json", std::string(std::istreambuf_iterator<char>(palette), {}));
        // Location1 is the location a player gets when no usable one is saved.
        assets.Write("SettingsLinker.json", R"({"Economy": {"StartLocationId": "Location1"}})");
        // Both locations share one economy and one view, so a test that starts the second differs
        // only in the id.
        assets.Write("Locations/GlobalLocationData.json", R"({"Locations": [
            {"Id": "Location1", "Economy": "YardEconomy", "ViewTemplateName": "Yard"},
            {"Id": "Location2", "Economy": "YardEconomy", "ViewTemplateName": "Yard"}]})");
        // The view component leaves its fields at their defaults, so the booted location has no
        // post-processing object assigned by its template.
        assets.Write("Locations/Yard.json", R"({"name": "Yard", "components": {"LocationView": {}}})");
        assets.Write("GroupA/YardEconomy.json", R"({"LocationId": 1, "LocationConstants": []})");
        for (PopupType type : {PopupType::LoadingScreenWindow, PopupType::IngameHud, PopupType::RewardClaimEffectsOverlay}) {
            const std::string name = engine::EnumName(type);
            // The enum name serves as file name, object name and Kind, so the three cannot drift
            // apart. The _panel field refers to the child object called Panel.
            assets.Write("Popups/" + name + ".json",
                         R"({"name": ")" + name + R"(", "components": {"RectTransform": {}, "BootProbeWindow": {"Kind": ")" +
                             name + R"(", "_panel": "Panel"}}, "children": [{"name": "Panel", "components": {"RectTransform": {}}}]})");
        }
        Begin();
    }
    ~GameBoot() override {
        // The application goes first, while the trace pointer is still valid, so a service that
        // writes during shutdown would not meet a null pointer.
        app.reset();
        BootProbe::Trace = nullptr;
        BootProbe::Lock = nullptr;
    }

    /// A new device with an empty data folder, and the application on it.
    void Begin() {
        // The old application must be gone before sim is replaced, because it was built on the
        // device that sim holds. Tests may call Begin again to start over; the asset folder and
        // the trace are kept, so a test that needs an empty trace clears it itself.
        app.reset();
        platform::simulated::Options options;
        options.WithGraphics = false;
        options.AssetsRoot = assets.Root();
        sim = platform::simulated::MakeSimulatedPlatform(options);
        app = std::make_unique<engine::Application>(sim.Device);
        app->Install(std::make_unique<engine::UiSystem>(*app, assets.Root())).SetScreen({1080, 1920});
        // Templates name their components by class, so the classes are registered before any
        // template is instantiated.
        engine::RegisterUiClasses(app->Classes());
        Tessarn::RegisterWindowClasses(app->Classes());
        Tessarn::RegisterBootClasses(app->Classes());
        Tessarn::RegisterLocationClasses(app->Classes());
        app->Classes().Add<BootProbeWindow>();
        engine::InstallTemplates(*app);
        engine::LoadPalette(app->Get<engine::Resources>());
        // The two lambdas only describe the scenes; their objects are created when a scene is
        // loaded, not here.
        app->Scenes().Register("Gameplay", 0, [](engine::Scene& scene) {
            scene.CreateObject("Splash").AddComponent<Tessarn::SplashScreen>();
        });
        app->Scenes().Register("Core", 1, [](engine::Scene& scene) {
            scene.CreateObject("Ticker").AddComponent<Tessarn::ServiceTicker>();
            auto& canvas = scene.CreateObject("Canvas");
            canvas.AddComponent<engine::Canvas>();
            canvas.AddComponent<engine::CanvasScaler>();
            // The window manager keeps a pointer to this rect as its canvas, so the canvas object
            // is made before the manager.
            auto& rect = canvas.AddComponent<engine::RectTransform>();
            scene.CreateObject("PopupManager").AddComponent<PopupManager>()._canvas = &rect;
        });
    }

    void Launch(std::span<const Tessarn::ServiceRegistration> services = kBootServices) {
        Tessarn::LaunchGame(*app, services);
    }
    // Each frame advances a fixed sixtieth of a second, so 90 frames are 1.5 seconds of game input
    // however fast the test runs.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) app->RunFrame(1.0 / 60, false);
    }
    Tessarn::GameBootService& Boot() { return *Tessarn::Get::Service<Tessarn::GameBootService>(); }
    // Returns the live progress, not a copy. A test can edit it between Launch and the first frame
    // and so play the part of a saved game.
    Tessarn::PlayerProgressData& Progress() {
        return *Tessarn::Get::Service<Tessarn::ProgressStorageService>()->ProgressData();
    }

    support::ErrorLog log;
    support::AssetFolder assets;
    platform::simulated::Simulated sim;
    std::unique_ptr<engine::Application> app;
    std::vector<std::string> trace;
};

// The frames are split to catch each stage: none after Launch, one for the core scene, one more
// for the loading window, and six for the rest. That makes eight in all, the number the other
// tests run to get a finished boot.
TEST_F(GameBoot, FirstRunShowsTheHudAnnouncesTheProgressLoadsTheStartLocationThenStarts) {
    Launch();
    EXPECT_FALSE(app->Scenes().Find("Core")) << "the core scene loads on the next frame";
    Frames(1);
    ASSERT_TRUE(app->Scenes().Find("Core"));
    EXPECT_FALSE(Boot().IsBooted());
    Frames(1);
    EXPECT_EQ(BootProbe::Windows(), "LoadingScreenWindow");
    Frames(6);
    ASSERT_TRUE(Boot().IsBooted());

    EXPECT_EQ(trace, (std::vector<std::string>{
                         "OnStart",
                         "progress loaded, active location none, windows LoadingScreenWindow IngameHud",
                         "game start, active location Location1, records 1, loaded Location1, splash shown",
                     }));
    // By now the splash and the loading window have gone and the reward overlay has joined the
    // HUD, none of which was so when the trace was written.
    EXPECT_FALSE(Tessarn::SplashScreen::Instance());
    EXPECT_EQ(BootProbe::Windows(), "IngameHud RewardClaimEffectsOverlay");
    ASSERT_TRUE(Progress().Locations.count("Location1"));
    EXPECT_EQ(Progress().Locations.at("Location1")->Id, "Location1");
    EXPECT_TRUE(log.Lines.empty()) << log.Lines.front();
}

TEST_F(GameBoot, ASavedActiveLocationStartsWhileTheListKnowsItAndStaysSavedWhenNot) {
    struct Case {
        const char* Saved;
        const char* Started;
    };
    // An unknown id and an empty one both fall back to the start location, and the fallback
    // overwrites the active location in the progress.
    for (const Case& c : {Case{"Location2", "Location2"}, Case{"Retired", "Location1"}, Case{"", "Location1"}}) {
        SCOPED_TRACE(c.Saved);
        trace.clear();
        Begin();
        Launch();
        // Must follow Launch, which makes the storage service, and precede the frames, in which
        // the boot reads the active location.
        Progress().ActiveLocation = std::string(c.Saved);
        Frames(8);
        ASSERT_TRUE(Boot().IsBooted());
        EXPECT_EQ(Progress().ActiveLocation.value_or(""), c.Started);
        EXPECT_TRUE(Progress().Locations.count(c.Started));
        // Only the started location gets a record; the rejected id leaves none behind.
        EXPECT_EQ(Progress().Locations.size(), 1u);
    }
    // The record of a location that the list no longer has is kept.
    Begin();
    Launch();
    auto retired = engine::MakeShared<Tessarn::LocationModel>();
    retired->Id = "Retired";
    Progress().Locations.insert_or_assign("Retired", retired);
    Progress().ActiveLocation = std::string("Retired");
    Frames(8);
    EXPECT_EQ(Progress().ActiveLocation.value_or(""), "Location1");
    EXPECT_TRUE(Progress().Locations.count("Retired"));
}

TEST_F(GameBoot, AHeldStartLoadsNoCoreSceneUntilReleasedAndThenStillReachesOnStart) {
    BootProbe::HoldStart = true;
    Launch();
    // Far more than the eight frames a free start needs, so a missing core scene means the hold
    // works and not that the boot is slow.
    Frames(30);
    EXPECT_FALSE(app->Scenes().Find("Core"));
    EXPECT_TRUE(trace.empty());
    ASSERT_TRUE(BootProbe::Lock);
    // Takes back exactly the one that PreInit added, which lets the boot go on from the next
    // frames.
    BootProbe::Lock->SetValue(BootProbe::Lock->Value() - 1);
    Frames(8);
    EXPECT_TRUE(Boot().IsBooted());
    ASSERT_FALSE(trace.empty());
    EXPECT_EQ(trace.front(), "OnStart");
}

TEST_F(GameBoot, AWindowThatCannotBeMadeIsLoggedAndTheStartGoesOn) {
    // Replaces the good template before Launch, so the boot meets the broken one when it opens the
    // HUD.
    assets.Write("Popups/IngameHud.json", "{}");  // no window component at its root
    Launch();
    Frames(8);
    EXPECT_TRUE(Boot().IsBooted());
    EXPECT_EQ(Progress().ActiveLocation.value_or(""), "Location1");
    EXPECT_EQ(BootProbe::Windows(), "RewardClaimEffectsOverlay");
    // Exactly one line: the failure is reported once and causes no further errors later in the
    // start.
    ASSERT_EQ(log.Lines.size(), 1u);
    EXPECT_NE(log.Lines[0].find("Popups/IngameHud"), std::string::npos) << log.Lines[0];
}

TEST_F(GameBoot, TheGameplaySceneSwitchesTheCameraTheSunAndTheLocationsPostProcessing) {
    Launch();
    Frames(8);
    // The camera and the light are added after the boot, so they show that the event also reaches
    // components created late.
    engine::Scene& scene = app->Scenes().Persistent();
    auto& cameraObject = scene.CreateObject("Camera");
    auto& camera = cameraObject.AddComponent<engine::CameraComponent>();
    cameraObject.AddComponent<Tessarn::GameCamera>().Camera = &camera;
    auto& sun = scene.CreateObject("Sun");
    scene.CreateObject("Light").AddComponent<Tessarn::GlobalLight>().DirectionalLight = &sun;
    // Switches all three parts together; the checks after each call tell which part followed.
    auto publish = [](bool on) {
        Tessarn::EventBuses::Current().Service.Publish(Tessarn::EventModifyGameplayScene{
            .EnableGameCamera = on, .EnableGlobalLight = on, .EnableLocationPostProcess = on});
    };
    // Before a location has loaded there is no post-processing to switch.
    publish(false);
    EXPECT_FALSE(camera.Enabled());
    EXPECT_FALSE(sun.ActiveSelf());

    auto& location = scene.CreateObject("Location");
    auto& view = location.AddComponent<Tessarn::LocationView>();
    auto& post = scene.CreateObject("PostProcess", &location);
    view.PostProcessVolume = &post;
    // Published by hand to make this view the current location. Its volume is assigned beforehand,
    // so the following switches have an object to act on.
    Tessarn::EventBuses::Current().Service.Publish(Tessarn::EventLocationLoaded{.Id = "Location1", .View = &view});
    publish(true);
    EXPECT_TRUE(camera.Enabled());
    EXPECT_TRUE(sun.ActiveSelf());
    EXPECT_TRUE(post.ActiveSelf());
    publish(false);
    EXPECT_FALSE(post.ActiveSelf());
    // Also covers the first switch, made without a post-processing object: it must pass quietly
    // and not log an error.
    EXPECT_TRUE(log.Lines.empty()) << log.Lines.front();
}

// The loaded progress starts the clock at its hour with the economy's tick period, and the screens'
// time of day follows the clock from then on. A period the designer left unusable is one warning
// naming the file and the key, and the economy then ticks every game minute.
TEST_F(GameBoot, TheLoadedProgressStartsTheClockWithTheEconomysTickPeriodAndTheScreensFollowIt) {
    struct Case {
        const char* Constants;
        std::int32_t Period;
        bool Warned;
    };
    // The bad values fail in different ways: 0 and -5 are numbers but no usable period, sixty is
    // no number, and the last case lacks the key. Each ends with a period of 1 and a warning.
    const Case cases[] = {
        {R"([{"id": "IncomeGeneration", "value": "10"}])", 10, false},
        {R"([{"id": "IncomeGeneration", "value": "0"}])", 1, true},
        {R"([{"id": "IncomeGeneration", "value": "-5"}])", 1, true},
        {R"([{"id": "IncomeGeneration", "value": "sixty"}])", 1, true},
        {R"([])", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Constants);
        // Written before Begin so that the new application finds this case's constants when it
        // loads its economy.
        assets.Write("GroupA/GlobalEconomy.json", std::string(R"({"GameConstants": )") + c.Constants + "}");
        Begin();
        // Created after Begin, so it collects only what this case's launch and frames report.
        support::ErrorLog caseLog;
        Launch(kClockServices);
        Frames(8);
        ASSERT_TRUE(Boot().IsBooted());
        auto& clock = *Tessarn::Get::Service<Tessarn::GameTimeService>();
        auto& vars = Tessarn::Get::ViewVars();
        EXPECT_EQ(clock.IncomeGenerationDelay(), c.Period);
        EXPECT_EQ(vars.IncomeGenerationDelay.Value(), c.Period);
        std::size_t warned = 0;
        // Counts the lines that name both the file and the quoted key. The total must be exactly
        // one, so a warning repeated on each read would fail as well.
        for (const auto& line : caseLog.Warnings)
            warned += line.find("GlobalEconomy") != std::string::npos && line.find("\"IncomeGeneration\"") != std::string::npos;
        EXPECT_EQ(warned, c.Warned ? 1u : 0u);

        // Two game minutes at the default factor: the time of day moves on with the clock.
        Frames(90);
        const Tessarn::TimeSpan time = clock.GameTime();
        // The clock starts at noon, so two minutes on is 12 * 60 + 2 = 722 minutes.
        EXPECT_GE(time, Tessarn::TimeSpan::FromMinutes(12 * 60 + 2));
        // Both sides are cut to whole minutes and the clock is reduced to the time within its day,
        // since GameTime can run past one day while the screens' value is a time of day.
        EXPECT_EQ(vars.GameDayTime.Value().Ticks / Tessarn::TimeSpan::TicksPerMinute,
                  time.Ticks % Tessarn::TimeSpan::TicksPerDay / Tessarn::TimeSpan::TicksPerMinute);
        // Warnings are kept apart from Lines, so this holds in the warned cases too: a bad period
        // is not an error.
        EXPECT_TRUE(caseLog.Lines.empty()) << caseLog.Lines.front();
    }
}

}  // namespace
