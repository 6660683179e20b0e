#pragma once
#include "engine/scene/Component.h"

namespace Tessarn {

/// Sits on a window and adjusts the HUD while that window is open (secondary panels, currency
/// counters). The window tells it when it shows and hides.
class HudModifierWidget : public engine::Component {
    ENGINE_CLASS(HudModifierWidget, engine::Component)
public:
    static void Describe(engine::ClassBuilder<HudModifierWidget>&) {}

    virtual void OnPopupShow() {}  // UNBUILT: blocks the HUD's secondary panels, shows its counters
    virtual void OnPopupHide() {}  // UNBUILT: undoes what OnPopupShow did
};

}  // namespace Tessarn
