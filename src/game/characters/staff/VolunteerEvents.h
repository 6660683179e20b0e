#pragma once
#include "engine/core/Ref.h"
#include "game/characters/staff/VolunteerCharacterView.h"
#include "game/framework/events/EventBase.h"

namespace Tessarn {

class VolunteerCardViewOrigin;

/// A volunteer was tapped in the world (view bus).
struct EventRequestVolunteerViewClicked : EventBase {
    engine::Ref<VolunteerCharacterView> Volunteer;
};

/// The window of one volunteer card is asked for (view bus): by a volunteer row or a card widget.
struct EventRequestShowVolunteerWindow : EventBase {
    engine::Shared<Tessarn::VolunteerCardViewOrigin> VolunteerCardViewOrigin;
};

}  // namespace Tessarn
