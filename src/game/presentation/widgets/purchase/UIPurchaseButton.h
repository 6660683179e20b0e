#pragma once
#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "game/economy/CurrencyType.h"
#include "game/presentation/localization/LocalizationPair.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace Tessarn {

class CurrencySystem;

/// A price label and its normal colour.
struct UITextColor {
    engine::Ref<engine::Label> Text;
    engine::Color DefaultColor = engine::Color::FromHex(0x4A3B4F);
    static void Describe(engine::ClassBuilder<UITextColor>& c);
};

/// How a button's background looks: its fill and its lip.
struct UIMaterial {
    engine::Color Fill = engine::Color::FromHex(0x2FA052);
    engine::Color Lip = engine::Color::FromHex(0x1F7A3B);
    static void Describe(engine::ClassBuilder<UIMaterial>& c);
};

ENGINE_ENUM(MidpointRounding, int, ToEven, AwayFromZero)

/// A price on a button that keeps its look in step with the wallet: while the player cannot pay,
/// the price turns red, the button grey and it stops reacting. What a click does is the owner's.
class UIPurchaseButton : public engine::Component {
    ENGINE_CLASS(UIPurchaseButton, engine::Component)
public:
    static void Describe(engine::ClassBuilder<UIPurchaseButton>& c);
    static constexpr const char* FreeText = "FREE";

    void Set(CurrencyType type, float cost, float energy, const std::optional<std::string>& overridePriceText = {},
             MidpointRounding rounding = MidpointRounding::ToEven);
    void Set(CurrencyType type, float cost, float energy, const LocalizationPair& localizationPair);
    /// Keeps the label's text.
    void UpdateParams(CurrencyType type, float cost, float energy);
    void SetMainText(const LocalizationPair& localizationPair);
    /// Owners call it after changing IsFree or IsLocked.
    void UpdateButton();

    /// The price text: grouped digits, with the currency's inline icon when `useIcon`.
    static std::string PriceText(CurrencyType type, float cost, MidpointRounding rounding, bool useIcon);

    engine::Image* Image() const;
    engine::Button* Button() const;

    engine::Color RedColor{1, 0, 0, 1};
    /// Treated as paid: always looks affordable.
    bool IsFree = false;
    /// Does not react even when affordable.
    bool IsLocked = false;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    engine::Ref<engine::Button> _button;

private:
    void StopListening();
    void OnCurrencyValueChanged(CurrencyType type, float amount);
    void OnMirrorChanged(const CurrencyType& type, const float& value);
    void Apply(const UIMaterial& material) const;
    void Store(CurrencyType type, float cost, float energy);

    engine::Ref<engine::Image> _image;
    engine::Ref<engine::Label> _mainText;
    UITextColor _priceText;
    bool _useIcon = true;
    UIMaterial _grayMaterial{engine::Color::FromHex(0xB8C2D3), engine::Color::FromHex(0x8F9AAD)};
    bool _useGrayMaterial = true;
    UIMaterial _defaultMaterial;
    bool _disableButton = true;
    CurrencyType _priceType = CurrencyType::Soft;
    float _priceAmount = 0;
    float _energyAmount = 0;
    CurrencySystem* _currencySystem = nullptr;
    bool _listening = false;
};

/// The same price button on the sprite-swapping button.
class ExtendedUIPurchaseButton : public UIPurchaseButton {
    ENGINE_CLASS(ExtendedUIPurchaseButton, UIPurchaseButton)
public:
    static void Describe(engine::ClassBuilder<ExtendedUIPurchaseButton>&) {}

protected:
    void Awake() override;
};

/// A price label coloured by the same rule: red while the balance is short.
class UIResourcesText : public engine::Component {
    ENGINE_CLASS(UIResourcesText, engine::Component)
public:
    static void Describe(engine::ClassBuilder<UIResourcesText>& c);

    /// The energy is not used.
    void Set(CurrencyType type, float cost, float energy);

    engine::Color RedColor{1, 0, 0, 1};

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnCurrencyValueChanged(CurrencyType type, float amount);
    void Recolour();

    UITextColor _priceText;
    CurrencyType _priceType = CurrencyType::Soft;
    float _priceAmount = 0;
    CurrencySystem* _currencySystem = nullptr;
};

}  // namespace Tessarn
