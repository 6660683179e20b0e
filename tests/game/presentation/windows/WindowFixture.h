/*
 * Builds an application on a simulated device, with the interface, the window classes and a canvas
 * that holds the window manager, for tests that open windows without graphics. Tests derive from
 * the fixture in one of two ways: with no assets folder it works in a temporary one, writes probe
 * templates there and starts the few services that windows need, and with a folder given it uses
 * the templates found there and leaves the services to the derived class. The probe classes take
 * their behaviour from the template and record which hooks ran. Logged errors and requested sounds
 * are collected from before the scenes load, so the lists cover the whole test.
 */
#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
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
#include "engine/ui/RectTransform.h"
#include "engine/ui/RegisterUiClasses.h"
#include "engine/ui/UiSystem.h"
#include "game/analytics/outlets/FirebaseService.h"
#include "game/framework/events/ViewEventBus.h"
#include "game/framework/services/Get.h"
#include "game/framework/services/ServiceLocator.h"
#include "game/framework/services/ServiceRegistration.h"
#include "game/presentation/input/InputService.h"
#include "game/presentation/audio/AudioEvents.h"
#include "game/presentation/hud/HudModifierWidget.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/presentation/windows/PopupQueueService.h"
#include "game/presentation/windows/RegisterWindowClasses.h"
#include "platform/Platform.h"
#include "platform/simulated/SimulatedPlatform.h"
#include "support/AssetFolder.h"

namespace windows_test {

using Tessarn::PopupSystem::AbstractPopupBase;
using Tessarn::PopupSystem::PopupArgs;
using Tessarn::PopupSystem::PopupManager;
using Tessarn::PopupSystem::PopupType;
using Tessarn::PopupSystem::UIElementState;

/// The services the window framework reaches.
inline const Tessarn::ServiceRegistration kWindowServices[] = {
    {"FirebaseService", {.Priority = 1000}, &Tessarn::MakeService<Tessarn::FirebaseService>},
    {"InputService", {}, &Tessarn::MakeService<Tessarn::InputService>},
    {"PopupQueueService", {}, &Tessarn::MakeService<Tessarn::PopupQueueService>},
};

/// A window whose type and flags come from its template, recording what happens to it.
class ProbeWindow : public AbstractPopupBase {
    ENGINE_CLASS(ProbeWindow, AbstractPopupBase)
public:
    // The names in quotes are the keys that WriteProbe puts into the template, so the two must
    // change together. FailOnHide and the counters are left out because tests set or read them on
    // the object.
    static void Describe(engine::ClassBuilder<ProbeWindow>& c) {
        c.Field<&ProbeWindow::Kind>("Kind")
            .Field<&ProbeWindow::Escapable>("Escapable")
            .Field<&ProbeWindow::Locks>("Locks")
            .Field<&ProbeWindow::TopMost>("TopMost")
            .Field<&ProbeWindow::SiblingIndex>("SiblingIndex")
            .Field<&ProbeWindow::Extra>("Extra");
    }
    PopupType Kind = PopupType::None;
    bool Escapable = true;
    bool Locks = true;
    bool TopMost = false;
    // A negative value means no fixed place; 0 or more makes the window report this index as its
    // own, as the HUD templates do with 0.
    int SiblingIndex = -1;
    // Filled from the path in the template and read with TryGet when the buttons are mapped.
    engine::Ref<engine::Button> Extra;
    bool FailOnHide = false;
    int ExtraClicks = 0;
    // The hooks add their names as they run. It is not cleared on hide, so a second showing
    // appends to the first.
    std::vector<std::string> Trace;

    PopupType Type() const override { return Kind; }
    bool IsBackButtonAvailable() const override { return Escapable; }
    bool IsLockInput() const override { return Locks; }
    bool IsTopMost() const override { return TopMost; }
    bool IsCustomSiblingIndex() const override { return SiblingIndex >= 0; }
    int CustomSiblingIndex() const override { return SiblingIndex; }
    // Opens the base class's MapButton to the tests, so that a button can be mapped from outside
    // the window.
    void Map(engine::Button* button, engine::Delegate<void()> handler) { MapButton(button, std::move(handler)); }
    void OnExtra() { ++ExtraClicks; }

protected:
    void OnShow(const PopupArgs& args) override {
        Trace.push_back("OnShow");
        AbstractPopupBase::OnShow(args);
    }
    void OnShowLate() override { Trace.push_back("OnShowLate"); }
    void OnHide() override {
        Trace.push_back("OnHide");
        // Thrown after the call has been recorded and before the base hook, which therefore does
        // not run in this case.
        if (FailOnHide) throw std::runtime_error("a broken close hook");
        AbstractPopupBase::OnHide();
    }
    void OnAwake() override { Trace.push_back("OnAwake"); }
    void MapButtonClickCallbacks() override {
        // The base goes first and maps its own buttons; Extra comes on top, which makes two for a
        // template from WriteProbe.
        AbstractPopupBase::MapButtonClickCallbacks();
        MapButton(Extra.TryGet(), engine::Bind<&ProbeWindow::OnExtra>(this));
    }
};

/// Counts the HUD modifier's steps.
class CountingHudModifier : public Tessarn::HudModifierWidget {
    ENGINE_CLASS(CountingHudModifier, Tessarn::HudModifierWidget)
public:
    // No fields are exposed, so a template gives this component an empty object.
    static void Describe(engine::ClassBuilder<CountingHudModifier>&) {}
    int Shows = 0;
    int Hides = 0;
    // The base version is not called here or in the hide step, so the probe counts without
    // changing a HUD.
    void OnPopupShow() override { ++Shows; }
    void OnPopupHide() override { ++Hides; }
};

/// An application with the interface, the window classes and a "Core" scene holding the canvas
/// and the window manager. Window templates are written into a temporary assets folder.
class WindowFixture : public ::testing::Test {
protected:
    explicit WindowFixture(std::string assetsRoot = "") {
        // An empty root selects the temporary folder and the small service table together; a given
        // root turns both off.
        const bool withServices = assetsRoot.empty();
        device.AssetsRoot = assetsRoot.empty() ? assets.Root() : assetsRoot;
        if (withServices) {
            std::ifstream palette(std::string(SHELTER_ASSETS_DIR) + "/Palette.json");
            // The temporary folder starts empty, so the real palette is copied in for LoadPalette
            // to find further down.
            assets.Write("Palette.json", std::string(std::istreambuf_iterator<char>(palette), {}));
        }
        app = std::make_unique<engine::Application>(device);
        auto& ui = app->Install(std::make_unique<engine::UiSystem>(*app, device.AssetsRoot));
        ui.SetScreen({1080, 1920});
        engine::RegisterUiClasses(app->Classes());
        Tessarn::RegisterWindowClasses(app->Classes());
        app->Classes().Add<ProbeWindow>();
        app->Classes().Add<CountingHudModifier>();
        engine::InstallTemplates(*app);
        engine::LoadPalette(app->Get<engine::Resources>());
        // Registered before the services and scenes start, so errors from their start-up are
        // collected as well. Lines below the error level are left out.
        logId = engine::Log::AddListener([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) errors.emplace_back(line);
        });
        soundId = Tessarn::ViewEventBus::Subscribe<Tessarn::EventAudioTrigger>(
            engine::Delegate<void(const Tessarn::EventAudioTrigger&)>::Unowned(
                [this](const Tessarn::EventAudioTrigger& e) { sounds.push_back(e.Key); }));
        if (withServices) {
            assets.Write("SettingsLinker.json", "{}");
            app->Scenes().Register("Gameplay", 0, [](engine::Scene&) {});
            app->Scenes().Load("Gameplay");
            // Here the services exist before the window manager is made. A derived fixture with
            // its own folder starts its services after "Core" has loaded, so the manager has to
            // work with either order.
            Tessarn::ServiceLocator::Start("Gameplay", kWindowServices);
        }
        app->Scenes().Register("Core", 1, [](engine::Scene& scene) {
            auto& canvas = scene.CreateObject("Canvas");
            canvas.AddComponent<engine::Canvas>();
            canvas.AddComponent<engine::CanvasScaler>();
            auto& rect = canvas.AddComponent<engine::RectTransform>();
            auto& manager = scene.CreateObject("PopupManager").AddComponent<PopupManager>();
            // The manager is made in code and not from a template, so its canvas is set by hand;
            // windows become children of this object.
            manager._canvas = &rect;
        });
        app->Scenes().Load("Core");
    }
    ~WindowFixture() override {
        // The listener holds a pointer to this fixture and must not outlive it.
        engine::Log::RemoveListener(logId);
        // Tears the application down while the other members are still alive. Left to the order of
        // declaration, errors, sounds and soundId would be destroyed before it.
        app.reset();
    }

    /// A probe window template "Popups/<type>" with a panel holding a close button and an extra one.
    void WriteProbe(PopupType type, const std::string& flags = "", const std::string& extraComponents = "") {
        // The enum's name serves as file name, object name and Kind alike, so the file the manager
        // looks up and the type the window reports agree.
        const std::string name = engine::EnumName(type);
        // The two optional texts are joined in differently. The extra components stand before
        // "ProbeWindow" and must end with a comma, while the flags follow the last field and get
        // their comma here, so they must not begin with one: "TopMost": true is enough.
        assets.Write("Popups/" + name + ".json", R"({"name": ")" + name + R"(", "components": {
            "RectTransform": {}, )" + extraComponents + R"(
            "ProbeWindow": {"Kind": ")" + name + R"(", "_panel": "Panel", "_closeButton": "Panel/Close",
                            "Extra": "Panel/Extra", "_playOpenSound": true, "_playCloseSound": true)" +
                                         (flags.empty() ? "" : ", " + flags) + R"(}},
          "children": [{"name": "Panel", "components": {"RectTransform": {}}, "children": [
            {"name": "Close", "components": {"RectTransform": {}, "Button": {}}},
            {"name": "Extra", "components": {"RectTransform": {}, "Button": {}}}]}]})");
    }

    Tessarn::InputService& Input() { return *Tessarn::Get::Service<Tessarn::InputService>(); }
    Tessarn::PopupQueueService& Queue() { return *Tessarn::Get::Service<Tessarn::PopupQueueService>(); }
    PopupManager& Manager() { return *PopupManager::Instance(); }
    // Builds the window if it has not been made yet, without showing it, and throws when the type
    // has no template.
    ProbeWindow& Probe(PopupType type) { return *Manager().GetPopupByType<ProbeWindow>(type); }
    // Runs whole frames of a fixed length, so time in a test depends on these numbers and not on
    // the machine: Frames(3, 0.1) is 0.3 s.
    void Frames(int n, double seconds = 1.0 / 60) {
        for (int i = 0; i < n; ++i) app->RunFrame(seconds, false);
    }
    static engine::Button& ButtonOf(AbstractPopupBase& window, const char* path) {
        // Nothing is checked for null, so the path must exist below the window and the object
        // there must have a button.
        return *window.Owner().Find(path)->GetComponent<engine::Button>();
    }

    // Declared ahead of the application because the device is pointed at this folder before the
    // application is made.
    support::AssetFolder assets;
    /// A simulated device without graphics: a clock, a data folder and preferences for the services.
    platform::simulated::Simulated sim = platform::simulated::MakeSimulatedPlatform({.WithGraphics = false});
    // Refers to a part of sim and therefore has to be declared after it.
    platform::Platform& device = sim.Device;
    std::unique_ptr<engine::Application> app;
    std::vector<std::string> errors;
    std::vector<std::string> sounds;
    Tessarn::SubscriptionToken soundId;
    int logId = 0;
};

}  // namespace windows_test
