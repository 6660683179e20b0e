#pragma once
#include "game/presentation/debug/DebugBar.h"

namespace Tessarn {

/// Lets the camera follow the characters one after another, for recording videos.
class DebugVideoBar : public DebugBar<DebugVideoBar> {
    ENGINE_CLASS(DebugVideoBar, engine::Component)
public:
    static void Describe(engine::ClassBuilder<DebugVideoBar>& c);

    void PressFollow();
    void PressStop();
};

}  // namespace Tessarn
