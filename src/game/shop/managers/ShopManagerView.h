#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/progress/ProgressEnums.h"

namespace engine {
class Button;
class GameObject;
class Label;
}  // namespace engine

namespace Tessarn {

/// The card of one paid manager offer, in the shop and in the offline window: its picture, bonus,
/// price and purchase button.
class ShopManagerView : public engine::Component {
    ENGINE_CLASS(ShopManagerView, engine::Component)
public:
    static void Describe(engine::ClassBuilder<ShopManagerView>& c);

    /// The offer the card sells.
    ManagerOfferType Type = ManagerOfferType::SafeExpander_1;
    /// The catalogue store id that sells it.
    std::string StoreID;
    /// The card's own scene object, hidden while the offer is neither owned nor on sale.
    engine::Ref<engine::GameObject> Object;
    engine::Ref<engine::Button> PurchaseButton;
    engine::Ref<engine::Label> PriceText;
    engine::Ref<engine::GameObject> PurchasedImage;
    engine::Ref<engine::Label> BonusText;
    /// Called once the purchase has gone through.
    std::function<void()> OnIapSuccess;

    /// Writes the perk text from the offer's first bonus row.
    void InitView();
    /// Refreshes the store id, the owned mark, whether the card shows, and the price.
    void UpdateView();
    virtual void Btn_PurchaseManager();

    /// The perk text of a bonus: its localized line, a numbered placeholder filled with the
    /// bonus as a whole percent (0.29 shows 29).
    static std::string PerkText(const std::string& pattern, float bonusValue);
    /// A bonus fraction as the whole percent shown for it: 0.29 is 29.
    static std::int32_t BonusPercent(float bonusValue);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnActiveOffersChanged(const engine::Shared<std::vector<ManagerOfferType>>& offers);
    void ApplyOwned(bool owned);
    engine::GameObject* CardObject() const;
};

}  // namespace Tessarn
