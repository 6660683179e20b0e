#pragma once
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "game/economy/rewards/RewardTypes.h"
#include "game/presentation/views/AbstractBaseView.h"
#include "game/presentation/windows/AbstractPopupBase.h"

namespace engine {
class Icon;
class Image;
class Label;
}  // namespace engine

namespace Tessarn {

class UIPurchaseButton;
struct CardChestData;

/// The look of a chest card for one rarity.
struct PetChestRarityContent {
    Tessarn::RarityType RarityType = RarityType::Common;
    std::string ItemBackSprite;
    engine::Color ShineColor{1, 1, 1, 1};
    engine::Color GlowColor{1, 1, 1, 1};
    engine::Color BrushColor{1, 1, 1, 1};
    static void Describe(engine::ClassBuilder<PetChestRarityContent>& c);
};

/// Shows a chest's price: "FREE" while its free offer is open, else its gems.
void ShowChestPrice(UIPurchaseButton& button, const CardChestData& chest);

/// A chest in the shop: its picture and title in its rarity's look, and a price button that opens
/// the chest window.
class CardChestWidget : public AbstractBaseViewUI {
    ENGINE_CLASS(CardChestWidget, AbstractBaseViewUI)
public:
    static void Describe(engine::ClassBuilder<CardChestWidget>& c);

    void Set(engine::Shared<CardChestData> item);
    void UpdatePurchaseButtonState();
    const engine::Shared<CardChestData>& Item() const { return _item; }
    UIPurchaseButton* PurchaseButton() const { return _purchaseButton.TryGet(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnIsFreeChanged(bool isFree);
    void OnCurrenciesChanged();
    void OnPurchaseClicked();
    void StopFollowing();

    engine::Ref<engine::Icon> _icon;
    engine::Ref<engine::Image> _shine;
    engine::Ref<engine::Icon> _back;
    engine::Ref<engine::Image> _glow;
    engine::Ref<engine::Image> _brush;
    engine::Ref<engine::Label> _titleText;
    engine::Ref<UIPurchaseButton> _purchaseButton;
    std::vector<PetChestRarityContent> _rarityContents;
    engine::Shared<CardChestData> _item;
    bool _following = false;
};

/// A chest before it is bought: its picture, title, shards and volunteer coins, and the price
/// button that asks for it. It stays open until a chest is opened.
class CardChestWindow : public PopupSystem::AbstractPopupBase {
    ENGINE_CLASS(CardChestWindow, PopupSystem::AbstractPopupBase)
public:
    static void Describe(engine::ClassBuilder<CardChestWindow>& c);
    PopupSystem::PopupType Type() const override { return PopupSystem::PopupType::CardChestWindow; }
    bool IsTopMost() const override { return true; }
    bool IsBackButtonAvailable() const override { return true; }

    void Set(engine::Shared<CardChestData> item);
    const engine::Shared<CardChestData>& Item() const { return _item; }

protected:
    void MapButtonClickCallbacks() override;

private:
    void OnPurchaseClicked();

    engine::Ref<engine::Icon> _icon;
    engine::Ref<engine::Label> _titleText;
    engine::Ref<engine::Label> _shardsText;
    engine::Ref<engine::Label> _volunteerCurrencyText;
    engine::Ref<UIPurchaseButton> _purchaseButton;
    engine::Shared<CardChestData> _item;
};

}  // namespace Tessarn
