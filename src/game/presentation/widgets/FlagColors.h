#pragma once
#include "engine/core/Color.h"
#include "engine/core/Reflect.h"

namespace Tessarn {

/// The flag colour of a pet's avatar, kept in a settings asset.
struct FlagColors {
    static void Describe(engine::ClassBuilder<FlagColors>& c) {
        c.Field<&FlagColors::CommonFlagColor>("CommonFlagColor")
            .Field<&FlagColors::ReadyForLevelUpColor>("ReadyForLevelUpColor")
            .Field<&FlagColors::ReadyForAdoptionColor>("ReadyForAdoptionColor");
    }
    engine::Color CommonFlagColor{0.93f, 0.29f, 0.17f, 1};
    engine::Color ReadyForLevelUpColor{1, 0.87f, 0.19f, 1};
    engine::Color ReadyForAdoptionColor{0.16f, 0.83f, 0.59f, 1};

    /// Ready for adoption first, then ready for a level-up, else the common colour.
    const engine::Color& For(bool readyForAdoption, bool readyForLevelUp) const {
        if (readyForAdoption) return ReadyForAdoptionColor;
        return readyForLevelUp ? ReadyForLevelUpColor : CommonFlagColor;
    }
};

}  // namespace Tessarn
