#pragma once
#include "engine/core/Ref.h"
#include "game/framework/services/Service.h"

namespace Tessarn {

class BuildingsSystem;
class CharactersSystem;
class LocationLoadService;
class ManagerCharacter;
struct EventLocationLoaded;
struct EventLocationUnloaded;

/// One manager per loaded location, spawned at the management building's entrance; none where the
/// location has no management building. It is not saved.
class ManagerCharacterSystem : public Service {
public:
    void Init() override;

    /// The loaded location's manager, or none.
    ManagerCharacter* GetManagerCharacter() const;

private:
    void OnLocationLoaded(const EventLocationLoaded& loaded);
    void OnLocationUnloaded(const EventLocationUnloaded& unloaded);
    void DestroyManager();

    engine::Ref<LocationLoadService> _locationService;
    engine::Ref<CharactersSystem> _charactersSystem;
    engine::Ref<BuildingsSystem> _buildingsSystem;
    engine::Shared<ManagerCharacter> _spawnedCharacter;
};

}  // namespace Tessarn
