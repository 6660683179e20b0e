/*
 * Builds a complete pet record from random draws and the loaded location's economy, then hands it
 * to the spawn system as a new pet. The helpers supply the info, the look and the position, each
 * with a fallback when its source is absent. The record must be filled before the spawn call, and
 * the same record is then used to find the character made from it.
 */
#include "game/characters/pets/DeveloperPetPlacement.h"

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "game/assembly/SettingsLinker.h"
#include "game/characters/arrivals/PetGenerationDraw.h"
#include "game/characters/framework/CharacterInfoSystem.h"
#include "game/characters/pets/PetCharacter.h"
#include "game/characters/pets/PetCharactersSpawnSystem.h"
#include "game/characters/pets/PetCharactersSystem.h"
#include "game/economy/files/LocationEconomy.h"
#include "game/framework/services/Get.h"
#include "game/framework/utils/RandomUtil.h"
#include "game/progress/ProgressModel.h"
#include "game/world/locations/LocationLoadService.h"
#include "game/world/locations/LocationView.h"

namespace Tessarn {

namespace {

/// The names of one sex in the character texts: "CatName_M_1", "CatName_M_2", ... up to the first gap.
// A drawn name, age and biography, as an arriving pet gets them.
engine::Shared<PetInfoModel> NewInfo() {
    if (auto* info = Get::Service<CharacterInfoSystem>()) return info->GetRandomCatInfo();
    return engine::MakeShared<PetInfoModel>();
}

// Without settings or listed looks, ParamId keeps its default, and the index is drawn only from a
// list that has entries.
engine::Shared<PetVisualModel> NewVisual() {
    auto visual = engine::MakeShared<PetVisualModel>();
    if (SettingsLinker* settings = Get::Settings()) {
        const auto& looks = settings->PetsVisualSettings.CatsParams;
        if (!looks.empty())
            visual->ParamId = looks[static_cast<std::size_t>(RandomUtil::UniformIndex(static_cast<std::int32_t>(looks.size())))].Id;
    }
    return visual;
}

glm::vec3 SpawnPoint(const LocationLoadService& locations) {
    LocationView* view = locations.CurrentLocationView();
    if (!view) return glm::vec3(0.0f);
    // The first pet entry that is not a mount way and whose spawn object still exists wins. An
    // entry whose object is gone does not end the search; the origin is used only when no entry
    // fits.
    for (const SpawPointData& entry : view->SpawnPointData)
        if (entry.ActorType == CharacterType::Pet && !entry.IsMountWay)
            if (engine::GameObject* spawn = entry.SpawnPosition.TryGet()) return spawn->GetTransform().Position();
    return glm::vec3(0.0f);
}

}  // namespace

engine::Shared<PetCharacter> DeveloperPetPlacement::PlaceNewPet() {
    auto* locations = Get::Service<LocationLoadService>();
    auto* spawner = Get::Service<PetCharactersSpawnSystem>();
    auto* pets = Get::Service<PetCharactersSystem>();
    if (!locations || !spawner || !pets || !locations->IsLocationLoaded()) {
        engine::Log::Warning("[Pets] no location is loaded to place a pet in");
        return {};
    }
    auto model = engine::MakeShared<PetModel>();
    model->Info = NewInfo();
    model->Visual = NewVisual();
    model->Preset = 0;
    model->Level = 0;
    // MaxLevel is the number of LevelTasks in the first PetProgression entry, so 5 of them give a
    // MaxLevel of 5. The age row is asked for by the pet count plus one: with 3 pets present, it
    // is row 4. When there is no row or no age can be drawn, the age from NewInfo stays.
    if (const LocationEconomy* economy = locations->CurrentLocationEconomy().TryGet()) {
        if (!economy->PetProgression.empty())
            model->MaxLevel = static_cast<std::int32_t>(economy->PetProgression.front().LevelTasks.size());
        // The age of the next arrival's generation row, as an arriving pet is given.
        if (const auto* generation = economy->GetPetGenerationEconomy(static_cast<std::int32_t>(pets->PetCharacters().size()) + 1))
            if (const auto age = DrawFromRange(generation->Age, "PetGeneration Age")) model->Info->Age = *age;
    }
    model->Position = SpawnPoint(*locations);

    spawner->SpawnNewPet(model);
    // The new character is recognized by sharing this very record, not by equal contents, so
    // another pet with the same name or look cannot be returned. If no listed pet holds the
    // record, the result is empty and nothing is logged here.
    for (const auto& pet : pets->PetCharacters())
        if (pet->Model == model) return pet;
    return {};
}

}  // namespace Tessarn
