/*
 * Drives the visibility of the HUD's offer buttons from events. Awake subscribes the handlers on
 * the service bus and the view bus, then sets the starting state. The handlers end in
 * ToggleAdsButton or TogglePetArriveButton, which also tolerate a button or sound that isn't
 * there. Subscription tokens are kept in one list per bus, because OnDestroy has to hand each
 * token back to the bus that issued it.
 */
#include "game/ads/offers/OfferButtonsGroup.h"

#include "engine/scene/GameObject.h"
#include "game/ads/offers/AdOfferEvents.h"
#include "game/ads/windows/WatchAdsEvents.h"
#include "game/characters/arrivals/AnimalServiceCharacterSystem.h"
#include "game/characters/pets/PetEvents.h"
#include "game/framework/events/EventBuses.h"
#include "game/framework/events/ViewEventBus.h"
#include "game/framework/services/Get.h"
#include "game/presentation/audio/AudioSceneSpawner.h"

namespace Tessarn {

void OfferButtonsGroup::Describe(engine::ClassBuilder<OfferButtonsGroup>& c) {
    c.Field<&OfferButtonsGroup::AdsScButton>("AdsScButton")
        .Field<&OfferButtonsGroup::AdsHcButton>("AdsHcButton")
        .Field<&OfferButtonsGroup::AdsVcButton>("AdsVcButton")
        .Field<&OfferButtonsGroup::_petArrivedButton>("_petArrivedButton")
        .Field<&OfferButtonsGroup::_donationAvailableSound>("_donationAvailableSound")
        .Field<&OfferButtonsGroup::_vipDonationAvailableSound>("_vipDonationAvailableSound");
}

void OfferButtonsGroup::Awake() {
    auto& services = EventBuses::Current().Service;
    _serviceTokens.push_back(services.Subscribe<EventAdMakeOffer>(engine::Bind<&OfferButtonsGroup::OnMakeOffer>(this)));
    _serviceTokens.push_back(services.Subscribe<EventAdStopOffer>(engine::Bind<&OfferButtonsGroup::OnStopOffer>(this)));
    _viewTokens.push_back(
        ViewEventBus::Subscribe<EventAdSkippedByUser>(engine::Bind<&OfferButtonsGroup::OnSkipped>(this)));
    // A pet offer starts on the view bus but stops on the service bus, so the two tokens go into
    // different lists.
    _viewTokens.push_back(ViewEventBus::Subscribe<EventAnimalServiceCharacterStartOffering>(
        engine::Bind<&OfferButtonsGroup::OnPetOffered>(this)));
    _serviceTokens.push_back(services.Subscribe<EventAnimalServiceCharacterStoppedOffering>(
        engine::Bind<&OfferButtonsGroup::OnPetOfferGone>(this)));

    // Hidden directly, and an empty reference is skipped, so a HUD without one of the buttons
    // still works.
    for (auto* button : {&AdsScButton, &AdsHcButton, &AdsVcButton})
        if (auto* found = button->TryGet()) found->SetActive(false);
    const auto* animalService = Get::Service<AnimalServiceCharacterSystem>();
    // Without the animal service the pet button starts hidden; otherwise it shows at once if a new
    // pet is already available.
    TogglePetArriveButton(animalService && animalService->IsNewPetSpawnAvailable);
}

void OfferButtonsGroup::OnDestroy() {
    // The handlers are bound to this component, so its subscriptions must end with it.
    auto& services = EventBuses::Current().Service;
    for (const auto& token : _serviceTokens) services.Unsubscribe(token);
    for (const auto& token : _viewTokens) ViewEventBus::Unsubscribe(token);
}

void OfferButtonsGroup::OnMakeOffer(const EventAdMakeOffer& e) { ToggleAdsButton(true, e.CurrencyType); }
void OfferButtonsGroup::OnStopOffer(const EventAdStopOffer& e) { ToggleAdsButton(false, e.CurrencyType); }
// A skipped offer hides its button just as a stopped one does.
void OfferButtonsGroup::OnSkipped(const EventAdSkippedByUser& e) { ToggleAdsButton(false, e.CurrencyType); }

void OfferButtonsGroup::ToggleAdsButton(bool active, CurrencyType currencyType) {
    // Soft, and a value that is neither Hard nor Volunteer, falls through to the Sc button.
    engine::Ref<engine::GameObject>& button = currencyType == CurrencyType::Hard        ? AdsHcButton
                                              : currencyType == CurrencyType::Volunteer ? AdsVcButton
                                                                                        : AdsScButton;
    if (auto* found = button.TryGet()) found->SetActive(active);
    // Hiding is silent. Showing plays the sound on every call, even if the button was already
    // visible.
    if (!active) return;

    engine::Ref<AudioSceneSpawner>& sound =
        currencyType == CurrencyType::Soft ? _donationAvailableSound : _vipDonationAvailableSound;
    if (auto* spawner = sound.TryGet()) spawner->PlaySound();
}

void OfferButtonsGroup::TogglePetArriveButton(bool active) {
    if (auto* button = _petArrivedButton.TryGet()) button->SetActive(active);
}

}  // namespace Tessarn
