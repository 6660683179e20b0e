#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/ads/video/AdsOfferType.h"

namespace engine {
class Button;
}

namespace Tessarn {

/// A HUD button that opens the window of one ad-funded offer.
class AdsOfferHudButton : public engine::Component {
    ENGINE_CLASS(AdsOfferHudButton, engine::Component)
public:
    static void Describe(engine::ClassBuilder<AdsOfferHudButton>& c);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClick();

    engine::Ref<engine::Button> _button;
    AdsOfferType _offerType = AdsOfferType::RichGuySoftCurrency;
};

/// Shows one state while a rewarded video can be shown and another while none can, asking for a
/// fresh report when it comes on.
class UIAdsButton : public engine::Component {
    ENGINE_CLASS(UIAdsButton, engine::Component)
public:
    static void Describe(engine::ClassBuilder<UIAdsButton>& c);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnAvailability(bool available);

    engine::Ref<engine::GameObject> _availableState;
    engine::Ref<engine::GameObject> _unavailableState;
};

}  // namespace Tessarn
