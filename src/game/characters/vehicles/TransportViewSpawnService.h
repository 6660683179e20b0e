#pragma once
#include <glm/vec3.hpp>

#include <map>
#include <string>
#include <string_view>

#include "game/framework/services/Service.h"

namespace Tessarn {

class TransportView;

/// Finds the scene templates of vehicle views by their object's name and takes views of them from
/// the shared pool.
class TransportViewSpawnService : public Service {
public:
    /// Where the vehicle view templates lie.
    static constexpr std::string_view kTemplatesFolder = "Prefabs/Characters/Vehicles";

    void Init() override;
    /// A view of the template named `id` at `spawnPos`; none, with an error logged, for a name
    /// that no template has.
    TransportView* SpawnTransport(std::string_view id, glm::vec3 spawnPos);

    /// Template paths by object name.
    const std::map<std::string, std::string, std::less<>>& Templates() const { return _templates; }

private:
    std::map<std::string, std::string, std::less<>> _templates;
};

}  // namespace Tessarn
