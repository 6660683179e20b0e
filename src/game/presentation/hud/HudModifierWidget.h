#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/economy/widgets/HudCurrencyWidgetType.h"

namespace Tessarn::PopupSystem {
class AbstractPopupBase;
class IngameHud;
}  // namespace Tessarn::PopupSystem

namespace Tessarn {

/// Sits on a window and adjusts the HUD while that window is open: hides its secondary panels and
/// votes for the currency counters it wants. The window tells it when it shows and hides; the two
/// counter lists are set on the template so that the hide step undoes the show step.
class HudModifierWidget : public engine::Component {
    ENGINE_CLASS(HudModifierWidget, engine::Component)
public:
    static void Describe(engine::ClassBuilder<HudModifierWidget>& c);

    virtual void OnPopupShow();
    virtual void OnPopupHide();

    engine::Ref<PopupSystem::AbstractPopupBase> _popup;
    bool _blockSecondaryPanel = false;
    bool _modifyCurrencyPanel = false;
    std::vector<HudCurrencyWidgetType> _onShowCurrencyWidgets;
    std::vector<HudCurrencyWidgetType> _onHideCurrencyWidgets;

private:
    /// The HUD, made when needed; none when it has no template.
    PopupSystem::IngameHud* Hud();

    engine::Ref<PopupSystem::IngameHud> _hud;
};

}  // namespace Tessarn
