/*
 * Checks how buying manager offers changes the saved list of owned offers, the two lists the views
 * read, and the bonus sums. A purchase is announced as an event on the service bus; the paid offer
 * service stores it, then publishes the owned offers and the next ones to advertise. The fixture
 * starts that service with a small table of bonus rows and counts the notices of the advertised
 * list.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Application.h"
#include "game/framework/events/EventBuses.h"
#include "game/framework/services/Get.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/progress/ProgressModel.h"
#include "game/progress/ProgressStorageService.h"
#include "game/shop/managers/PaidOfferEvents.h"
#include "game/shop/managers/PaidOfferService.h"
#include "support/AssetFolder.h"
#include "support/LocationServices.h"

namespace {

using namespace Tessarn;
using support::MakeService;
using Offers = std::vector<ManagerOfferType>;
using enum ManagerOfferType;

const ServiceRegistration kServices[] = {
    {"ProgressValidationService", {.Priority = 10000}, &MakeProgressValidationService},
    {"PaidOfferService", {}, &MakeService<PaidOfferService>},
    {"ProgressStorageService", {}, &MakeProgressStorageService},
};

class PaidOffers : public ::testing::Test {
protected:
    // The economy file has to exist before the services start. The carousel listener is added
    // after that, because the service that fills the list must be running; the tests compare its
    // counter with an earlier reading and not with a fixed number.
    void SetUp() override {
        assets.Write("SettingsLinker.json", R"({"Gameplay": {"StartModule": "Intro"}})");
        // Two boosters, and a safe expander row that names the income kind: every row counts for the kind it names.
        assets.Write("GroupA/GlobalEconomy.json", R"({"ManagerBonuses": [
            {"ManagerOfferType": "IncomeBooster_1", "ManagerOfferBonusType": "IncomeBooster", "BonusValue": 0.1},
            {"ManagerOfferType": "IncomeBooster_2", "ManagerOfferBonusType": "IncomeBooster", "BonusValue": 0.2},
            {"ManagerOfferType": "SafeExpander_1", "ManagerOfferBonusType": "SafeExpander", "BonusValue": 0.5},
            {"ManagerOfferType": "SafeExpander_1", "ManagerOfferBonusType": "IncomeBooster", "BonusValue": 0.05}]})");
        app = support::StartLocationServices(sim, assets.Root(), kServices);
        offers = Get::Service<PaidOfferService>();
        Get::ViewVars().CarouselManagerOffers.AddListener(
            engine::Delegate<void(const engine::Shared<Offers>&)>::Unowned(
                [this](const engine::Shared<Offers>&) { ++carouselNotices; }));
    }

    static void Buy(ManagerOfferType offer) { EventBuses::Current().Service.Publish(EventPaidOfferPurchased{.Offer = offer}); }
    // Returns a copy, so a result taken before a purchase does not change with it.
    static Offers Carousel() { return *Get::ViewVars().CarouselManagerOffers.Value(); }
    static Offers Active() { return *Get::ViewVars().ActiveManagerOffers.Value(); }
    // Returns the saved list itself, not a copy, which lets a test change the save behind the
    // service's back.
    static Offers& Saved() { return Get::Service<ProgressStorageService>()->ProgressData()->Managers; }

    support::AssetFolder assets;
    platform::simulated::Simulated sim;
    // Declared after the platform and the assets, so it is destroyed before them. The service
    // pointer below is obtained from the running services and is not owned by the fixture.
    std::unique_ptr<engine::Application> app;
    PaidOfferService* offers = nullptr;
    int carouselNotices = 0;
};

TEST_F(PaidOffers, TheHudAdvertisesTheFirstUnownedOfferOfEachKind) {
    // With nothing owned, each kind shows its first offer: SafeExpander_1 stands for all three
    // expanders.
    EXPECT_EQ(Carousel(), (Offers{AdsOff, SafeExpander_1, IncomeBooster_1, ExtraConstruction, ExtraResearch}));
    // The table has rows for some of these kinds, but a row counts once its offer is owned, so the
    // sums start at 0.
    for (auto kind : {ManagerOfferBonusType::AdsOff, ManagerOfferBonusType::SafeExpander,
                      ManagerOfferBonusType::IncomeBooster, ManagerOfferBonusType::ExtraResearch})
        EXPECT_EQ(offers->GetManagerSumBonus(kind), 0.0f);

    Buy(SafeExpander_1);
    EXPECT_EQ(Carousel(), (Offers{AdsOff, SafeExpander_2, IncomeBooster_1, ExtraConstruction, ExtraResearch}));
    // After the third expander that kind has nothing left to advertise and drops out of the list,
    // as does ExtraResearch after its single purchase.
    Buy(SafeExpander_2);
    Buy(SafeExpander_3);
    Buy(ExtraResearch);
    EXPECT_EQ(Carousel(), (Offers{AdsOff, IncomeBooster_1, ExtraConstruction}));
    // The save keeps the offers in the order they were bought.
    EXPECT_EQ(Saved(), (Offers{SafeExpander_1, SafeExpander_2, SafeExpander_3, ExtraResearch}));
    EXPECT_EQ(Active(), Saved());
}

TEST_F(PaidOffers, AnOfferIsOwnedOnceAndItsRowsSumPerKind) {
    Buy(IncomeBooster_1);
    Buy(IncomeBooster_2);
    // Taken after both purchases, so a change from here on could come only from the repeated one.
    const int notices = carouselNotices;
    Buy(IncomeBooster_1);
    EXPECT_EQ(Saved(), (Offers{IncomeBooster_1, IncomeBooster_2}));
    EXPECT_EQ(carouselNotices, notices) << "a second grant of an owned offer publishes nothing";
    // 0.1 and 0.2 from the two boosters. Had the repeated purchase counted, the sum would be 0.4.
    EXPECT_FLOAT_EQ(offers->GetManagerSumBonus(ManagerOfferBonusType::IncomeBooster), 0.3f);

    // This offer has two rows of different kinds: 0.5 goes to its own kind, and 0.05 raises the
    // income sum from 0.3 to 0.35.
    Buy(SafeExpander_1);
    EXPECT_FLOAT_EQ(offers->GetManagerSumBonus(ManagerOfferBonusType::IncomeBooster), 0.35f);
    EXPECT_FLOAT_EQ(offers->GetManagerSumBonus(ManagerOfferBonusType::SafeExpander), 0.5f);
    EXPECT_TRUE(offers->IsManagerBought(SafeExpander_1));
    EXPECT_FALSE(offers->IsManagerBought(AdsOff));
}

TEST_F(PaidOffers, ClearingTheSavedListFromOutsideRebuildsTheViewState) {
    Buy(AdsOff);
    // Changing the saved list directly tells nobody. The event after it makes the service read the
    // save again and publish both lists, so AdsOff is no longer owned and is advertised first
    // again.
    Saved().clear();
    ViewEventBus::Publish(EventUpdatePaidManagers{});
    EXPECT_TRUE(Active().empty());
    EXPECT_EQ(Carousel().front(), AdsOff);
    EXPECT_FALSE(offers->IsManagerBought(AdsOff));
}

}  // namespace
