#pragma once
#include "engine/core/Ref.h"
#include "game/framework/events/EventBase.h"
#include "game/progress/ProgressEnums.h"
#include "game/progression/tutorial/TutorialElementType.h"

namespace Tessarn {

class PetCharacter;

/// Opens the pets journal at a pet and points a tap hint at it (view bus).
struct EventRequestShowHintOnPet : EventBase {
    engine::Shared<PetCharacter> Pet;
    HintClickElementType HintElementType = HintClickElementType::None;
};

/// Opens the volunteer team at a card and points a tap hint at it (view bus); `Disabled` opens it without a hint.
struct EventRequestShowHintOnVolunteer : EventBase {
    HintClickElementType HintElementType = HintClickElementType::Volunteer;
    Tessarn::CardType CardType = CardType::None;
};

}  // namespace Tessarn
