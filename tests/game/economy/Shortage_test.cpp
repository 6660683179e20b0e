/*
 * Checks what happens when currency runs short: the gem price of skipping a wait, the hint that
 * points at the counter of the lacking currency, the conversion between coins and gems, the gem
 * question and the coin window. The skip tests write a small economy file, build a new application
 * over it and ask for prices. The other tests start a set of services in a shared fixture, publish
 * events or call the wallet, advance frames and click buttons by path, then read balances, label
 * texts and a recording buyer. Coins and gems convert to 0 until a location has been loaded.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/economy/files/LocationEconomy.h"
#include "game/economy/wallet/CurrencyEvents.h"
#include "game/economy/wallet/CurrencySystem.h"
#include "game/economy/wallet/HardCurrencySkipService.h"
#include "game/economy/wallet/NotEnoughCoinsPopup.h"
#include "game/economy/wallet/NotEnoughCurrencyService.h"
#include "game/framework/events/EventBuses.h"
#include "game/framework/events/ViewEventBus.h"
#include "game/analytics/outlets/FirebaseService.h"
#include "game/framework/services/Get.h"
#include "game/presentation/audio/AudioEvents.h"
#include "game/presentation/input/InputService.h"
#include "game/presentation/localization/Lang.h"
#include "game/presentation/windows/PopupQueueService.h"
#include "game/presentation/windows/generic/ConfirmWindow.h"
#include "game/progress/ProgressEvents.h"
#include "game/progression/tutorial/HintClickElement.h"
#include "game/progression/tutorial/HintClickService.h"
#include "game/progression/tutorial/TutorialSystem.h"
#include "game/progression/tutorial/HintClickWindow.h"
#include "game/progression/tutorial/InterfaceFixture.h"
#include "game/world/locations/LocationEvents.h"
#include "game/world/locations/LocationInfo.h"
#include "support/AssetFolder.h"
#include "support/ErrorLog.h"
#include "support/HeadlessDevice.h"

namespace {

using namespace Tessarn;
using Tessarn::PopupSystem::PopupArgs;
using Tessarn::PopupSystem::PopupType;

/// The skip price over a global economy file holding the three constants as written.
class SkipPrices : public support::HeadlessDevice {
protected:
    // May be called several times in one test. Each call replaces the folder, the application and
    // the service, so a reference from an earlier call is dead after the next. The constants are
    // written as quoted strings, which is what lets a test put in one that is not a number.
    HardCurrencySkipService& PricedBy(const std::string& base, const std::string& power, const std::string& multiplier) {
        assets = std::make_unique<support::AssetFolder>();
        assets->Write("GroupA/GlobalEconomy.json", R"({"GameConstants": [{"id": "Time_Skip_Base", "value": ")" + base +
                                                       R"("}, {"id": "Time_Skip_Power", "value": ")" + power +
                                                       R"("}, {"id": "Time_Skip_Multiplier", "value": ")" + multiplier + R"("}]})");
        sim.Device.AssetsRoot = assets->Root();
        // The old service goes first, so it does not outlive the application it was set up under.
        service.reset();
        app.reset();
        app = std::make_unique<engine::Application>(sim.Device);  // a fresh file cache
        service = std::make_unique<HardCurrencySkipService>();
        service->Init();
        EventBuses::Current().Service.Publish(EventProgressLoaded{});
        return *service;
    }
    // Declared before the service, so at teardown the service is destroyed while its folder still
    // exists.
    std::unique_ptr<support::AssetFolder> assets;
    std::unique_ptr<HardCurrencySkipService> service;
};

// The price is base + multiplier * minutes^power, rounded up. On the first curve one minute gives
// 1 + 1.5 * 1 = 2.5, so 3 gems; an hour gives 60^0.8, about 26.5, and 1 + 1.5 * 26.5 is about
// 40.7, so 41.
TEST_F(SkipPrices, AreTheBaseAndTheMinutesToAPowerRoundedUp) {
    struct Case {
        const char *Base, *Power, *Multiplier;
        float Seconds;
        std::int32_t Gems;
    };
    // Any fraction costs a whole gem: 5 stays 5, but 5.0001 becomes 6. In the last case 1e9
    // seconds are about 16.7 million minutes, whose square does not fit 32 bits, so the price
    // stops at the largest int32 instead of wrapping.
    for (const Case& c : {Case{"1", "0.8", "1.5", 60, 3}, Case{"1", "0.8", "1.5", 3600, 41},  // the game's own curve
                          Case{"1.2", "0.8", "1.5", 0, 2}, Case{"5", "1", "1", 0, 5},
                          Case{"5.0001", "1", "1", 0, 6}, Case{"0", "1", "1", 90, 2},
                          // A time already past costs the base: pow never sees a negative base.
                          Case{"1", "0.5", "1", -600, 1}, Case{"1", "0.5", "1", std::nanf(""), 1},
                          Case{"0", "2", "1", 1e9f, std::numeric_limits<std::int32_t>::max()}}) {
        SCOPED_TRACE(std::string(c.Base) + " " + c.Power + " " + c.Multiplier + " at " + std::to_string(c.Seconds));
        EXPECT_EQ(PricedBy(c.Base, c.Power, c.Multiplier).GetSkipCost(c.Seconds), c.Gems);
    }
}

TEST_F(SkipPrices, AnUnreadableConstantIsLoggedWithItsFileAndTheOthersStillRead) {
    // The log has to exist before PricedBy runs, because the bad constant is reported while the
    // service is being set up there.
    support::ErrorLog log;
    auto& skips = PricedBy("2", "one", "3");
    ASSERT_EQ(log.Lines.size(), 1u);
    EXPECT_NE(log.Lines[0].find("[Data] GlobalEconomy.json: constant \"Time_Skip_Power\": \"one\" is not a number"),
              std::string::npos)
        << log.Lines[0];
    // Ten minutes to the power 0 are 1, so the price is 2 + 3 * 1 = 5. The multiplier stands after
    // the bad entry in the file, so this also shows that reading goes on past it.
    EXPECT_EQ(skips.GetSkipCost(600), 5) << "the power stays 0, so the minutes count as 1";
}

// The fixture fetches CurrencySystem and NotEnoughCurrencyService through Get::Service and uses
// the result unchecked, so both have to stay in this list.
const ServiceRegistration kShortageServices[] = {
    {"FirebaseService", {.Priority = 1000}, &MakeService<FirebaseService>},
    {"CurrencySystem", {.Priority = 200}, &MakeService<CurrencySystem>},
    {"InputService", {}, &MakeService<InputService>},
    {"PopupQueueService", {}, &MakeService<PopupQueueService>},
    {"HintClickService", {}, &MakeService<HintClickService>},
    {"NotEnoughCurrencyService", {}, &MakeService<NotEnoughCurrencyService>},
    {"TutorialSystem", {.Priority = -200}, &MakeService<TutorialSystem>},
};

/// The wallet, the shortage service and the tap hints over the game's window templates, with
/// the sounds asked for and a coin and a gem counter that can be pointed at.
class Shortage : public interface_test::InterfaceFixture, public engine::Lifetime {
protected:
    Shortage() : InterfaceFixture(kShortageServices) {
        // Records the key of each sound asked for, so a test can check both which sound it was and
        // how often it was wanted.
        sounds = ViewEventBus::Subscribe<EventAudioTrigger>(engine::Delegate<void(const EventAudioTrigger&)>::Bound(
            engine::Ref<Shortage>(this), [this](const EventAudioTrigger& e) { played.push_back(e.Key); }));
        coins = &Counter("Soft");
        gems = &Counter("Hard");
    }
    // Registers a currency panel under the currency's name, "Soft" or "Hard". A hint about that
    // currency is expected to end up at this element.
    HintClickElement& Counter(const std::string& currency) {
        auto& object = core->CreateObject("Counter" + currency);
        auto& element = object.AddComponent<HintClickElement>();
        element._type = HintClickElementType::CurrencyPanel;
        element.SetAndRegisterId(currency);
        return element;
    }
    // Null while the hint window is not shown, whatever it pointed at before. The window is asked
    // for its element only once it is known to be showing.
    const HintClickElement* Pointed() {
        auto* window = Manager().GetPopupByType<Tessarn::PopupSystem::HintClickWindow>(PopupType::HintClickWindow);
        return Manager().IsPopupShowed(PopupType::HintClickWindow) ? window->CurrentElement() : nullptr;
    }
    // The name put in Info->Economy is the one that messages about a rejected constant give as the
    // file, with .json added.
    void LoadLocation(std::vector<GameConstantEconomy> constants) {
        auto economy = engine::MakeShared<LocationEconomy>();
        economy->LocationConstants = std::move(constants);
        auto info = engine::MakeShared<LocationInfo>();
        info->Economy = "Location1Economy";
        EventBuses::Current().Service.Publish(EventLocationLoaded{.Id = "Location1", .Economy = economy, .Info = info});
    }
    CurrencySystem& Wallet() { return *Get::Service<CurrencySystem>(); }
    NotEnoughCurrencyService& Conversion() { return *Get::Service<NotEnoughCurrencyService>(); }

    SubscriptionToken sounds;
    std::vector<std::string> played;
    // Both elements sit on objects created through the fixture's core; these pointers serve only
    // to compare against Pointed().
    HintClickElement* coins = nullptr;
    HintClickElement* gems = nullptr;
};

TEST_F(Shortage, PlaysItsSoundAndPointsAtTheCounterOfWhatIsMissingEachTime) {
    // This request names no currency and the coin counter is pointed at, so coins are what a
    // request means by default.
    EventBuses::Current().Service.Publish(EventRequestNotEnoughCurrency{.CurrencyLacking = 40, .OpenFrom = "Building"});
    EXPECT_EQ(played, std::vector<std::string>{"ui_not_enough_currency"});
    EXPECT_EQ(Pointed(), coins);
    Manager().HidePopupByType(PopupType::HintClickWindow);
    // Gives the hint window time to close, so the next request has to open it again instead of
    // finding it open.
    Frames(20);

    // The same request on the view bus gets the same answer as on the service bus; senders may use
    // either one.
    ViewEventBus::Publish(EventRequestNotEnoughCurrency{.CurrencyType = CurrencyType::Soft, .CurrencyLacking = 40});
    EXPECT_EQ(played.size(), 2u);
    EXPECT_EQ(Pointed(), coins);
    Manager().HidePopupByType(PopupType::HintClickWindow);
    Frames(20);

    EventBuses::Current().Service.Publish(EventRequestNotEnoughCurrency{.CurrencyType = CurrencyType::Hard});
    EXPECT_EQ(played.size(), 3u);
    EXPECT_EQ(Pointed(), gems);
    EXPECT_TRUE(errors.empty()) << FirstError();
}

TEST_F(Shortage, CoinsAndGemsConvertByTheLocationsCurveAndAMissingConstantKeepsTheLastOne) {
    EXPECT_EQ(Conversion().GetSCAmount(100), 0) << "no curve before a location has loaded";
    EXPECT_EQ(Conversion().GetHCPrice(100), 0.0f);
    LoadLocation({{"NotEnoughCoinsParamA", "2"}, {"NotEnoughCoinsParamB", "0.5"}});
    // The curve is gems = B * coins^A, here 0.5 * 10^2 = 50. GetSCAmount inverts it as (gems /
    // B)^(1 / A), so 50 gems give the square root of 100, which is 10 coins.
    EXPECT_FLOAT_EQ(Conversion().GetHCPrice(10), 50);
    EXPECT_EQ(Conversion().GetSCAmount(50), 10);
    // 3.125 gems / 0.5 = 6.25, whose square root is 2.5. Rounding halves to the even number would
    // give 2 here.
    EXPECT_EQ(Conversion().GetSCAmount(0.5f * 2.5f * 2.5f), 3) << "2.5 coins round away from zero";
    // Negative amounts give 0 in both directions, so no root of a negative number can turn the
    // result into NaN.
    EXPECT_EQ(Conversion().GetSCAmount(-8), 0);
    EXPECT_EQ(Conversion().GetHCPrice(-8), 0.0f);

    support::ErrorLog log;
    // With a B of 0 every price would be 0 and the way back would divide by 0, so the value is
    // refused and the previous location's B stays. A is now 1, which makes 10 coins cost 0.5 * 10
    // = 5 gems.
    LoadLocation({{"NotEnoughCoinsParamA", "1"}, {"NotEnoughCoinsParamB", "0"}});
    ASSERT_EQ(log.Lines.size(), 1u);
    EXPECT_NE(log.Lines[0].find("[Data] Location1Economy.json: constant \"NotEnoughCoinsParamB\": \"0\" is not above 0"),
              std::string::npos)
        << log.Lines[0];
    EXPECT_FLOAT_EQ(Conversion().GetHCPrice(10), 5) << "A is read, B keeps 0.5";
    // The rejected constant is expected in this test, so errors gathered by the fixture up to here
    // are dropped.
    errors.clear();
}

/// Gems a window's buyer was offered, and how often the gem question paid out.
class Buyer : public engine::Lifetime {
public:
    // Gems come first and coins second, the order in which the coin window hands them over.
    void Bought(std::int32_t gems, std::int32_t coins) { Offers.emplace_back(gems, coins); }
    void Spent() { ++Spends; }
    std::vector<std::pair<std::int32_t, std::int32_t>> Offers;
    int Spends = 0;
};

TEST_F(Shortage, TheGemQuestionSpendsOnlyOnYesAndOnlyWhatIsStillThere) {
    Buyer buyer;
    // Fetched once, before the first question; the same window object serves all three questions
    // below.
    auto* window = Manager().GetPopupByType<Tessarn::PopupSystem::ConfirmWindow>(PopupType::ConfirmWindow);
    const auto answer = [&](const char* button) {
        // The frames before the click let the window open, and those after it let the answer take
        // effect.
        Frames(30);
        window->Owner().Find(std::string("Panel/Card/Buttons/") + button)->GetComponent<engine::Button>()->Click();
        Frames(30);
    };
    Wallet().SetCurrencyUntracked(CurrencyType::Hard, 50);
    Wallet().AskToSpendHardCurrency(30, "Upgrade", engine::Bind<&Buyer::Spent>(&buyer), {});
    EXPECT_EQ(Wallet().GetCurrency(CurrencyType::Hard), 50.0f) << "nothing is spent before the answer";
    EXPECT_EQ(window->Arguments().Description, "Spend 30 gems on this? They cannot be given back.");
    EXPECT_TRUE(window->Arguments().CanCanceled);
    answer("No");
    EXPECT_EQ(Wallet().GetCurrency(CurrencyType::Hard), 50.0f);

    Wallet().AskToSpendHardCurrency(30, "Upgrade", engine::Bind<&Buyer::Spent>(&buyer), {});
    answer("Yes");
    EXPECT_EQ(Wallet().GetCurrency(CurrencyType::Hard), 20.0f);
    EXPECT_EQ(buyer.Spends, 1);

    // Asked again, then the gems go elsewhere before the answer.
    Wallet().AskToSpendHardCurrency(15, "PetChest", engine::Bind<&Buyer::Spent>(&buyer), {});
    Wallet().ModifyCurrency(CurrencyType::Hard, -10, false);
    // 20 - 10 leaves 10 gems, too few for the 15 asked. The balance is checked again at the
    // answer, so this Yes spends nothing and does not call the buyer.
    answer("Yes");
    EXPECT_EQ(Wallet().GetCurrency(CurrencyType::Hard), 10.0f);
    EXPECT_EQ(buyer.Spends, 1);
    EXPECT_TRUE(errors.empty()) << FirstError();
}

TEST_F(Shortage, TheCoinWindowTradesTheChosenGemsForCoinsAndForgetsItsBuyerWhenClosed) {
    // With these constants 1000 coins cost 0.05 * 1000^0.8, about 12.56 gems. The way back from 13
    // gems is (13 / 0.05)^(1 / 0.8) = 260^1.25, about 1044 coins.
    LoadLocation({{"NotEnoughCoinsParamA", "0.8"}, {"NotEnoughCoinsParamB", "0.05"}});
    // More gems than the 15 000 that the Most button reaches below, so the balance is not what
    // stops it there.
    Wallet().SetCurrencyUntracked(CurrencyType::Hard, 20000);
    Buyer buyer;
    Manager().ShowPopup(PopupType::NotEnoughCoinsPopup,
                        PopupArgs(NotEnoughPopupArgs{.SCAmount = 1000, .ConfirmCallback = engine::Bind<&Buyer::Bought>(&buyer)}));
    Frames(30);
    auto& window = *Manager().GetPopupByType<NotEnoughCoinsPopup>(PopupType::NotEnoughCoinsPopup);
    // Finds the label anew on each call, so it reads the text as it stands after the latest press.
    const auto text = [&](const char* path) { return window.Owner().Find(path)->GetComponent<engine::Label>()->Text; };
    const auto press = [&](const char* path) {
        window.Owner().Find(std::string("Panel/Card/Body/") + path)->GetComponent<engine::Button>()->Click();
    };
    // 1000 coins cost 12.6 gems: the window starts at 13, which buy 1044 coins.
    EXPECT_EQ(text("Panel/Card/Body/Amount/Gems/Value"), "13");
    EXPECT_EQ(text("Panel/Card/Body/Buy/Label"), "<sprite=3> 13");
    // Thousands are parted by a no-break space. The escape takes exactly four hex digits, 00A0, so
    // the 044 behind it stays text.
    EXPECT_EQ(text("Panel/Card/Body/Coins/Value"), "1\u00A0044");
    press("Buy");
    ASSERT_EQ(buyer.Offers.size(), 1u);
    EXPECT_EQ(buyer.Offers[0], std::make_pair(13, 1044));
    EXPECT_TRUE(Manager().IsPopupShowed(PopupType::NotEnoughCoinsPopup)) << "the buyer decides what happens next";

    press("Amount/Most");
    EXPECT_EQ(text("Panel/Card/Body/Buy/Label"), "<sprite=3> 15\u00A0000");
    press("Amount/Fewest");
    EXPECT_EQ(text("Panel/Card/Body/Amount/Gems/Value"), "1");

    window.HandleCloseButton();
    Frames(30);
    // The click goes straight to the button object, even though the window is closed. A callback
    // kept past the closing would add a second offer here.
    press("Buy");
    EXPECT_EQ(buyer.Offers.size(), 1u);
    EXPECT_TRUE(errors.empty()) << FirstError();
}

}  // namespace
