#include "game/shop/marketing/MarketingButtonGroup.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/framework/events/ViewEventBus.h"
#include "game/framework/services/Get.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/presentation/widgets/UiCarouselView.h"
#include "game/progression/passes/AdoptionPassHudButtonWidget.h"
#include "game/shop/window/ShopEvents.h"

namespace Tessarn {

namespace {
bool Holds(const engine::Shared<std::vector<ManagerOfferType>>& list, ManagerOfferType type) {
    return list && std::find(list->begin(), list->end(), type) != list->end();
}
}  // namespace

void ManagerButton::Describe(engine::ClassBuilder<ManagerButton>& c) {
    c.Field<&ManagerButton::ManagerObject>("ManagerObject").Field<&ManagerButton::ManagerOfferType>("ManagerOfferType");
}

void MarketingButtonGroup::Describe(engine::ClassBuilder<MarketingButtonGroup>& c) {
    c.Field<&MarketingButtonGroup::_bundleCarousel>("_bundleCarousel")
        .Field<&MarketingButtonGroup::_managerCarousel>("_managerCarousel")
        .Field<&MarketingButtonGroup::_adoptionPassButton>("_adoptionPassButton")
        .Field<&MarketingButtonGroup::_shopButton>("_shopButton")
        .Field<&MarketingButtonGroup::_managerButtons>("_managerButtons");
}

void MarketingButtonGroup::Start() {
    if (auto* shop = _shopButton.TryGet()) shop->OnClick.Add(engine::Bind<&MarketingButtonGroup::OnShopButtonPressed>(this));
    auto& vars = Get::ViewVars();
    vars.CarouselManagerOffers.AddListener(engine::Bind<&MarketingButtonGroup::OnCarouselManagerOffers>(this), true);
    vars.IsAdoptionPassActive.AddListener(engine::Bind<&MarketingButtonGroup::OnPassActive>(this), true);
    _listening = true;
}

void MarketingButtonGroup::OnDestroy() {
    if (auto* shop = _shopButton.TryGet()) shop->OnClick.Remove(engine::Bind<&MarketingButtonGroup::OnShopButtonPressed>(this));
    if (!_listening) return;
    auto& vars = Get::ViewVars();
    vars.CarouselManagerOffers.RemoveListener(engine::Bind<&MarketingButtonGroup::OnCarouselManagerOffers>(this));
    vars.IsAdoptionPassActive.RemoveListener(engine::Bind<&MarketingButtonGroup::OnPassActive>(this));
    _listening = false;
}

void MarketingButtonGroup::OnShopButtonPressed() { ViewEventBus::Publish(EventOpenShop{.OpensFrom = "ShopButton"}); }

void MarketingButtonGroup::OnCarouselManagerOffers(const engine::Shared<std::vector<ManagerOfferType>>&) {
    UpdateManagerButtons();
}

void MarketingButtonGroup::UpdateManagerButtons() {
    auto& vars = Get::ViewVars();
    const auto& advertised = vars.CarouselManagerOffers.Value();
    const auto& owned = vars.ActiveManagerOffers.Value();
    auto* carousel = _managerCarousel.TryGet();
    for (const ManagerButton& button : _managerButtons) {
        auto* page = button.ManagerObject.TryGet();
        if (!page) continue;
        const bool show = Holds(advertised, button.ManagerOfferType) && !Holds(owned, button.ManagerOfferType);
        page->Owner().SetActive(show);
        if (!carousel) continue;
        if (show)
            carousel->AddToCarousel(*page);
        else
            carousel->RemoveFromCarousel(*page);
    }
}

void MarketingButtonGroup::OnPassActive(bool active) { ShowAdoptionPassButton(active); }

void MarketingButtonGroup::ShowAdoptionPassButton(bool active) {
    auto* button = _adoptionPassButton.TryGet();
    if (!button) return;
    button->Owner().SetActive(active);
    if (auto* carousel = _bundleCarousel.TryGet()) {
        if (active)
            carousel->AddToCarousel(*button);
        else
            carousel->RemoveFromCarousel(*button);
    }
    if (active) button->RefreshTime();
}

}  // namespace Tessarn
