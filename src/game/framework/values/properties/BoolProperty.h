/*
 * Fixes the generic property to bool and adds only constructors; storage, notification and
 * conversion come from the base.
 */
#pragma once
#include "game/framework/values/properties/BaseProperty.h"

namespace Tessarn::Utils::Properties {

/// An observable flag.
class BoolProperty : public BaseProperty<bool> {
public:
    BoolProperty() = default;
    explicit BoolProperty(bool value) { SetValue(value); }
};

}  // namespace Tessarn::Utils::Properties
