#pragma once
#include "game/framework/services/Service.h"

namespace Tessarn {

/// Fixes the frame rate: 60 frames per second with vertical synchronisation off (our windows never
/// wait for the vertical blank; the main loop's limiter paces the frames).
class FrameRateSettingsService : public Service {
public:
    static constexpr int kTargetFrameRate = 60;

    void Init() override;
};

}  // namespace Tessarn
