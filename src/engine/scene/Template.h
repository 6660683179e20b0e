#pragma once
#include <nlohmann/json_fwd.hpp>

#include <string>

#include "engine/core/JsonReader.h"

namespace engine {

class Resources;

/// A template file parsed once: the JSON tree of named objects with components that
/// TemplateLibrary instances (see TemplateLibrary.h for the format).
class Template {
public:
    Template(std::string path, JsonTree tree);

    /// "UI/Kit/Button"
    const std::string& Path() const { return _path; }
    /// "assets/UI/Kit/Button.json", for messages.
    const std::string& FileName() const { return _fileName; }
    const nlohmann::ordered_json& Root() const { return *_tree; }

    /// Lets Resources load templates from "<path>.json".
    static void RegisterLoader(Resources& resources);

private:
    std::string _path;
    std::string _fileName;
    JsonTree _tree;
};

}  // namespace engine
