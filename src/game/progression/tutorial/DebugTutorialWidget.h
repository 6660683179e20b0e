#pragma once
#include "game/presentation/debug/DebugBar.h"

namespace Tessarn {

/// The tutorial's developer bar; none is placed while the tutorial has nothing to show on it.
class DebugTutorialWidget : public DebugBar<DebugTutorialWidget> {
    ENGINE_CLASS(DebugTutorialWidget, engine::Component)
public:
    static void Describe(engine::ClassBuilder<DebugTutorialWidget>& c) {
        c.Field<&DebugTutorialWidget::Content>("Content").Operation<&DebugTutorialWidget::SwitchState>("SwitchState");
    }
};

}  // namespace Tessarn
