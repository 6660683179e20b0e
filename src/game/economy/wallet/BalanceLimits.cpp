/*
 * Brings a balance read from a save into the permitted range and logs each correction.
 */
#include "game/economy/wallet/BalanceLimits.h"

#include <cmath>

#include "engine/core/Log.h"

namespace Tessarn {

float ClampSavedBalance(float value, std::string_view file, std::string_view place) {
    // Not-a-number fails this test and the comparison below, and so ends as 0.
    if (value >= 0 && value <= kMaxBalance) return value;
    const float clamped = value > kMaxBalance ? kMaxBalance : 0.0f;
    engine::Log::Error("[Save] {}: {} holds {}, outside 0 to {}; read as {}", file, place, value, kMaxBalance, clamped);
    return clamped;
}

}  // namespace Tessarn
