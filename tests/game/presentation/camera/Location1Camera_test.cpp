/*
 * Puts the camera template and the first location's template into one application and checks that
 * they fit together. The fixture registers the component classes, loads the palette, starts the
 * services and only then creates the two objects. Load announces the location on the service bus
 * by hand, from which the camera takes its limits and start point. The test then drags in eight
 * directions and records the extremes of the point looked at.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Application.h"
#include "engine/physics/Physics.h"
#include "engine/resources/PaletteLoader.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/scene/Transform.h"
#include "engine/scene3d/CameraComponent.h"
#include "engine/scene3d/SceneRenderer.h"
#include "game/framework/events/EventBuses.h"
#include "game/framework/services/ServiceLocator.h"
#include "game/framework/services/ServiceTicker.h"
#include "game/presentation/camera/CameraClasses.h"
#include "game/presentation/camera/GameCamera.h"
#include "game/presentation/camera/GameCameraTarget.h"
#include "game/presentation/input/InputService.h"
#include "game/presentation/input/WorldPointer.h"
#include "game/world/locations/LocationClasses.h"
#include "game/world/locations/LocationEvents.h"
#include "game/world/locations/LocationView.h"
#include "platform/Platform.h"
#include "support/ErrorLog.h"

namespace {

using engine::GameObject;

std::unique_ptr<Tessarn::Service> MakeInput() { return std::make_unique<Tessarn::InputService>(); }
const Tessarn::ServiceRegistration kServices[] = {{"InputService", {}, &MakeInput}};

// The camera template over the first location as the loader gives it to the camera: the two must
// agree on where the camera starts and how far it pans.
class Location1Camera : public ::testing::Test {
protected:
    Location1Camera() {
        engine::Physics::Install(app);
        // Classes are registered ahead of the first Instantiate, which has to find the components
        // that the templates name.
        engine::SceneRenderer::RegisterClasses(app);
        Tessarn::RegisterCameraClasses(app.Classes());
        Tessarn::RegisterLocationClasses(app.Classes());
        pointer = &Tessarn::WorldPointer::Of(app);
        pointer->SetScreenSize({540.0f, 960.0f});
        auto& templates = engine::InstallTemplates(app);
        engine::LoadPalette(app.Get<engine::Resources>());
        app.Scenes().Register("Gameplay", 0, [](engine::Scene& s) {
            s.CreateObject("Ticker").AddComponent<Tessarn::ServiceTicker>();
        });
        app.Scenes().Load("Gameplay");
        Tessarn::ServiceLocator::Start("Gameplay", kServices);
        // The camera exists before Load publishes its event, so it is there to receive it.
        engine::Scene& world = app.Scenes().Persistent();
        cameraObject = templates.Instantiate("Prefabs/GameCamera", world);
        location = templates.Instantiate("Locations/Location1", world);
    }

    void Load() {
        auto* view = location->GetComponent<Tessarn::LocationView>();
        // A missing view ends Load here, before the event could carry a null reference.
        ASSERT_TRUE(view);
        Tessarn::EventLocationLoaded loaded;
        loaded.Id = "Location1";
        loaded.View = engine::Ref<Tessarn::LocationView>(view);
        Tessarn::EventBuses::Current().Service.Publish(loaded);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) app.RunFrame(1.0 / 60, false);
    }

    // The log comes first among the members, so it already listens while the application and the
    // templates are set up.
    support::ErrorLog log;
    platform::Platform device = WithAssets();
    engine::Application app{device};
    Tessarn::WorldPointer* pointer = nullptr;
    GameObject* cameraObject = nullptr;
    GameObject* location = nullptr;

private:
    // Static, because it runs while the fixture's members are still being built: the assets root
    // must be in the platform before the application takes it.
    static platform::Platform WithAssets() {
        platform::Platform p;
        p.AssetsRoot = SHELTER_ASSETS_DIR;
        return p;
    }
};

TEST_F(Location1Camera, StartsOverTheEntryPointAndPansOnlyOverTheGround) {
    ASSERT_TRUE(cameraObject && location);
    auto* gameCamera = cameraObject->GetComponent<Tessarn::GameCamera>();
    ASSERT_TRUE(gameCamera);
    // The template's camera reference must lead to the component on the same object.
    EXPECT_EQ(gameCamera->Camera.TryGet(), cameraObject->GetComponent<engine::CameraComponent>());
    Load();
    EXPECT_FLOAT_EQ(gameCamera->ZoomMinSize, 9.0f);
    EXPECT_FLOAT_EQ(gameCamera->ZoomMaxSize, 17.0f);
    Frames(1);
    const glm::vec3 centre = gameCamera->CurrentCenterPlanePos();
    EXPECT_NEAR(centre.x, 0.0f, 0.01f);
    EXPECT_NEAR(centre.z, 2.0f, 0.01f);

    // Dragged far in every direction, the point looked at reaches the edges of the laid ground and
    // stays on it: x from -8 to 29, z from -17 to 17.
    glm::vec3 lowest = centre, highest = centre;
    // The diagonals are included because a direction on the screen need not run along one axis of
    // the world.
    for (glm::vec2 step : {glm::vec2{20, 0}, glm::vec2{-20, 0}, glm::vec2{0, 20}, glm::vec2{0, -20}, glm::vec2{20, 20},
                           glm::vec2{-20, -20}, glm::vec2{20, -20}, glm::vec2{-20, 20}}) {
        // One stroke covers 12 steps of 20 pixels, 240 in all, and so ends inside the 540 by 960
        // screen. Eight strokes add up to 1920 pixels along an axis.
        for (int stroke = 0; stroke < 8; ++stroke) {
            glm::vec2 at{270, 480};
            pointer->Handle(platform::PointerDown{0, at.x, at.y});
            Frames(1);
            for (int i = 0; i < 12; ++i) {
                at += step;
                pointer->Handle(platform::PointerMove{0, at.x, at.y});
                Frames(1);
            }
            pointer->Handle(platform::PointerUp{0, at.x, at.y});
            // A second of frames lets the carry-on after the release die down before the point is
            // measured.
            Frames(60);
            const glm::vec3 looked = gameCamera->CurrentCenterPlanePos();
            // Minimum and maximum are taken for each axis separately, so the two results are
            // corners of a box and need not be points the view visited.
            lowest = glm::min(lowest, looked);
            highest = glm::max(highest, looked);
        }
    }
    // The tolerance cuts both ways: stopping short of an edge fails just as going beyond it does.
    EXPECT_NEAR(lowest.x, -8.0f, 0.5f);
    EXPECT_NEAR(highest.x, 29.0f, 0.5f);
    EXPECT_NEAR(lowest.z, -17.0f, 0.5f);
    EXPECT_NEAR(highest.z, 17.0f, 0.5f);
    // Covers the set-up too, such as errors logged while the templates were created.
    EXPECT_TRUE(log.Lines.empty());
}

}  // namespace
