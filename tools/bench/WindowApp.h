#pragma once
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/resources/PaletteLoader.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RegisterUiClasses.h"
#include "engine/ui/UiSystem.h"
#include "game/assembly/GameClasses.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/presentation/windows/RegisterWindowClasses.h"

namespace bench {

/// The interface of a phone screen with every game class and the game's templates and palette, as
/// the window benchmarks open windows in it.
inline void InstallWindowSystem(engine::Application& app, const std::string& assets) {
    app.Install(std::make_unique<engine::UiSystem>(app, assets)).SetScreen({1080, 1920});
    engine::RegisterUiClasses(app.Classes());
    Tessarn::RegisterWindowClasses(app.Classes());
    Tessarn::RegisterGameClasses(app.Classes());
    engine::InstallTemplates(app);
    engine::LoadPalette(app.Get<engine::Resources>());
}

/// A scaled canvas with the window manager on it: the least a scene needs to show windows.
inline void AddWindowCanvas(engine::Scene& scene) {
    auto& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    canvas.AddComponent<engine::CanvasScaler>();
    auto& rect = canvas.AddComponent<engine::RectTransform>();
    scene.CreateObject("PopupManager").AddComponent<Tessarn::PopupSystem::PopupManager>()._canvas = &rect;
}

}  // namespace bench
