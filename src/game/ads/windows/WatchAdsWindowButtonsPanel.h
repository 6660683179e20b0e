#pragma once
#include <memory>
#include <vector>

#include "engine/core/Multicast.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/progress/ProgressEnums.h"

namespace engine {
class Button;
class GameObject;
class VerticalLayoutGroup;
}  // namespace engine

namespace Tessarn {

/// The watch, skip and no-ads buttons of a watch-ads window. The no-ads offer shows only while the
/// ad-free manager is not owned, and the spacing grows when it is gone.
class WatchAdsWindowButtonsPanel : public engine::Component {
    ENGINE_CLASS(WatchAdsWindowButtonsPanel, engine::Component)
public:
    static constexpr float WithAdsLayoutPaddings = 66;
    static constexpr float WithoutAdsLayoutPaddings = 117;

    static void Describe(engine::ClassBuilder<WatchAdsWindowButtonsPanel>& c);

    engine::Multicast<> WatchAdsClicked;
    engine::Multicast<> SkipAdsClicked;
    engine::Multicast<> PurchaseNoAdsClicked;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnActiveManagersChanged(const engine::Shared<std::vector<ManagerOfferType>>& managers);
    void OnWatch() { WatchAdsClicked.Invoke(); }
    void OnSkip() { SkipAdsClicked.Invoke(); }
    void OnNoAds() { PurchaseNoAdsClicked.Invoke(); }

    engine::Ref<engine::Button> _watchButton;
    engine::Ref<engine::Button> _skipButton;
    engine::Ref<engine::Button> _noAdsButton;
    engine::Ref<engine::GameObject> _noAdsOfferHolder;
    engine::Ref<engine::VerticalLayoutGroup> _layout;
};

}  // namespace Tessarn
