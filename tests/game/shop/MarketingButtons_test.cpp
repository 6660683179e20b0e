/*
 * Checks which open offers get a countdown button in the HUD's marketing carousels, in what order,
 * and when the buttons go away. Each test publishes a list of offers through the shared view
 * variables; the button group rebuilds from it at once, and the test reads the button ids and page
 * counts back. Time comes from the simulated clock, but a countdown notices it when the game time
 * service runs a frame. The last two tests follow a tap into the bundles window, and cover the
 * manager and pass pages.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/assembly/SettingsLinker.h"
#include "game/economy/wallet/CurrencySystem.h"
#include "game/framework/events/EventBuses.h"
#include "game/framework/services/Get.h"
#include "game/framework/services/ServiceRegistration.h"
#include "game/framework/time/DateTime.h"
#include "game/framework/time/TimeEvents.h"
#include "game/framework/time/GameTimeService.h"
#include "game/framework/time/NetworkTimeHelper.h"
#include "game/presentation/hud/IngameHud.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/presentation/widgets/UiCarouselView.h"
#include "game/presentation/windows/PopupQueueService.h"
#include "game/progress/ProgressModel.h"
#include "game/shop/bundles/BundleViewService.h"
#include "game/shop/bundles/BundleViews.h"
#include "game/shop/bundles/NewBundlesWindow.h"
#include "game/shop/marketing/MarketingButtonGroup.h"
#include "game/shop/marketing/OfferWithTimeButton.h"
#include "platform/simulated/SimClock.h"
#include "game/analytics/outlets/FirebaseService.h"
#include "game/presentation/input/InputService.h"

#include "../progression/tutorial/InterfaceFixture.h"
#include "OfferEntries.h"

namespace {

using namespace Tessarn;
using Tessarn::PopupSystem::PopupType;
using testing::ElementsAre;
using testing::IsEmpty;

// The clock for the countdowns, the currency and input services, and the popup and bundle view
// services that the HUD and the bundles window are opened with.
const ServiceRegistration kServices[] = {
    {"FirebaseService", {.Priority = 1000}, &MakeService<FirebaseService>},
    {"GameTimeService", {.Priority = 800}, &MakeService<GameTimeService>},
    {"CurrencySystem", {.Priority = 200}, &MakeService<CurrencySystem>},
    {"InputService", {}, &MakeService<InputService>},
    {"PopupQueueService", {}, &MakeService<PopupQueueService>},
    {"BundleViewService", {}, &MakeService<BundleViewService>},
};

/// The HUD's marketing group from the game's template, fed open offers the test writes, with its
/// own HUD icons and one priority group: "flash_big" ranks above "flash_small".
class MarketingButtons : public interface_test::InterfaceFixture {
protected:
    // The icon and group settings are filled in before the HUD is shown, so they are in place when
    // the marketing group is first built. The start time is read last, after the frames have run,
    // because the offers count their start back from it.
    MarketingButtons() : InterfaceFixture(kServices) {
        auto& bundles = Get::Settings()->BundleSettings;
        bundles.BundleHudButtonIconsList.Pairs = {{"comeback", "Icons/gem"}, {"flash_small", "Icons/bolt"}};
        bundles.BundleHudButtonsGroupList = {{.BundleHudButtonsGroup = {"flash_big", "flash_small"}}};
        // The game clock runs from the first loaded day; the countdowns follow its frames.
        EventBuses::Current().Service.Publish(EventGameDayLoaded{});
        Manager().ShowPopup(PopupType::IngameHud);
        Frames(2);
        // The group belongs to the HUD popup; the fixture keeps a plain pointer, valid as long as
        // that popup lives.
        group = Manager().GetPopupByType<Tessarn::PopupSystem::IngameHud>(PopupType::IngameHud)->Owner().Find("Panel/Marketing")
                    ->GetComponent<MarketingButtonGroup>();
        now = NetworkTimeHelper::GetTime(false).UnixSeconds();
    }
    /// An offer opened `minutesAgo` with a time limit of `minutes`.
    ViewCommonVars::BundleOffers::value_type Offer(const std::string& id, BundleType type = BundleType::TimeLimited,
                                                   const char* minutes = "60", int minutesAgo = 0) {
        std::vector<CloseCondition> close;
        // A null `minutes` gives an offer with no time condition at all, which differs from a
        // limit that has run out.
        if (minutes) close.push_back({.CloseСonditionType = CloseСonditionType::Time, .СonditionParam = minutes});
        auto entry = engine::MakeShared<IapEconomyData>(offer_test::Offer(id, type, {}, close));
        auto model = engine::MakeShared<ActiveIapModel>();
        model->StoreId = id;
        // The time left at creation is `minutes` less `minutesAgo`: "60" opened 59 minutes ago has
        // one minute to go, and "1" opened 2 minutes ago ended a minute before.
        model->StartUnixTime = static_cast<std::int32_t>(now - minutesAgo * 60);
        return {entry, model};
    }
    // Replaces the whole list instead of adding to it, so offers missing from the new list lose
    // their buttons. The group reacts within SetValue, and the tests check it without running a
    // frame.
    void Open(ViewCommonVars::BundleOffers offers) {
        Get::ViewVars().Bundles.SetValue(engine::MakeShared<ViewCommonVars::BundleOffers>(std::move(offers)));
    }
    /// A frame of the game clock, which the countdowns follow.
    static void GameClockFrame() { Get::Service<GameTimeService>()->Update(1.0f / 60, 0); }
    // Finds a carousel by its object name below the group; the name must exist in the template,
    // since both lookups are dereferenced.
    UiCarouselView& Carousel(const char* name) {
        return *group->Owner().Find(name)->GetComponent<UiCarouselView>();
    }

    MarketingButtonGroup* group = nullptr;
    std::int64_t now = 0;
};

// The group walks the list from the end and stops at two buttons, so the result comes out in
// reverse list order. Of the five offers here, "quiet" and "comeback" take the two places.
TEST_F(MarketingButtons, TheLastTwoTimeLimitedOffersWithATimeAndAnIconGetCountdowns) {
    auto ninety = Offer("comeback", BundleType::TimeLimited, "90");
    Open({Offer("first"), Offer("regular", BundleType::Regular), ninety, Offer("no_time", BundleType::TimeLimited, nullptr),
          Offer("quiet", BundleType::TimeLimitedNoForced)});
    // Examined from the last: "quiet" (the first pair's icon stands in for its own), "no_time" has no
    // time limit, then "comeback"; "first" finds the table full and "regular" never counts.
    EXPECT_THAT(group->BundleButtonIds(), ElementsAre("quiet", "comeback"));
    EXPECT_EQ(Carousel("Bundles").PageCount(), 2u);
    const auto* button = group->BundleButton("comeback");
    ASSERT_NE(button, nullptr);
    // The limit is in minutes: 90 times 60 is 5400 seconds after the start.
    EXPECT_EQ(button->ExpiredTimeTicks(), DateTime::FromUnixSeconds(now + 5400).Ticks) << "90 minutes after its start";
    EXPECT_EQ(button->IconKey(), "Icons/gem");
    EXPECT_EQ(group->BundleButton("quiet")->IconKey(), "Icons/gem");
    // No time has passed on the simulated clock since the start, so the full 90 minutes are shown.
    EXPECT_EQ(button->TimerText(), "01h 30m");

    // A rebuild gives the buttons back and takes them again rather than making new ones.
    Open({Offer("comeback")});
    EXPECT_THAT(group->BundleButtonIds(), ElementsAre("comeback"));
    EXPECT_EQ(Carousel("Bundles").PageCount(), 1u);
    Open({});
    EXPECT_THAT(group->BundleButtonIds(), IsEmpty());
    EXPECT_FALSE(Carousel("Bundles").Owner().ActiveSelf()) << "an empty carousel hides";
    EXPECT_TRUE(errors.empty()) << FirstError();
}

TEST_F(MarketingButtons, AnOfferOfAnotherLocationOrWithoutAnyIconGetsNoButton) {
    auto elsewhere = Offer("comeback");
    // The entry is shared, so it has to be changed before Open hands it to the group. Everything
    // else about the offer matches one that does get a button in the other tests.
    elsewhere.first->LocationType = static_cast<LocationType>(3);
    Open({elsewhere});
    EXPECT_THAT(group->BundleButtonIds(), IsEmpty());
    // With the list empty there is neither an own icon nor a first pair to stand in, and the same
    // offer, now in its usual location, still gets no button.
    Get::Settings()->BundleSettings.BundleHudButtonIconsList.Pairs.clear();
    Open({Offer("comeback")});
    EXPECT_THAT(group->BundleButtonIds(), IsEmpty());
}

TEST_F(MarketingButtons, AHigherOfferOfAGroupTakesTheLowerOnesPlaceButNeverTheOtherWayRound) {
    struct Case {
        // The ids as they are published; the group examines them from the last to the first.
        std::vector<std::string> order;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {{"flash_big", "flash_small"}, {"flash_big"}},           // small examined first, then big replaces it
        {{"flash_small", "flash_big"}, {"flash_big", "flash_small"}},  // small after big removes nothing
    };
    for (const auto& c : cases) {
        ViewCommonVars::BundleOffers offers;
        for (const auto& id : c.order) offers.push_back(Offer(id));
        Open(offers);
        // Compares order as well as content, so the second case also proves that "flash_big" was
        // placed first.
        EXPECT_EQ(group->BundleButtonIds(), c.shown) << c.order.front() << " first";
        EXPECT_EQ(Carousel("Bundles").PageCount(), c.shown.size());
    }
}

TEST_F(MarketingButtons, AnExpiredCountdownLeavesTheCarouselOnceAndTheRestStay) {
    // "comeback" has 60 seconds left and "flash_small" the full hour, so one step of the clock
    // ends the first and not the second.
    Open({Offer("comeback", BundleType::TimeLimited, "60", 59), Offer("flash_small", BundleType::TimeLimited, "60", 0)});
    ASSERT_THAT(group->BundleButtonIds(), ElementsAre("flash_small", "comeback"));
    // 61 seconds is one more than "comeback" has left. Moving the clock alone changes no button;
    // the game clock frame after it makes the countdowns look at the time.
    sim.Clock->Advance(61);
    GameClockFrame();
    EXPECT_THAT(group->BundleButtonIds(), ElementsAre("flash_small"));
    EXPECT_EQ(Carousel("Bundles").PageCount(), 1u) << "no empty page waits for the next rebuild";
    // A rebuild after an expiry must still work and must not bring the expired button back.
    Open({Offer("flash_small")});
    EXPECT_THAT(group->BundleButtonIds(), ElementsAre("flash_small"));

    // Already over when it is made: no page at all.
    Open({Offer("comeback", BundleType::TimeLimited, "1", 2)});
    EXPECT_THAT(group->BundleButtonIds(), IsEmpty());
    EXPECT_EQ(Carousel("Bundles").PageCount(), 0u);
}

// The first tap opens the window with the offer as its one collection, and showing it empties the
// window's data. The second tap finds the window open, so it replaces the content on show instead
// of opening another window.
TEST_F(MarketingButtons, ATapShowsTheOfferInTheNewBundlesWindowAndRefreshesItWhenItIsOpen) {
    Open({Offer("comeback"), Offer("flash_small")});
    group->BundleButton("comeback")->OnButtonPress();
    // Gives the popup time to finish opening before it is inspected.
    Frames(20);
    ASSERT_TRUE(Manager().IsPopupShowed(PopupType::NewBundlesWindow));
    auto* window = Manager().GetPopupByType<NewBundlesWindow>(PopupType::NewBundlesWindow);
    ASSERT_TRUE(window->Data());
    EXPECT_TRUE(window->Data()->empty()) << "the one collection it was given is on show";

    group->BundleButton("flash_small")->OnButtonPress();
    Frames(2);
    std::vector<std::string> keys;
    for (const auto& placed : window->Containers())
        for (const auto& slot : placed->BundleParams)
            if (slot.Data.first) keys.push_back(slot.Data.first->StoreId);
    EXPECT_THAT(keys, ElementsAre("flash_small"));
}

TEST_F(MarketingButtons, ManagerPagesShowWhatIsAdvertisedAndNotOwnedAndThePassComesAndGoes) {
    auto& vars = Get::ViewVars();
    using M = ManagerOfferType;
    // Ownership is published first, then the advertised list. SafeExpander_1 is in both and is
    // filtered out, which leaves ExtraResearch as the one page.
    vars.ActiveManagerOffers.SetValue(engine::MakeShared<std::vector<M>>(std::vector{M::SafeExpander_1}));
    vars.CarouselManagerOffers.SetValue(engine::MakeShared<std::vector<M>>(std::vector{M::SafeExpander_1, M::ExtraResearch}));
    auto& managers = Carousel("Managers");
    EXPECT_EQ(managers.PageCount(), 1u) << "owned and advertised at once has no page";
    EXPECT_EQ(managers.CurrentObject()->Owner().Name(), "ExtraResearch");

    Open({Offer("comeback")});
    // The pass adds its page to the same carousel as the bundles, so one bundle and the pass make
    // two pages. Turning it off must remove that page and leave the bundle's button alone.
    vars.IsAdoptionPassActive.SetValue(true);
    EXPECT_EQ(Carousel("Bundles").PageCount(), 2u);
    vars.IsAdoptionPassActive.SetValue(false);
    EXPECT_EQ(Carousel("Bundles").PageCount(), 1u);
    EXPECT_THAT(group->BundleButtonIds(), ElementsAre("comeback")) << "the bundle buttons stay";
}

}  // namespace
