/*
 * Teaches Resources to turn a .json file into a Template, with an empty pointer for a failed read
 * or parse.
 */
#include "engine/scene/Template.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace engine {

// The file name is made from _path, as the parameter is moved from by then; _path must stay
// declared first.
Template::Template(std::string path, JsonTree tree)
    : _path(std::move(path)), _fileName(Resources::DisplayNameOf(_path, ".json")), _tree(std::move(tree)) {}

void Template::RegisterLoader(Resources& resources) {
    resources.RegisterLoader<Template>(".json", [](const AssetSource& source) {
        std::string text;
        if (!ReadTextFile(source.File, text)) {
            Log::Error("[Data] {}: cannot read the file", source.DisplayName);
            return Shared<Template>();
        }
        JsonTree tree = ParseJson(text, source.DisplayName);
        if (!tree) return Shared<Template>();
        return MakeShared<Template>(source.Path, std::move(tree));
    });
}

}  // namespace engine
