/*
 * Starts an application with the HUD's services and window scene for each test, then offers short
 * helpers to open the HUD, find its parts and step time. The constructor does the whole setup in a
 * fixed order: assets, application and UI, class registration, templates, services, and last the
 * "Core" scene. Tests then call ShowHud, reach parts by path and advance with Frames. Error lines
 * from the log are gathered in one list that tests can check at the end.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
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
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RegisterUiClasses.h"
#include "engine/ui/UiSystem.h"
#include "game/analytics/outlets/FirebaseService.h"
#include "game/economy/wallet/CurrencySystem.h"
#include "game/assembly/GameClasses.h"
#include "game/framework/services/Get.h"
#include "game/framework/services/ServiceLocator.h"
#include "game/framework/services/ServiceRegistration.h"
#include "game/framework/time/GameTimeService.h"
#include "game/presentation/badges/NotificationService.h"
#include "game/presentation/badges/UINotificationService_old.h"
#include "game/presentation/hud/IngameHud.h"
#include "game/presentation/input/InputService.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/presentation/windows/PopupQueueService.h"
#include "game/presentation/windows/RegisterWindowClasses.h"
#include "game/world/buildings/construction/BuildingConstructionService.h"
#include "game/world/buildings/research/BuildingResearchService.h"
#include "platform/Platform.h"
#include "game/presentation/windows/WindowFixture.h"
#include "support/WindowScene.h"
#include "support/AssetFolder.h"

namespace hud_test {

/// The services the HUD reads.
inline const Tessarn::ServiceRegistration kHudServices[] = {
    {"GameTimeService", {.Priority = 1100}, &Tessarn::MakeService<Tessarn::GameTimeService>},
    {"FirebaseService", {.Priority = 1000}, &Tessarn::MakeService<Tessarn::FirebaseService>},
    {"BuildingConstructionService", {}, &Tessarn::MakeService<Tessarn::BuildingConstructionService>},
    {"BuildingResearchService", {}, &Tessarn::MakeService<Tessarn::BuildingResearchService>},
    {"CurrencySystem", {.Priority = 200}, &Tessarn::MakeService<Tessarn::CurrencySystem>},
    {"InputService", {}, &Tessarn::MakeService<Tessarn::InputService>},
    {"PopupQueueService", {}, &Tessarn::MakeService<Tessarn::PopupQueueService>},
    {"NotificationService", {}, &Tessarn::MakeService<Tessarn::NotificationService>},
    {"UINotificationService_old", {}, &Tessarn::MakeService<Tessarn::UINotificationService_old>},
};

/// The real assets (linked into a temporary folder, so a test may add templates of its own), the
/// HUD's services and a "Core" scene with the canvas and the window manager.
class HudFixture : public ::testing::Test {
protected:
    HudFixture() {
        const std::filesystem::path root(assets.Root());
        for (const auto& entry : std::filesystem::directory_iterator(SHELTER_ASSETS_DIR)) {
            // The window templates are linked one by one, so that a test can add a window of its own.
            if (entry.path().filename() != "Popups") {
                // Links instead of copies: reading goes to the real assets, and a new file placed
                // beside the links stays in the temporary folder. Writing to a linked path would
                // reach the real file.
                std::filesystem::create_symlink(entry.path(), root / entry.path().filename());
                continue;
            }
            std::filesystem::create_directories(root / "Popups");
            for (const auto& window : std::filesystem::directory_iterator(entry.path()))
                std::filesystem::create_symlink(window.path(), root / "Popups" / window.path().filename());
        }
        // The root is set before the application is built from the device, and the UI system is
        // given the same folder.
        device.AssetsRoot = assets.Root();
        app = std::make_unique<engine::Application>(device);
        auto& ui = app->Install(std::make_unique<engine::UiSystem>(*app, device.AssetsRoot));
        ui.SetScreen({1080, 1920});
        // Classes are registered before the templates are installed and before any scene loads,
        // since templates name their components by these class names.
        engine::RegisterUiClasses(app->Classes());
        Tessarn::RegisterWindowClasses(app->Classes());
        Tessarn::RegisterGameClasses(app->Classes());
        app->Classes().Add<windows_test::ProbeWindow>();
        templates = &engine::InstallTemplates(*app);
        engine::LoadPalette(app->Get<engine::Resources>());
        // Listening starts here, so errors logged earlier in the setup are not in the list. The id
        // is kept because the lambda holds this fixture and must be removed with it.
        logId = engine::Log::AddListener([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) errors.emplace_back(line);
        });
        // An empty scene under the name the services are started for. It is loaded first, then the
        // services start, and "Core" comes last, when they are already there for its windows.
        app->Scenes().Register("Gameplay", 0, [](engine::Scene&) {});
        app->Scenes().Load("Gameplay");
        Tessarn::ServiceLocator::Start("Gameplay", kHudServices);
        support::RegisterBareWindowScene(*app);
        app->Scenes().Load("Core");
    }
    ~HudFixture() override {
        // The listener goes first, so nothing logged while the application shuts down is recorded.
        // The application is then ended by hand while the other members are still alive.
        engine::Log::RemoveListener(logId);
        app.reset();
    }

    /// A plain window template "Popups/<type>", to see the HUD open it.
    void WriteWindow(Tessarn::PopupSystem::PopupType type, const std::string& extraComponents = "") {
        // One name serves as file name, object name and the probe's Kind, so the type decides all
        // three.
        const std::string name = engine::EnumName(type);
        // The real window's link goes first: writing through it would overwrite the game's template.
        std::filesystem::remove(std::filesystem::path(assets.Root()) / "Popups" / (name + ".json"));
        // The extra components are pasted as raw JSON between two entries, so a text that is not
        // empty must end with a comma, as in "Name": {}, with the comma included.
        assets.Write("Popups/" + name + ".json", R"({"name": ")" + name + R"(", "components": {"RectTransform": {}, )" +
                                                     extraComponents + R"(
            "ProbeWindow": {"Kind": ")" + name + R"(", "_panel": "Panel"}}, "children": [{"name": "Panel", "components": {"RectTransform": {}}}]})");
    }
    Tessarn::PopupSystem::PopupManager& Manager() { return *Tessarn::PopupSystem::PopupManager::Instance(); }
    // Two frames run after the request so that the window is up and has updated before a test
    // reads it. The reference belongs to the window manager.
    Tessarn::PopupSystem::IngameHud& ShowHud() {
        Manager().ShowPopup(Tessarn::PopupSystem::PopupType::IngameHud);
        Frames(2);
        return *Manager().GetPopupByType<Tessarn::PopupSystem::IngameHud>(Tessarn::PopupSystem::PopupType::IngameHud);
    }
    // Paths start below the HUD's own object, as in "Panel/TopBar/Coins/Value". A wrong path
    // throws with its text, so the test fails by name instead of on a null pointer.
    engine::GameObject& Part(Tessarn::PopupSystem::IngameHud& hud, const char* path) {
        auto* found = hud.Owner().Find(path);
        if (!found) throw std::runtime_error(std::string("no HUD part ") + path);
        return *found;
    }
    std::string Text(Tessarn::PopupSystem::IngameHud& hud, const char* path) {
        return Part(hud, path).GetComponent<engine::Label>()->Text;
    }
    // Fires the button's event directly, without a pointer or hit test, so it also works on a
    // button that is covered or off screen.
    void Click(Tessarn::PopupSystem::IngameHud& hud, const char* path) {
        Part(hud, path).GetComponent<engine::Button>()->OnClick.Invoke();
    }
    template <class T>
    T& Service() {
        return *Tessarn::Get::Service<T>();
    }
    // Steps are fixed and do not depend on the machine: at the default step, 42 frames are 0.7 s.
    void Frames(int n, double seconds = 1.0 / 60) {
        for (int i = 0; i < n; ++i) app->RunFrame(seconds, false);
    }

    // Assets and device are declared before the application, so they are destroyed after it.
    support::AssetFolder assets;
    platform::Platform device;
    std::unique_ptr<engine::Application> app;
    // Not owned here, and valid only while the application lives.
    engine::TemplateLibrary* templates = nullptr;
    std::vector<std::string> errors;
    int logId = 0;
};

}  // namespace hud_test
