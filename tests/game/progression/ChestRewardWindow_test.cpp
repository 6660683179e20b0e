/*
 * Plays the chest flow from claim or purchase to the closed reward window, on several phone sizes.
 * Claims go straight to CardsRewardService or start from purchase events on the view bus, and the
 * resulting popup is found through PopupManager. Tests press buttons by object path, advance
 * frames so that animations can run, and then read labels, icons and window state. Waiting between
 * a press and its check matters, since windows open, count and close over many frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "game/analytics/outlets/FirebaseService.h"
#include "game/economy/rewards/RewardEntities.h"
#include "game/economy/wallet/CurrencySystem.h"
#include "game/framework/events/EventBuses.h"
#include "game/framework/events/ViewEventBus.h"
#include "game/framework/services/Get.h"
#include "game/presentation/input/InputService.h"
#include "game/presentation/widgets/purchase/UIPurchaseButton.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/presentation/windows/PopupQueueService.h"
#include "game/progress/ProgressEvents.h"
#include "game/progress/ProgressModel.h"
#include "game/progress/ProgressServiceFactories.h"
#include "game/progress/ProgressStorageService.h"
#include "game/progression/cards/CardBonusService.h"
#include "game/progression/cards/CardChestEvents.h"
#include "game/progression/cards/CardChestService.h"
#include "game/progression/cards/CardChestWidget.h"
#include "game/progression/cards/CardEconomyData.h"
#include "game/progression/cards/CardItemWidget.h"
#include "game/progression/cards/CardsRewardService.h"
#include "game/progression/cards/ChestRewardWindow.h"
#include "game/progression/cards/VolunteerCardService.h"
#include "game/progression/tutorial/HintClickService.h"
#include "game/progression/tutorial/TutorialSystem.h"
#include "game/presentation/views/TemplatePath.h"
#include "game/presentation/views/ViewGenerator.h"
#include "support/WorldPicture.h"

namespace {

using namespace Tessarn;
using Tessarn::PopupSystem::PopupManager;
using Tessarn::PopupSystem::PopupType;

// Storage, wallet, card and popup services run together here, because a purchase touches all of
// them: it spends gems, grants shards and opens windows.
const ServiceRegistration kServices[] = {
    {"ProgressValidationService", {.Priority = 10000}, &MakeProgressValidationService},
    {"FirebaseService", {.Priority = 1000}, &MakeService<FirebaseService>},
    {"ProgressSurfingService", {.Priority = 1000}, &MakeProgressSurfingService},
    {"CurrencySystem", {.Priority = 200}, &MakeService<CurrencySystem>},
    {"CardBonusService", {.Priority = 11}, &MakeService<CardBonusService>},
    {"VolunteerCardService", {.Priority = 10}, &MakeService<VolunteerCardService>},
    {"ProgressStorageService", {}, &MakeProgressStorageService},
    {"InputService", {}, &MakeService<InputService>},
    {"PopupQueueService", {}, &MakeService<PopupQueueService>},
    {"HintClickService", {}, &MakeService<HintClickService>},
    {"CardChestService", {}, &MakeService<CardChestService>},
    {"CardsRewardService", {}, &MakeService<CardsRewardService>},
    {"TutorialSystem", {.Priority = -200}, &MakeService<TutorialSystem>},
};

/// A claim of volunteer currency, two more currencies and three cards' shards.
EventCardChestClaim SixRewards() {
    EventCardChestClaim claim;
    // The rarity picks the chest picture that the first test expects, chest_rare.
    claim.ChestRarity = RarityType::Rare;
    claim.VolunteerCurrency = 60;
    // An ordered map keeps insertion order, so soft currency comes before hard currency each time.
    claim.AdditionalCurrencies = tsl::ordered_map<CurrencyType, std::int32_t>{{CurrencyType::Soft, 500}, {CurrencyType::Hard, 5}};
    // Three packs after three currencies make six rewards. The Canteen pack is last, which is why
    // the summary test looks for it at index 5.
    for (const CardType type : {CardType::Bedroom_volunteer_1, CardType::Hall_volunteer_1, CardType::Canteen_volunteer_1})
        claim.ShardPacks.push_back({.CardType = type, .RarityType = RarityType::Common, .ShardsCount = 10});
    return claim;
}

// The chest reward window and the chest window over the first location, as the player sees them.
class ChestPicture : public support::WorldPicture {
protected:
    std::span<const ServiceRegistration> Services() const override { return kServices; }
    void SetUp() override {
        support::WorldPicture::SetUp();
        // A skip in the base set-up doesn't stop this function by itself, so it has to return
        // before it uses any service.
        if (IsSkipped()) return;
        // The progress event is published by hand once the services exist, so that its listeners
        // start from the stored progress.
        EventBuses::Current().Service.Publish(EventProgressLoaded{.Progress = Get::Service<ProgressStorageService>()->ProgressData()});
    }
    // Dereferences the popup without a check, so call it only once the window has been created;
    // Shown() answers whether it is visible.
    ChestRewardWindow& Window() { return *PopupManager::Instance()->GetPopupByType<ChestRewardWindow>(PopupType::ChestRewardWindow); }
    bool Shown() const { return PopupManager::Instance()->IsPopupShowed(PopupType::ChestRewardWindow); }
    // Paths are relative to the window's Panel/Card object. A wrong path gives a null pointer
    // here, so renaming a part in the template means changing the tests as well.
    engine::GameObject& Part(const char* path) { return *Window().Owner().Find(std::string("Panel/Card/") + path); }
    std::string Counter() { return Part("Open/Counter/Value").GetComponent<engine::Label>()->Text; }
    void Press(const char* path) { Part(path).GetComponent<engine::Button>()->Click(); }
    // Advances n steps of 1/60 second, so Frames(30) is half a second of animation.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) app->RunFrame(1.0 / 60, false);
    }
    // Calls the reward service directly, which leaves out the shop and the wallet.
    static void Claim(const EventCardChestClaim& claim) { Get::Service<CardsRewardService>()->OnPetChestClaimed(claim); }
};

// Follows one claim through its three stages: closed chest, flying rewards, summary.
TEST_P(ChestPicture, TheChestOpensAndItsRewardsFlyOutOneByOneWhileTheCounterCountsDown) {
    Claim(SixRewards());
    // Gives the popup time to appear before its parts are looked up.
    for (int i = 0; i < 40; ++i) Draw();
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Window().WindowState(), ChestRewardWindowState::Open);
    EXPECT_FALSE(Part("Open/Counter").ActiveSelf());
    EXPECT_FALSE(Part("Continue").ActiveSelf());
    EXPECT_EQ(Part("Open/ChestTarget/Chest/Picture").GetComponent<engine::Icon>()->Svg, "Icons/Chests/chest_rare");
    Save("chest_closed");

    Press("Open/OpenNow");
    EXPECT_FALSE(Part("Open/OpenNow").ActiveSelf());
    // Holds each counter text once, in order of appearance, however many frames it stays on
    // screen.
    std::vector<std::string> counts;
    std::vector<RewardType> flown;  // the kind that leaves with each count
    int fourthAt = -1;
    // The limit of 900 frames, 15 seconds of game time, makes a stuck animation fail the checks
    // below instead of looping forever.
    for (int frame = 0; frame < 900 && Window().WindowState() == ChestRewardWindowState::Open; ++frame) {
        Frames(1);
        if (!Part("Open/Counter").ActiveSelf()) continue;
        // The empty test comes first because back() on an empty vector is undefined.
        if (counts.empty() || counts.back() != Counter()) {
            counts.push_back(Counter());
            // The first text, "6", shows before any reward has left, so it is skipped. Seven texts
            // therefore give six flights: "5" pairs with the first reward and "0" with the last.
            if (auto* child = Window().FlyingReward()->Child(); child && counts.size() > 1) flown.push_back(child->RewardType());
        }
        // The frame is stored once, when the fourth text, "3", appears; the negative start value
        // marks it as not yet seen.
        if (counts.size() == 4 && fourthAt < 0) fourthAt = frame;
        // Halfway through the fourth reward's flight.
        if (frame == fourthAt + 36) {
            Draw();
            Save("chest_rewards_flying");
        }
    }
    EXPECT_EQ(counts, (std::vector<std::string>{"6", "5", "4", "3", "2", "1", "0"}));
    // The order follows the claim: volunteer currency, soft, hard, then the three card packs.
    EXPECT_EQ(flown, (std::vector<RewardType>{RewardType::Currency, RewardType::Currency, RewardType::Currency, RewardType::Card,
                                              RewardType::Card, RewardType::Card}));
    EXPECT_EQ(Part("Open/ChestTarget/Chest/Picture").GetComponent<engine::Icon>()->Svg, "Icons/Chests/chest_rare_open");

    // Stops the test if the loop ended by its frame limit, as the summary views below would mean
    // nothing.
    ASSERT_EQ(Window().WindowState(), ChestRewardWindowState::Summary);
    // Leaves time for the summary entries to fade in, which the alpha check at the end relies on.
    for (int i = 0; i < 60; ++i) Draw();
    Save("chest_summary");
    const auto views = Window().SummaryViews();
    ASSERT_EQ(views.size(), 6u);
    ASSERT_TRUE(views[0]->Child());
    // The first view is the volunteer currency, 60 in the claim.
    EXPECT_EQ(views[0]->Child()->Owner().Find("Back/Amount")->GetComponent<engine::Label>()->Text, "60");
    // The cast gives null when the last entry isn't a card, and the assertion then stops before it
    // is used.
    auto* card = dynamic_cast<ChestReward_Card*>(views[5]->Child());
    ASSERT_TRUE(card);
    EXPECT_EQ(card->Owner().Find("Shards/Text")->GetComponent<engine::Label>()->Text, "x10");
    ASSERT_TRUE(card->Card()->Origin());
    EXPECT_EQ(card->Card()->Origin()->CardType, CardType::Canteen_volunteer_1);
    EXPECT_EQ(views[5]->Group()->Alpha, 1.0f) << "faded in";

    // In the summary state the same button closes the window.
    Press("Continue");
    for (int i = 0; i < 30; ++i) Draw();
    EXPECT_FALSE(Shown());
    // The message is only evaluated when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Covers two uses of Continue, skipping the flights and closing the summary, and the queue that
// holds a claim made while the window is busy.
TEST_P(ChestPicture, ContinueSkipsToTheSummaryAndASecondClaimWaitsForTheWindowToClose) {
    Claim(SixRewards());
    Frames(30);
    EventCardChestClaim card;
    // Sets no chest rarity on the claim, only on the pack. The window falls back to the common
    // chest although the pack itself is rare.
    card.ShardPacks.push_back({.CardType = CardType::WC_volunteer_2, .RarityType = RarityType::Rare, .ShardsCount = 4});
    Claim(card);
    Frames(10);
    // The second claim is counted as queued, and the six rewards of the first must stay untouched.
    EXPECT_EQ(Get::Service<CardsRewardService>()->QueuedClaims(), 1u);
    EXPECT_EQ(Window().Rewards().size(), 6u) << "the first claim stays on screen";

    Press("Open/OpenNow");
    // Continue is hidden at first and appears only some time after opening, so the test waits 70
    // frames before pressing it.
    Frames(70);
    ASSERT_TRUE(Part("Continue").ActiveSelf());
    // Pressed while rewards are still flying, this jumps to the summary, which must still list all
    // six.
    Press("Continue");
    EXPECT_EQ(Window().WindowState(), ChestRewardWindowState::Summary);
    EXPECT_EQ(Window().SummaryViews().size(), 6u);
    EXPECT_FALSE(Window().FlyingReward()->Child()) << "the flying reward is put away";

    Press("Continue");
    // One second covers both the closing of the first window and the opening of the next.
    Frames(60);
    ASSERT_TRUE(Shown());
    // Zero shows that the waiting claim was taken from the queue, not shown as a copy.
    EXPECT_EQ(Get::Service<CardsRewardService>()->QueuedClaims(), 0u);
    ASSERT_EQ(Window().Rewards().size(), 1u);
    EXPECT_EQ(Window().Rewards()[0]->RewardType(), RewardType::Card);
    EXPECT_EQ(Window().WindowState(), ChestRewardWindowState::Open);
    EXPECT_EQ(Part("Open/ChestTarget/Chest/Picture").GetComponent<engine::Icon>()->Svg, "Icons/Chests/chest_common")
        << "a card reward shows the common chest";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Checks the shop card and its detail window, both fed from one hand-made CardChestData.
TEST_P(ChestPicture, TheChestCardOpensTheChestWindowWhoseButtonAsksForTheChest) {
    auto chest = engine::MakeShared<CardChestData>();
    chest->StoreId = "chest_rare";
    chest->Price = 150;
    chest->RarityType = RarityType::Rare;
    chest->TotalShards = 30;
    chest->TotalVolunteerCurrency = 60;
    chest->Icon = "Icons/Chests/chest_rare";
    auto* widget = ViewGenerator::GetOrCreateItemView<CardChestWidget>(TemplatePath::UI_CardChestItem, true);
    ASSERT_TRUE(widget);
    widget->Set(chest);
    EXPECT_EQ(widget->Owner().Find("Title")->GetComponent<engine::Label>()->Text, "Rare chest");
    // Searches for the number inside the label, so a currency sign or icon tag around it doesn't
    // matter.
    EXPECT_NE(widget->Owner().Find("Buy/Label")->GetComponent<engine::Label>()->Text.find("150"), std::string::npos);
    // Set isn't called again: the label has to follow the IsFree value by itself.
    chest->IsFree->SetValue(true);
    EXPECT_EQ(widget->Owner().Find("Buy/Label")->GetComponent<engine::Label>()->Text, "Free");

    std::vector<std::string> asked;
    // The handler writes to asked by reference, so asked is declared first and outlives the token.
    [[maybe_unused]] const auto token = ViewEventBus::Subscribe<EventRequestPurchaseCardChestItem>(engine::Delegate<void(const EventRequestPurchaseCardChestItem&)>::Unowned(
        [&asked](const EventRequestPurchaseCardChestItem& e) { asked.push_back(e.ItemId); }));
    // Buy on the shop card only opens the detail window; the request comes from the Buy button
    // inside it.
    widget->Owner().Find("Buy")->GetComponent<engine::Button>()->Click();
    for (int i = 0; i < 40; ++i) Draw();
    ASSERT_TRUE(PopupManager::Instance()->IsPopupShowed(PopupType::CardChestWindow));
    auto& window = *PopupManager::Instance()->GetPopupByType<CardChestWindow>(PopupType::CardChestWindow);
    EXPECT_EQ(window.Owner().Find("Panel/Card/TitleBand/Title")->GetComponent<engine::Label>()->Text, "Rare chest");
    EXPECT_EQ(window.Owner().Find("Panel/Card/Body/Contents/Shards/Value")->GetComponent<engine::Label>()->Text, "30");
    EXPECT_EQ(window.Owner().Find("Panel/Card/Body/Contents/Coins/Value")->GetComponent<engine::Label>()->Text, "60");
    Save("chest_window");
    window.Owner().Find("Panel/Card/Body/Buy")->GetComponent<engine::Button>()->Click();
    // Exactly one entry proves that the first click sent no request, and that StoreId is what
    // travels as ItemId.
    EXPECT_EQ(asked, (std::vector<std::string>{"chest_rare"}));
    EXPECT_TRUE(PopupManager::Instance()->IsPopupShowed(PopupType::CardChestWindow)) << "it stays until a chest opens";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Traces the gem balance through a refused, an asked and a confirmed purchase.
TEST_P(ChestPicture, AChestBoughtForGemsIsPaidOnlyAfterTheQuestionAndThenCountsAsBought) {
    auto* wallet = Get::Service<CurrencySystem>();
    auto first = engine::MakeShared<LocationModel>();
    first->LocationState = LocationState::Current;
    Get::Service<ProgressStorageService>()->ProgressData()->Locations["Location1"] = first;
    int bought = 0;
    [[maybe_unused]] const auto token = EventBuses::Current().Service.Subscribe<EventCardChestBought>(
        engine::Delegate<void(const EventCardChestBought&)>::Unowned([&bought](const EventCardChestBought& e) {
            EXPECT_EQ(e.ChestRarity, RarityType::Rare);
            ++bought;
        }));
    // Too few gems: nothing is asked.
    wallet->ModifyCurrency(CurrencyType::Hard, 100, false);
    // The wallet holds 100 gems and the chest costs 150, so no question may appear.
    ViewEventBus::Publish(EventRequestPurchaseCardChestItem{.ItemId = "chest_rare"});
    for (int i = 0; i < 20; ++i) Draw();
    EXPECT_FALSE(PopupManager::Instance()->IsPopupShowed(PopupType::ConfirmWindow));

    // Adds up to 200 gems, enough for the same request to reach the confirm window.
    wallet->ModifyCurrency(CurrencyType::Hard, 100, false);
    ViewEventBus::Publish(EventRequestPurchaseCardChestItem{.ItemId = "chest_rare"});
    for (int i = 0; i < 20; ++i) Draw();
    ASSERT_TRUE(PopupManager::Instance()->IsPopupShowed(PopupType::ConfirmWindow));
    EXPECT_EQ(wallet->GetCurrency(CurrencyType::Hard), 200.0f) << "nothing is spent before the answer";
    EXPECT_EQ(bought, 0);
    // Fetched as the base popup type, since only its object tree is needed to find the Yes button.
    auto& confirm = *PopupManager::Instance()->GetPopupByType<Tessarn::PopupSystem::AbstractPopupBase>(PopupType::ConfirmWindow);
    confirm.Owner().Find("Panel/Card/Buttons/Yes")->GetComponent<engine::Button>()->Click();
    for (int i = 0; i < 40; ++i) Draw();
    // 200 minus the price of 150 leaves 50, so the chest was paid for exactly once.
    EXPECT_EQ(wallet->GetCurrency(CurrencyType::Hard), 50.0f);
    EXPECT_EQ(bought, 1);
    EXPECT_TRUE(Shown()) << "the opened chest shows what it gave";
    EXPECT_EQ(Part("Open/ChestTarget/Chest/Picture").GetComponent<engine::Icon>()->Svg, "Icons/Chests/chest_rare");
    // The purchased chest's contents aren't fixed here, so only a minimum count and the final card
    // are checked.
    ASSERT_GT(Window().Rewards().size(), 1u);
    EXPECT_EQ(Window().Rewards().back()->RewardType(), RewardType::Card);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Runs every ChestPicture test once for each phone size and names the runs with PhoneName.
INSTANTIATE_TEST_SUITE_P(Phones, ChestPicture, support::PhoneSizes(), support::PhoneName);

}  // namespace
