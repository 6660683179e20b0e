#include "game/characters/pets/DeveloperPetPlacement.h"

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "game/assembly/SettingsLinker.h"
#include "game/characters/pets/PetCharacter.h"
#include "game/characters/pets/PetCharactersSpawnSystem.h"
#include "game/characters/pets/PetCharactersSystem.h"
#include "game/economy/files/LocationEconomy.h"
#include "game/framework/services/Get.h"
#include "game/framework/utils/RandomUtil.h"
#include "game/presentation/localization/Lang.h"
#include "game/progress/ProgressModel.h"
#include "game/world/locations/LocationLoadService.h"
#include "game/world/locations/LocationView.h"

namespace Tessarn {

namespace {

/// The names of one sex in the character texts: "CatName_M_1", "CatName_M_2", ... up to the first gap.
std::vector<std::string> CatNames(bool isMale) {
    std::vector<std::string> names;
    for (int i = 1;; ++i) {
        const std::string key = std::string("CatName_") + (isMale ? "M_" : "F_") + std::to_string(i);
        std::string name = Lang::Get(key, ESheet::Characters, true);
        if (name.empty()) break;
        names.push_back(std::move(name));
    }
    return names;
}

engine::Shared<PetInfoModel> NewInfo() {
    auto info = engine::MakeShared<PetInfoModel>();
    info->IsMale = RandomUtil::UniformIndex(2) == 0;
    if (auto name = RandomUtil::GetRandom(CatNames(info->IsMale))) info->Name = *name;
    return info;
}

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
    if (const LocationEconomy* economy = locations->CurrentLocationEconomy().TryGet(); economy && !economy->PetProgression.empty())
        model->MaxLevel = static_cast<std::int32_t>(economy->PetProgression.front().LevelTasks.size());
    model->Position = SpawnPoint(*locations);

    spawner->SpawnNewPet(model);
    for (const auto& pet : pets->PetCharacters())
        if (pet->Model == model) return pet;
    return {};
}

}  // namespace Tessarn
