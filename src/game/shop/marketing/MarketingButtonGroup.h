#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/progress/ProgressEnums.h"

namespace engine {
class Button;
}

namespace Tessarn {

class AdoptionPassHudButtonWidget;
class OfferWithTimeButton;
template <class T>
class ViewPool;
class UiCarouselObjectView;
class UiCarouselView;

/// A page of the manager carousel and the paid manager offer it advertises.
struct ManagerButton {
    engine::Ref<UiCarouselObjectView> ManagerObject;
    Tessarn::ManagerOfferType ManagerOfferType = Tessarn::ManagerOfferType::AdsOff;
    static void Describe(engine::ClassBuilder<ManagerButton>& c);
};

/// The HUD's group of buttons for what can be bought: the adoption pass while one runs and up to
/// two countdowns of open time-limited offers, the paid managers the shop advertises and the
/// player does not own yet, and the shop itself.
class MarketingButtonGroup : public engine::Component {
    ENGINE_CLASS(MarketingButtonGroup, engine::Component)
public:
    static void Describe(engine::ClassBuilder<MarketingButtonGroup>& c);
    MarketingButtonGroup();
    ~MarketingButtonGroup() override;

    static constexpr std::size_t kMaxBundleButtons = 2;

    void OnShopButtonPressed();
    /// Shows each manager page exactly when its offer is advertised and not owned.
    void UpdateManagerButtons();
    void ShowAdoptionPassButton(bool active);
    /// Gives back every countdown button and makes one for each of the last two open time-limited
    /// offers (of this location or any) that has a time limit and a HUD icon.
    void RebuildBundleButtons();
    /// Takes away the button of the first offer that ranks below `storeId` in its HUD group.
    void TryRemoveLowPriorityBundle(const std::string& storeId);
    /// Shows the offer in the new-bundles window: refreshed when it is showing, else asked for.
    static void OpenBundle(const ViewCommonVars::BundleOffers::value_type& offer);

    /// The store ids that have a countdown button, in the order the buttons were made.
    std::vector<std::string> BundleButtonIds() const;
    OfferWithTimeButton* BundleButton(const std::string& storeId) const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnCarouselManagerOffers(const engine::Shared<std::vector<ManagerOfferType>>&);
    void OnPassActive(bool active);
    void OnBundles(const engine::Shared<ViewCommonVars::BundleOffers>&);
    void OnBundleButtonExpired(OfferWithTimeButton& button);
    void ReleaseBundleButton(OfferWithTimeButton& button);

    engine::Ref<UiCarouselView> _bundleCarousel;
    engine::Ref<UiCarouselView> _managerCarousel;
    engine::Ref<AdoptionPassHudButtonWidget> _adoptionPassButton;
    engine::Ref<engine::Button> _shopButton;
    std::vector<ManagerButton> _managerButtons;
    std::vector<std::pair<std::string, engine::Ref<OfferWithTimeButton>>> _bundleButtons;
    std::unique_ptr<ViewPool<OfferWithTimeButton>> _buttonsPool;
    bool _listening = false;
};

}  // namespace Tessarn
