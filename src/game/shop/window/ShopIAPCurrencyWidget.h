#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "game/presentation/views/AbstractBaseView.h"

namespace engine {
class Button;
class GameObject;
class Icon;
class Label;
}  // namespace engine

namespace Tessarn {

struct IAPItemInfo;

/// One gem pack in the shop: its picture, the gems it gives, its price and an optional badge.
class ShopIAPCurrencyWidget : public AbstractBaseViewUI {
    ENGINE_CLASS(ShopIAPCurrencyWidget, AbstractBaseViewUI)
public:
    static void Describe(engine::ClassBuilder<ShopIAPCurrencyWidget>& c);

    void Set(engine::Shared<IAPItemInfo> item);
    /// Asks for the purchase of the pack shown; nothing before a pack is set.
    void Btn_Purchase();
    const engine::Shared<IAPItemInfo>& Item() const { return _currentItem; }

    /// The store's price text, or the file's price as "4.99 $" until the store gives one.
    static std::string PriceText(const IAPItemInfo& item);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnPurchaseClicked();

    engine::Ref<engine::Icon> _iconImage;
    engine::Ref<engine::Label> _rewardText;
    engine::Ref<engine::Label> _priceText;
    engine::Ref<engine::GameObject> _promotion;
    engine::Ref<engine::Label> _promotionText;
    engine::Ref<engine::Button> _purchaseButton;
    std::string _clickSound = "ui_premium_purchase";
    engine::Shared<IAPItemInfo> _currentItem;
};

}  // namespace Tessarn
