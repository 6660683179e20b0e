#pragma once
#include <spdlog/spdlog.h>

#include <memory>
#include <span>

#include "engine/core/Application.h"
#include "engine/scene/TemplateLibrary.h"
#include "game/framework/services/ServiceLocator.h"
#include "game/framework/services/ServiceRegistration.h"
#include "platform/simulated/SimulatedPlatform.h"

namespace bench {

/// A simulated device without graphics running the given services, started at once; the log is
/// off, since what a benchmark measures is not its lines.
struct HeadlessServices {
    platform::simulated::Simulated Sim;
    std::unique_ptr<engine::Application> App;

    explicit HeadlessServices(std::span<const Tessarn::ServiceRegistration> services) {
        spdlog::set_level(spdlog::level::off);
        platform::simulated::Options options;
        options.WithGraphics = false;
        Sim = platform::simulated::MakeSimulatedPlatform(options);
        App = std::make_unique<engine::Application>(Sim.Device);
        engine::InstallTemplates(*App);
        App->Install(std::make_unique<Tessarn::ServiceLocator>()).Init(services);
    }
};

}  // namespace bench
