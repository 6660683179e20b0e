#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/progress/ProgressEnums.h"

namespace engine {
class Button;
}

namespace Tessarn {

class AdoptionPassHudButtonWidget;
class UiCarouselObjectView;
class UiCarouselView;

/// A page of the manager carousel and the paid manager offer it advertises.
struct ManagerButton {
    engine::Ref<UiCarouselObjectView> ManagerObject;
    Tessarn::ManagerOfferType ManagerOfferType = Tessarn::ManagerOfferType::AdsOff;
    static void Describe(engine::ClassBuilder<ManagerButton>& c);
};

/// The HUD's group of buttons for what can be bought: the adoption pass while one runs, the paid
/// managers the shop advertises and the player does not own yet, and the shop itself.
class MarketingButtonGroup : public engine::Component {
    ENGINE_CLASS(MarketingButtonGroup, engine::Component)
public:
    static void Describe(engine::ClassBuilder<MarketingButtonGroup>& c);

    void OnShopButtonPressed();
    /// Shows each manager page exactly when its offer is advertised and not owned.
    void UpdateManagerButtons();
    void ShowAdoptionPassButton(bool active);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnCarouselManagerOffers(const engine::Shared<std::vector<ManagerOfferType>>&);
    void OnPassActive(bool active);

    engine::Ref<UiCarouselView> _bundleCarousel;
    engine::Ref<UiCarouselView> _managerCarousel;
    engine::Ref<AdoptionPassHudButtonWidget> _adoptionPassButton;
    engine::Ref<engine::Button> _shopButton;
    std::vector<ManagerButton> _managerButtons;
    bool _listening = false;
};

}  // namespace Tessarn
