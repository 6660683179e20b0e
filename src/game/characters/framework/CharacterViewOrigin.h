#pragma once
#include <cstdint>

#include "game/presentation/views/ViewOrigin.h"

namespace Tessarn {

/// The observable state of one character that its scene view and world widget follow.
class CharacterViewOrigin : public ViewOrigin {
public:
    /// The character's id.
    std::int32_t Id = 0;
    // UNBUILT: movement, interaction progress, the place in use and the walked segment come with
    // the characters.
};

}  // namespace Tessarn
