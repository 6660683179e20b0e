#pragma once
#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/windows/PopupManager.h"

namespace support {

/// Registers a "Core" scene (build index 1) that holds only a bare canvas and the window manager
/// over it, for tests of windows that need no world.
inline void RegisterBareWindowScene(engine::Application& app) {
    app.Scenes().Register("Core", 1, [](engine::Scene& scene) {
        auto& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        canvas.AddComponent<engine::CanvasScaler>();
        auto& rect = canvas.AddComponent<engine::RectTransform>();
        auto& manager = scene.CreateObject("PopupManager").AddComponent<Tessarn::PopupSystem::PopupManager>();
        manager._canvas = &rect;
    });
}

}  // namespace support
