#pragma once
#include <glm/vec2.hpp>

#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Multicast.h"
#include "engine/render/Renderer.h"
#include "platform/Input.h"

namespace platform {
struct Platform;
}

namespace engine {

class UiRenderer;
class UiSystem;

struct EngineOptions {
    EngineOptions() { Render.ShadowMapSize = 1024; }
    /// Multisampling, shadow map size and whether frames go to the window's own framebuffer (a
    /// desktop window) or to an offscreen target that screenshots read (the simulated window).
    /// A 1024 shadow map looks the same on a phone-sized view of the world as a 2048 one and
    /// keeps some 25 MB of the software driver's memory free.
    RendererOptions Render;
};

/// The engine on one device: the application with every module installed, the input dispatch
/// (interface first, then the world) and the frame. The desktop program and the driver both run
/// the game through this. Without a window (unit tests) nothing is drawn and the rest still runs.
class Engine : public Lifetime {
public:
    explicit Engine(platform::Platform& device, const EngineOptions& options = {});
    ~Engine() override;
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Application& App() { return *_app; }
    platform::Platform& Device() { return _device; }
    /// The world's renderer; nullptr without a window.
    Renderer* Graphics() const { return _renderer; }
    UiSystem& Ui() const { return *_ui; }

    /// Reads the platform's pending input and dispatches it, in the drawable's pixels (window
    /// pixels times the display's density). Returns false once quitting was asked.
    bool PumpInput();
    /// Whether the last PumpInput read any event (a desktop loop that idles wakes on it).
    bool InputArrived() const { return _inputArrived; }
    /// One frame of `realSeconds`; draws and presents when `draw`.
    void Frame(double realSeconds, bool draw);

    /// Pointer input that the interface did not take, for the world (camera, taps).
    Multicast<const platform::InputEvent&> WorldInput;

private:
    void InstallModules(const EngineOptions& options);
    void InstallGraphics(const EngineOptions& options);
    void FollowDrawableSize();
    void ToDrawablePixels(platform::InputEvent& event) const;
    void Dispatch(const platform::InputEvent& event);
    bool DispatchToInterface(const platform::InputEvent& event);
    void DrawInterface();
    void UpdateAudio();

    platform::Platform& _device;
    std::unique_ptr<Application> _app;
    Renderer* _renderer = nullptr;
    UiRenderer* _uiRenderer = nullptr;
    UiSystem* _ui = nullptr;
    glm::vec2 _pointerScale{1.0f, 1.0f};
    glm::vec2 _uiScreen{0.0f, 0.0f};
    bool _inputArrived = false;
};

}  // namespace engine
