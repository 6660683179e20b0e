#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/economy/CurrencyType.h"
#include "game/framework/events/SubscriptionToken.h"

namespace engine {
class GameObject;
}

namespace Tessarn {

class AudioSceneSpawner;
struct EventAdMakeOffer;
struct EventAdSkippedByUser;
struct EventAdStopOffer;
struct EventAnimalServiceCharacterStartOffering;
struct EventAnimalServiceCharacterStoppedOffering;

/// The HUD's offer buttons: one per currency while its ad offer stands, with a sound as it appears,
/// and the pet-arrived button while an animal-service worker offers a new pet.
class OfferButtonsGroup : public engine::Component {
    ENGINE_CLASS(OfferButtonsGroup, engine::Component)
public:
    static void Describe(engine::ClassBuilder<OfferButtonsGroup>& c);

    engine::Ref<engine::GameObject> AdsScButton;
    engine::Ref<engine::GameObject> AdsHcButton;
    engine::Ref<engine::GameObject> AdsVcButton;
    engine::Ref<engine::GameObject> _petArrivedButton;
    engine::Ref<AudioSceneSpawner> _donationAvailableSound;
    engine::Ref<AudioSceneSpawner> _vipDonationAvailableSound;

    /// Shows or hides the button of the currency; gems and volunteers share the VIP sound.
    void ToggleAdsButton(bool active, CurrencyType currencyType);
    void TogglePetArriveButton(bool active);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnMakeOffer(const EventAdMakeOffer& e);
    void OnStopOffer(const EventAdStopOffer& e);
    void OnSkipped(const EventAdSkippedByUser& e);
    void OnPetOffered(const EventAnimalServiceCharacterStartOffering&) { TogglePetArriveButton(true); }
    void OnPetOfferGone(const EventAnimalServiceCharacterStoppedOffering&) { TogglePetArriveButton(false); }

    std::vector<SubscriptionToken> _serviceTokens;
    std::vector<SubscriptionToken> _viewTokens;
};

}  // namespace Tessarn
