/*
 * Indexes the vehicle view templates at Init and serves spawn requests from that index. Init loads
 * the JSON templates in the folder, keeps those whose root object carries a TransportView, and
 * files each path under the root's name. SpawnTransport looks the name up and asks the pool for a
 * view made from that path.
 */
#include "game/characters/vehicles/TransportViewSpawnService.h"

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"
#include "game/characters/vehicles/TransportView.h"
#include "game/framework/pools/CommonLocalPool.h"

namespace Tessarn {

void TransportViewSpawnService::Init() {
    _templates.clear();
    auto& resources = engine::Application::Current().Get<engine::Resources>();
    for (const std::string& path : resources.List(kTemplatesFolder, ".json")) {
        const auto asset = resources.Load<engine::Template>(path);
        if (!asset) continue;
        const auto& root = asset->Root();
        const auto components = root.find("components");
        // Only templates whose root is a vehicle view are filed; parts and clips lie beside them.
        if (components == root.end() || !components->is_object() || !components->contains("TransportView")) continue;
        const auto name = root.find("name");
        if (name == root.end() || !name->is_string()) {
            engine::Log::Error("[Vehicles] {}: the vehicle view has no name", asset->FileName());
            continue;
        }
        // Assignment lets a template listed later replace an earlier one of the same name, without
        // a message.
        _templates[name->get<std::string>()] = path;
    }
}

TransportView* TransportViewSpawnService::SpawnTransport(std::string_view id, glm::vec3 spawnPos) {
    const auto found = _templates.find(id);
    if (found == _templates.end()) {
        engine::Log::Error("No transport view found by id {}.", id);
        return nullptr;
    }
    return ObjectPoolExtensions::Spawn<TransportView>(found->second, spawnPos);
}

}  // namespace Tessarn
