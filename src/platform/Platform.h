#pragma once
#include <memory>
#include <string>

#include "platform/AdMediation.h"
#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "platform/Device.h"
#include "platform/Input.h"
#include "platform/MainThreadQueue.h"
#include "platform/Network.h"
#include "platform/Preferences.h"
#include "platform/Random.h"
#include "platform/Store.h"
#include "platform/Window.h"

namespace platform {

/// Everything a device offers, made by one implementation (desktop or simulated) and handed to
/// the engine. The members live as long as this object.
struct Platform {
    std::unique_ptr<platform::MainThreadQueue> MainThread;
    std::unique_ptr<platform::Window> Screen;
    std::unique_ptr<platform::Input> Events;
    std::unique_ptr<platform::Clock> Time;
    std::unique_ptr<platform::Random> Chance;
    std::unique_ptr<platform::DataFolder> Data;
    std::unique_ptr<platform::Preferences> Prefs;
    std::unique_ptr<platform::Network> Net;
    std::unique_ptr<platform::Device> System;
    std::unique_ptr<platform::AdMediation> Ads;
    std::unique_ptr<platform::Store> Purchases;
    /// The read-only assets folder (the built assets beside the program).
    std::string AssetsRoot;

    Platform();
    ~Platform();
    Platform(Platform&&) noexcept;
    Platform& operator=(Platform&&) noexcept;
};

}  // namespace platform
