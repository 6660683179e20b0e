#pragma once
#include "game/framework/services/Service.h"

namespace Tessarn {

/// The rewarded-video service.
class AdsService : public Service {
public:
    /// Once per run, after Init.
    void OnStart() override {}  // UNBUILT: creates the ads controller when there is none yet
};

}  // namespace Tessarn
