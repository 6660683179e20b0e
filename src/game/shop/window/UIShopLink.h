#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "game/progress/ProgressEnums.h"
#include "game/shop/window/ShopBarType.h"

namespace Tessarn {

/// Opens the shop and, a moment later, scrolls it to a section, to the gem packs or to one manager offer.
struct UIShopLinkUtil {
    /// How long the shop is given to lay out before it scrolls.
    static constexpr float kScrollDelaySeconds = 0.15f;

    static void OpenShopBar(ShopBarType type);
    static void OpenShopGems(const std::string& openFrom);
    static void OpenShopManager(ManagerOfferType value);
};

/// The same links for the buttons of window templates: the template sets where the link leads and
/// names one of the three operations in a button's click list.
class UIShopLink : public engine::Component {
    ENGINE_CLASS(UIShopLink, engine::Component)
public:
    static void Describe(engine::ClassBuilder<UIShopLink>& c);

    void OpenShopBar() { UIShopLinkUtil::OpenShopBar(_barType); }
    void OpenShopGems() { UIShopLinkUtil::OpenShopGems(_openFrom); }
    void OpenShopManager() { UIShopLinkUtil::OpenShopManager(_managerOffer); }

private:
    ShopBarType _barType = ShopBarType::Gems;
    std::string _openFrom;
    ManagerOfferType _managerOffer = ManagerOfferType::AdsOff;
};

}  // namespace Tessarn
