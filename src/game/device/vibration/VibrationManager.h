#pragma once

namespace Tessarn {

/// The vibration switch, kept in the preference "Vibration" (1 on, 0 off; on when unset). The
/// desktop has no motor: a haptic tick does nothing there.
class VibrationManager {
public:
    static constexpr const char* VibrationKey = "Vibration";

    static bool IsVibrationEnable();
    static void SetVibrationState(bool state);
    /// One short tick when vibration is on.
    static void HapticVibrate();
};

}  // namespace Tessarn
