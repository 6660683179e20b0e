#pragma once

namespace Tessarn {

/// Something that pays coins each time it serves a visitor.
class IActiveIncomeObject {
public:
    virtual ~IActiveIncomeObject() = default;
    virtual float GetActiveIncome(bool ignoreBonuses) const = 0;
};

}  // namespace Tessarn
