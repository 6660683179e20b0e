/*
 * Compares a stored price with the balance mirrored in the view variables and shows the result as
 * colour and, on the button, as interactability. On the purchase button both Set overloads and
 * UpdateParams end in Store, which saves the price and calls UpdateButton; wallet and mirror
 * events lead to the same call. The button listens only between enabling and disabling, while the
 * plain price label listens from Awake until it is destroyed. Both use the same strict comparison,
 * so a balance equal to the price is enough.
 */
#include "game/presentation/widgets/purchase/UIPurchaseButton.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/economy/wallet/CurrencySystem.h"
#include "game/framework/services/Get.h"
#include "game/framework/utils/NumberConversion.h"
#include "game/framework/utils/StringUtils.h"
#include "game/presentation/localization/LocalizationUtils.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/presentation/widgets/ExtendedButton.h"

namespace Tessarn {

namespace {
constexpr const char* kFreeKey = TextKey(ESheet::Interface, "Pet_chest_free");

/// The inline sprite of a currency in price labels.
int SpriteOf(CurrencyType type) { return type == CurrencyType::Soft ? 1 : 3; }

float MirroredBalance(CurrencyType type) {
    float balance = 0;
    Get::ViewVars().Currencies.TryGetValue(type, balance);
    return balance;
}

// The two modes differ only on halves: 2.5 becomes 3 away from zero, but 2 through nearbyint,
// which rounds to even in the default floating-point mode.
double RoundWhole(double value, MidpointRounding rounding) {
    return rounding == MidpointRounding::AwayFromZero ? std::round(value) : std::nearbyint(value);
}
}  // namespace

void UITextColor::Describe(engine::ClassBuilder<UITextColor>& c) {
    c.Field<&UITextColor::Text>("Text").Field<&UITextColor::DefaultColor>("DefaultColor");
}

void UIMaterial::Describe(engine::ClassBuilder<UIMaterial>& c) {
    c.Field<&UIMaterial::Fill>("Fill").Field<&UIMaterial::Lip>("Lip");
}

void UIPurchaseButton::Describe(engine::ClassBuilder<UIPurchaseButton>& c) {
    c.Field<&UIPurchaseButton::_button>("_button")
        .Field<&UIPurchaseButton::_image>("_image")
        .Field<&UIPurchaseButton::_mainText>("_mainText")
        .Field<&UIPurchaseButton::_priceText>("_priceText")
        .Field<&UIPurchaseButton::_useIcon>("_useIcon")
        .Field<&UIPurchaseButton::_grayMaterial>("_grayMaterial")
        .Field<&UIPurchaseButton::_useGrayMaterial>("_useGrayMaterial")
        .Field<&UIPurchaseButton::_defaultMaterial>("_defaultMaterial")
        .Field<&UIPurchaseButton::_disableButton>("_disableButton")
        .Field<&UIPurchaseButton::RedColor>("RedColor")
        .Field<&UIPurchaseButton::_priceType>("_priceType")
        .Field<&UIPurchaseButton::_priceAmount>("_priceAmount")
        .Field<&UIPurchaseButton::_energyAmount>("_energyAmount");
}

std::string UIPurchaseButton::PriceText(CurrencyType type, float cost, MidpointRounding rounding, bool useIcon) {
    // Rounds before narrowing, so the chosen mode decides the last digit: 1234.5 gives 1234 to
    // even and 1235 away from zero. A cost beyond the integer range is held at its limit.
    const auto whole = Utils::SaturatingToInt32(static_cast<float>(RoundWhole(cost, rounding)));
    std::string number = Utils::StringUtils::GetNumberWithSpaces(whole);
    // A soft price of 50 reads "<sprite=1> 50" with the icon and "50" without it.
    return useIcon ? fmt::format("<sprite={}> {}", SpriteOf(type), number) : number;
}

engine::Image* UIPurchaseButton::Image() const { return _image.TryGet(); }
engine::Button* UIPurchaseButton::Button() const { return _button.TryGet(); }

void UIPurchaseButton::Awake() {
    _currencySystem = Get::Service<CurrencySystem>();
    // The inline icons of prices: 1 the coin, 3 the gem.
    if (auto* label = _priceText.Text.TryGet(); label && label->Sprites.empty())
        label->Sprites = {"Icons/coin", "Icons/coin", "Icons/gem", "Icons/gem"};
}

void UIPurchaseButton::OnEnable() {
    // Enabling does not refresh: the owner sets the price when it shows the button.
    if (_listening) return;
    // The wallet is optional; the mirror is subscribed either way, so the flag below is set even
    // when there is no wallet.
    if (_currencySystem)
        _currencySystem->CurrencyValueChanged.Add(engine::Bind<&UIPurchaseButton::OnCurrencyValueChanged>(this));
    // Affordability is read from the mirror, so its own change has to refresh the button too: a
    // wallet event may arrive before the mirror holds the new amount.
    Get::ViewVars().Currencies.KeyModified.Add(engine::Bind<&UIPurchaseButton::OnMirrorChanged>(this));
    _listening = true;
}

void UIPurchaseButton::OnDisable() { StopListening(); }

void UIPurchaseButton::OnDestroy() {
    // After a normal disable the flag is already down and this does nothing. Once the application
    // is gone, no service is looked up.
    if (engine::Application::Exists()) StopListening();
}

void UIPurchaseButton::StopListening() {
    if (!_listening) return;
    _listening = false;
    // Looks the wallet up again and does not use the stored pointer, which could outlive the
    // service. Removal relies on a newly bound delegate matching the one added for the same method
    // and object.
    if (auto* wallet = Get::Service<CurrencySystem>())
        wallet->CurrencyValueChanged.Remove(engine::Bind<&UIPurchaseButton::OnCurrencyValueChanged>(this));
    Get::ViewVars().Currencies.KeyModified.Remove(engine::Bind<&UIPurchaseButton::OnMirrorChanged>(this));
}

// The currency and amount are ignored: any change re-evaluates the whole button from the stored
// price.
void UIPurchaseButton::OnCurrencyValueChanged(CurrencyType, float) { UpdateButton(); }
void UIPurchaseButton::OnMirrorChanged(const CurrencyType&, const float&) { UpdateButton(); }

void UIPurchaseButton::Set(CurrencyType type, float cost, float energy, const std::optional<std::string>& overridePriceText,
                           MidpointRounding rounding) {
    if (auto* label = _priceText.Text.TryGet()) {
        // The free text is a marker that selects the localized caption. It changes the label only;
        // IsFree stays as the owner left it.
        if (overridePriceText && *overridePriceText == FreeText) {
            Get::LocalizationUtils().SetLocalizeText(*label, LocalizationPair{.Key = kFreeKey, .ESheet = ESheet::Interface});
        } else {
            // Detaches any localization from an earlier showing first, so the label is not tied to
            // a key while it holds a number.
            Get::LocalizationUtils().RemoveLocalizeText(*label);
            label->SetText(PriceText(type, cost, rounding, _useIcon));
        }
    }
    Store(type, cost, energy);
}

void UIPurchaseButton::Set(CurrencyType type, float cost, float energy, const LocalizationPair& localizationPair) {
    if (auto* label = _priceText.Text.TryGet()) Get::LocalizationUtils().SetLocalizeText(*label, localizationPair);
    Store(type, cost, energy);
}

void UIPurchaseButton::UpdateParams(CurrencyType type, float cost, float energy) { Store(type, cost, energy); }

// All three values must be in place before UpdateButton, which reads them from the fields.
void UIPurchaseButton::Store(CurrencyType type, float cost, float energy) {
    _priceType = type;
    _priceAmount = cost;
    _energyAmount = energy;
    UpdateButton();
}

void UIPurchaseButton::SetMainText(const LocalizationPair& localizationPair) {
    if (auto* caption = _mainText.TryGet()) Get::LocalizationUtils().SetLocalizeText(*caption, localizationPair);
}

void UIPurchaseButton::UpdateButton() {
    // With a price of 100, a balance of 100 can pay and 99 cannot.
    const bool moneyShort = MirroredBalance(_priceType) < _priceAmount;
    // An energy cost of zero or less is never short; a cost of 6 with 5 free is.
    const bool energyShort = _energyAmount > 0 && _energyAmount > static_cast<float>(Get::ViewVars().FreeEnergyLeft.Value());
    const bool cannotPay = (moneyShort || energyShort) && !IsFree;
    // Red means missing money only: when just energy is short, the button can turn grey while the
    // price keeps its normal colour.
    if (auto* label = _priceText.Text.TryGet()) label->Tint = cannotPay && moneyShort ? RedColor : _priceText.DefaultColor;
    if (_useGrayMaterial) Apply(cannotPay ? _grayMaterial : _defaultMaterial);
    // A lock stops clicks without greying the button, since the material above depends on
    // cannotPay alone. With _disableButton off, Interactable is left to others.
    if (auto* button = _button.TryGet(); button && _disableButton) button->Interactable = !cannotPay && !IsLocked;
}

void UIPurchaseButton::Apply(const UIMaterial& material) const {
    auto* image = _image.TryGet();
    if (!image) return;
    image->Tint = material.Fill;
    image->LipColor = material.Lip;
}

void ExtendedUIPurchaseButton::Awake() {
    // The base must run first to fetch the wallet and set up the icons. The check after it only
    // logs, so a button of another kind stays in use.
    UIPurchaseButton::Awake();
    if (_button && !dynamic_cast<ExtendedButton*>(_button.TryGet()))
        engine::Log::Error("[Purchase] {}: its button is not a sprite-swapping button", Owner().Path());
}

void UIResourcesText::Describe(engine::ClassBuilder<UIResourcesText>& c) {
    c.Field<&UIResourcesText::_priceText>("_priceText")
        .Field<&UIResourcesText::RedColor>("RedColor")
        .Field<&UIResourcesText::_priceType>("_priceType")
        .Field<&UIResourcesText::_priceAmount>("_priceAmount");
}

// Must run before the first recolouring, because a label already turned red would have that red
// stored as its normal colour.
void UIResourcesText::Awake() {
    // The label's own colour is its normal one.
    if (auto* label = _priceText.Text.TryGet()) _priceText.DefaultColor = label->Tint;
    _currencySystem = Get::Service<CurrencySystem>();
    // Subscribed for the whole life of the component, so a disabled label still takes its new
    // colour.
    if (_currencySystem)
        _currencySystem->CurrencyValueChanged.Add(engine::Bind<&UIResourcesText::OnCurrencyValueChanged>(this));
}

void UIResourcesText::OnDestroy() {
    if (!engine::Application::Exists()) return;
    if (auto* wallet = Get::Service<CurrencySystem>())
        wallet->CurrencyValueChanged.Remove(engine::Bind<&UIResourcesText::OnCurrencyValueChanged>(this));
}

void UIResourcesText::Set(CurrencyType type, float cost, float) {
    _priceType = type;
    _priceAmount = cost;
    Recolour();
}

void UIResourcesText::OnCurrencyValueChanged(CurrencyType, float) { Recolour(); }

// Called after each new price and each wallet event, since neither alone settles the colour.
void UIResourcesText::Recolour() {
    if (auto* label = _priceText.Text.TryGet())
        label->Tint = MirroredBalance(_priceType) < _priceAmount ? RedColor : _priceText.DefaultColor;
}

}  // namespace Tessarn
