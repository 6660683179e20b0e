#pragma once
#include "game/framework/collections/SerializableDictionary.h"
#include "game/progress/ProgressEnums.h"

namespace Tessarn {

/// A pet level's need of each task.
class PetTasksDictionary : public SerializableDictionary<PetTaskType, int> {};

}  // namespace Tessarn
