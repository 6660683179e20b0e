#pragma once
#include "game/framework/events/EventBase.h"
#include "game/progress/ProgressEnums.h"

namespace Tessarn {

class PetCharacter;

/// The player asked to raise the pet a level (view bus).
struct EventRequestPetUpgrade : EventBase {
    PetCharacter* Pet = nullptr;
};

/// The player asked to feed the pet a pill of the task's kind (view bus).
struct EventRequestFeedPetWithPill : EventBase {
    PetCharacter* Pet = nullptr;
    PetTaskType TaskType = PetTaskType::PillRed;
};

/// A pet rose a level after a paid upgrade (service bus).
struct EventPetUpgraded : EventBase {
    PetCharacter* Pet = nullptr;
};

/// The pet has reached its last level: its check-out window is asked for (view bus).
struct EventRequestShowCheckOutWindow : EventBase {
    PetCharacter* Pet = nullptr;
};

}  // namespace Tessarn
