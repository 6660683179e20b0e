#pragma once
#include <cstdint>

#include "engine/core/Delegate.h"
#include "game/presentation/windows/AbstractPopupBase.h"

namespace engine {
class Label;
}

namespace Tessarn {

class NotEnoughCurrencyService;
class SelectAmountBarController;
class UIPurchaseButton;

/// What the coin-buying window offers: the coins wanted, and what to do with the chosen gems and
/// the coins they buy (the window itself spends and grants nothing).
struct NotEnoughPopupArgs {
    std::int32_t SCAmount = 0;
    engine::Delegate<void(std::int32_t gems, std::int32_t coins)> ConfirmCallback;
};

/// A slider window for buying missing coins with gems: the slider picks the gems, the button
/// shows them as its price and the label the coins they buy.
class NotEnoughCoinsPopup : public PopupSystem::AbstractPopupBase {
    ENGINE_CLASS(NotEnoughCoinsPopup, PopupSystem::AbstractPopupBase)
public:
    static void Describe(engine::ClassBuilder<NotEnoughCoinsPopup>& c);

    PopupSystem::PopupType Type() const override { return PopupSystem::PopupType::NotEnoughCoinsPopup; }
    bool IsTopMost() const override { return true; }
    bool IsBackButtonAvailable() const override { return true; }

protected:
    void OnShow(const PopupSystem::PopupArgs& args) override;
    void OnHide() override;
    void MapButtonClickCallbacks() override;

private:
    void OnAmountChanged(float amount);
    void OnConfirm();

    engine::Ref<UIPurchaseButton> _confirmButton;
    engine::Ref<SelectAmountBarController> _selectAmountBar;
    engine::Ref<engine::Label> _coinAmountText;
    NotEnoughCurrencyService* _service = nullptr;
    engine::Delegate<void(std::int32_t, std::int32_t)> _confirmCallback;
};

}  // namespace Tessarn
