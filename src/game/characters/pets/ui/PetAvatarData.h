#pragma once
#include <cstdint>

#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/Reflect.h"
#include "engine/core/Ref.h"

namespace Tessarn {

struct PetModel;

/// Where a pet's avatar is shown; each place shows its own marks around the picture.
ENGINE_ENUM(PetAvatarType, std::int32_t, CheckIn = 0, CheckOut = 1, Collection = 2, PetScreen = 3, LevelUp = 4,
            CheckOutCelebration = 5)

/// What an avatar shows: the pet's record and the place it is shown in.
struct PetAvatarData {
    engine::Shared<PetModel> Model;
    PetAvatarType AvatartType = PetAvatarType::PetScreen;
};

/// The colours of the level marks by the pet's state.
struct FlagColors {
    engine::Color CommonFlagColor{1, 1, 1, 1};
    engine::Color ReadyForLevelUpColor{1, 1, 1, 1};
    engine::Color ReadyForAdoptionColor{1, 1, 1, 1};
    static void Describe(engine::ClassBuilder<FlagColors>& c) {
        c.Field<&FlagColors::CommonFlagColor>("CommonFlagColor")
            .Field<&FlagColors::ReadyForLevelUpColor>("ReadyForLevelUpColor")
            .Field<&FlagColors::ReadyForAdoptionColor>("ReadyForAdoptionColor");
    }
};

}  // namespace Tessarn
