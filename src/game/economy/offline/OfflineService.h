#pragma once
#include "game/framework/services/Service.h"

namespace Tessarn {

/// Settles a return to the game: offline income for the time away.
class OfflineService : public Service {
public:
    void OnApplicationFocus(bool isFocused) override;
};

}  // namespace Tessarn
