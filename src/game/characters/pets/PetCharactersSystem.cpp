/*
 * Builds a pet from its saved record and keeps the list of living pets. CreateGuestFromModel takes
 * a view from the pool, spawns the character at a usable position, lists it, gives it its record
 * and level tasks, and then publishes the spawn event. Each pet takes itself off the list through
 * its destroy handler. Missing views, economies or positions are replaced by a fallback, so one
 * bad record does not stop the others from loading.
 */
#include "game/characters/pets/PetCharactersSystem.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "game/assembly/SettingsLinker.h"
#include "game/characters/framework/CharactersSystem.h"
#include "game/characters/pets/PetEvents.h"
#include "game/economy/files/LocationEconomy.h"
#include "game/framework/services/Get.h"
#include "game/presentation/views/AbstractBaseView.h"
#include "game/presentation/views/TemplatePath.h"
#include "game/presentation/views/ViewGenerator.h"
#include "game/progress/ProgressModel.h"
#include "game/world/locations/LocationLoadService.h"
#include "game/world/locations/LocationView.h"

namespace Tessarn {

namespace {

// One component that is NaN or infinite is enough to reject the whole position.
bool IsFinite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

void PetCharactersSystem::Init() {
    _characters = Get::Service<CharactersSystem>();
    _locationLoadService = Get::Service<LocationLoadService>();
}

int PetCharactersSystem::GetSettledGuestsCount() const {
    return static_cast<int>(std::count_if(_pets.begin(), _pets.end(), [](const auto& pet) { return pet->IsCheckedIn; }));
}

// Gives none without a character service, a record or a spawned character. A missing view does not
// stop it: the pet is then made without one.
engine::Shared<PetCharacter> PetCharactersSystem::CreateGuestFromModel(const engine::Shared<PetModel>& model) {
    if (!_characters || !model) return {};
    PetCharacterView* view = MakeView(*model);
    engine::Shared<PetCharacter> pet = _characters->SpawnCharacter<PetCharacter>(StartPosition(*model), view);
    if (!pet) return pet;
    if (view)
        if (auto* pooled = view->Owner().GetComponent<AbstractBaseView>())
            pooled->SetName("PetCharacter (id " + std::to_string(pet->Id()) + ")");

    // Listed before the spawn event goes out, so a listener that walks PetCharacters() already
    // finds the new pet.
    _pets.push_back(pet);
    PetCharacter* raw = pet.Get();
    // The handler captures the plain pointer because a shared one, stored in the pet's own event,
    // would keep the pet alive. It serves just to find the entry by address.
    pet->OnNextDestroy().Add(engine::Delegate<void()>::Bound(engine::Ref<PetCharactersSystem>(this), [this, raw] {
        auto found = std::find_if(_pets.begin(), _pets.end(), [raw](const auto& p) { return p.TryGet() == raw; });
        if (found != _pets.end()) _pets.erase(found);
    }));
    // Must precede the event, whose listeners may read the pet's record and tasks.
    pet->SetModelAndEconomy(model, LevelsOf(*model));
    Publish(EventPetCharacterSpawned{{}, raw});
    return pet;
}

PetCharacterView* PetCharactersSystem::MakeView(const PetModel& model) const {
    AbstractBaseView* pooled = nullptr;
    try {
        pooled = ViewGenerator::GetOrCreateItemView<AbstractBaseView>(TemplatePath::PetCharacterView, true);
    } catch (const std::exception& e) {
        engine::Log::Error("[Pets] {}: {}", TemplatePath::PetCharacterView, e.what());
    }
    if (!pooled) return nullptr;
    engine::GameObject& object = pooled->Owner();
    auto* view = object.GetComponent<PetCharacterView>();
    // A pooled object may still carry the component from an earlier use, so it is added just when
    // missing. The look is set again either way, with id 0 for a record that has no visual.
    if (!view) view = &object.AddComponent<PetCharacterView>();
    if (SettingsLinker* settings = Get::Settings())
        view->SetVisual(settings->PetsVisualSettings, model.Visual ? model.Visual->ParamId : 0);
    return view;
}

std::vector<PetTaskEconomy> PetCharactersSystem::LevelsOf(const PetModel& model) const {
    const LocationEconomy* economy =
        _locationLoadService ? _locationLoadService->CurrentLocationEconomy().TryGet() : nullptr;
    if (!economy) return {};
    // With 3 progressions the presets 0 to 2 are valid; -1 or 3 logs a warning and gives an empty
    // list. The sign is tested before the cast, which would turn a negative preset into a huge
    // number.
    if (model.Preset < 0 || static_cast<std::size_t>(model.Preset) >= economy->PetProgression.size()) {
        engine::Log::Warning("[Pets] preset {} is not among the location's {} pet progressions; the pet has no tasks",
                             model.Preset, economy->PetProgression.size());
        return {};
    }
    const auto& levels = economy->PetProgression[static_cast<std::size_t>(model.Preset)].LevelTasks;
    // An empty list is reported but still returned, so the pet is made without tasks.
    if (levels.empty()) engine::Log::Warning("[Pets] preset {} has no levels; the pet has no tasks", model.Preset);
    return levels;
}

// A finite saved position is used as it is. Otherwise the location's spawn point is tried, and the
// world origin serves if there is no view, no spawn object or the lookup throws.
glm::vec3 PetCharactersSystem::StartPosition(const PetModel& model) const {
    if (IsFinite(model.Position)) return model.Position;
    engine::Log::Warning("[Pets] a saved pet stood at a position that is no number; it starts at the spawn point");
    LocationView* view = _locationLoadService ? _locationLoadService->CurrentLocationView() : nullptr;
    if (!view) return glm::vec3(0.0f);
    try {
        if (engine::GameObject* spawn = view->GetSpawnPosition(CharacterType::Pet, false).SpawnPosition.TryGet())
            return spawn->GetTransform().Position();
    } catch (const std::exception& e) {
        engine::Log::Error("[Pets] {}", e.what());
    }
    return glm::vec3(0.0f);
}

}  // namespace Tessarn
