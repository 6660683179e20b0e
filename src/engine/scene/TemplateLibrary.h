#pragma once
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class Application;
class ClassRegistry;
class GameObject;
class Resources;
class Scene;
struct ClassInfo;

/// Builds scene objects from template files (assets/<path>.json). A node:
///   {"name": "Panel", "active": true, "position": {...}, "rotation": {Euler degrees}, "scale": {...},
///    "components": {"ClassName": {"field": value}}, "children": [nodes],
///    "template": "UI/Kit/Button", "overrides": {"Path/In/Instance": {"ClassName": {fields}}}}
/// A node with "template" is an instance of that template; its own keys apply on top (components
/// merged by class, children appended); an override may add "children" below an object inside the
/// instance ({"Body": {"children": [nodes]}}). Reference fields (Ref<GameObject>, Ref<SomeComponent>)
/// hold a path from the root of the file that wrote them ("Panel/Close", "." for the root
/// itself) and are set once the whole tree is built, as are Gathered lists and OperationCall
/// fields ("Panel/Close:Button.Press"); only then does anything wake. Errors name the file and
/// the JSON pointer, skip the node or field and go on.
class TemplateLibrary {
public:
    TemplateLibrary(Resources& resources, ClassRegistry& classes);
    ~TemplateLibrary();
    TemplateLibrary(const TemplateLibrary&) = delete;
    TemplateLibrary& operator=(const TemplateLibrary&) = delete;

    /// The root of the new tree (below `parent`, or a scene root), or nullptr when the template
    /// is missing or its root cannot be built.
    GameObject* Instantiate(std::string_view path, Scene& scene, GameObject* parent = nullptr);

    /// Builds a scene from a template of the form {"children": [nodes]}: each node becomes a
    /// root object, and references are paths from the scene's roots. False when it is missing.
    bool BuildScene(std::string_view path, Scene& scene);

    /// Whether instances of the class have Gathered lists (found on the first instance).
    bool HasGatheredLists(const ClassInfo& info, void* instance);

private:
    friend struct TemplateBuild;
    Resources& _resources;
    ClassRegistry& _classes;
    std::unordered_map<const ClassInfo*, bool> _gathers;
};

/// Installs Resources (unless present) with the template loader, and a TemplateLibrary; once.
TemplateLibrary& InstallTemplates(Application& app);

/// Registers every scene listed in "Scenes/BuildList.json" ({"Scenes": ["Gameplay", "Core"]}, the
/// build index being the position) with the scene manager, built from "Scenes/<Name>".
/// Installs the templates when they are not yet installed.
void RegisterSceneTemplates(Application& app);

}  // namespace engine
