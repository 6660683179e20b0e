/*
 * Checks two camera components on an application with one empty scene: a listener that turns its
 * camera on and off by tagged requests from the view event bus, and a billboard that takes over
 * the camera's orientation. Requests go out through the fixture's Switch, and the tests run single
 * frames where a destruction or a rotation has to take effect.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/scene3d/CameraComponent.h"
#include "game/framework/events/ViewEventBus.h"
#include "game/presentation/camera/CameraEvents.h"
#include "game/presentation/camera/CameraFacingBillboard.h"
#include "game/presentation/camera/CameraStateListener.h"
#include "platform/Platform.h"

namespace {

class CameraStateTest : public ::testing::Test {
protected:
    CameraStateTest() {
        app.Scenes().Register("Core", 0, [](engine::Scene&) {});
        scene = app.Scenes().Load("Core");
    }
    void Switch(const char* tag, bool on) {
        Tessarn::EventChangeCameraState request;
        request.CameraTag = tag;
        request.IsActive = on;
        Tessarn::ViewEventBus::Publish(request);
    }
    // Declared before the application, which is built from it.
    platform::Platform device;
    engine::Application app{device};
    engine::Scene* scene = nullptr;
};

TEST_F(CameraStateTest, AnExtraCameraFollowsTheRequestsOfItsOwnTagOnly) {
    auto& object = scene->CreateObject("MentorCamera");
    auto& camera = object.AddComponent<engine::CameraComponent>();
    camera.Main = false;
    camera.SetEnabled(false);
    // The object sleeps while the listener is added, so the tag is already set when activation
    // wakes it.
    object.SetActive(false);
    auto& listener = object.AddComponent<Tessarn::CameraStateListener>();
    listener._tag = "Mentor";
    object.SetActive(true);
    Switch("Mentor", true);
    EXPECT_TRUE(camera.Enabled());
    // Both requests say off under a tag that does not match, the second by its case alone, so a
    // camera still on proves they were ignored.
    Switch("Management", false);
    Switch("mentor", false);
    EXPECT_TRUE(camera.Enabled());
    Switch("Mentor", false);
    EXPECT_FALSE(camera.Enabled());
    // Gone with its object: later requests reach nobody.
    object.Destroy();
    app.RunFrame(1.0 / 60, false);
    Switch("Mentor", true);
}

TEST_F(CameraStateTest, ABillboardKeepsTheCameraOrientation) {
    auto& cameraObject = scene->CreateObject("Camera");
    cameraObject.GetTransform().SetEulerAngles({40.0f, 45.0f, 0.0f});
    auto& camera = cameraObject.AddComponent<engine::CameraComponent>();
    auto& label = scene->CreateObject("PriceTag");
    label.GetTransform().SetPosition({3.0f, 1.0f, -2.0f});
    label.AddComponent<Tessarn::CameraFacingBillboard>();
    app.RunFrame(1.0 / 60, false);
    const engine::Camera view = camera.View();
    // Forward and up together fix the whole rotation. A dot product above 0.9999 allows less than
    // one degree between unit vectors.
    EXPECT_GT(glm::dot(label.GetTransform().Forward(), view.Forward()), 0.9999f);
    EXPECT_GT(glm::dot(label.GetTransform().Up(), view.Up()), 0.9999f);
}

}  // namespace
