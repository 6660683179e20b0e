/*
 * Brings the developer tools into the running game and holds small scene components that go with
 * them. Registration makes the classes known to the class registry, for templates that carry them,
 * and a scene-load listener instantiates the tools' templates. From there a button opens the
 * developer menu, and a per-frame component gives open building menus their shortcut widget.
 */
#include "game/presentation/debug/DebugTools.h"

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateLibrary.h"
#include "game/presentation/debug/DebugLanguageBar.h"
#include "game/presentation/debug/DebugLogViewer.h"
#include "game/presentation/debug/DebugMenu.h"
#include "game/presentation/debug/DebugVideoBar.h"
#include "game/presentation/debug/DebugWorldWidget.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/world/buildings/menus/BaseBuildingMenu.h"
#include "game/world/buildings/menus/CheatBuildingUpgradeWidget.h"
#include "game/world/buildings/views/BuildingView.h"
#include "game/world/useplaces/InteractableObjectView.h"

namespace Tessarn {

void DebugMenuButton::Open() {
    if (auto* manager = PopupSystem::PopupManager::Instance()) manager->ShowPopup(PopupSystem::PopupType::DebugMenu);
}

void ObjectsArrayRenamer::Describe(engine::ClassBuilder<ObjectsArrayRenamer>& c) {
    c.Field<&ObjectsArrayRenamer::_objects>("_objects")
        .Field<&ObjectsArrayRenamer::_namePrefix>("_namePrefix")
        .Field<&ObjectsArrayRenamer::_namePostfix>("_namePostfix")
        .Field<&ObjectsArrayRenamer::_startIndex>("_startIndex")
        .Operation<&ObjectsArrayRenamer::RenameObjects>("RenameObjects")
        .Operation<&ObjectsArrayRenamer::SortChildren>("SortChildren")
        .Operation<&ObjectsArrayRenamer::RenameInteractablePlaces>("RenameInteractablePlaces");
}

void ObjectsArrayRenamer::RenameObjects() {
    // The number follows the place in the list, so an unresolved entry leaves a gap: with prefix
    // "P", start 1 and the second of three unresolved, the names are P1 and P3.
    for (std::size_t i = 0; i < _objects.size(); ++i)
        if (auto* o = _objects[i].TryGet()) o->SetName(fmt::format("{}{}", _namePrefix, _startIndex + static_cast<int>(i)));
}

void ObjectsArrayRenamer::SortChildren() {
    // List position becomes sibling index; an unresolved entry is passed over but still uses up
    // its number.
    for (std::size_t i = 0; i < _objects.size(); ++i)
        if (auto* o = _objects[i].TryGet()) o->GetTransform().SetSiblingIndex(static_cast<int>(i));
}

void ObjectsArrayRenamer::RenameInteractablePlaces() {
    int k = 0;
    for (auto& ref : _objects) {
        auto* object = ref.TryGet();
        auto* place = object ? object->GetComponentInChildren<InteractableObjectView>(true) : nullptr;
        if (!place) continue;
        place->Id = fmt::format("{}{}{}", _namePrefix, _startIndex + k, _namePostfix);
        // Counts only the views found, so unlike RenameObjects it leaves no gap: from start 1,
        // with no view under the second of three objects, the numbers are 1 and 2.
        ++k;
    }
}

void FontMaterialPair::Describe(engine::ClassBuilder<FontMaterialPair>& c) {
    c.Field<&FontMaterialPair::Font>("Font").Field<&FontMaterialPair::Material>("Material");
}

void FontMigrateTool::Describe(engine::ClassBuilder<FontMigrateTool>& c) {
    c.Field<&FontMigrateTool::_font>("_font")
        .Field<&FontMigrateTool::_fontMaterialPairs>("_fontMaterialPairs")
        .Field<&FontMigrateTool::_templates>("_templates");
}

void BuildingMenuCheats::Update(float) {
    auto* manager = PopupSystem::PopupManager::Instance();
    // Once the template has proved unusable the flag stops further tries; otherwise the failed
    // attempt and its error would repeat every frame.
    if (!manager || _templateMissing) return;
    // The vault menu has no upgrades panel to redraw after a shortcut, so it gets none.
    for (auto type : {PopupSystem::PopupType::RoomBuildingMenu, PopupSystem::PopupType::ServiceBuildingMenu}) {
        // The cast gives null both for a menu that is not there and for a popup of another class,
        // so either just moves on to the next type.
        auto* menu = dynamic_cast<BaseBuildingMenu*>(manager->FindMade(type));
        if (!menu || !menu->IsShowed() || !menu->View()) continue;
        auto* widget = menu->CheatWidget();
        if (!widget) {
            auto* root = menu->Owner().Find("Panel/Sheet");
            // A menu without a "Panel/Sheet" object gets the widget directly under its own object.
            auto* made = engine::Application::Current().Get<engine::TemplateLibrary>().Instantiate(
                kTemplate, menu->GetScene(), root ? root : &menu->Owner());
            widget = made ? made->GetComponent<CheatBuildingUpgradeWidget>() : nullptr;
            if (!widget) {
                engine::Log::Error("[Developer] {}: no CheatBuildingUpgradeWidget at its root", kTemplate);
                _templateMissing = true;
                return;
            }
            // Hands the widget to the menu, so that CheatWidget() can find it on the next frame
            // and no second one is made.
            menu->AttachCheatWidget(*widget);
        }
        if (!widget->Owner().ActiveSelf()) widget->Owner().SetActive(true);
    }
}

// A new developer component that templates carry needs a line here besides its own Describe.
void RegisterDebugClasses(engine::ClassRegistry& classes) {
    classes.Add<PopupSystem::DebugMenu>();
    classes.Add<DebugMenuButton>();
    classes.Add<DebugLanguageBar>();
    classes.Add<DebugVideoBar>();
    classes.Add<DebugWorldWidget>();
    classes.Add<DebugWorldWidgetsContainer>();
    classes.Add<DebugEventPublisher>();
    classes.Add<ObjectsArrayRenamer>();
    classes.Add<FontMigrateTool>();
    classes.Add<DebugLogViewer>();
    classes.Add<CheatBuildingUpgradeWidget>();
    classes.Add<BuildingMenuCheats>();
}

void InstallDebugTools(engine::Application& app) {
    // `app` is captured by reference and the listener is not removed here, so the application must
    // outlive it.
    app.Scenes().SceneLoaded.Add(engine::Delegate<void(engine::Scene&)>::Unowned([&app](engine::Scene& scene) {
        // Scenes with another build index are ignored; each load of this one gets its own
        // instances.
        if (scene.BuildIndex() != 1) return;
        auto& templates = app.Get<engine::TemplateLibrary>();
        templates.Instantiate("UI/DeveloperTools", scene);
        templates.Instantiate("UI/Debug/LogViewer", scene);
    }));
}

}  // namespace Tessarn
