#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Lifetime.h"
#include "engine/core/Ref.h"
#include "game/framework/utils/NumberConversion.h"
#include "game/framework/values/EventVariable.h"
#include "game/progress/ProgressEnums.h"
#include "game/world/locations/LocationInfo.h"

namespace Tessarn {

/// The runtime state of one location of the list: its shown state, its balance, its last visit,
/// its income window and its stars.
struct GlobalLocationItem {
    /// Unix seconds of the last visit; 0 for a location never visited.
    EventVariable<std::int32_t> LastUnixTime;
    EventVariable<float> SoftCurrency;
    /// Unix seconds when the location stops earning while the player is elsewhere.
    EventVariable<std::int32_t> IncomeEndUnixTime;
    EventVariable<std::int32_t> IncomeSecondsLeft;
    EventVariable<LocationState> LocationItemState{LocationState::Locked};
    EventVariable<std::int32_t> RequiredStars;
    EventVariable<std::int32_t> CurrentStars;
    Tessarn::LocationType LocationType = LocationType::Regular;
};

/// What the location list shows of one location.
class BaseLocationItemViewOrigin : public engine::Lifetime {
public:
    explicit BaseLocationItemViewOrigin(engine::Shared<LocationInfo> info) : _info(std::move(info)) {
        if (_info) LocationId = _info->Id;
    }
    virtual ~BaseLocationItemViewOrigin() = default;

    std::string LocationId;
    EventVariable<std::int32_t> IncomeSecondsLeft;
    /// The balance truncated toward zero (held at the ends of the range).
    EventVariable<std::int32_t> SoftCurrency;
    EventVariable<LocationState> LocationItemState{LocationState::Locked};
    EventVariable<std::int32_t> RequiredStars;
    Tessarn::LocationType LocationType = LocationType::Regular;

    /// The location's "LocationIcon" picture, or empty.
    std::string GetLocationIcon() const {
        if (!_info) return {};
        for (const IdIconPair& pair : _info->CustomLocationIcons)
            if (pair.Id == "LocationIcon") return pair.Icon;
        return {};
    }

    void ShowSoftCurrency(float value) { SoftCurrency.SetValue(Utils::SaturatingToInt32(value)); }

private:
    engine::Shared<LocationInfo> _info;
};

class RegularLocationItemViewOrigin : public BaseLocationItemViewOrigin {
public:
    using BaseLocationItemViewOrigin::BaseLocationItemViewOrigin;
    EventVariable<std::int32_t> CurrentStars;
};

}  // namespace Tessarn
