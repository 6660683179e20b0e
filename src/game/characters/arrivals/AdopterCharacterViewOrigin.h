#pragma once
#include "game/characters/framework/CharacterViewOrigin.h"

namespace Tessarn {

/// What an adopter's view reads of it: the state every character shares, nothing more.
class AdopterCharacterViewOrigin : public CharacterViewOrigin {};

}  // namespace Tessarn
