#pragma once
#include "engine/core/Ref.h"
#include "game/framework/events/EventBase.h"

namespace Tessarn {

struct PlayerProgressData;

/// The progress is loaded (or made) and migrated; services fetch their records from it now.
struct EventProgressLoaded : EventBase {
    engine::Shared<PlayerProgressData> Progress;
};

/// A new progress was made for a player without a save.
struct EventNewProgressCreated : EventBase {
    engine::Shared<PlayerProgressData> Progress;
};

}  // namespace Tessarn
