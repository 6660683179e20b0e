#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "game/characters/framework/CharacterViewOrigin.h"
#include "game/characters/staff/VolunteerCharacterView.h"
#include "game/framework/values/EventVariable.h"

namespace Tessarn {

/// What a volunteer's view reads of it.
class VolunteerCharacterViewOrigin : public CharacterViewOrigin {
public:
    /// An upgrade of its card can be bought.
    EventVariable<bool> IsReadyForUpgrade{false};
};

/// A volunteer at work in the loaded location.
class VolunteerCharacter {
public:
    std::int32_t Id = 0;
    /// The scene view bound when it was spawned.
    engine::Ref<VolunteerCharacterView> CurrentView;
    VolunteerCharacterViewOrigin ViewOrigin;
    // UNBUILT: its card, post, shift and movement come with the volunteers.
};

}  // namespace Tessarn
