/*
 * Builds a small world in the constructor and lets a test steer it through pointer events and
 * whole frames. The services start once the "Gameplay" scene is loaded, and the camera rig is then
 * made in the persistent scene. Down, Move, Up and Wheel only hand an event to the pointer; Frames
 * moves time on, and Seconds and Drag go through it. LoadLocation adds a location to the finished
 * world and announces it on the service event bus.
 */
#pragma once
#include <gtest/gtest.h>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <span>

#include "engine/core/Application.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/scene3d/CameraComponent.h"
#include "game/framework/events/EventBuses.h"
#include "game/framework/services/ServiceLocator.h"
#include "game/framework/services/ServiceRegistration.h"
#include "game/framework/services/ServiceTicker.h"
#include "game/presentation/camera/GameCamera.h"
#include "game/presentation/camera/GameCameraTarget.h"
#include "game/presentation/input/WorldPointer.h"
#include "game/world/locations/LocationCameraTargetsContainer.h"
#include "game/world/locations/LocationEvents.h"
#include "game/world/locations/LocationView.h"
#include "platform/Platform.h"
#include "support/AssetFolder.h"

namespace support {

/// A headless world: the services given, the game camera looking down at 40 degrees with no turn
/// (screen right is world +x, screen up is world +z) over a 540 x 960 screen, physics, and a
/// pointer driven by hand, one frame at a time.
class WorldFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr glm::vec2 kScreen{540.0f, 960.0f};
    // Half of kScreen, so the two must change together. Wheel uses it as the middle of its pinch.
    static constexpr glm::vec2 kCentre{270.0f, 480.0f};

    explicit WorldFixture(std::span<const Tessarn::ServiceRegistration> services) {
        // The device already points at this folder, and the file is in place before a scene loads
        // or a service starts.
        assets.Write("SettingsLinker.json", "{}");
        engine::Physics::Install(app);
        pointer = &Tessarn::WorldPointer::Of(app);
        pointer->SetScreenSize(kScreen);
        app.Scenes().Register("Gameplay", 0, [](engine::Scene& s) {
            s.CreateObject("Ticker").AddComponent<Tessarn::ServiceTicker>();
        });
        app.Scenes().Load("Gameplay");
        Tessarn::ServiceLocator::Start("Gameplay", services);
        world = &app.Scenes().Persistent();
        auto& rig = world->CreateObject("GameCamera");
        rig.GetTransform().SetLocalEulerAngles({40.0f, 0.0f, 0.0f});
        // Looking 40 degrees down from a height of 23, the view's middle meets the ground 23 / tan
        // 40 = 27.4 units ahead, so from z = -27 it starts near the origin, at about z = 0.4.
        rig.GetTransform().SetLocalPosition({0.0f, 23.0f, -27.0f});
        camera = &rig.AddComponent<engine::CameraComponent>();
        camera->OrthographicSize = 6.0f;
        gameCamera = &rig.AddComponent<Tessarn::GameCamera>();
        // The height at which a point 50 units ahead along a 40-degree view lies on the ground.
        gameCamera->DefaultY = 32.139f;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) app.RunFrame(kFrame, false);
    }
    // Rounds to the nearest whole frame: 0.5 s gives 30.5, cut to 30 frames, while 0.005 s gives
    // 0.8, cut to none.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }

    // Down, Move and Up all speak for pointer 0, so together they act as one finger.
    void Down(glm::vec2 at) { pointer->Handle(platform::PointerDown{0, at.x, at.y}); }
    void Move(glm::vec2 at) { pointer->Handle(platform::PointerMove{0, at.x, at.y}); }
    void Up(glm::vec2 at) { pointer->Handle(platform::PointerUp{0, at.x, at.y}); }
    void Wheel(float notches) { pointer->Handle(platform::Pinch{notches, kCentre.x, kCentre.y}); }
    /// Presses, moves `step` pixels every frame for `frames` frames, and keeps holding.
    glm::vec2 Drag(glm::vec2 from, glm::vec2 step, int frames) {
        Down(from);
        // The press gets a frame of its own before the first move, so a drag takes `frames` + 1
        // frames in all.
        Frames(1);
        for (int i = 0; i < frames; ++i) {
            from += step;
            Move(from);
            Frames(1);
        }
        // Where the finger now rests, for the Up that ends the drag: from {270, 480} by {10, 0}
        // over 5 frames it is {320, 480}.
        return from;
    }

    /// A location whose camera may move over `boundsSize` around the view of its entry point.
    Tessarn::LocationView& LoadLocation(glm::vec3 enterPoint, float enterSize, glm::vec3 boundsSize,
                                        float zoomMin, float zoomMax) {
        auto& root = world->CreateObject("Location1");
        auto& view = root.AddComponent<Tessarn::LocationView>();
        auto& enter = world->CreateObject("Enter_Point");
        enter.SetParent(&root);
        enter.GetTransform().SetPosition(enterPoint);
        auto& target = enter.AddComponent<Tessarn::GameCameraTarget>();
        target.OrthoSize = enterSize;
        auto& container = root.AddComponent<Tessarn::LocationCameraTargetsContainer>();
        container.Targets().Add("Enter_Point", engine::Ref<Tessarn::GameCameraTarget>(&target));
        view.CameraTargetsContainer = engine::Ref<Tessarn::LocationCameraTargetsContainer>(&container);
        // The bounds hold camera positions, not ground points, so the entry point is first turned
        // into the position that views it.
        view.Bounds.Center = gameCamera->GetTargetPosWithOffset(enterPoint, false);
        view.Bounds.Size = boundsSize;
        view.ZoomMin = zoomMin;
        view.ZoomMax = zoomMax;
        Tessarn::EventLocationLoaded loaded;
        loaded.Id = "Location1";
        loaded.View = engine::Ref<Tessarn::LocationView>(&view);
        // Published last, so that a subscriber reading the view at once finds its targets, bounds
        // and zoom limits filled in.
        Tessarn::EventBuses::Current().Service.Publish(loaded);
        return view;
    }

    // The order of these three matters: `device` is built from `assets`, and `app` from `device`.
    // Destruction runs the other way, so `app` goes first.
    AssetFolder assets;
    platform::Platform device = WithAssets();
    engine::Application app{device};
    Tessarn::WorldPointer* pointer = nullptr;
    engine::Scene* world = nullptr;
    engine::CameraComponent* camera = nullptr;
    Tessarn::GameCamera* gameCamera = nullptr;

private:
    // Runs while `device` is being initialised, when `assets` is the only member built, so it must
    // not touch the ones declared later.
    platform::Platform WithAssets() const {
        platform::Platform p;
        p.AssetsRoot = assets.Root();
        return p;
    }
};

}  // namespace support
