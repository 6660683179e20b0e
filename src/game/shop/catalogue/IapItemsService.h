#pragma once
#include "game/framework/services/Service.h"

namespace Tessarn {

/// The shop catalogue's items.
class IapItemsService : public Service {
public:
    /// Once per run, after Init.
    void OnStart() override {}  // UNBUILT: loads the catalogue items
};

}  // namespace Tessarn
