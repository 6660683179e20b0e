/*
 * Turns the list of owned manager offers into characters in the loaded location. A change of the
 * list marks each offer as wanted and tries to spawn it; a location load tries all wanted offers
 * again, and an unload destroys the characters but keeps the marks. TrySpawn needs a location
 * view, a point set, a spawn point and a view, and gives up at the first one lacking. A destroyed
 * character reports back through Forget, which frees its type for a new spawn.
 */
#include "game/characters/staff/PaidOfferCharactersSystem.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/assembly/SettingsLinker.h"
#include "game/characters/framework/CharactersSystem.h"
#include "game/characters/staff/PaidOfferCharacter.h"
#include "game/characters/staff/PaidOfferCharacterView.h"
#include "game/characters/waypoints/CharacterSpecialPointsContainer.h"
#include "game/framework/pools/CommonLocalPool.h"
#include "game/framework/services/Get.h"
#include "game/framework/utils/RandomUtil.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/progress/ProgressModel.h"
#include "game/progress/ProgressStorageService.h"
#include "game/shop/managers/PaidOfferService.h"
#include "game/world/locations/LocationEvents.h"
#include "game/world/locations/LocationLoadService.h"
#include "game/world/locations/LocationView.h"

namespace Tessarn {

std::optional<ManagerOfferType> GrantNextManagerOffer() {
    auto& active = Get::ViewVars().ActiveManagerOffers;
    // A fresh list is filled with a copy, so the shared one that others may hold is not changed
    // under them.
    auto owned = engine::MakeShared<std::vector<ManagerOfferType>>();
    if (const auto& list = active.Value()) *owned = *list;
    // Takes the first kind, in enum member order, that is not in the list. With the first of three
    // kinds owned, the second is added and returned, and the third waits for another call.
    for (const auto& member : engine::EnumOf<ManagerOfferType>().Members) {
        const auto type = static_cast<ManagerOfferType>(member.second);
        if (std::find(owned->begin(), owned->end(), type) != owned->end()) continue;
        owned->push_back(type);
        if (auto* storage = Get::Service<ProgressStorageService>(); storage && storage->ProgressData()) {
            auto& saved = storage->ProgressData()->Managers;
            // The save can already hold a kind that the active list lacks, so it is searched
            // separately to avoid a duplicate.
            if (std::find(saved.begin(), saved.end(), type) == saved.end()) saved.push_back(type);
            // Saved before UpdateManagers below, which works from the saved list.
            storage->ForceSaveProgress();
        }
        // The offers service rebuilds the owned and advertised lists from the save; without it
        // (a bare test scene) the owned list is set here.
        if (auto* offers = Get::Service<PaidOfferService>(); offers && Get::Service<ProgressStorageService>())
            offers->UpdateManagers();
        else
            active = owned;
        return type;
    }
    return std::nullopt;
}

void PaidOfferCharactersSystem::Init() {
    _locationService = engine::Ref<LocationLoadService>(Get::Service<LocationLoadService>());
    _charactersSystem = engine::Ref<CharactersSystem>(Get::Service<CharactersSystem>());
    // Attached after the two references are set, because a notification leads to TrySpawn, which
    // reads both.
    Get::ViewVars().ActiveManagerOffers.AddListener(
        engine::Bind<&PaidOfferCharactersSystem::OnOffersChanged>(this), true);
    Subscribe<EventLocationLoaded>(engine::Bind<&PaidOfferCharactersSystem::OnLocationLoaded>(this));
    Subscribe<EventLocationUnloaded>(engine::Bind<&PaidOfferCharactersSystem::OnLocationUnloaded>(this));
}

// Offers leaving the list are not followed: an owned offer stays owned for the run.
void PaidOfferCharactersSystem::OnOffersChanged(const engine::Shared<std::vector<ManagerOfferType>>& offers) {
    if (!offers) return;
    for (ManagerOfferType type : *offers) OnOfferActive(type, true);
}

void PaidOfferCharactersSystem::OnOfferActive(ManagerOfferType type, bool active) {
    // Recorded before the attempt and kept if it fails, so an offer bought with no location loaded
    // gets its character from TrySpawnAll at the next load.
    _characterNeedLookup[type] = active;
    if (active) TrySpawn(type);
}

void PaidOfferCharactersSystem::TrySpawnAll() {
    for (const auto& [type, wanted] : _characterNeedLookup)
        if (wanted) TrySpawn(type);
}

PaidOfferCharacter* PaidOfferCharactersSystem::TrySpawn(ManagerOfferType type) {
    const LocationLoadService* locations = _locationService.TryGet();
    CharactersSystem* characters = _charactersSystem.TryGet();
    const LocationView* location = locations ? locations->CurrentLocationView() : nullptr;
    // The type check keeps repeated calls harmless: each list change runs through all offers
    // again, including those already on the map.
    if (_typeCharacterLookup.contains(type) || !location || !characters) return nullptr;
    const std::string name = engine::EnumName(type);
    const CharacterSpecialPointsContainer* points = location->GetCharacterSpecialPoints(PaidOfferPointsId(type));
    if (!points) {
        engine::Log::Warning("PaidOfferCharacter_{}: special points container not set in location view. Character was not spawned.",
                             name);
        return nullptr;
    }
    std::vector<const MapWaypoint*> spawns;
    // Empty references are skipped, so the draw below gives none only when no usable spawn point
    // remains.
    for (const auto& point : points->SpawnPoints)
        if (const MapWaypoint* node = point.TryGet()) spawns.push_back(node);
    const auto spawn = RandomUtil::GetRandom(spawns);
    if (!spawn) {
        engine::Log::Warning("PaidOfferCharacter_{}: no spawn points found in location view. Character was not spawned.", name);
        return nullptr;
    }
    std::string path;
    if (const SettingsLinker* settings = Get::Settings())
        for (const PaidOfferCharacterTemplatesPair& pair : settings->Templates.Gameplay.PaidOfferCharacterViews)
            if (pair.Type == type) {
                // The first pair of this type that the settings list wins; later ones are not
                // looked at.
                path = pair.Template;
                break;
            }
    PaidOfferCharacterView* view =
        !path.empty() && engine::Resources::IsSafePath(path) ? ObjectPoolExtensions::Spawn<PaidOfferCharacterView>(path, (*spawn)->Position())
                                                             : nullptr;
    // Unlike the manager, this character is not spawned without a view. Its AI starts only in
    // BindView, so it would never move.
    if (!view) {
        engine::Log::Warning("PaidOfferCharacter view of type {} not set. Character was not spawned.", name);
        return nullptr;
    }
    engine::Shared<PaidOfferCharacter> character =
        characters->SpawnCharacter<PaidOfferCharacter>((*spawn)->Position(), view, {std::any(type)});
    if (!character) return nullptr;
    view->Owner().SetName("PaidOfferCharacter (type " + name + ") (id " + std::to_string(character->Id()) + ")");
    // The list holds the shared ownership, the map only a raw pointer for the one-per-type check.
    // Both are filled here and must be emptied together.
    _spawnedCharacters.push_back(character);
    _typeCharacterLookup[type] = character.Get();
    // A raw pointer is enough, as Forget only compares it and never follows it. Capturing the
    // shared handle would make the character's own callback keep it alive.
    const PaidOfferCharacter* spawned = character.Get();
    character->OnNextDestroy().Add(engine::Delegate<void()>::Bound(engine::Ref<PaidOfferCharactersSystem>(this),
                                                                   [this, spawned] { Forget(spawned); }));
    return character.Get();
}

void PaidOfferCharactersSystem::Forget(const PaidOfferCharacter* character) {
    std::erase_if(_spawnedCharacters, [character](const auto& c) { return c.Get() == character; });
    // Without this the type would count as present and TrySpawn would refuse it for good. The
    // wanted mark stays, so the next location load brings the character back.
    std::erase_if(_typeCharacterLookup, [character](const auto& entry) { return entry.second == character; });
}

// Each destroy takes its character out of the list, so the list is walked from a copy.
void PaidOfferCharactersSystem::DestroyAll() {
    // The copy also shares ownership, so each character stays alive through its own Destroy after
    // Forget has dropped it from the list.
    const std::vector<engine::Shared<PaidOfferCharacter>> spawned = _spawnedCharacters;
    for (const auto& character : spawned)
        if (character) character->Destroy();
    // Covers entries that Forget did not remove, so the next location starts with every type free.
    _spawnedCharacters.clear();
    _typeCharacterLookup.clear();
}

}  // namespace Tessarn
