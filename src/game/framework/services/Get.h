#pragma once
#include <vector>

#include "game/framework/services/ServiceLocator.h"

namespace Tessarn {

/// The one access point through which code reaches a service.
struct Get {
    /// The service made under exactly the class T; nullptr before start-up or when none was made.
    template <class T>
    static T* Service() {
        ServiceLocator* locator = ServiceLocator::Current();
        return locator ? locator->Get<T>() : nullptr;
    }
    template <class T>
    static std::vector<T*> ServicesDerivedFrom() {
        ServiceLocator* locator = ServiceLocator::Current();
        return locator ? locator->GetAllDerivedFrom<T>() : std::vector<T*>{};
    }
};

}  // namespace Tessarn
