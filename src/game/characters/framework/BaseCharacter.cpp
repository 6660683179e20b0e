/*
 * Supplies the walking speed for each new character's movement, using the settings struct's own
 * default when no gameplay settings exist.
 */
#include "game/characters/framework/BaseCharacter.h"
#include "game/framework/config/GameplaySettings.h"
#include "game/framework/services/Get.h"

namespace Tessarn {

float CharactersWalkSpeed() {
    const GameplaySettings* gameplay = Get::Gameplay();
    return gameplay ? gameplay->CharactersWalkSpeed : GameplaySettings{}.CharactersWalkSpeed;
}

}  // namespace Tessarn
