/*
 * Adds in-place arithmetic to the generic float property; each operator goes through Write, so its
 * result is stored and announced by the base's SetValue.
 */
#pragma once
#include "game/framework/values/properties/BaseProperty.h"

namespace Tessarn::Utils::Properties {

/// An observable float. Addition and subtraction write into the left operand.
class FloatProperty : public BaseProperty<float> {
public:
    FloatProperty() = default;
    explicit FloatProperty(float value) { SetValue(value); }

    FloatProperty& operator+(float right) { return Write(Value() + right); }
    FloatProperty& operator-(float right) { return Write(Value() - right); }
    FloatProperty& operator+(const FloatProperty& right) { return Write(Value() + right.Value()); }
    FloatProperty& operator-(const FloatProperty& right) { return Write(Value() - right.Value()); }

private:
    // Returning the property itself lets steps chain, with one notification per step: from 1, p +
    // 2.0f - 0.5f stores 3 and then 2.5.
    FloatProperty& Write(float value) {
        SetValue(value);
        return *this;
    }
};

}  // namespace Tessarn::Utils::Properties
