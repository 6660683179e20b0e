/*
 * Keeps one manager character in step with the loaded location. A load event removes the previous
 * manager, looks for the management building, settles on a view template and spawns the character
 * at the building's entrance; an unload event only removes. The three services are looked up once
 * in Init, and a load that finds the buildings or characters service gone ends without a manager.
 */
#include "game/characters/staff/ManagerCharacterSystem.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/assembly/SettingsLinker.h"
#include "game/characters/framework/CharactersSystem.h"
#include "game/characters/staff/ManagerCharacter.h"
#include "game/characters/staff/ManagerCharacterView.h"
#include "game/framework/pools/CommonLocalPool.h"
#include "game/framework/services/Get.h"
#include "game/world/buildings/BuildingsSystem.h"
#include "game/world/buildings/ManagementBuilding.h"
#include "game/world/locations/LocationEvents.h"
#include "game/world/locations/LocationInfo.h"
#include "game/world/locations/LocationLoadService.h"

namespace Tessarn {

void ManagerCharacterSystem::Init() {
    _locationService = engine::Ref<LocationLoadService>(Get::Service<LocationLoadService>());
    _charactersSystem = engine::Ref<CharactersSystem>(Get::Service<CharactersSystem>());
    _buildingsSystem = engine::Ref<BuildingsSystem>(Get::Service<BuildingsSystem>());
    Subscribe<EventLocationLoaded>(engine::Bind<&ManagerCharacterSystem::OnLocationLoaded>(this));
    Subscribe<EventLocationUnloaded>(engine::Bind<&ManagerCharacterSystem::OnLocationUnloaded>(this));
}

ManagerCharacter* ManagerCharacterSystem::GetManagerCharacter() const {
    // The handle can outlast the character when something else destroys it, so a destroyed manager
    // is reported as none.
    return _spawnedCharacter && !_spawnedCharacter->IsDestroyed() ? _spawnedCharacter.Get() : nullptr;
}

void ManagerCharacterSystem::DestroyManager() {
    // Forgotten first, so a listener of the destroy that asks finds no manager.
    engine::Shared<ManagerCharacter> manager = std::move(_spawnedCharacter);
    _spawnedCharacter = {};
    if (manager) manager->Destroy();
}

void ManagerCharacterSystem::OnLocationUnloaded(const EventLocationUnloaded&) { DestroyManager(); }

void ManagerCharacterSystem::OnLocationLoaded(const EventLocationLoaded& loaded) {
    // Runs before the early returns below, so a location without a management building does not
    // keep the last location's manager.
    DestroyManager();
    BuildingsSystem* buildings = _buildingsSystem.TryGet();
    CharactersSystem* characters = _charactersSystem.TryGet();
    if (!buildings || !characters) return;
    engine::Shared<ManagementBuilding> management = buildings->GetBuildingOfType<ManagementBuilding>();
    if (!management) return;

    // The location's own template comes first; the settings template steps in when that one is
    // empty or was cleared as unsafe.
    std::string path = loaded.Info ? loaded.Info->Manager : std::string();
    if (!path.empty() && !engine::Resources::IsSafePath(path)) {
        engine::Log::Error("[Manager] location {}: the manager template \"{}\" is outside the assets; the default look is used",
                           loaded.Id, path);
        path.clear();
    }
    if (path.empty())
        if (const SettingsLinker* settings = Get::Settings()) path = settings->Templates.Gameplay.ManagerCharacterView;
    const glm::vec3 position = management->EntrancePoint;
    ManagerCharacterView* view = nullptr;
    // Checked again because the path may now be the settings one, which the check above has not
    // seen.
    if (!path.empty() && engine::Resources::IsSafePath(path))
        view = ObjectPoolExtensions::Spawn<ManagerCharacterView>(path, position);
    if (!view) engine::Log::Warning("[Manager] location {}: no manager view \"{}\"; the manager walks unseen", loaded.Id, path);
    // A null view does not stop the spawn: the character still exists and GetManagerCharacter
    // returns it.
    _spawnedCharacter = characters->SpawnCharacter<ManagerCharacter>(position, view);
}

}  // namespace Tessarn
