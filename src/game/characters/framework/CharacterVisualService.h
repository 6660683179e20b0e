#pragma once
#include "engine/core/Ref.h"
#include "game/framework/services/Service.h"
#include "game/progress/ProgressModel.h"

namespace Tessarn {

/// Draws the look of a new pet from the pets' visual settings.
class CharacterVisualService : public Service {
public:
    /// A look whose ParamId is the Id of a random entry of the settings' cat looks. Without any
    /// look (or without the settings) the error is logged and ParamId stays 0, which the pet's
    /// view shows as its first look.
    engine::Shared<PetVisualModel> GetRandomCatVisual() const;
};

}  // namespace Tessarn
