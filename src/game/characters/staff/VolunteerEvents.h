#pragma once
#include "engine/core/Ref.h"
#include "game/characters/staff/VolunteerCharacterView.h"
#include "game/framework/events/EventBase.h"

namespace Tessarn {

/// A volunteer was tapped in the world (view bus).
struct EventRequestVolunteerViewClicked : EventBase {
    engine::Ref<VolunteerCharacterView> Volunteer;
};

}  // namespace Tessarn
