#pragma once
#include "game/framework/values/EventVariable.h"

namespace Tessarn {

/// The tutorial's shared observable state: whether a module runs now. The window manager ignores
/// the device back key while it does.
struct TutorialCommonVars {
    EventVariable<bool> IsTutorialActive{false};
};

}  // namespace Tessarn
