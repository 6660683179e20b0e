#pragma once
#include <cstdint>

#include "engine/core/Multicast.h"
#include "game/framework/services/Service.h"
#include "game/framework/time/TimeSpan.h"
#include "game/progress/ProgressEnums.h"

namespace Tessarn {

/// The length of the offline-income window: the default offline time plus the pets' card bonus.
/// The location list ends each location's income there; the payout itself has no time limit.
class OfflineIncomeTimingService : public Service {
public:
    void Init() override;

    /// The remote configuration's "DefaultOfflineTimeSeconds" when it is a whole number, else the
    /// economy settings' `LocationOfflineIncomeRealSeconds`.
    std::int32_t DefaultOfflineTimeSeconds() const;
    /// The cards' extra offline time in seconds; also kept in the view state.
    float GetPetBonus(LocationType locationType) const;
    float FullOfflineSeconds(LocationType locationType) const {
        return static_cast<float>(DefaultOfflineTimeSeconds()) + GetPetBonus(locationType);
    }
    float OfflineSecondsWithoutBonus(LocationType) const { return static_cast<float>(DefaultOfflineTimeSeconds()); }
    /// Once a second: raises OnExtraTimeChanged when the default offline time is new.
    void OnRealTimeSecond(TimeSpan now);

    /// Raised when the default offline time changes.
    engine::Multicast<> OnExtraTimeChanged;

private:
    float _lastDefaultOfflineTime = 0;
    bool _seenDefault = false;
};

}  // namespace Tessarn
