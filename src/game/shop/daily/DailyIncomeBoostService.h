#pragma once
#include <string_view>

#include "game/shop/daily/BaseBoostService.h"

namespace Tessarn {

/// The daily income boost's state: the day of its last purchase and the countdown to the next day.
/// Nothing here buys it.
class DailyIncomeBoostService : public BaseBoostService {
public:
    static constexpr std::string_view GroupId = "DailyIncomeGroupId";

    void Init() override {
        _unixTimeKeys.emplace_back(GroupId);
        BaseBoostService::Init();
    }
    bool IsAvailable() const override { return IsAvailableByGroupId(std::string(GroupId)); }
};

}  // namespace Tessarn
