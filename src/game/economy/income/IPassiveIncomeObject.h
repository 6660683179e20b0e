#pragma once

namespace Tessarn {

/// Something of the loaded location that earns coins every game hour (every kind of building).
class IPassiveIncomeObject {
public:
    virtual ~IPassiveIncomeObject() = default;
    /// Coins per game hour; `ignoreBonuses` leaves out the object's own bonuses.
    virtual float GetPassiveIncomePerGameHour(bool ignoreBonuses) const = 0;
};

}  // namespace Tessarn
