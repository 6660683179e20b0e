#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Application;
class ClassRegistry;
}  // namespace engine

namespace Tessarn {

/// The developer corner button that opens the developer menu.
class DebugMenuButton : public engine::Component {
    ENGINE_CLASS(DebugMenuButton, engine::Component)
public:
    static void Describe(engine::ClassBuilder<DebugMenuButton>& c) { c.Operation<&DebugMenuButton::Open>("Open"); }
    void Open();
};

/// A scene component without behaviour, kept for templates that carry it.
class DebugEventPublisher : public engine::Component {
    ENGINE_CLASS(DebugEventPublisher, engine::Component)
public:
    static void Describe(engine::ClassBuilder<DebugEventPublisher>&) {}
};

/// Names and orders a list of scene objects: "{prefix}{index}" from a start index.
class ObjectsArrayRenamer : public engine::Component {
    ENGINE_CLASS(ObjectsArrayRenamer, engine::Component)
public:
    static void Describe(engine::ClassBuilder<ObjectsArrayRenamer>& c);

    void RenameObjects();
    void SortChildren();
    /// Names the first use-place view under each object "{prefix}{index}{postfix}"; objects
    /// without one are skipped.
    void RenameInteractablePlaces();

    std::vector<engine::Ref<engine::GameObject>> _objects;
    std::string _namePrefix;
    std::string _namePostfix;
    int _startIndex = 0;
};

/// A font and the material that goes with it.
struct FontMaterialPair {
    static void Describe(engine::ClassBuilder<FontMaterialPair>& c);
    std::string Font;
    std::string Material;
};

/// A scene-editor holder of the font to move the listed templates to; it does nothing in the game.
class FontMigrateTool : public engine::Component {
    ENGINE_CLASS(FontMigrateTool, engine::Component)
public:
    static void Describe(engine::ClassBuilder<FontMigrateTool>& c);

    std::string _font;
    std::vector<FontMaterialPair> _fontMaterialPairs;
    std::vector<std::string> _templates;
};

/// Puts the developer shortcuts of a building ("Max", "All") into each building menu once it is
/// made, and shows them again whenever the menu opens, since the menu hides them.
class BuildingMenuCheats : public engine::Component {
    ENGINE_CLASS(BuildingMenuCheats, engine::Component)
public:
    BuildingMenuCheats() { WantsUpdates(engine::kUpdate); }
    static void Describe(engine::ClassBuilder<BuildingMenuCheats>&) {}
    static constexpr const char* kTemplate = "UI/Debug/BuildingCheats";

protected:
    void Update(float) override;

private:
    bool _templateMissing = false;
};

/// The developer menu's classes, for templates.
void RegisterDebugClasses(engine::ClassRegistry& classes);

/// Puts the developer tools (the menu's button and the developer bars) on their own canvas in the
/// "Core" scene whenever it loads. Builds with the developer menu call it at start.
void InstallDebugTools(engine::Application& app);

}  // namespace Tessarn
