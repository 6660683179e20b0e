/*
 * Turns parsed template files into live objects in a scene. A TemplateBuild carries one call: it
 * walks the JSON tree, makes objects and components, and reads fields through TemplateReader,
 * which only records references and operations because their targets may come later in the file.
 * Once the tree stands, ResolveReferences sets them and FillGatheredLists fills the lists. All of
 * this happens under a wake guard, so no component wakes half set. Errors in the data are logged
 * with file and place, and the build goes on with the rest where it can.
 */
#include "engine/scene/TemplateLibrary.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"

namespace engine {

using nlohmann::ordered_json;

namespace {

// Counts templates instanced inside each other, not levels of children. The message in
// BuildTemplate spells the number out, so change both together.
constexpr std::size_t kMaxInstanceDepth = 64;

// Escapes one key for a JSON pointer: "a/b" becomes "a~1b", so its slash is not taken for a level.
std::string PointerToken(std::string_view token) {
    std::string out;
    AppendJsonPointerToken(out, token);
    return out;
}

std::string ShowPlace(const std::string& where) { return where.empty() ? "/" : where; }

/// A reference or named operation read from data, set once the tree is complete.
struct PendingReference {
    Archive::ReferenceSlot Slot;
    Archive::OperationSlot Operation;  // set for an operation instead of Slot
    std::string Path;
    GameObject* Scope = nullptr;  // null: a path from the scene's roots
    // A copy, because references are resolved after the FileScope they were read under is gone.
    std::string File;
    std::string Where;
    std::string FieldPlace;  // relative to the component's fields, to drop it when the field is re-read
};

struct ComponentRecord {
    Component* Made = nullptr;
    std::vector<PendingReference> References;
};

/// The file whose data is being read, and the root its reference paths start from.
struct FileScope {
    const std::string* File = nullptr;
    // Null until BuildNode makes the first object of the file.
    GameObject* Root = nullptr;
    // Set for a scene file, which has no single root: Root then stays null and paths start from
    // the scene's roots.
    bool SceneLevel = false;
};

/// Reads a component's fields from a template: references are recorded for later, and lists
/// and optional values that are read again drop the references recorded inside them.
class TemplateReader : public JsonReader {
public:
    // A null record means that references and operations are refused, as for positions and other
    // plain values.
    TemplateReader(const ordered_json& fields, const FileScope& scope, std::string base, ComponentRecord* record)
        : JsonReader(fields, *scope.File, std::move(base), JsonOptions::Data()), _scope(scope), _record(record) {}

    // Checks and records, but assigns nothing yet. A second read of the same field, as by an
    // override, first drops the earlier record, so the last one wins; null or an empty text then
    // leaves nothing to resolve. Entries that hold an operation have a null RefPointer and are
    // passed over.
    void Reference(const ReferenceSlot& slot) override {
        const ordered_json& node = Current();
        if (!_record) return Fail("a reference is not allowed here");
        if (!node.is_null() && !node.is_string()) return Fail("expected a path");
        std::erase_if(_record->References, [&](const PendingReference& r) {
            return r.Slot.RefPointer && r.Slot.RefPointer == slot.RefPointer;
        });
        if (node.is_null() || node.get_ref<const std::string&>().empty()) return;
        // The slot keeps a raw address inside the component, which must stay valid until
        // ResolveReferences.
        _record->References.push_back(PendingReference{slot, {}, node.get_ref<const std::string&>(), _scope.Root,
                                                       *_scope.File, Where(), RelativeWhere()});
    }
    void Operation(const OperationSlot& slot) override {
        if (!_record) return Fail("an operation is not allowed here");
        std::erase_if(_record->References,
                      [&](const PendingReference& r) { return r.Operation.CallPointer == slot.CallPointer; });
        // Serialize for OperationCall gets here only after reading a non-empty text from this same
        // node, so it can be taken as a string.
        _record->References.push_back(PendingReference{{}, slot, Current().get<std::string>(), _scope.Root,
                                                       *_scope.File, Where(), RelativeWhere()});
    }
    void Gather(const GatherSlot&) override { Fail("this list is gathered on load; leave it out"); }

    std::size_t BeginList(std::size_t count) override {
        DropInside();
        return JsonReader::BeginList(count);
    }
    std::vector<std::string> BeginMap(const std::vector<std::string>& keys) override {
        DropInside();
        return JsonReader::BeginMap(keys);
    }
    // Asked before an optional value is read anew. OperationCall asks it too, so a null in an
    // override also cancels the operation recorded for that field.
    bool IsNull() override {
        DropInside();
        return JsonReader::IsNull();
    }

private:
    // The value here is about to be replaced: references recorded inside it point at memory
    // that the new value may not reuse.
    void DropInside() {
        if (!_record || _record->References.empty()) return;
        std::string place = RelativeWhere();
        // With the place "/Items" this drops "/Items" and "/Items/0" but keeps "/ItemsExtra",
        // because the character after the prefix must be a slash.
        std::erase_if(_record->References, [&](const PendingReference& r) {
            return r.FieldPlace == place ||
                   (r.FieldPlace.size() > place.size() && r.FieldPlace.compare(0, place.size(), place) == 0 &&
                    r.FieldPlace[place.size()] == '/');
        });
    }

    // Held by reference, so the scope has to outlive the reader.
    const FileScope& _scope;
    ComponentRecord* _record;
};

/// Visits a component's fields without reading or writing anything, to find its Gathered lists.
class GatherProbe : public Archive {
public:
    std::vector<GatherSlot> Slots;

    // Posing as a writer makes the fields' Serialize functions offer what they hold instead of
    // assigning to it.
    bool IsReading() const override { return false; }
    bool BeginField(std::string_view) override { return true; }
    void EndField() override {}
    bool BeginObject() override { return true; }
    void EndObject() override {}
    std::size_t BeginList(std::size_t count) override { return count; }
    void BeginElement(std::size_t) override {}
    void EndElement() override {}
    void EndList() override {}
    std::vector<std::string> BeginMap(const std::vector<std::string>& keys) override { return keys; }
    void BeginEntry(const std::string&) override {}
    void EndEntry() override {}
    void EndMap() override {}
    bool IsNull() override { return false; }
    void WriteNull() override {}
    void Value(bool&) override {}
    void Value(std::int64_t&) override {}
    void Value(std::uint64_t&) override {}
    void Value(float&) override {}
    void Value(double&) override {}
    void Value(std::string&) override {}
    void Fail(std::string_view) override {}
    std::string Where() const override { return {}; }
    void Reference(const ReferenceSlot&) override {}
    // The slots point into the visited component and are of use only while it lives.
    void Gather(const GatherSlot& slot) override { Slots.push_back(slot); }
};

// The Assign and Add callbacks cast their void pointer back to Object, so every object must be
// converted to Object before it loses its type. Passing a derived pointer directly could give them
// a wrong address.
void* AsObject(Object* object) { return static_cast<void*>(object); }

}  // namespace

/// One call of Instantiate: what was made, and what is left to set once the tree is complete.
struct TemplateBuild {
    TemplateLibrary& Library;
    Scene& TargetScene;
    std::vector<std::string> Stack;  // templates being instanced, outermost first
    // Keeps a share in each template, so the JSON being walked lives until the build ends.
    std::vector<Shared<Template>> Used;
    std::vector<ComponentRecord> Records;  // in the order the components were made
    // Holds positions rather than addresses, because Records may move its elements as it grows.
    std::unordered_map<Component*, std::size_t> RecordIndex;

    void Error(const std::string& file, const std::string& where, std::string_view message) {
        Log::Error("[Data] {}: {}: {}", file, ShowPlace(where), message);
    }

    // Makes an instance of a whole template file, or logs why not and returns null. An error names
    // the place in the referring file when there is one, and otherwise the template itself.
    GameObject* BuildTemplate(const std::string& path, GameObject* parent, const std::string* referringFile,
                              const std::string& referringWhere) {
        auto refuse = [&](std::string_view message) {
            if (referringFile)
                Error(*referringFile, referringWhere, message);
            else
                Log::Error("[Data] {}: {}", Resources::DisplayNameOf(path, ".json"), message);
            return nullptr;
        };
        if (!Resources::IsSafePath(path))
            return refuse("template path \"" + path + "\" refused: it must stay inside the assets folder");
        // The stack holds only templates still being built, so using one twice side by side is
        // fine. If A holds B and B holds A, the stack is A, B and the message reads "A -> B -> A".
        if (std::find(Stack.begin(), Stack.end(), path) != Stack.end()) {
            std::string chain;
            for (const auto& p : Stack) chain += p + " -> ";
            return refuse("instancing cycle: " + chain + path);
        }
        // With 64 templates open, the next one is refused.
        if (Stack.size() >= kMaxInstanceDepth) return refuse("templates nested deeper than 64");
        Shared<Template> templ = Library._resources.Cached<Template>(path);
        if (!templ) {
            // Tells a missing file, which is reported at the place that names it, from one that
            // exists but fails to load.
            if (!Library._resources.Exists<Template>(path)) return refuse("missing template \"" + path + "\"");
            templ = Library._resources.Load<Template>(path);
            if (!templ) return nullptr;  // its parse error is logged with its file
        }
        Used.push_back(templ);

        Stack.push_back(path);
        // Each template gets its own scope, so the paths in a nested file start at that file's
        // root and not at the outer one.
        FileScope scope{&templ->FileName(), nullptr, false};
        // The root of "UI/Kit/Button" is called "Button" unless the file or the instancing node
        // gives a name.
        auto slash = path.rfind('/');
        GameObject* root =
            BuildNode(templ->Root(), "", parent, scope, slash == std::string::npos ? path : path.substr(slash + 1));
        Stack.pop_back();
        return root;
    }

    GameObject* BuildNode(const ordered_json& node, const std::string& where, GameObject* parent, FileScope& scope,
                          const std::string& defaultName) {
        const std::string& file = *scope.File;
        if (!node.is_object()) {
            Error(file, where, "expected an object");
            return nullptr;
        }
        const ordered_json *templ = nullptr, *name = nullptr, *active = nullptr, *position = nullptr,
                           *rotation = nullptr, *scale = nullptr, *components = nullptr, *children = nullptr,
                           *overrides = nullptr;
        // First sorts the keys into pointers, so that they are applied in the fixed order below
        // whatever their order in the file. An unknown key is logged and the node is still built.
        for (const auto& [key, value] : node.items()) {
            const ordered_json** slot = key == "template"     ? &templ
                                        : key == "name"       ? &name
                                        : key == "active"     ? &active
                                        : key == "position"   ? &position
                                        : key == "rotation"   ? &rotation
                                        : key == "scale"      ? &scale
                                        : key == "components" ? &components
                                        : key == "children"   ? &children
                                        : key == "overrides"  ? &overrides
                                                              : nullptr;
            if (slot)
                *slot = &value;
            else
                Error(file, where + "/" + PointerToken(key), "unknown key");
        }

        GameObject* object = nullptr;
        if (templ) {
            if (!templ->is_string()) {
                Error(file, where + "/template", "expected a text");
                return nullptr;
            }
            // The instance is complete when this returns, apart from its references, and the other
            // keys of this node are then applied on top of it. A failed instance drops this node
            // with its children, while its siblings are still built.
            object = BuildTemplate(templ->get_ref<const std::string&>(), parent, &file, where + "/template");
            if (!object) return nullptr;
        } else {
            object = &TargetScene.CreateObject(defaultName, parent);
        }
        // Must come before components and children are read, as each recorded reference copies the
        // root from the scope.
        if (!scope.Root && !scope.SceneLevel) scope.Root = object;

        if (name) {
            if (name->is_string())
                object->SetName(name->get<std::string>());
            else
                Error(file, where + "/name", "expected a text");
        }
        if (active) {
            if (active->is_boolean())
                object->SetActive(active->get<bool>());
            else
                Error(file, where + "/active", "expected true or false");
        }
        Transform& transform = object->GetTransform();
        if (position) {
            glm::vec3 p = transform.LocalPosition();
            ReadPlain(*position, scope, where + "/position", p);
            transform.SetLocalPosition(p);
        }
        if (rotation) {
            // An instance starts from the angles its template gave it, a new object from zero.
            glm::vec3 euler = templ ? transform.LocalEulerAngles() : glm::vec3(0);
            ReadPlain(*rotation, scope, where + "/rotation", euler);
            transform.SetLocalEulerAngles(euler);
        }
        if (scale) {
            glm::vec3 s = transform.LocalScale();
            ReadPlain(*scale, scope, where + "/scale", s);
            transform.SetLocalScale(s);
        }
        if (components) ApplyComponents(*object, *components, where + "/components", scope);
        if (children) {
            if (!children->is_array()) {
                Error(file, where + "/children", "expected a list");
            } else {
                // Children without a name are all called "Object", so give a name to those that a
                // path should reach. A child that fails does not stop the next ones.
                for (std::size_t i = 0; i < children->size(); ++i)
                    BuildNode((*children)[i], where + "/children/" + std::to_string(i), object, scope, "Object");
            }
        }
        // Comes last, so that its paths can also name children this node has just added.
        if (overrides) ApplyOverrides(*object, *overrides, where + "/overrides", scope);
        return object;
    }

    template <class T>
    void ReadPlain(const ordered_json& json, const FileScope& scope, const std::string& where, T& value) {
        TemplateReader reader(json, scope, where, nullptr);
        Serialize(reader, value);
    }

    void ApplyOverrides(GameObject& instance, const ordered_json& overrides, const std::string& where,
                        FileScope& scope) {
        if (!overrides.is_object()) return Error(*scope.File, where, "expected an object");
        for (const auto& [path, components] : overrides.items()) {
            std::string place = where + "/" + PointerToken(path);
            // Other paths start below the instance, not at the root of the file that holds the
            // override.
            GameObject* target = path.empty() || path == "." ? &instance : instance.Find(path);
            if (!target) {
                Error(*scope.File, place, "no object \"" + path + "\" in the instance");
                continue;
            }
            if (!components.is_object()) {
                Error(*scope.File, place, "expected an object");
                continue;
            }
            // Components by class, "active" to show or hide that object of the instance, and
            // "children" to add below it.
            for (const auto& [key, value] : components.items()) {
                std::string at = place + "/" + PointerToken(key);
                if (key == "active") {
                    if (value.is_boolean())
                        target->SetActive(value.get<bool>());
                    else
                        Error(*scope.File, at, "expected true or false");
                } else if (key != "children") {
                    // Every other key is taken as a class name.
                    ApplyComponent(*target, key, value, at, scope);
                } else if (!value.is_array()) {
                    Error(*scope.File, at, "expected a list");
                } else {
                    // Added children are read under the scope of the overriding file, so their
                    // references start at that file's root even though they hang below the
                    // instance.
                    for (std::size_t i = 0; i < value.size(); ++i)
                        BuildNode(value[i], at + "/" + std::to_string(i), target, scope, "Object");
                }
            }
        }
    }

    void ApplyComponents(GameObject& object, const ordered_json& components, const std::string& where,
                         FileScope& scope) {
        if (!components.is_object()) return Error(*scope.File, where, "expected an object");
        for (const auto& [className, fields] : components.items())
            ApplyComponent(object, className, fields, where + "/" + PointerToken(className), scope);
    }

    // Reads fields into the object's component of this class, and makes one only if there is none,
    // which is how an override changes a component that the template already set up. Each failure
    // is logged and leaves the other components to be read.
    void ApplyComponent(GameObject& object, const std::string& className, const ordered_json& fields,
                        const std::string& where, FileScope& scope) {
        const std::string& file = *scope.File;
        const ClassInfo* info = Library._classes.Find(className);
        if (!info) return Error(file, where, "unknown component " + className);
        if (!info->IsA(ClassOf<Component>())) return Error(file, where, className + " is not a component");
        if (!fields.is_object()) return Error(file, where, "expected an object");

        Component* component = nullptr;
        // The class must match exactly, so a component of a derived class does not count. There is
        // no break: among several matches the last one is used.
        for (const auto& c : object.Components())
            if (&c->GetClass() == info && !c->IsDestroyed()) component = c.get();
        if (!component) {
            if (!info->New) return Error(file, where, className + " cannot be made");
            auto* made = dynamic_cast<Component*>(static_cast<Object*>(info->New()));
            if (!made) return Error(file, where, className + " is not a component");
            // The object takes ownership here. The wake guard held by the caller keeps Awake from
            // running before the fields below are read.
            object.Attach(std::unique_ptr<Component>(made));
            component = made;
            RecordIndex.emplace(made, Records.size());
            Records.push_back(ComponentRecord{made, {}});
        }
        auto it = RecordIndex.find(component);
        // A component that this build did not make has no record: its plain fields can be set, but
        // the reader refuses references in them.
        ComponentRecord* record = it == RecordIndex.end() ? nullptr : &Records[it->second];
        TemplateReader reader(fields, scope, where, record);
        if (!reader.BeginObject()) return;
        info->VisitFields(AsObject(component), reader);
        reader.EndObject();
    }

    GameObject* FindTarget(const PendingReference& ref, const std::string& path) {
        // A path under a scope leaves out the root's own name, while in a scene file it begins
        // with the name of a root object. A lone "." means the scope's root; in a scene file there
        // is none, so it ends in the error below.
        GameObject* target = path == "." ? ref.Scope : ref.Scope ? ref.Scope->Find(path) : TargetScene.Find(path);
        if (!target) Error(ref.File, ref.Where, "unknown reference \"" + path + "\"");
        return target;
    }

    void ResolveOperation(const PendingReference& ref) {
        // "Path/To/Object:ClassName.Operation", or "ClassName.Operation" on the root.
        auto colon = ref.Path.find(':');
        std::string path = colon == std::string::npos ? "." : ref.Path.substr(0, colon);
        std::string name = colon == std::string::npos ? ref.Path : ref.Path.substr(colon + 1);
        // "Popups/Settings:Window.Close" gives the path "Popups/Settings", the class "Window" and
        // the operation "Close". The last dot splits, so a class name may itself contain dots.
        auto dot = name.rfind('.');
        // Refuses "Window", ".Close", "Window." and ":Window.Close", each of which lacks a part.
        if (dot == std::string::npos || dot == 0 || dot + 1 == name.size() || path.empty())
            return Error(ref.File, ref.Where, "\"" + ref.Path + "\" is not of the form Path:ClassName.Operation");
        std::string className = name.substr(0, dot), operationName = name.substr(dot + 1);
        const ClassInfo* info = Library._classes.Find(className);
        if (!info) return Error(ref.File, ref.Where, "unknown component " + className);
        const OperationInfo* operation = info->FindOperation(operationName);
        if (!operation) return Error(ref.File, ref.Where, "unknown operation " + name);
        GameObject* target = FindTarget(ref, path);
        if (!target) return;
        for (const auto& c : target->Components()) {
            // Unlike ApplyComponent this accepts derived classes, and the first live match is the
            // target.
            if (c->IsDestroyed() || !c->GetClass().IsA(*info)) continue;
            return ref.Operation.Assign(ref.Operation.CallPointer, AsObject(c.get()), operation);
        }
        Error(ref.File, ref.Where, "no " + className + " on \"" + path + "\"");
    }

    // Needs the complete tree, so that a reference can point at objects built after it and at
    // those added by overrides.
    void ResolveReferences() {
        for (auto& record : Records) {
            for (auto& ref : record.References) {
                if (ref.Operation.CallPointer) {
                    ResolveOperation(ref);
                    continue;
                }
                GameObject* target = FindTarget(ref, ref.Path);
                if (!target) continue;
                // Assign returns false when the type does not fit, so the field's type need not be
                // known here. The object itself is tried first, then its live components in order,
                // and the first fit wins: a Ref<Object> field gets the object, not one of its
                // components.
                if (ref.Slot.Assign(ref.Slot.RefPointer, AsObject(target))) continue;
                bool assigned = false;
                for (const auto& c : target->Components()) {
                    if (c->IsDestroyed() || !ref.Slot.Assign(ref.Slot.RefPointer, AsObject(c.get()))) continue;
                    assigned = true;
                    break;
                }
                if (!assigned)
                    Error(ref.File, ref.Where, std::string("no ") + ref.Slot.TypeName + " on \"" + ref.Path + "\"");
            }
            record.References.clear();
        }
    }

    void FillGatheredLists() {
        std::vector<Component*> below;
        for (auto& record : Records) {
            Component* c = record.Made;
            if (!Library.HasGatheredLists(c->GetClass(), AsObject(c))) continue;
            GatherProbe probe;
            c->GetClass().VisitFields(AsObject(c), probe);
            below.clear();
            // Includes inactive objects, and lists the component's own object before those below
            // it.
            c->Owner().GetComponentsInChildren(below, true);
            for (const auto& slot : probe.Slots) {
                // Emptied first, so the list holds just what is found now; Add leaves out
                // components of other types.
                slot.Clear(slot.ListPointer);
                for (Component* found : below) slot.Add(slot.ListPointer, AsObject(found));
            }
        }
    }
};

TemplateLibrary::TemplateLibrary(Resources& resources, ClassRegistry& classes)
    : _resources(resources), _classes(classes) {}

TemplateLibrary::~TemplateLibrary() = default;

// Probes the first instance of a class and keeps the answer by class, so later instances skip the
// visit.
bool TemplateLibrary::HasGatheredLists(const ClassInfo& info, void* instance) {
    auto it = _gathers.find(&info);
    if (it != _gathers.end()) return it->second;
    GatherProbe probe;
    info.VisitFields(instance, probe);
    return _gathers[&info] = !probe.Slots.empty();
}

GameObject* TemplateLibrary::Instantiate(std::string_view path, Scene& scene, GameObject* parent) {
    // Declared first so that it ends last: references and gathered lists are set before anything
    // wakes. If the caller already holds a guard on this scene, waking waits for that one.
    Scene::WakeGuard guard(scene);
    TemplateBuild build{*this, scene, {}, {}, {}, {}};
    GameObject* root = build.BuildTemplate(std::string(path), parent, nullptr, "");
    build.ResolveReferences();
    build.FillGatheredLists();
    return root;
}

// Builds a scene file, whose top-level children become root objects. False means that the file
// could not be used at all; errors in single nodes are logged and still give true.
bool TemplateLibrary::BuildScene(std::string_view path, Scene& scene) {
    std::string name(path);
    if (!Resources::CheckPath(name)) return false;
    if (!_resources.Exists<Template>(name)) {
        Log::Error("[Data] {}: missing scene template", Resources::DisplayNameOf(name, ".json"));
        return false;
    }
    Shared<Template> templ = _resources.Load<Template>(name);
    if (!templ) return false;

    Scene::WakeGuard guard(scene);
    // The stack starts with the scene's own path, so a template that instances this file is
    // refused as a cycle.
    TemplateBuild build{*this, scene, {name}, {templ}, {}, {}};
    FileScope scope{&templ->FileName(), nullptr, true};
    const ordered_json& root = templ->Root();
    if (!root.is_object()) {
        build.Error(templ->FileName(), "", "expected an object");
        return false;
    }
    for (const auto& [key, value] : root.items()) {
        if (key != "children") {
            build.Error(templ->FileName(), "/" + PointerToken(key), "unknown key");
            continue;
        }
        if (!value.is_array()) {
            build.Error(templ->FileName(), "/children", "expected a list");
            continue;
        }
        for (std::size_t i = 0; i < value.size(); ++i)
            build.BuildNode(value[i], "/children/" + std::to_string(i), nullptr, scope, "Object");
    }
    build.ResolveReferences();
    build.FillGatheredLists();
    return true;
}

TemplateLibrary& InstallTemplates(Application& app) {
    // A second call returns the library already installed, so the loader is registered once.
    if (auto* installed = app.Find<TemplateLibrary>()) return *installed;
    Resources& resources = InstallResources(app);
    // Has to come before the first template is loaded, since it tells Resources how to read one.
    Template::RegisterLoader(resources);
    return app.Install(std::make_unique<TemplateLibrary>(resources, app.Classes()));
}

namespace {
struct SceneBuildList {
    std::vector<std::string> Scenes;
    static void Describe(ClassBuilder<SceneBuildList>& c) { c.Field<&SceneBuildList::Scenes>("Scenes"); }
};
}  // namespace

void RegisterSceneTemplates(Application& app) {
    TemplateLibrary& library = InstallTemplates(app);
    Resources& resources = app.Get<Resources>();
    SceneBuildList list;
    resources.ReadData("Scenes/BuildList", list);
    // The position in the list is the build index, and a refused name still uses up its own: if
    // the second of three is refused, the third keeps index 2.
    for (std::size_t i = 0; i < list.Scenes.size(); ++i) {
        const std::string& name = list.Scenes[i];
        std::string path = "Scenes/" + name;
        // A name with a slash is refused even where the path would be accepted, so scenes lie
        // directly in the Scenes folder.
        if (!Resources::IsSafePath(path) || name.find('/') != std::string::npos) {
            Log::Error("[Data] assets/Scenes/BuildList.json: /Scenes/{}: \"{}\" is not a scene name", i, name);
            continue;
        }
        // The builder refers to the library, which the application owns, and so must not run after
        // that is gone. The path is copied because it ends with this turn of the loop.
        app.Scenes().Register(name, static_cast<int>(i),
                              [&library, path](Scene& scene) { library.BuildScene(path, scene); });
    }
}

}  // namespace engine
