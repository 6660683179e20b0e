#pragma once
#include <cstdint>

namespace Tessarn {

/// Anything that draws on the location's energy budget (every building).
class IEnergyConsumingObject {
public:
    virtual ~IEnergyConsumingObject() = default;
    virtual std::int32_t CalculateConsumption() const = 0;
};

/// Anything that adds to the location's energy budget (the energy building).
class IEnergyGeneratingObject {
public:
    virtual ~IEnergyGeneratingObject() = default;
    virtual std::int32_t CalculateEnergy() const = 0;
};

}  // namespace Tessarn
