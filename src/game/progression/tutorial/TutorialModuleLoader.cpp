/*
 * Turns the JSON files of the tutorial modules folder into module records. Loading lists the
 * files, reads each one's text, parses it and walks the tree, creating triggers and actions by
 * class name through the class registry. Faults are logged and counted on the way instead of
 * ending the load, so one bad record costs only itself and the rest of its module is still read.
 * The finished modules are sorted by id.
 */
#include "game/progression/tutorial/TutorialModuleLoader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>

#include "engine/core/Json.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace Tessarn {

namespace {

using Json = nlohmann::ordered_json;

// Walks one parsed module and keeps the fault count for it. It holds a view of the file name and a
// reference to the registry, so both must outlive it.
class ModuleReader {
public:
    ModuleReader(std::string_view fileName, const engine::ClassRegistry& classes) : _file(fileName), _classes(classes) {}

    int Errors() const { return _errors; }

    // The root's pointer is empty and is logged as "/".
    void Fail(const std::string& where, std::string_view message) {
        ++_errors;
        engine::Log::Error("[Data] {}: {}: {}", _file, where.empty() ? "/" : where, message);
    }

    void ReadModule(const Json& root, TutorialModuleData& module) {
        if (!root.is_object()) return Fail("", "expected an object");
        for (const auto& [key, value] : root.items()) {
            const std::string where = Place("", key);
            if (key == "TriggerData") {
                // Null means no trigger and is not a fault; a record that cannot be made also
                // leaves the trigger empty.
                if (!value.is_null()) module.TriggerData = ReadRecord<TutorialTriggerData>(value, where);
            } else if (key == "Steps") {
                ReadSteps(value, where, module.Steps);
            } else if (key == "NextModuleId") {
                if (value.is_string())
                    module.NextModuleId = value.get<std::string>();
                else if (!value.is_null())
                    Fail(where, "expected a module id");
            } else {
                Fail(where, "unknown key");
            }
        }
    }

private:
    // Extends a JSON pointer by one token: "/Steps/0" and "Actions" give "/Steps/0/Actions".
    static std::string Place(const std::string& base, std::string_view token) {
        std::string place = base + "/";
        engine::AppendJsonPointerToken(place, token);
        return place;
    }

    void ReadSteps(const Json& steps, const std::string& where, std::vector<TutorialModuleStepData>& out) {
        if (!steps.is_array()) return Fail(where, "expected a list of steps");
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const std::string stepPlace = Place(where, std::to_string(i));
            const Json& step = steps[i];
            // The step is added before it is checked, so a malformed one stays as a step without
            // actions and later steps keep their index from the file. With a bad entry at 0, the
            // next step is still number 1.
            TutorialModuleStepData& data = out.emplace_back();
            if (!step.is_object()) {
                Fail(stepPlace, "expected an object");
                continue;
            }
            for (const auto& [key, value] : step.items()) {
                const std::string place = Place(stepPlace, key);
                if (key != "Actions") {
                    Fail(place, "unknown key");
                    continue;
                }
                if (!value.is_array()) {
                    Fail(place, "expected a list of actions");
                    continue;
                }
                // The index counts entries in the file, not actions kept, so the pointer in a log
                // line stays right after an earlier record was dropped.
                for (std::size_t a = 0; a < value.size(); ++a)
                    if (auto action = ReadRecord<TutorialActionData>(value[a], Place(place, std::to_string(a))))
                        data.Actions.push_back(std::move(action));
            }
        }
    }

    /// A record of a class named by its "Class" key; the other keys are the class's fields.
    template <class Root>
    std::unique_ptr<Root> ReadRecord(const Json& node, const std::string& where) {
        // Each rejection uses the comma operator: Fail logs and counts, then the null record is
        // returned for the caller to skip.
        if (!node.is_object()) return Fail(where, "expected an object"), nullptr;
        const auto named = node.find("Class");
        if (named == node.end() || !named->is_string()) return Fail(where, "the record names no \"Class\""), nullptr;
        const std::string& className = named->get_ref<const std::string&>();
        const engine::ClassInfo* info = _classes.Find(className);
        const std::string classPlace = Place(where, "Class");
        if (!info) return Fail(classPlace, "unknown class " + className), nullptr;
        // The root class itself is refused as well as unrelated classes: a record must name a
        // derived kind. This test is also what justifies the cast to Root below.
        if (info == &Root::StaticClass() || !info->IsA(Root::StaticClass()))
            return Fail(classPlace, className + " is not a kind of " + Root::StaticClass().Name), nullptr;
        if (!info->New) return Fail(classPlace, className + " cannot be made"), nullptr;
        std::unique_ptr<Root> record(static_cast<Root*>(info->New()));
        engine::JsonReader reader(node, _file, where, engine::JsonOptions::Data());
        if (reader.BeginObject()) {
            // The class key is this reader's own; visiting it keeps the strict read from calling it unknown.
            if (reader.BeginField("Class")) reader.EndField();
            info->VisitFields(static_cast<void*>(record.get()), reader);
            reader.EndObject();
        }
        // The field reader counts its own faults, which are added to the module's total. The
        // record is returned even when some fields were wrong.
        _errors += reader.Errors();
        return record;
    }

    std::string_view _file;
    const engine::ClassRegistry& _classes;
    int _errors = 0;
};

}  // namespace

TutorialModuleRead ReadTutorialModule(std::string_view text, std::string id, std::string_view fileName,
                                      const engine::ClassRegistry& classes) {
    TutorialModuleRead read;
    engine::JsonTree tree = engine::ParseJson(text, fileName);
    // Text that does not parse counts as one fault and yields no module.
    if (!tree) {
        read.Errors = 1;
        return read;
    }
    ModuleReader reader(fileName, classes);
    auto module = std::make_unique<TutorialModuleData>();
    // The id comes from the caller. An "Id" key inside the file would be reported as unknown,
    // since ReadModule accepts just three keys.
    module->Id = std::move(id);
    reader.ReadModule(*tree, *module);
    read.Errors = reader.Errors();
    // An object root yields a module even when parts of it were faulty; any other root has been
    // counted as a fault and yields none.
    if (tree->is_object()) read.Module = std::move(module);
    return read;
}

// Faults are added to the caller's count, which is never reset here, so the caller must initialise
// it. An unreadable file counts as one fault and the remaining files are still loaded.
std::vector<std::unique_ptr<TutorialModuleData>> LoadTutorialModules(const engine::Resources& resources,
                                                                     const engine::ClassRegistry& classes, int* errors) {
    // Modules are held by pointer, so growing or sorting the list never moves a module itself.
    // TutorialModule relies on that, as it keeps a reference to its data.
    std::vector<std::unique_ptr<TutorialModuleData>> modules;
    // A game without module files has no tutorial; that is no fault of the files.
    std::error_code error;
    // The overload with an error code returns false on failure instead of throwing.
    if (!std::filesystem::is_directory(std::filesystem::path(resources.Root()) / kTutorialModulesFolder, error))
        return modules;
    for (const std::string& path : resources.List(kTutorialModulesFolder, ".json")) {
        const std::string fileName = engine::Resources::DisplayNameOf(path, ".json");
        std::string text;
        if (!engine::ReadTextFile(resources.FileOf(path, ".json"), text)) {
            engine::Log::Error("[Data] {}: cannot be read", fileName);
            if (errors) ++*errors;
            continue;
        }
        // The id is the part after the last slash: "Tutorials/Modules/Intro" gives "Intro". A path
        // without a slash is used whole.
        const auto slash = path.find_last_of('/');
        TutorialModuleRead read =
            ReadTutorialModule(text, slash == std::string::npos ? path : path.substr(slash + 1), fileName, classes);
        if (errors) *errors += read.Errors;
        if (read.Module) modules.push_back(std::move(read.Module));
    }
    // Ids compare as plain text, so "M10" comes before "M2". Modules with equal ids are both kept,
    // in the order they were listed.
    std::stable_sort(modules.begin(), modules.end(),
                     [](const auto& a, const auto& b) { return a->Id < b->Id; });
    return modules;
}

}  // namespace Tessarn
