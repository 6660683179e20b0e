#pragma once
#include <cstdint>

#include "game/framework/values/EventVariable.h"

namespace Tessarn {

/// Seconds left of one running research, followed by its windows and HUD item.
class ResearchTimer : public EventVariable<std::int32_t> {
public:
    ResearchTimer() : EventVariable<std::int32_t>(0) {}
};

}  // namespace Tessarn
