#pragma once
#include "game/presentation/debug/DebugBar.h"

namespace engine {
class Label;
}

namespace Tessarn {

/// Steps through the available languages and shows the current code.
class DebugLanguageBar : public DebugBar<DebugLanguageBar> {
    ENGINE_CLASS(DebugLanguageBar, engine::Component)
public:
    static void Describe(engine::ClassBuilder<DebugLanguageBar>& c);

    engine::Ref<engine::Label> Title;

    void PressPrev() { Switch(-1); }
    void PressNext() { Switch(1); }

protected:
    void Awake() override;

private:
    void Switch(int step);
    void ShowCode();
};

}  // namespace Tessarn
