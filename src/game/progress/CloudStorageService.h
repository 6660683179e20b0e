#pragma once
#include "game/framework/services/Service.h"

namespace Tessarn {

/// There is no cloud copy of any save: this service has no state and no operations.
class CloudStorageService : public Service {};

}  // namespace Tessarn
