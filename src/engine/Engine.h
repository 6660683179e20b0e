#pragma once
#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Multicast.h"
#include "platform/Input.h"

namespace platform {
struct Platform;
}

namespace engine {

/// The engine on one device: the application with every module installed, the input dispatch
/// (interface first, then the world) and the frame. The desktop program and the driver both run
/// the game through this.
class Engine {
public:
    explicit Engine(platform::Platform& device);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Application& App() { return *_app; }
    platform::Platform& Device() { return _device; }

    /// Reads the platform's pending input and dispatches it. Returns false once quitting was asked.
    bool PumpInput();
    /// One frame of `realSeconds`; draws and presents when `draw`.
    void Frame(double realSeconds, bool draw);

    /// Pointer input that the interface did not take, for the world (camera, taps).
    Multicast<const platform::InputEvent&> WorldInput;

private:
    void InstallModules();
    void Dispatch(const platform::InputEvent& event);

    platform::Platform& _device;
    std::unique_ptr<Application> _app;
};

}  // namespace engine
