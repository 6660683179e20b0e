/*
 * Checks the offline income popup in three steps: the vault arithmetic alone, the window filled
 * from given arguments, and the window opened by the income system itself. The fixture builds the
 * window from the shelter assets and records the amount of each reward effect published on the
 * view event bus. Tests that open the window directly pass the income, balance and cap as popup
 * arguments, then read labels and visibility once the opening has settled.
 */
#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/economy/offline/EventOfflineIncome.h"
#include "game/economy/offline/OfflineIncomeSystem.h"
#include "game/economy/offline/OfflineIncomeWindow.h"
#include "game/economy/rewards/RewardDataEntity.h"
#include "game/economy/rewards/RewardEvents.h"
#include "game/presentation/localization/LocalizedText.h"
#include "game/progression/tutorial/TutorialClasses.h"

namespace windows_test {
namespace {

using Tessarn::PopupSystem::OfflineIncomeFill;
using Tessarn::PopupSystem::OfflineIncomeWindow;
using Tessarn::PopupSystem::OfflineIncomeWindowArgs;

TEST(OfflineIncomeFillTest, TheVaultFiguresFollowTheBalanceAndAZeroCapReadsAsFull) {
    struct Case {
        const char* Name;
        OfflineIncomeWindowArgs Args;
        float Current, After;
        int Percent;
        bool Warning;
    };
    // The figure after income is (balance + income) / cap: (100 + 300) / 1000 = 0.4, hence 40
    // percent. Nothing is clamped, so 1200 of 1000 reads as 1.2 and 120 percent. A cap of zero
    // gives 1 and 100 percent, with the warning on, instead of dividing by zero.
    const Case cases[] = {
        {"below the warning", {.Income = 300, .CurrencyCurrent = 100, .CurrencyCapacity = 1000}, 0.1f, 0.4f, 40, false},
        {"at the warning", {.Income = 300, .CurrencyCurrent = 700, .CurrencyCapacity = 1000}, 0.7f, 1.0f, 100, true},
        {"over the cap", {.Income = 0, .CurrencyCurrent = 1200, .CurrencyCapacity = 1000}, 1.2f, 1.2f, 120, true},
        {"no cap", {.Income = 0, .CurrencyCurrent = 50, .CurrencyCapacity = 0}, 1, 1, 100, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto fill = OfflineIncomeFill::Of(c.Args);
        EXPECT_FLOAT_EQ(fill.Current, c.Current);
        EXPECT_FLOAT_EQ(fill.AfterIncome, c.After);
        EXPECT_EQ(fill.Percent, c.Percent);
        EXPECT_EQ(fill.Warning, c.Warning);
    }
}

/// The offline window as the game's template builds it.
class OfflineWindow : public WindowFixture {
protected:
    OfflineWindow() : WindowFixture(SHELTER_ASSETS_DIR) {
        Tessarn::RegisterLocalizationClasses(app->Classes());
        // The HUD it shows again carries tap-hint anchors.
        Tessarn::RegisterTutorialClasses(app->Classes());
        // Only the amount is copied out while the event is being delivered, so the test never
        // holds on to the reward entity. The handler captures this fixture and writes into its
        // list.
        effectToken = Tessarn::ViewEventBus::Subscribe<Tessarn::EventViewRewardClaimEffect>(
            engine::Delegate<void(const Tessarn::EventViewRewardClaimEffect&)>::Unowned(
                [this](const Tessarn::EventViewRewardClaimEffect& e) { effects.push_back(e.RewardDataEntity->Amount()); }));
    }
    // The arguments are wrapped for the popup manager, and the frames let the opening finish
    // before the window is read.
    OfflineIncomeWindow& Show(const OfflineIncomeWindowArgs& args) {
        Manager().ShowPopup(PopupType::OfflineIncomeWindow, PopupArgs(args));
        Frames(30);
        return Window();
    }
    OfflineIncomeWindow& Window() {
        return *Manager().GetPopupByType<OfflineIncomeWindow>(PopupType::OfflineIncomeWindow);
    }
    // Asks for activity through the whole parent chain, so an object under a hidden parent counts
    // as hidden too.
    bool Visible(const char* path) { return Window().Owner().Find(path)->ActiveInHierarchy(); }
    std::string Text(const char* path) { return Window().Owner().Find(path)->GetComponent<engine::Label>()->Text; }

    // Amounts in the order their effects arrived; the length of the list tells how often an effect
    // was shown.
    std::vector<int> effects;
    Tessarn::SubscriptionToken effectToken;
};

TEST_F(OfflineWindow, ShowsTheIncomeAndTheVaultAndWarnsOnlyWhenItIsNearlyFull) {
    Show({.Income = 12480, .CurrencyCurrent = 3000, .CurrencyCapacity = 20000, .CanDoubleIncome = true});
    EXPECT_TRUE(errors.empty()) << errors.front();
    // Thousands are grouped with a no-break space here and in the message, while the capacity line
    // below prints its number ungrouped.
    EXPECT_EQ(Text("Panel/Card/Body/Income/Amount/Value"), "+12\u00A0480");
    EXPECT_EQ(Text("Panel/Card/Body/Income/Message"), "Your shelter earned 12\u00A0480 coins");
    // The percentage includes the income being offered: (3000 + 12480) / 20000 = 0.774, shown as
    // 77.
    EXPECT_EQ(Text("Panel/Card/Body/Vault/FillText"), "The vault is 77% full");
    EXPECT_EQ(Text("Panel/Card/Body/Vault/Header/Capacity"), "Holds 20000 coins");
    EXPECT_TRUE(Visible("Panel/Card/Body/Vault/FillText"));
    EXPECT_FALSE(Visible("Panel/Card/Body/Vault/Warning"));
    EXPECT_TRUE(Visible("Panel/Card/Body/Vault/Bar/AddedFill"));
    EXPECT_FALSE(Visible("Panel/Card/Body/Vault/Bar/FullFill"));
    EXPECT_TRUE(Visible("Panel/Card/Body/Buttons/Double"));
    EXPECT_FALSE(Visible("Panel/Card/Body/ManagerOffer")) << "no manager card to sell";

    Manager().HidePopupByType(PopupType::OfflineIncomeWindow);
    Frames(30);
    // The vault is at 0.75 before the income and 0.8 after it, which brings the warning on. The
    // warning then replaces the fill text, and the full bar replaces the added part, so neither
    // pair is visible together.
    Show({.Income = 1000, .CurrencyCurrent = 15000, .CurrencyCapacity = 20000, .CanDoubleIncome = false});
    EXPECT_FALSE(Visible("Panel/Card/Body/Vault/FillText"));
    EXPECT_TRUE(Visible("Panel/Card/Body/Vault/Warning"));
    EXPECT_TRUE(Visible("Panel/Card/Body/Vault/Bar/FullFill"));
    EXPECT_FALSE(Visible("Panel/Card/Body/Vault/Bar/AddedFill"));
    EXPECT_FALSE(Visible("Panel/Card/Body/Buttons/Double"));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(OfflineWindow, TakingTheCoinsShowsTheirEffectOnceAndTheVideoButtonAsksForTheDoubling) {
    int requests = 0;
    Tessarn::ViewEventBus::Subscribe<Tessarn::EventRequestDoubleOfflineIncomeOffer>(
        engine::Delegate<void(const Tessarn::EventRequestDoubleOfflineIncomeOffer&)>::Unowned(
            [&](const Tessarn::EventRequestDoubleOfflineIncomeOffer&) { ++requests; }));
    auto& window = Show({.Income = 500, .CurrencyCurrent = 0, .CurrencyCapacity = 2000, .CanDoubleIncome = true});
    // Asking for the doubling leaves the window open, which is why the coins can still be taken
    // below.
    ButtonOf(window, "Panel/Card/Body/Buttons/Double").Click();
    EXPECT_EQ(requests, 1);
    EXPECT_TRUE(effects.empty()) << "the doubling shows its own effect when it pays";

    ButtonOf(window, "Panel/Card/Body/Buttons/Take").Click();
    Frames(30);
    // Comparing the whole list checks both that one effect came and that it carried the plain
    // income of 500.
    EXPECT_EQ(effects, std::vector<int>{500});
    EXPECT_FALSE(window.IsShowed());
}

TEST_F(OfflineWindow, ThePurchasePaysBackThroughOneListenerPerShowingHoweverManyPayoutsCame) {
    Tessarn::OfflineIncomeSystem system;
    // The system opens the window itself, so the fixture's own helper for showing it is not used
    // in this test.
    system.ProduceOfflineIncome(3600);
    Frames(30);
    system.ProduceOfflineIncome(7200);  // a second return while the window is still open
    Frames(30);
    auto& window = Window();
    ASSERT_TRUE(window.IsShowed());
    EXPECT_EQ(window.CompensateAfterIap.Count(), 1u);

    // Stands in for a completed purchase by calling the window's handler directly. It must close
    // the window and, with that, empty the listener list.
    window.OnIapSuccess();
    Frames(30);
    EXPECT_FALSE(window.IsShowed());
    EXPECT_EQ(window.CompensateAfterIap.Count(), 0u) << "the listeners go with the showing";

    system.ProduceOfflineIncome(3600);
    Frames(30);
    // The same window object is shown again, so a listener kept from the earlier showing would
    // make this 2.
    EXPECT_EQ(window.CompensateAfterIap.Count(), 1u);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace windows_test
