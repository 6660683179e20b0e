#pragma once
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "game/framework/services/Service.h"
#include "game/progress/ProgressEnums.h"

namespace Tessarn {

/// For the developers, while the shop is not there to sell them: owns the first manager offer kind
/// not owned yet, as a purchase would (saved, and listed among the active offers). None when every
/// kind is owned.
std::optional<ManagerOfferType> GrantNextManagerOffer();

class CharactersSystem;
class LocationLoadService;
class PaidOfferCharacter;
struct EventLocationLoaded;
struct EventLocationUnloaded;

/// Shows each owned paid manager offer as a character of its own in the loaded location, at most
/// one per offer kind. An offer owned once stays wanted for the rest of the run.
class PaidOfferCharactersSystem : public Service {
public:
    void Init() override;

    /// Records whether `type` wants a character; a wanted one is spawned when it can be.
    void OnOfferActive(ManagerOfferType type, bool active);
    /// The new character, or none: one of that type exists already, no location is loaded, or
    /// the location or the settings lack its points or its look (logged).
    PaidOfferCharacter* TrySpawn(ManagerOfferType type);
    void TrySpawnAll();
    void DestroyAll();

    const std::vector<engine::Shared<PaidOfferCharacter>>& SpawnedCharacters() const { return _spawnedCharacters; }

private:
    void OnOffersChanged(const engine::Shared<std::vector<ManagerOfferType>>& offers);
    void OnLocationLoaded(const EventLocationLoaded&) { TrySpawnAll(); }
    void OnLocationUnloaded(const EventLocationUnloaded&) { DestroyAll(); }
    void Forget(const PaidOfferCharacter* character);

    engine::Ref<LocationLoadService> _locationService;
    engine::Ref<CharactersSystem> _charactersSystem;
    std::vector<engine::Shared<PaidOfferCharacter>> _spawnedCharacters;
    std::map<ManagerOfferType, PaidOfferCharacter*> _typeCharacterLookup;
    std::map<ManagerOfferType, bool> _characterNeedLookup;
};

}  // namespace Tessarn
