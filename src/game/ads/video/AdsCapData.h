#pragma once
#include <vector>

#include "engine/core/Reflect.h"
#include "game/ads/video/AdsPlacementsSetting.h"
#include "game/framework/time/DateTime.h"
#include "game/progress/SaveValues.h"

namespace Tessarn {

/// Today's rewarded-video caps, saved as the file "AdsPlacementData.bin".
struct AdsCapData {
    /// The moment of the last daily reset, or of the record's creation (UTC).
    DateTime LastUpdateDate;
    /// Working copies of the placements looked up since the last reset, in the order of first look-up.
    std::vector<AdsPlacementsSetting> AdsPlacementsSettings;

    AdsCapData() = default;
    explicit AdsCapData(DateTime utcNow) : LastUpdateDate(utcNow) {}

    static void Describe(engine::ClassBuilder<AdsCapData>& c);
};

}  // namespace Tessarn
