/*
 * Looks up a pet look by its id in the settings' list. Both functions return pointers into that
 * list, so a result holds only while CatsParams is left unchanged.
 */
#include "game/characters/pets/PetsVisualSettings.h"

#include "engine/core/Log.h"

namespace Tessarn::PetVisualParamsExtensions {

const PetVisualParams* PetVisualParamsById(const PetsVisualSettings& settings, int paramId) {
    for (const auto& params : settings.CatsParams)
        if (params.Id == paramId) return &params;
    return nullptr;
}

const PetVisualParams* PetVisualParamsOrFirst(const PetsVisualSettings& settings, int paramId) {
    if (const auto* found = PetVisualParamsById(settings, paramId)) return found;
    // front() on an empty vector is undefined, so the empty list is handled before the fallback.
    if (settings.CatsParams.empty()) {
        engine::Log::Error("SettingsLinker PetsVisualSettings.CatsParams: no cat looks, pet look {} not shown", paramId);
        return nullptr;
    }
    engine::Log::Error("SettingsLinker PetsVisualSettings.CatsParams: no cat look {}, showing look {}", paramId,
                       settings.CatsParams.front().Id);
    return &settings.CatsParams.front();
}

}  // namespace Tessarn::PetVisualParamsExtensions
