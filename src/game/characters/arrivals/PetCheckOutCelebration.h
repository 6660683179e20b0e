#pragma once
#include "game/characters/pets/ui/PetAvatarData.h"

namespace Tessarn {

class PetAvatarWidget;

/// How the celebration of an adoption dresses a pet's avatar: the bare picture with its level
/// flag, without sex, name, level-up arrow or ready effect.
class PetCheckOutCelebration {
public:
    static void SetupUi(PetAvatarWidget& avatar);
};

}  // namespace Tessarn
