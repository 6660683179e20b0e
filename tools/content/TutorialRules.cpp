/*
 * Loads all tutorial modules through the game's own loader and then checks how they link up. A
 * first pass indexes them by id and looks for repeated ids and empty steps; a second follows the
 * next-module links from each id. The second pass needs the finished index, since a module may
 * name one loaded after it.
 */
#include "tools/content/TutorialRules.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/resources/Resources.h"
#include "game/progression/tutorial/TutorialActionsFactory.h"
#include "game/progression/tutorial/TutorialModuleLoader.h"
#include "game/progression/tutorial/triggers/TutorialTriggers.h"

namespace content {

namespace {

std::string FileOf(const std::string& id) { return std::string("assets/") + Tessarn::kTutorialModulesFolder + "/" + id + ".json"; }

}  // namespace

void CheckTutorialModules(const std::string& assetsRoot) {
    engine::Resources resources(assetsRoot);
    engine::ClassRegistry classes;
    // Both registrations must come before the load, which is handed this registry to build the
    // records from.
    Tessarn::RegisterTutorialActionKinds(classes);
    Tessarn::RegisterTutorialTriggerKinds(classes);

    // The loader itself logs the files that do not parse and the records it cannot read.
    const auto modules = Tessarn::LoadTutorialModules(resources, classes);

    // Holds bare pointers into `modules`, which must stay alive and unchanged. When an id repeats,
    // the first module keeps the entry and the later one is left out of the chain checks.
    std::map<std::string, const Tessarn::TutorialModuleData*> byId;
    for (const auto& module : modules) {
        if (!byId.emplace(module->Id, module.get()).second)
            engine::Log::Error("{}: the module id \"{}\" repeats", FileOf(module->Id), module->Id);
        for (std::size_t i = 0; i < module->Steps.size(); ++i)
            if (module->Steps[i].Actions.empty())
                engine::Log::Error("{}: /Steps/{}: the step has no action", FileOf(module->Id), i);
    }
    for (const auto& [id, module] : byId) {
        if (!module->NextModuleId.empty() && !byId.contains(module->NextModuleId)) {
            engine::Log::Error("{}: /NextModuleId: the module \"{}\" does not exist", FileOf(id), module->NextModuleId);
            continue;
        }
        // Follows the chain from here; one that meets a module twice never ends.
        std::vector<std::string> chain{id};
        for (const Tessarn::TutorialModuleData* at = module; !at->NextModuleId.empty();) {
            auto next = byId.find(at->NextModuleId);
            if (next == byId.end()) break;
            const bool seen = std::find(chain.begin(), chain.end(), next->first) != chain.end();
            chain.push_back(next->first);
            if (seen) {
                // Each module of the loop reports the loop from where it stands.
                if (next->first == id) {
                    // For a and b naming each other, a reports "a -> b -> a" and b reports "b -> a
                    // -> b". A module c that merely leads into the loop stops without a report.
                    std::string path;
                    for (const auto& step : chain) path += (path.empty() ? "" : " -> ") + step;
                    engine::Log::Error("{}: /NextModuleId: the chain {} comes back on itself", FileOf(id), path);
                }
                break;
            }
            at = next->second;
        }
    }
}

}  // namespace content
