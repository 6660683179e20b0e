#pragma once

namespace Tessarn {

/// A building that earns coins each time it serves a guest, on top of its passive income.
class IActiveIncomeObject {
public:
    virtual ~IActiveIncomeObject() = default;
    /// The coins of one service; `ignoreBonuses` leaves out the earnings multiplier.
    virtual float GetActiveIncome(bool ignoreBonuses) const = 0;
};

}  // namespace Tessarn
