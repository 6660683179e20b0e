/*
 * Applies a window's wishes to the HUD when the window shows and takes them back when it hides.
 * Two flags select the effects: blocking the secondary panels and switching the currency counters.
 * Both steps reach the HUD through Hud(), which looks it up once and keeps a reference.
 */
#include "game/presentation/hud/HudModifierWidget.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/economy/widgets/HudCurrencyPanel.h"
#include "game/presentation/hud/IngameHud.h"
#include "game/presentation/windows/PopupManager.h"

namespace Tessarn {

void HudModifierWidget::Describe(engine::ClassBuilder<HudModifierWidget>& c) {
    c.Field<&HudModifierWidget::_popup>("_popup")
        .Field<&HudModifierWidget::_blockSecondaryPanel>("_blockSecondaryPanel")
        .Field<&HudModifierWidget::_modifyCurrencyPanel>("_modifyCurrencyPanel")
        .Field<&HudModifierWidget::_onShowCurrencyWidgets>("_onShowCurrencyWidgets")
        .Field<&HudModifierWidget::_onHideCurrencyWidgets>("_onHideCurrencyWidgets");
}

void HudModifierWidget::OnPopupShow() {
    // Leaves before Hud() is called, because that lookup may create the HUD and a window with
    // neither flag set has no need of it.
    if (!_blockSecondaryPanel && !_modifyCurrencyPanel) return;
    auto* hud = Hud();
    if (!hud) return;
    // The widget passes itself as the key of the block, and OnPopupHide must give the same pointer
    // to lift it.
    if (_blockSecondaryPanel) hud->BlockSecondaryPanels(this);
    if (_modifyCurrencyPanel)
        if (auto* panel = hud->CurrencyPanel.TryGet()) panel->ShowWidgets(_onShowCurrencyWidgets);
}

// Reads the flags afresh, so they must not change while the window is open: a block set on show is
// lifted only if its flag is still set here.
void HudModifierWidget::OnPopupHide() {
    if (!_blockSecondaryPanel && !_modifyCurrencyPanel) return;
    auto* hud = Hud();
    if (!hud) return;
    if (_blockSecondaryPanel) hud->UnblockSecondaryPanels(this);
    if (_modifyCurrencyPanel)
        if (auto* panel = hud->CurrencyPanel.TryGet()) panel->ShowWidgets(_onHideCurrencyWidgets);
}

PopupSystem::IngameHud* HudModifierWidget::Hud() {
    if (auto* hud = _hud.TryGet()) return hud;
    auto* manager = PopupSystem::PopupManager::Instance();
    if (!manager) return nullptr;
    try {
        // A missing template arrives as out_of_range and is logged, leaving the reference empty.
        // The failure is not remembered, so the next call searches and logs again.
        _hud = manager->GetPopupByType<PopupSystem::IngameHud>(PopupSystem::PopupType::IngameHud);
    } catch (const std::out_of_range&) {
        engine::Log::Error("[Hud] {}: the window changes the HUD, but the HUD has no template", Owner().Path());
    }
    return _hud.TryGet();
}

}  // namespace Tessarn
