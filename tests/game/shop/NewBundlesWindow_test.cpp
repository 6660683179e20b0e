/*
 * Checks the window that presents new offers one collection at a time, and the bundle views it
 * places inside. The tests fill a queue, open the window with it and move on by buying, skipping,
 * refreshing or hiding; the window takes collections from that same queue. What the player was
 * shown or skipped is recorded from view events, while the content on display is read from the
 * containers. The last two tests take views straight from the view generator and fill them without
 * the window.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/rewards/RewardEntities.h"
#include "game/presentation/views/ViewGenerator.h"
#include "game/framework/events/EventBuses.h"
#include "game/framework/events/ViewEventBus.h"
#include "game/framework/services/ServiceRegistration.h"
#include "game/progress/ProgressModel.h"
#include "game/shop/bundles/BundleViewService.h"
#include "game/shop/bundles/BundleViews.h"
#include "game/shop/bundles/NewBundlesWindow.h"
#include "game/shop/catalogue/IapEvents.h"

#include "../progression/tutorial/InterfaceFixture.h"

namespace {

using namespace Tessarn;
using Tessarn::PopupSystem::PopupType;
using testing::ElementsAre;

const ServiceRegistration kServices[] = {
    {"BundleViewService", {}, &MakeService<BundleViewService>},
};

// Makes an offer with no conditions, and so without a time limit, plus the active model that goes
// with it. Both carry the same store id: the entry's is read for the titles, the model's for the
// recorded events.
ViewCommonVars::BundleOffers::value_type Pair(const std::string& id, BundleType type) {
    auto entry = engine::MakeShared<IapEconomyData>();
    entry->StoreId = id;
    entry->BundleType = type;
    entry->Price = 1.99f;
    auto model = engine::MakeShared<ActiveIapModel>();
    model->StoreId = id;
    return {entry, model};
}

/// The new-bundles window from its template, fed a push queue the test writes.
class NewBundles : public interface_test::InterfaceFixture {
protected:
    // Both delegates hold a plain pointer to the fixture, so the tokens are kept for the
    // destructor to unsubscribe them.
    NewBundles() : InterfaceFixture(kServices) {
        shownToken = ViewEventBus::Subscribe<EventBundleShowed>(engine::Delegate<void(const EventBundleShowed&)>::Unowned(
            [this](const EventBundleShowed& e) { shown.push_back(*e.BundleModel->StoreId); }));
        skippedToken = ViewEventBus::Subscribe<EventBundleSkiped>(engine::Delegate<void(const EventBundleSkiped&)>::Unowned(
            [this](const EventBundleSkiped& e) { skipped.push_back(*e.BundleModel->StoreId); }));
    }
    // Runs before the member lists and the base fixture are destroyed, so an event published
    // during the remaining teardown cannot reach the lists.
    ~NewBundles() override {
        ViewEventBus::Unsubscribe(shownToken);
        ViewEventBus::Unsubscribe(skippedToken);
    }
    // The lookup is dereferenced, so call this once Open has shown the window.
    NewBundlesWindow& Window() { return *Manager().GetPopupByType<NewBundlesWindow>(PopupType::NewBundlesWindow); }
    bool Showing() { return Manager().IsPopupShowed(PopupType::NewBundlesWindow); }
    // Passes the shared queue itself, not a copy of its content, so the tests can watch it shrink
    // as collections are shown. The frames let the popup finish opening.
    void Open() {
        Manager().ShowPopup(PopupType::NewBundlesWindow, NewBundleArgs{.Data = queue});
        Frames(20);
    }
    // Announces a completed purchase on the service bus, without a store. The transaction id is
    // derived from the product, so different products get different ones.
    static void Bought(const std::string& id) {
        EventBuses::Current().Service.Publish(EventIapItemPurchased{.ProductId = id, .TransactionId = "t" + id});
    }
    // Lists the store ids on display in slot order. Empty slots have no entry and are left out.
    std::vector<std::string> Titles() {
        std::vector<std::string> keys;
        for (const auto& placed : Window().Containers())
            for (const auto& slot : placed->BundleParams)
                if (slot.Data.first) keys.push_back(slot.Data.first->StoreId);
        return keys;
    }

    engine::Shared<BundleCollections> queue = engine::MakeShared<BundleCollections>();
    std::vector<std::string> shown;
    std::vector<std::string> skipped;
    SubscriptionToken shownToken;
    SubscriptionToken skippedToken;
};

// Follows three collections through the window: the first leaves by purchase, the second and third
// by skipping, and the window closes when none is left.
TEST_F(NewBundles, CollectionsShowOneAfterAnotherAndLeaveTheQueueAsTheyShow) {
    *queue = {{.Key = "comeback_deal", .Offers = {Pair("comeback_deal", BundleType::TimeLimited)}},
              {.Key = "pair", .Offers = {Pair("a", BundleType::TimeLimited), Pair("b", BundleType::TimeLimited)}},
              {.Key = "last", .Offers = {Pair("last", BundleType::TimeLimited)}}};
    Open();
    ASSERT_TRUE(Showing());
    EXPECT_THAT(Titles(), ElementsAre("comeback_deal"));
    // A collection leaves the queue when it is shown, not when it is finished: three were queued
    // and one is on display.
    EXPECT_EQ(queue->size(), 2u) << "the window shares the push queue";
    EXPECT_EQ(Window().Containers()[0]->TemplatePath(), "Bundles/Bundle_TimeLimited") << "the settings' own";

    Bought("somebody_else");
    EXPECT_THAT(Titles(), ElementsAre("comeback_deal")) << "another offer's purchase changes nothing";
    Bought("comeback_deal");
    EXPECT_THAT(Titles(), ElementsAre("a", "b"));
    // The pair has two offers, and the container is now the template for two.
    EXPECT_EQ(Window().Containers()[0]->TemplatePath(), "Bundles/Bundle_Double_Default");

    Window().OnSkipButtonPressed();
    // Skipping reports each offer of the collection, not the collection as a whole.
    EXPECT_THAT(skipped, ElementsAre("a", "b"));
    EXPECT_THAT(Titles(), ElementsAre("last"));
    Window().OnSkipButtonPressed();
    Frames(20);
    EXPECT_FALSE(Showing()) << "nothing is left";
    // Each offer is reported once, when it comes on display, whether it is later bought or
    // skipped.
    EXPECT_THAT(shown, ElementsAre("comeback_deal", "a", "b", "last"));
    EXPECT_TRUE(errors.empty()) << FirstError();
}

TEST_F(NewBundles, OneTimeCollectionsCannotBeSkippedAndClosingMarksTheRestShown) {
    *queue = {{.Key = "first_friend", .Offers = {Pair("once_a", BundleType::OneTime), Pair("once_b", BundleType::OneTime)}},
              {.Key = "later", .Offers = {Pair("later", BundleType::TimeLimited)}}};
    // Keeps the waiting offer's model alive, since the window empties the queue before the model
    // is checked.
    auto waiting = queue->back().Offers[0].second;
    Open();
    EXPECT_THAT(Titles(), ElementsAre("once_a", "once_b"));
    EXPECT_FALSE(Window().Owner().Find("Panel/Card/Skip")->ActiveSelf()) << "no control that would do nothing";
    // Reads the size anew on each call, because the card changes height with the skip control.
    const auto cardHeight = [&] { return Window().Owner().Find("Panel/Card")->GetComponent<engine::RectTransform>()->SizeDelta.y; };
    const float oneTimeHeight = cardHeight();
    // Calls the handler directly although its control is hidden, so the refusal must come from the
    // window and not just from the missing button.
    Window().OnSkipButtonPressed();
    EXPECT_TRUE(skipped.empty());
    EXPECT_THAT(Titles(), ElementsAre("once_a", "once_b"));

    // A refresh while showing merges and shows the first waiting collection.
    Window().Refresh({{.Key = "later", .Offers = {Pair("later", BundleType::TimeLimited), Pair("extra", BundleType::TimeLimited)}}});
    // The refresh brought a collection with the key of the waiting one. The display shows the two
    // offers of the new version, in place of the one-time pair that could not be skipped.
    EXPECT_THAT(Titles(), ElementsAre("later", "extra"));
    EXPECT_TRUE(Window().Owner().Find("Panel/Card/Skip")->ActiveSelf());
    EXPECT_GT(cardHeight(), oneTimeHeight) << "the card takes back the skip control's row";

    Window().Hide();
    Frames(20);
    EXPECT_TRUE(queue->empty());
    EXPECT_FALSE(waiting->IsShowed) << "it was shown through the window, which reports it";
    EXPECT_THAT(shown, ElementsAre("once_a", "once_b", "later", "extra"));
}

// Closing the window uses up the whole queue. A collection that never came on display has its
// models marked as shown, but no shown event is published for it, so listeners hear of "one"
// alone.
TEST_F(NewBundles, ClosingWithCollectionsWaitingMarksThemShownWithoutAWord) {
    *queue = {{.Key = "one", .Offers = {Pair("one", BundleType::TimeLimited)}},
              {.Key = "two", .Offers = {Pair("two", BundleType::TimeLimited)}}};
    auto waiting = queue->back().Offers[0].second;
    Open();
    Window().Hide();
    Frames(20);
    EXPECT_TRUE(waiting->IsShowed);
    EXPECT_THAT(shown, ElementsAre("one"));
    EXPECT_TRUE(queue->empty());
}

}  // namespace

namespace {

// An offer with a limit of 60 minutes from `start`, a rank within its group and a reward of 12500
// hard currency. The rank is a number written as text, in the parameter of an opening condition.
ViewCommonVars::BundleOffers::value_type Timed(const std::string& id, const char* priority, std::int32_t start) {
    auto pair = Pair(id, BundleType::TimeLimited);
    pair.first->OpenСonditions = {{OpenСonditionType::BundleGroupPriority, priority}};
    pair.first->CloseСonditions = {{CloseСonditionType::Time, "60"}};
    pair.first->Reward.CurrencyRewards.push_back(engine::MakeShared<CurrencyRewardEntity>(CurrencyType::Hard, 12500));
    pair.second->StartUnixTime = start;
    return pair;
}

TEST_F(NewBundles, ATimedViewShowsItsTwoFirstOffersAndLeavesOnceWhenACountdownEnds) {
    auto* view = ViewGenerator::GetOrCreateItemView<TimeLimitedBundleViewContainer>("Bundles/Bundle_TimeLimited", true);
    ASSERT_TRUE(view);
    int left = 0;
    view->OnDestroyed.Add(engine::Delegate<void()>::Unowned([&] { ++left; }));
    // The device clock gives milliseconds, while an offer's start is in Unix seconds.
    const auto now = static_cast<std::int32_t>(sim.Device.Time->UtcNowMs() / 1000);
    // Passed out of order on purpose: the ranks 1, 3, 2 must come out as "high", "middle", "low".
    view->SetData({Timed("low", "1", now), Timed("high", "3", now), Timed("middle", "2", now)});
    ASSERT_EQ(view->Ordered().size(), 3u);
    EXPECT_EQ(view->Ordered()[0]->Data.first->StoreId, "high");
    EXPECT_EQ(view->Ordered()[1]->Data.first->StoreId, "middle");
    EXPECT_TRUE(view->Ordered()[0]->Root->ActiveSelf());
    EXPECT_TRUE(view->Ordered()[1]->Root->ActiveSelf());
    EXPECT_FALSE(view->Ordered()[2]->Root->ActiveSelf()) << "two at most";
    const auto& slot = *view->Ordered()[0];
    // The escape takes exactly four hex digits, so the text is 12, a no-break space and 500.
    EXPECT_EQ(slot.RewardTexts[0]->Text()->Text, "12\u00A0500 gems") << "digit groups";
    EXPECT_EQ(slot.Timer->Owner().Find("Text")->GetComponent<engine::Label>()->Text, "01h 00m") << "shown at once";
    EXPECT_EQ(slot.PriceText->Text, "1.99 $") << "the file's price while the store has none";
    EXPECT_EQ(left, 0);

    // Filled again with an offer whose hour is up: the view leaves at once, and only once.
    view->SetData({Timed("over", "0", now - 3600)});
    // The start lies 3600 seconds back and the limit is 60 minutes, so exactly nothing is left,
    // and that already counts as over.
    EXPECT_EQ(left, 1);
    EXPECT_TRUE(view->InPool());
    // The view is back in the pool by now; returning it again must not raise the event a second
    // time.
    view->OnReturnToPool();
    EXPECT_EQ(left, 1);
}

// The default view has a slot for one offer. Two offers are rejected as a whole with one error,
// instead of showing the first and dropping the second, so "one" stays in place.
TEST_F(NewBundles, ALongerListThanTheSlotsIsRefusedAndTheViewKeepsItsContent) {
    auto* view = ViewGenerator::GetOrCreateItemView<BundleViewContainer>("Bundles/Bundle_Default", true);
    ASSERT_TRUE(view);
    view->SetData({Pair("one", BundleType::Regular)});
    view->SetData({Pair("a", BundleType::Regular), Pair("b", BundleType::Regular)});
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Incorrect amount of data!"), std::string::npos);
    EXPECT_EQ(view->BundleParams[0].Data.first->StoreId, "one");
    // This error was expected, so it is taken off the fixture's list.
    errors.clear();
    // No window holds this view, so the test returns it to the pool itself.
    view->OnReturnToPool();
}

}  // namespace
