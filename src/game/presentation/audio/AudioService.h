#pragma once
#include "game/framework/services/Service.h"

namespace Tessarn {

/// The game's sounds and the mixer groups' mutes.
class AudioService : public Service {
public:
    /// Once per run, after Init.
    void OnStart() override {}  // UNBUILT: applies the saved mixer-group mutes
};

}  // namespace Tessarn
