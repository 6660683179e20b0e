#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiSystem.h"
#include "platform/Platform.h"

/// An application with the interface module, one scene and a canvas scaled for 1080 x 1920
/// on a screen of the same size; records error lines of the log.
class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        ui = &app.Install(std::make_unique<engine::UiSystem>(app, SHELTER_ASSETS_DIR));
        ui->SetScreen({1080, 1920});
        logId = engine::Log::AddListener([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) errors.emplace_back(line);
        });
        app.Scenes().Register("Interface", 0, [](engine::Scene&) {});
        scene = app.Scenes().Load("Interface");
        canvasObject = &scene->CreateObject("Canvas");
        canvas = &canvasObject->AddComponent<engine::Canvas>();
        canvasObject->AddComponent<engine::CanvasScaler>();
    }
    ~UiFixture() override { engine::Log::RemoveListener(logId); }

    /// An element under `parent` (the canvas by default) with a fixed anchor point.
    engine::GameObject& Element(const std::string& name, glm::vec2 position, glm::vec2 size,
                                engine::GameObject* parent = nullptr, glm::vec2 anchor = {0.5f, 0.5f}) {
        auto& o = scene->CreateObject(name, parent ? parent : canvasObject);
        auto& rt = o.AddComponent<engine::RectTransform>();
        rt.AnchorMin = rt.AnchorMax = anchor;
        rt.AnchoredPosition = position;
        rt.SizeDelta = size;
        return o;
    }
    static engine::RectTransform& Rt(engine::GameObject& o) { return *o.GetComponent<engine::RectTransform>(); }

    void Frame(double seconds = 1.0 / 60) { app.RunFrame(seconds, false); }
    /// A tap at a point: press and release in the same place.
    bool Tap(float x, float y) {
        bool down = ui->Input().PointerDown(1, x, y);
        ui->Input().PointerUp(1, x, y);
        return down;
    }
    /// The middle of an element on screen, as placed now.
    glm::vec2 Centre(engine::GameObject& o) {
        ui->Refresh();
        const auto& r = Rt(o).ScreenRect();
        return {r.X + r.Width / 2, r.Y + r.Height / 2};
    }

    platform::Platform device;
    engine::Application app{device};
    engine::UiSystem* ui = nullptr;
    engine::Scene* scene = nullptr;
    engine::GameObject* canvasObject = nullptr;
    engine::Canvas* canvas = nullptr;
    std::vector<std::string> errors;
    int logId = 0;
};
