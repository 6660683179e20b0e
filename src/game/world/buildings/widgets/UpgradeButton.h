#pragma once
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/economy/CurrencyType.h"
#include "game/presentation/localization/LocalizationPair.h"
#include "game/presentation/widgets/purchase/UIPurchaseButton.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace Tessarn {

/// A price label coloured only while the step is priced in that currency.
struct UICurrencyTextColor {
    Tessarn::CurrencyType CurrencyType = Tessarn::CurrencyType::Soft;
    engine::Ref<engine::Label> Text;
    engine::Color DefaultColor = engine::Color::FromHex(0x4A3B4F);
    static void Describe(engine::ClassBuilder<UICurrencyTextColor>& c);
};

/// One look of an upgrade button: its background and the colours of its labels.
struct UpgradeButtonState {
    std::string BackSprite;
    std::vector<UITextColor> TextColors;
    std::vector<UICurrencyTextColor> CurrencyTextColors;
    static void Describe(engine::ClassBuilder<UpgradeButtonState>& c);
};

/// The purchase button of building levels and upgrades, with an active and an inactive look.
class UpgradeButton : public engine::Component {
    ENGINE_CLASS(UpgradeButton, engine::Component)
public:
    static void Describe(engine::ClassBuilder<UpgradeButton>& c);

    /// Writes the price and redraws.
    void Set(CurrencyType type, float cost, float energy);
    /// Redraws with a new price and leaves the label as it is.
    void UpdateParams(CurrencyType type, float cost, float energy);
    void SetMainText(const LocalizationPair& pair);
    static std::string GetCurrencyText(CurrencyType type, float cost, MidpointRounding mode, bool useIcon = true);
    void UpdateButton();

    /// The step cannot be paid: too few of the currency, or more energy than is free. A step that
    /// needs no energy (0 or less) is never short of it.
    static bool IsShort(float balance, float price, float energy, float freeEnergy);

    bool IsActiveVisualState() const { return _isActiveVisualState; }
    void SetActiveVisualState(bool active);
    /// A missing look is logged and changes nothing.
    void ApplyVisualState(const UpgradeButtonState* state);

    /// The step is not allowed (a level or research requirement); the look follows at the next redraw.
    bool IsLocked = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StopListening();
    void OnCurrencyValueChanged(CurrencyType type, float amount);
    void OnMirrorChanged(const CurrencyType& type, const float& value);

    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Image> _image;
    UpgradeButtonState _activeState;
    UpgradeButtonState _inactiveState;
    engine::Ref<engine::Label> _mainText;
    engine::Ref<engine::Label> _priceText;
    bool _useIcon = true;
    bool _disableButton = true;
    CurrencyType _priceType = CurrencyType::Soft;
    float _priceAmount = 0;
    float _energyAmount = 0;
    bool _isActiveVisualState = true;
    bool _listening = false;
};

}  // namespace Tessarn
