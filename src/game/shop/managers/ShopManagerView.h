#pragma once
#include <functional>

#include "engine/scene/Component.h"
#include "game/progress/ProgressEnums.h"

namespace Tessarn {

/// The card of one paid manager offer, in the shop and in the offline window: its picture, bonus,
/// price and purchase button.
class ShopManagerView : public engine::Component {
    ENGINE_CLASS(ShopManagerView, engine::Component)
public:
    static void Describe(engine::ClassBuilder<ShopManagerView>& c) { c.Field<&ShopManagerView::Type>("Type"); }

    /// The offer the card sells.
    ManagerOfferType Type = ManagerOfferType::SafeExpander_1;
    /// Called once the purchase has gone through.
    std::function<void()> OnIapSuccess;

    void InitView() {}    // UNBUILT: the catalogue item and its price
    void UpdateView() {}  // UNBUILT: owned, price and availability
};

}  // namespace Tessarn
