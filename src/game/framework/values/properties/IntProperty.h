#pragma once
#include <cstdint>

#include "game/framework/values/properties/BaseProperty.h"

namespace Tessarn::Utils::Properties {

/// An observable 32-bit integer. Addition and subtraction write into the left operand (telling its
/// listeners) and wrap around as two's-complement arithmetic.
class IntProperty : public BaseProperty<std::int32_t> {
public:
    IntProperty() = default;
    explicit IntProperty(std::int32_t value) { SetValue(value); }

    IntProperty& operator+(std::int32_t right) { return Write(static_cast<std::uint32_t>(Value()) + static_cast<std::uint32_t>(right)); }
    IntProperty& operator-(std::int32_t right) { return Write(static_cast<std::uint32_t>(Value()) - static_cast<std::uint32_t>(right)); }
    IntProperty& operator+(const IntProperty& right) { return *this + right.Value(); }
    IntProperty& operator-(const IntProperty& right) { return *this - right.Value(); }

private:
    IntProperty& Write(std::uint32_t bits) {
        SetValue(static_cast<std::int32_t>(bits));
        return *this;
    }
};

}  // namespace Tessarn::Utils::Properties
