/*
 * Checks how facts of a running game turn into analytics events and what the outlet makes of them.
 * Tests call the vocabulary or publish on the service or view bus; the vocabulary builds an event
 * from its own values, usually adds the player's state, and hands it to the listeners of
 * SendEvent. The fixture listens there and keeps the events in Built, while Sent and TakeTitles()
 * show what came out of the outlet. Names are compared as ordered lists, so the order of the
 * values counts too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ads/offers/AdOfferEvents.h"
#include "game/ads/offers/VipCampaignEvents.h"
#include "game/ads/video/AdsService.h"
#include "game/analytics/outlets/AdjustEventService.h"
#include "game/framework/events/EventBuses.h"
#include "game/progression/quests/QuestEvents.h"
#include "game/progression/tutorial/TutorialEvents.h"
#include "game/shop/catalogue/IAPItemInfo.h"
#include "game/shop/catalogue/IapEconomyData.h"
#include "game/analytics/AnalyticsRun.h"
#include "game/economy/rewards/RewardEntities.h"
#include "game/assembly/SettingsLinker.h"
#include "game/framework/services/Get.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "support/ErrorLog.h"

namespace {

using Tessarn::AnalyticsEventData;
using Tessarn::AnalyticsValue;
using Tessarn::Get;
using Names = std::vector<std::string>;

// The order is part of the check: these follow an event's own values, and ABTestGroup, when
// configured, comes after them.
const Names kCommonNames = {"LocationProgress", "HardCurrency", "SoftCurrency", "VoluntCurrency",
                            "Energy",           "MaxEnergyAmount", "LocationID"};

Names NamesOf(const AnalyticsEventData& e) {
    Names names;
    for (const auto& [name, value] : e.Data) names.push_back(name);
    return names;
}

Names Concat(Names a, const Names& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

/// The events as the vocabulary hands them to the outlet, with a running game's view state.
class AnalyticsVocabulary : public analytics_support::AnalyticsRun {
protected:
    void SetUp() override {
        GiveConsent();
        Start();
        // Added after Start(), so events sent during the start are not in Built and a test counts
        // from an empty list.
        Analytics().Events->SendEvent.Add(engine::Delegate<void(const AnalyticsEventData&)>::Unowned(
            [this](const AnalyticsEventData& e) { Built.push_back(e); }));
    }
    void TearDown() override {
        // The view state is one for the process.
        Get::ViewVars().VipCamplaignLeftSeconds.SetValue(0);
        Get::ViewVars().TotalEnergy.SetValue(0);
    }
    Tessarn::AnalyticsEvents& Events() { return *Analytics().Events; }
    // A name that is not there gives an empty value, so the comparison fails and the test goes on
    // instead of reading through a null pointer. Otherwise the reference points into the event and
    // is good only as long as the event is.
    const AnalyticsValue& Value(const AnalyticsEventData& e, const std::string& name) {
        const AnalyticsValue* value = e.Find(name);
        static const AnalyticsValue missing;
        return value ? *value : missing;
    }

    std::vector<AnalyticsEventData> Built;
};

TEST_F(AnalyticsVocabulary, CarryTheirOwnValuesThenThePlayersStateWithTheABGroupOnlyWhenConfigured) {
    Locator().Get<Tessarn::CurrencySystem>()->SetCurrencyUntracked(Tessarn::CurrencyType::Hard, 25);
    Get::ViewVars().TotalEnergy.SetValue(12);

    Events().CollectOfflineIncome(Tessarn::CurrencyRewardEntity(Tessarn::CurrencyType::Soft, 120), "Normal_Income");
    ASSERT_EQ(Built.size(), 1u);
    // A reference into Built: the next event may move the vector's storage, so income is not to be
    // used after SessionStart() below.
    const AnalyticsEventData& income = Built[0];
    EXPECT_EQ(income.Title, "CollectOfflineIncome");
    EXPECT_EQ(NamesOf(income), Concat({"Type", "SubType", "Amount", "Source"}, kCommonNames));
    EXPECT_EQ(Value(income, "Type"), AnalyticsValue(std::string("Currency")));
    EXPECT_EQ(Value(income, "SubType"), AnalyticsValue(std::string("Soft")));
    EXPECT_EQ(Value(income, "Amount"), AnalyticsValue(std::int32_t{120}));
    EXPECT_EQ(Value(income, "Source"), AnalyticsValue(std::string("Normal_Income")));
    EXPECT_EQ(Value(income, "HardCurrency"), AnalyticsValue(25.0f));
    EXPECT_EQ(Value(income, "MaxEnergyAmount"), AnalyticsValue(std::int32_t{12}));
    // No location is active yet: the start location stands in.
    EXPECT_EQ(Value(income, "LocationID"), AnalyticsValue(Get::Settings()->Economy.StartLocationId));

    Progress().ActiveLocation = "Location2";
    // The group comes from the game configuration. The first event was built before this entry was
    // made and so carries no ABTestGroup.
    Stats().GameConfigs["ABTestGroup"] = "B";
    Events().SessionStart();
    ASSERT_EQ(Built.size(), 2u);
    EXPECT_EQ(NamesOf(Built[1]), Concat(kCommonNames, {"ABTestGroup"}));
    EXPECT_EQ(Value(Built[1], "LocationID"), AnalyticsValue(std::string("Location2")));
    EXPECT_EQ(Value(Built[1], "ABTestGroup"), AnalyticsValue(std::string("B")));

    // What the outlet received is what was built.
    ASSERT_EQ(TakeTitles(), (Names{"CollectOfflineIncome", "Session_Start"}));
}

TEST_F(AnalyticsVocabulary, AskingForAVideoReportsItsOfferAndTheFilledShareOfTheVipCampaign) {
    auto& ads = *Locator().Get<Tessarn::AdsService>();
    ads.CreateAdsController(true);
    const auto& placements = Get::Settings()->Ads.Placements;
    // The campaign's bank holds an hour of its four.
    Get::ViewVars().VipCamplaignLeftSeconds.SetValue(3600);

    ads.StartRewardedVideo(placements.VipCampaignOffer);
    ads.StartRewardedVideo(placements.DoubleOfflineIncome);

    // The ad-free controller has answered both videos by now, yet only the requests became events.
    // RVWatched comes from EventRWWatched, which is not published here.
    ASSERT_EQ(Built.size(), 2u);
    EXPECT_EQ(Built[0].Title, "RVRequested");
    EXPECT_EQ(NamesOf(Built[0]), Concat({"ID", "ProgressBar"}, kCommonNames));
    EXPECT_EQ(Value(Built[0], "ID"), AnalyticsValue(std::string("VipCampaign")));
    // 3600 of 14400 seconds are 0.25, sent as text with two decimals. The second offer gets 0.00
    // although the bank is still a quarter full, because it is not the campaign's.
    EXPECT_EQ(Value(Built[0], "ProgressBar"), AnalyticsValue(std::string("0.25")));
    EXPECT_EQ(Value(Built[1], "ID"), AnalyticsValue(std::string("OfflineIncomeX2")));
    EXPECT_EQ(Value(Built[1], "ProgressBar"), AnalyticsValue(std::string("0.00")));
}

TEST_F(AnalyticsVocabulary, TheOutletCutsLongTextsAndDropsAnEventWithAMissingValue) {
    auto& outlet = *Locator().Get<Tessarn::FirebaseService>();
    // The limit is 99 characters: the first text passes whole, the second loses its last one. The
    // outlet is called directly, so the player's state is not added to what it sends.
    const std::string text99(99, 'a');
    const std::string text100(100, 'b');

    outlet.SendEvent({.Title = "Texts", .Data = {{"Whole", text99}, {"Cut", text100}, {"Count", std::int32_t{3}}}});
    ASSERT_EQ(Sent.size(), 1u);
    EXPECT_EQ(Sent[0], "Texts {Whole=" + text99 + ", Cut=" + std::string(99, 'b') + ", Count=3}");

    // One empty value drops the event as a whole: Sent stays at one entry, and a single error line
    // names both the event and the value.
    support::ErrorLog errors;
    outlet.SendEvent({.Title = "Broken", .Data = {{"Network", AnalyticsValue{}}}});
    EXPECT_EQ(Sent.size(), 1u);
    ASSERT_EQ(errors.Lines.size(), 1u);
    EXPECT_NE(errors.Lines[0].find("\"Broken\""), std::string::npos);
    EXPECT_NE(errors.Lines[0].find("\"Network\""), std::string::npos);
}

TEST_F(AnalyticsVocabulary, PublishedFactsBecomeTheirEventsWithTheirOwnValues) {
    // Facts come over the service bus or the view bus. Both are handled within the publish call,
    // so the events stand in Built in the order of publishing.
    Tessarn::RewardArray coins;
    coins.AddedRewardEntity(engine::MakeShared<Tessarn::CurrencyRewardEntity>(Tessarn::CurrencyType::Soft, 50));
    Tessarn::EventBuses::Current().Service.Publish(Tessarn::EventQuestTaskClaim{.QuestID = "Q1", .RewardArray = coins});
    Tessarn::ViewEventBus::Publish(Tessarn::EventCompleteTutorialStep{.Module = "T01", .Step = 2});
    Tessarn::ViewEventBus::Publish(Tessarn::EventRequestVipCampaignRefuse{});
    Tessarn::EventBuses::Current().Service.Publish(Tessarn::EventRWWatched{.RWPlace = Tessarn::AdsOfferType::OfflineIncomeX2});

    ASSERT_EQ(Built.size(), 4u);
    EXPECT_EQ(Built[0].Title, "QuestClaim");
    EXPECT_EQ(Value(Built[0], "ID"), AnalyticsValue(std::string("Q1")));
    // Quest rewards are sent as bracketed lists in text form, even when there is just one, so
    // Amount is "[50]" here and not a number as in CollectOfflineIncome.
    EXPECT_EQ(Value(Built[0], "Type"), AnalyticsValue(std::string("[Currency]")));
    EXPECT_EQ(Value(Built[0], "SubType"), AnalyticsValue(std::string("[Soft]")));
    EXPECT_EQ(Value(Built[0], "Amount"), AnalyticsValue(std::string("[50]")));
    EXPECT_EQ(Built[1].Title, "Tutorial");
    EXPECT_EQ(Value(Built[1], "Module"), AnalyticsValue(std::string("T01")));
    EXPECT_EQ(Value(Built[1], "Step"), AnalyticsValue(std::int32_t{2}));
    EXPECT_EQ(Built[2].Title, "RVCanceled");
    EXPECT_EQ(NamesOf(Built[2]), Concat({"ID", "ProgressBar", "Source"}, kCommonNames));
    EXPECT_EQ(Value(Built[2], "ID"), AnalyticsValue(std::string("VipCampaign")));
    EXPECT_EQ(Value(Built[2], "Source"), AnalyticsValue(std::string("ByUser")));
    EXPECT_EQ(Built[3].Title, "RVWatched");
    EXPECT_EQ(Value(Built[3], "ProgressBar"), AnalyticsValue(std::string("0.00")));
    EXPECT_EQ(Tessarn::AnalyticsEvents::ConvertRewardArrayToString({"Currency", "CardChest"}), "[Currency,CardChest]");
}

TEST_F(AnalyticsVocabulary, APurchaseNeedsItsTransactionAndTheAdFreeManagerSpendsCreditsFirst) {
    auto entry = engine::MakeShared<Tessarn::IapEconomyData>();
    entry->StoreId = "no_ads";
    entry->Price = 4.99f;
    auto manager = engine::MakeShared<Tessarn::ManagerRewardEntity>();
    // This reward makes the purchase an ad-free one and brings the extra event ahead of
    // PurchaseSuccess.
    manager->Offer = Tessarn::ManagerOfferType::AdsOff;
    manager->SetAmount(1);
    entry->Reward.AddedRewardEntity(manager);
    Tessarn::IAPItemInfo item;
    item.Entry = entry;
    Stats().IapPurchaseData["no_ads"] = 1;

    Events().PurchaseSuccess(item, "", {.StoreId = "no_ads", .Price = 4.99, .IsoCurrencyCode = "USD"});
    EXPECT_TRUE(Built.empty()) << "no transaction, no event";

    Events().PurchaseSuccess(item, "t-1", {.StoreId = "no_ads", .Price = 4.99, .IsoCurrencyCode = "USD", .TransactionId = "t-1"});
    ASSERT_EQ(Built.size(), 2u);
    EXPECT_EQ(Built[0].Title, "fb_mobile_spent_credits");
    // The extra event goes out bare, without even the player's state that PurchaseSuccess carries.
    EXPECT_TRUE(Built[0].Data.empty());
    EXPECT_EQ(Built[1].Title, "PurchaseSuccess");
    EXPECT_EQ(NamesOf(Built[1]), Concat({"ID", "PurchaseToken", "Amount", "Count", "Type"}, kCommonNames));
    EXPECT_EQ(Value(Built[1], "Count"), AnalyticsValue(std::int32_t{1}));
    EXPECT_EQ(Value(Built[1], "Amount"), AnalyticsValue(4.99f));

    // A failed purchase is reported without a transaction id, unlike a successful one. Its values
    // also stand in another order, with Type ahead of Amount and no Count.
    Events().PurchaseFailed({.StoreId = "no_ads", .Price = 4.99, .IsoCurrencyCode = "USD"});
    ASSERT_EQ(Built.size(), 3u);
    EXPECT_EQ(NamesOf(Built[2]), Concat({"ID", "PurchaseToken", "Type", "Amount"}, kCommonNames));
}

}  // namespace
