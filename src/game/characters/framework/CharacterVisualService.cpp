/*
 * Picks a random entry of the configured cat looks and returns a new visual record holding that
 * entry's Id.
 */
#include "game/characters/framework/CharacterVisualService.h"

#include "engine/core/Log.h"
#include "game/assembly/SettingsLinker.h"
#include "game/framework/services/Get.h"
#include "game/framework/utils/RandomUtil.h"

namespace Tessarn {

engine::Shared<PetVisualModel> CharacterVisualService::GetRandomCatVisual() const {
    auto visual = engine::MakeShared<PetVisualModel>();
    const SettingsLinker* settings = Get::Settings();
    // Stays null without settings, so the one test below covers both missing settings and an empty
    // list before an entry is drawn.
    const auto* looks = settings ? &settings->PetsVisualSettings.CatsParams : nullptr;
    if (!looks || looks->empty()) {
        engine::Log::Error("[Characters] {}: PetsVisualSettings.CatsParams lists no cat look; the new pet gets look 0",
                           Get::SettingsFileName());
        return visual;
    }
    visual->ParamId = (*looks)[static_cast<std::size_t>(RandomUtil::UniformIndex(static_cast<std::int32_t>(looks->size())))].Id;
    return visual;
}

}  // namespace Tessarn
