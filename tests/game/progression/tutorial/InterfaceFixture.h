/*
 * Builds a whole interface for a test without graphics: application, UI system, registered
 * classes, templates, services and two scenes, all inside the constructor. Derived fixtures choose
 * the services, then drive the result by running frames and pressing the pointer. A log listener
 * copies errors and warnings into the fixture, so tests can check reported problems as well as
 * visible state. Teardown detaches that listener before it destroys the application.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/resources/PaletteLoader.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/tween/TweenClasses.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RegisterUiClasses.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiSystem.h"
#include "game/framework/services/ServiceLocator.h"
#include "game/framework/services/ServiceRegistration.h"
#include "game/presentation/debug/DebugTools.h"
#include "game/presentation/localization/LocalizedText.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/presentation/windows/RegisterWindowClasses.h"
#include "game/progression/tutorial/TutorialClasses.h"
#include "platform/simulated/SimulatedPlatform.h"

#include "support/WindowScene.h"

namespace interface_test {

/// The game's own window templates on a simulated phone, with the given services started: a
/// "Gameplay" scene for the locator and a "Core" scene with the canvas and the window manager.
class InterfaceFixture : public ::testing::Test {
protected:
    explicit InterfaceFixture(std::span<const Tessarn::ServiceRegistration> services) {
        platform::simulated::Options options;
        options.AssetsRoot = SHELTER_ASSETS_DIR;
        options.WithGraphics = false;
        sim = platform::simulated::MakeSimulatedPlatform(options);
        app = std::make_unique<engine::Application>(sim.Device);
        ui = &app->Install(std::make_unique<engine::UiSystem>(*app, SHELTER_ASSETS_DIR));
        ui->SetScreen({1080, 1920});
        engine::RegisterUiClasses(app->Classes());
        engine::RegisterTweenClasses(app->Classes());
        Tessarn::RegisterWindowClasses(app->Classes());
        Tessarn::RegisterLocalizationClasses(app->Classes());
        Tessarn::RegisterTutorialClasses(app->Classes());
        Tessarn::RegisterDebugClasses(app->Classes());
        templates = &engine::InstallTemplates(*app);
        engine::LoadPalette(app->Get<engine::Resources>());
        // Attached before the services start and the scenes load, so problems logged during that
        // part of the setup are collected too. The callback captures this, so it must not outlive
        // the fixture.
        logId = engine::Log::AddListener([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) errors.emplace_back(line);
            if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
        });
        app->Scenes().Register("Gameplay", 0, [](engine::Scene&) {});
        app->Scenes().Load("Gameplay");
        // The services start against a scene that is already loaded under the same name.
        Tessarn::ServiceLocator::Start("Gameplay", services);
        support::RegisterBareWindowScene(*app);
        core = app->Scenes().Load("Core");
    }
    ~InterfaceFixture() override {
        // Removed first, so nothing logged while the application shuts down reaches the fixture's
        // vectors.
        engine::Log::RemoveListener(logId);
        app.reset();
    }

    Tessarn::PopupSystem::PopupManager& Manager() { return *Tessarn::PopupSystem::PopupManager::Instance(); }
    void Frames(int n) {
        // One frame is a sixtieth of a second, so Frames(30) advances the game by half a second.
        for (int i = 0; i < n; ++i) app->RunFrame(1.0 / 60, false);
    }
    /// A press and release of the primary pointer at a point of the screen.
    void TapAt(float x, float y) {
        ui->Input().PointerDown(0, x, y);
        ui->Input().PointerUp(0, x, y);
    }
    // Gives the oldest collected error, so a test that walks through several cases clears the list
    // between them.
    std::string FirstError() const { return errors.empty() ? "" : errors.front(); }

    // Declared before app, so the simulated device is destroyed after the application that was
    // built on it.
    platform::simulated::Simulated sim;
    std::unique_ptr<engine::Application> app;
    engine::UiSystem* ui = nullptr;
    engine::TemplateLibrary* templates = nullptr;
    engine::Scene* core = nullptr;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
    int logId = 0;
};

}  // namespace interface_test
