#pragma once
#include "engine/core/Delegate.h"

namespace Tessarn {

struct ActionExtensions {
    /// Calls the action when one is given. The caller's own field is not cleared.
    template <class... A>
    static void InvokeAndClear(const engine::Delegate<void(A...)>& action, A... args) {
        if (action.IsAlive()) action(args...);
    }
};

}  // namespace Tessarn
