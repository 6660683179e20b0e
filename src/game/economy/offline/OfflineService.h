#pragma once
#include <cstdint>

#include "game/framework/services/Service.h"

namespace Tessarn {

/// Settles a return to the game: offline income after an absence and the pets' offline bonus.
class OfflineService : public Service {
public:
    void OnApplicationFocus(bool isFocused) override {
        if (isFocused) CheckOfflineBonus();
    }
    void OnApplicationPause(bool isPaused) override {
        if (!isPaused) CheckOfflineBonus();
    }
    void CheckOfflineBonus() {}  // UNBUILT
    void ProduceOfflineBonus(std::int64_t elapsedSeconds) { (void)elapsedSeconds; }  // UNBUILT
};

}  // namespace Tessarn
