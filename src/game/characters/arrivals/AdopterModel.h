#pragma once
#include "engine/core/Ref.h"
#include "game/characters/framework/CharacterInfoModels.h"

namespace Tessarn {

/// An adopter's look beyond its figure; adopters have none yet.
struct AdopterVisualModel {};

/// Who a waiting adopter is. Adopters are never saved: a new one is drawn whenever one is needed.
struct AdopterModel {
    AdopterInfoModel Info;
    engine::Shared<AdopterVisualModel> Visual;
};

}  // namespace Tessarn
