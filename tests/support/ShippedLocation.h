#pragma once
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "engine/core/Application.h"
#include "engine/physics/Physics.h"
#include "engine/resources/PaletteLoader.h"
#include "engine/resources/Resources.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/scene3d/SceneRenderer.h"
#include "game/characters/waypoints/WaypointsContainer.h"
#include "game/presentation/camera/CameraClasses.h"
#include "game/presentation/lighting/LightingClasses.h"
#include "platform/simulated/SimulatedPlatform.h"
#include "support/LocationServices.h"

namespace support {

/// The location load services over the shipped assets, on a device without graphics that knows
/// every component a location's scenery puts on its objects.
inline std::unique_ptr<engine::Application> StartShippedLocations(platform::simulated::Simulated& sim) {
    auto scenery = [](engine::Application& world) {
        engine::Physics::Install(world);
        engine::SceneRenderer::RegisterClasses(world);
        Tessarn::RegisterCameraClasses(world.Classes());
        Tessarn::RegisterLightingClasses(world.Classes());
        engine::InstallTemplates(world);
        engine::LoadPalette(world.Get<engine::Resources>());
    };
    return StartLocationServices(sim, SHELTER_ASSETS_DIR, kLocationLoadServices, scenery);
}

/// A walking graph is one whole: every link runs both ways, and from the first node every node is
/// reached.
inline void ExpectOneTwoWayGraph(const Tessarn::WaypointsContainer& graph) {
    using Tessarn::MapWaypoint;
    const auto& nodes = graph.Waypoints();
    ASSERT_FALSE(nodes.empty());
    std::set<const MapWaypoint*> reached{nodes.front().TryGet()};
    std::vector<const MapWaypoint*> open{nodes.front().TryGet()};
    while (!open.empty()) {
        const MapWaypoint* node = open.back();
        open.pop_back();
        for (const auto& next : node->Neighbors) {
            ASSERT_TRUE(next.IsAlive());
            const auto& back = next->Neighbors;
            EXPECT_TRUE(std::any_of(back.begin(), back.end(), [&](const auto& n) { return n.TryGet() == node; }));
            if (reached.insert(next.TryGet()).second) open.push_back(next.TryGet());
        }
    }
    EXPECT_EQ(reached.size(), nodes.size());
}

}  // namespace support
