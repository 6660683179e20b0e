/*
 * Gives the avatar an empty-initialised set of marks to show.
 */
#include "game/characters/arrivals/PetCheckOutCelebration.h"

#include "game/characters/pets/ui/PetAvatarWidget.h"

namespace Tessarn {

void PetCheckOutCelebration::SetupUi(PetAvatarWidget& avatar) {
    avatar.ShowMarks({});
}

}  // namespace Tessarn
