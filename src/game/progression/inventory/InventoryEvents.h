#pragma once
#include "engine/core/Ref.h"
#include "game/framework/events/EventBase.h"

namespace Tessarn {

class RewardDataEntity;

/// A held kind went into the inventory with its effect asked for; carries the stored copy
/// (service bus).
struct EventAddedToInventoryEffect : EventBase {
    engine::Shared<Tessarn::RewardDataEntity> RewardDataEntity;
};

/// The held list or a held item changed (service bus).
struct EventInventoryItemAdded : EventBase {};

}  // namespace Tessarn
