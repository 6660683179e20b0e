#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "game/framework/values/EventVariable.h"

namespace Tessarn {

struct PetModel;

/// What the check-in window shows: the worker's remaining wait (none without a wait) and his pet.
struct PetCheckInWindowArgs {
    std::shared_ptr<EventVariable<int>> Timer;
    engine::Shared<PetModel> Model;
};

}  // namespace Tessarn
