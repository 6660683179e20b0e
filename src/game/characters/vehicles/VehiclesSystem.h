#pragma once
#include "game/framework/services/Service.h"

namespace Tessarn {

/// Holds its place in the start order of the services; the vehicles themselves are kept and
/// stepped by TransportSystem, so it has no state and does nothing.
class VehiclesSystem : public Service {};

}  // namespace Tessarn
