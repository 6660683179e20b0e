/*
 * Checks that the button group turns ad and pet offer events into shown or hidden buttons. The
 * events travel on two buses, the service bus and the view bus, and both are used here. Each check
 * reads the active flags of all four buttons together, so a button that changes by mistake is
 * noticed as well.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/ads/offers/AdOfferEvents.h"
#include "game/ads/offers/OfferButtonsGroup.h"
#include "game/ads/windows/WatchAdsEvents.h"
#include "game/characters/pets/PetEvents.h"
#include "game/framework/events/EventBuses.h"
#include "game/framework/events/ViewEventBus.h"
#include "platform/Platform.h"

namespace {

using namespace Tessarn;

class OfferButtons : public ::testing::Test {
protected:
    OfferButtons() {
        app.Scenes().Register("Core", 0, [](engine::Scene&) {});
        scene = app.Scenes().Load("Core");
        // The holder stays inactive until the four buttons are assigned, so that the group wakes
        // with them already in place.
        auto& hud = scene->CreateObject("OfferButtons");
        hud.SetActive(false);
        group = &hud.AddComponent<OfferButtonsGroup>();
        group->AdsScButton = buttons[0] = &Button("Coins");
        group->AdsHcButton = buttons[1] = &Button("Gems");
        group->AdsVcButton = buttons[2] = &Button("Volunteers");
        group->_petArrivedButton = buttons[3] = &Button("PetArrived");
        hud.SetActive(true);
    }
    engine::GameObject& Button(const char* name) {
        auto& button = scene->CreateObject(name);
        button.SetActive(true);
        return button;
    }
    static void Offer(CurrencyType currency, bool make) {
        if (make) {
            EventAdMakeOffer e;
            e.CurrencyType = currency;
            EventBuses::Current().Service.Publish(e);
        } else {
            EventAdStopOffer e;
            e.CurrencyType = currency;
            EventBuses::Current().Service.Publish(e);
        }
    }
    // One digit per button in array order: "0100" means that the gem button alone is shown.
    std::string Shown() const {
        std::string out;
        for (const auto& button : buttons) out += button->ActiveSelf() ? '1' : '0';
        return out;
    }

    platform::Platform device;
    // Takes device in its initializer, so it must be declared after it; members are built in this
    // order and destroyed in reverse.
    engine::Application app{device};
    engine::Scene* scene = nullptr;
    OfferButtonsGroup* group = nullptr;
    // Coins, gems, volunteers, pet arrived: they outlive the group.
    engine::Ref<engine::GameObject> buttons[4];
};

TEST_F(OfferButtons, EachCurrencyShowsItsOwnButtonWhileItsOfferStands) {
    // All hidden at wake, the pet button too while no worker offers a pet.
    EXPECT_EQ(Shown(), "0000");
    Offer(CurrencyType::Hard, true);
    EXPECT_EQ(Shown(), "0100");
    Offer(CurrencyType::Volunteer, true);
    Offer(CurrencyType::Soft, true);
    EXPECT_EQ(Shown(), "1110");
    Offer(CurrencyType::Hard, false);
    EXPECT_EQ(Shown(), "1010");

    // A skip arrives on the view bus instead of the service bus that carries the stop event, yet
    // it hides the button in the same way.
    EventAdSkippedByUser skipped;
    skipped.CurrencyType = CurrencyType::Volunteer;
    ViewEventBus::Publish(skipped);
    EXPECT_EQ(Shown(), "1000");
}

TEST_F(OfferButtons, ThePetButtonFollowsTheAnimalServiceWorkerAndTheGroupStopsListeningWhenGone) {
    ViewEventBus::Publish(EventAnimalServiceCharacterStartOffering{});
    EXPECT_EQ(Shown(), "0001");
    EventBuses::Current().Service.Publish(EventAnimalServiceCharacterStoppedOffering{});
    EXPECT_EQ(Shown(), "0000");

    group->Owner().Destroy();
    // The frame lets the destruction take effect before the next offer. A group that still
    // listened would then show the coin button and give "1000".
    app.RunFrame(1.0 / 60, false);
    Offer(CurrencyType::Soft, true);
    EXPECT_EQ(Shown(), "0000");
}

}  // namespace
