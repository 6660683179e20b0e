/*
 * Decides whether a building step can be paid for and dresses the button to match. Set and
 * UpdateParams store the price and the energy need, and UpdateButton compares them with the
 * balance and free energy in the view variables, then picks one of two looks. While enabled, the
 * button also redraws on currency changes, from the stored values. IsLocked is read only in
 * UpdateButton, so a caller that changes it must cause a redraw.
 */
#include "game/world/buildings/widgets/UpgradeButton.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/economy/wallet/CurrencySystem.h"
#include "game/framework/services/Get.h"
#include "game/presentation/localization/LocalizationUtils.h"
#include "game/presentation/views/ViewCommonVars.h"

namespace Tessarn {

void UICurrencyTextColor::Describe(engine::ClassBuilder<UICurrencyTextColor>& c) {
    c.Field<&UICurrencyTextColor::CurrencyType>("CurrencyType")
        .Field<&UICurrencyTextColor::Text>("Text")
        .Field<&UICurrencyTextColor::DefaultColor>("DefaultColor");
}

void UpgradeButtonState::Describe(engine::ClassBuilder<UpgradeButtonState>& c) {
    c.Field<&UpgradeButtonState::BackSprite>("BackSprite")
        .Field<&UpgradeButtonState::TextColors>("TextColors")
        .Field<&UpgradeButtonState::CurrencyTextColors>("CurrencyTextColors");
}

void UpgradeButton::Describe(engine::ClassBuilder<UpgradeButton>& c) {
    c.Field<&UpgradeButton::_button>("_button")
        .Field<&UpgradeButton::_image>("_image")
        .Field<&UpgradeButton::_activeState>("_activeState")
        .Field<&UpgradeButton::_inactiveState>("_inactiveState")
        .Field<&UpgradeButton::_mainText>("_mainText")
        .Field<&UpgradeButton::_priceText>("_priceText")
        .Field<&UpgradeButton::_useIcon>("_useIcon")
        .Field<&UpgradeButton::_disableButton>("_disableButton");
}

std::string UpgradeButton::GetCurrencyText(CurrencyType type, float cost, MidpointRounding mode, bool useIcon) {
    return UIPurchaseButton::PriceText(type, cost, mode, useIcon);
}

// Having exactly enough counts as enough: a balance of 100 pays a price of 100, while an energy
// need of 5 with 4 free is short. The check for energy above 0 matters when free energy is
// negative: a need of 0 with -2 free is still not short.
bool UpgradeButton::IsShort(float balance, float price, float energy, float freeEnergy) {
    return balance < price || (energy > 0 && energy > freeEnergy);
}

void UpgradeButton::Set(CurrencyType type, float cost, float energy) {
    if (auto* label = _priceText.TryGet()) {
        // The label's localisation is taken off before the price is written, because the price is
        // plain text and not a localised pair.
        Get::LocalizationUtils().RemoveLocalizeText(*label);
        label->SetText(GetCurrencyText(type, cost, MidpointRounding::ToEven, _useIcon));
    }
    // Runs even when there is no price label, so the look and the tap state still follow the new
    // price.
    UpdateParams(type, cost, energy);
}

void UpgradeButton::UpdateParams(CurrencyType type, float cost, float energy) {
    // All three values are stored before the redraw, since UpdateButton takes no arguments and the
    // currency listeners call it later with nothing else to go by.
    _priceType = type;
    _priceAmount = cost;
    _energyAmount = energy;
    UpdateButton();
}

void UpgradeButton::SetMainText(const LocalizationPair& pair) {
    if (auto* caption = _mainText.TryGet()) Get::LocalizationUtils().SetLocalizeText(*caption, pair);
}

void UpgradeButton::UpdateButton() {
    auto& vars = Get::ViewVars();
    // A currency with no entry in the mirror counts as a balance of 0: any price above 0 is then
    // short, and a free step is not.
    float balance = 0;
    vars.Currencies.TryGetValue(_priceType, balance);
    const bool isShort =
        IsShort(balance, _priceAmount, _energyAmount, static_cast<float>(vars.FreeEnergyLeft.Value()));
    SetActiveVisualState(!isShort && !IsLocked);
    // With _disableButton off, Interactable is left alone, so a button with the inactive look can
    // still be tapped.
    if (auto* button = _button.TryGet(); button && _disableButton) button->Interactable = !isShort && !IsLocked;
}

// The flag changes only here; calling ApplyVisualState directly changes the look but not what
// IsActiveVisualState reports.
void UpgradeButton::SetActiveVisualState(bool active) {
    _isActiveVisualState = active;
    ApplyVisualState(active ? &_activeState : &_inactiveState);
}

void UpgradeButton::ApplyVisualState(const UpgradeButtonState* state) {
    if (!state) {
        engine::Log::Error("UpgradeButtonState is NULL, please check!");
        return;
    }
    // A look without a sprite name keeps the background already shown.
    if (auto* image = _image.TryGet(); image && !state->BackSprite.empty()) image->Sprite = state->BackSprite;
    for (const auto& entry : state->TextColors)
        if (auto* label = entry.Text.TryGet()) label->Tint = entry.DefaultColor;
    // These come after the plain colours, so a label listed in both ends up with its currency
    // colour. Entries of other currencies are skipped and keep the tint they had.
    for (const auto& entry : state->CurrencyTextColors)
        if (auto* label = entry.Text.TryGet(); label && entry.CurrencyType == _priceType) label->Tint = entry.DefaultColor;
}

void UpgradeButton::OnEnable() {
    if (!_listening) {
        if (auto* wallet = Get::Service<CurrencySystem>())
            wallet->CurrencyValueChanged.Add(engine::Bind<&UpgradeButton::OnCurrencyValueChanged>(this));
        // UpdateButton reads the balance from this mirror and not from the wallet, so a change of
        // the mirror must redraw as well.
        Get::ViewVars().Currencies.KeyModified.Add(engine::Bind<&UpgradeButton::OnMirrorChanged>(this));
        _listening = true;
    }
    // Stands outside the guard so that each enabling redraws, which picks up balances changed
    // while the button was off.
    UpdateButton();
}

void UpgradeButton::OnDisable() { StopListening(); }

void UpgradeButton::OnDestroy() {
    if (engine::Application::Exists()) StopListening();
}

void UpgradeButton::StopListening() {
    if (!_listening) return;
    // Cleared at once, so OnDisable followed by OnDestroy removes the listeners a single time.
    _listening = false;
    if (auto* wallet = Get::Service<CurrencySystem>())
        wallet->CurrencyValueChanged.Remove(engine::Bind<&UpgradeButton::OnCurrencyValueChanged>(this));
    Get::ViewVars().Currencies.KeyModified.Remove(engine::Bind<&UpgradeButton::OnMirrorChanged>(this));
}

void UpgradeButton::OnCurrencyValueChanged(CurrencyType, float) { UpdateButton(); }
void UpgradeButton::OnMirrorChanged(const CurrencyType&, const float&) { UpdateButton(); }

}  // namespace Tessarn
