/*
 * Keeps at most one adopter on offer and passes pets to it. A spawn request removes the waiting
 * adopter, then builds a new one from its figure's template at the location's spawn point. The
 * reference to the waiting adopter is dropped when it is replaced, destroyed or given a pet, or
 * when the location unloads. AdoptPet completes the pet's check-out before it hands the pet over,
 * because the hand-over itself sets the adopter walking.
 */
#include "game/characters/arrivals/AdopterCharactersSystem.h"

#include <exception>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/assembly/SettingsLinker.h"
#include "game/characters/arrivals/AdopterCharacter.h"
#include "game/characters/arrivals/AdopterCharacterEvents.h"
#include "game/characters/arrivals/AdopterCharacterView.h"
#include "game/characters/framework/CharacterInfoSystem.h"
#include "game/characters/framework/CharactersSystem.h"
#include "game/characters/pets/PetCharacter.h"
#include "game/framework/pools/CommonLocalPool.h"
#include "game/framework/services/Get.h"
#include "game/world/locations/LocationEvents.h"
#include "game/world/locations/LocationLoadService.h"
#include "game/world/locations/LocationView.h"

namespace Tessarn {

namespace {

// Template paths come from the settings asset: one that climbs out of the assets or starts at the
// file-system root is refused.
bool IsAssetPath(std::string_view path) {
    // Accepts a relative path such as "a/b", and refuses "/a", "a/../b" and "c:a". Any two dots in
    // a row are enough for a refusal, even inside a name.
    return !path.empty() && path.front() != '/' && path.find("..") == std::string_view::npos && path.find(':') == std::string_view::npos;
}

// The result points into the settings record and is null when the record or the index is absent.
// With duplicate indices the first entry is used.
const AdopterVisualData* FigureOf(std::int32_t index) {
    const SettingsLinker* settings = Get::Settings();
    if (!settings) return nullptr;
    for (const AdopterVisualData& figure : settings->CharacterVisualSettings.Adopters)
        if (figure.Index == index) return &figure;
    return nullptr;
}

template <class T>
T* SpawnFromPool(const std::string& path, glm::vec3 position) {
    // An empty path counts as nothing to show and is not logged, unlike a malformed one.
    if (path.empty()) return nullptr;
    if (!IsAssetPath(path)) {
        engine::Log::Error("[Adopters] SettingsLinker.json: template \"{}\" is not an asset path; nothing is shown", path);
        return nullptr;
    }
    try {
        // A failed spawn is turned into null here, so a bad template costs the adopter its view
        // but does not stop it from being created.
        return ObjectPoolExtensions::Spawn<T>(path, position);
    } catch (const std::exception& e) {
        engine::Log::Error("[Adopters] {}: {}", path, e.what());
        return nullptr;
    }
}

}  // namespace

void AdopterCharactersSystem::Init() {
    _locationLoadService = Get::Service<LocationLoadService>();
    _characters = Get::Service<CharactersSystem>();
    _characterInfo = Get::Service<CharacterInfoSystem>();
    Subscribe<EventRequestSpawnNewAdopter>(engine::Bind<&AdopterCharactersSystem::HandleAdopterSpawn>(this));
    // The request may arrive on either bus, and the same handler serves both.
    SubscribeOnView<EventRequestSpawnNewAdopter>(engine::Bind<&AdopterCharactersSystem::HandleAdopterSpawn>(this));
    Subscribe<EventLocationUnloaded>(engine::Bind<&AdopterCharactersSystem::OnLocationUnloaded>(this));
}

void AdopterCharactersSystem::OnLocationUnloaded(const EventLocationUnloaded&) {
    // The location's characters go with it; the next location must not meet its adopter.
    ForgetFreeAdopter();
}

void AdopterCharactersSystem::HandleAdopterSpawn(const EventRequestSpawnNewAdopter& e) {
    if (AdopterCharacter* waiting = FreeAdopter()) {
        // Forgotten before it is destroyed, so code that runs during the destroy cannot get it
        // from FreeAdopter().
        ForgetFreeAdopter();
        waiting->Destroy();
    }
    SetFreeAdopter(Spawn(e.AdopterInfoModel));
}

glm::vec3 AdopterCharactersSystem::SpawnPosition() const {
    LocationView* location = _locationLoadService ? _locationLoadService->CurrentLocationView() : nullptr;
    if (engine::GameObject* point = location ? location->AdopterCharacterSpawnPoint.TryGet() : nullptr)
        return point->GetTransform().Position();
    engine::Log::Warning("[Adopters] the location has no AdopterCharacterSpawnPoint; the adopter waits at the origin");
    return glm::vec3(0.0f);
}

engine::Shared<AdopterCharacter> AdopterCharactersSystem::Spawn(const AdopterInfoModel& info) {
    // Checked before anything is placed in the scene, so no view or effect appears without a
    // character to go with it.
    if (!_characters) return {};
    const glm::vec3 position = SpawnPosition();
    const AdopterVisualData* figure = FigureOf(info.VisualIndex);
    if (!figure) engine::Log::Error("[Adopters] no adopter figure has index {}; the adopter has no view", info.VisualIndex);
    auto* view = figure ? SpawnFromPool<AdopterCharacterView>(figure->Template, position) : nullptr;
    if (const SettingsLinker* settings = Get::Settings())
        SpawnFromPool<engine::Component>(settings->Templates.Visual.FX_HireEmployee, position);
    engine::Shared<AdopterCharacter> adopter = _characters->SpawnCharacter<AdopterCharacter>(position, view);
    // Spawning can yield nothing; the empty result goes back to the caller and SetFreeAdopter then
    // leaves no adopter waiting.
    if (!adopter) return adopter;
    adopter->Model = AdopterModel{.Info = info, .Visual = {}};
    return adopter;
}

void AdopterCharactersSystem::SetFreeAdopter(const engine::Shared<AdopterCharacter>& adopter) {
    // Stored even when empty, so a failed spawn also clears the place.
    _freeAdopter = adopter;
    if (!adopter) return;
    AdopterCharacter* raw = adopter.Get();
    // Destroyed by anything else (the location going, a failed walk): it no longer waits.
    adopter->OnNextDestroy().Add(engine::Delegate<void()>::Bound(engine::Ref<AdopterCharactersSystem>(this), [this, raw] {
        // The raw pointer is only compared, never followed. If adopter A is destroyed after B took
        // its place, the comparison fails and B keeps waiting.
        if (_freeAdopter.TryGet() == raw) _freeAdopter.Reset();
    }));
}

void AdopterCharactersSystem::ForgetFreeAdopter() { _freeAdopter.Reset(); }

bool AdopterCharactersSystem::AdoptPet(PetCharacter& pet) {
    AdopterCharacter* adopter = FreeAdopter();
    // Refused before the pet is touched, so a false result leaves the pet unchanged.
    if (!adopter || adopter->IsDestroyed()) return false;
    pet.SetAdopted();
    pet.Adopter = engine::Ref<ICharacter>(engine::Ref<AdopterCharacter>(adopter));
    pet.AI().CheckOut().CompleteCheckOut();
    // Cleared before the hand-over, so this adopter cannot be given a second pet.
    _freeAdopter.Reset();
    // Must stay the last step. Setting the pet notifies the adopter's AI, which starts the walk
    // out or, with no exit to walk to, destroys the pet and the adopter within this assignment.
    // Neither may be used after it.
    adopter->AdoptedPet = engine::Ref<PetCharacter>(&pet);
    return true;
}

}  // namespace Tessarn
