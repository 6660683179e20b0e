/*
 * Checks three static functions of the shop directly, with no window, application or service set
 * up: the text of a manager's perk, the price on a gem card and the place a coin redirect leads
 * to.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/core/Ref.h"
#include "game/shop/catalogue/IAPItemInfo.h"
#include "game/shop/catalogue/IapEconomyData.h"
#include "game/shop/managers/ShopManagerView.h"
#include "game/shop/redirect/RedirectionService.h"
#include "game/shop/window/ShopIAPCurrencyWidget.h"

namespace {

using namespace Tessarn;

TEST(ShopManagerPerk, ABonusFillsTheNumberedPlaceAsAWholePercentTruncated) {
    struct Case {
        const char* pattern;
        float bonus;
        const char* shown;
    };
    // 0.999f gives 99.9 and is cut to 99. 0.29f lies just under 0.29: times 100 it rounds to 29 in
    // float, while in double it would be cut to 28. NaN shows as 0 and 1e30f stops at the largest
    // 32-bit int, since a plain cast of either to int is undefined. A pattern without {0} comes
    // back unchanged.
    const Case cases[] = {
        {"+{0}% income", 0.25f, "+25% income"},
        {"+{0}% income", 0.999f, "+99% income"},
        {"+{0}% income", 0.29f, "+29% income"},
        {"Build two at once", 1.0f, "Build two at once"},
        {"+{0}%", std::numeric_limits<float>::quiet_NaN(), "+0%"},
        {"+{0}%", 1e30f, "+2147483647%"},
    };
    for (const auto& c : cases) EXPECT_EQ(ShopManagerView::PerkText(c.pattern, c.bonus), c.shown) << c.pattern << " " << c.bonus;
}

TEST(ShopGemPrice, TheStoresTextWinsAndTheFilesPriceShowsUntilItComes) {
    IAPItemInfo item;
    item.Entry = engine::MakeShared<IapEconomyData>();
    item.Entry->Price = 4.99f;
    EXPECT_EQ(ShopIAPCurrencyWidget::PriceText(item), "4.99 $");
    item.LocalizePrice = "$4.99";
    EXPECT_EQ(ShopIAPCurrencyWidget::PriceText(item), "$4.99");
}

TEST(CoinRedirect, TheVaultsFillAndUpgradesPickThePlace) {
    using enum RedirectionService::CoinRedirect;
    struct Case {
        bool full, piggy, upgraded;
        RedirectionService::CoinRedirect to;
    };
    // With a full vault, upgraded leads to SafeManager whether piggy is set or not.
    const Case cases[] = {
        {false, true, false, PiggyBank},       {false, false, false, IncomeManager},
        {false, false, true, IncomeManager},   {true, true, false, VaultUpgradeHint},
        {true, false, true, SafeManager},      {true, true, true, SafeManager},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RedirectionService::PickCoinRedirect(c.full, c.piggy, c.upgraded), c.to)
            << c.full << c.piggy << c.upgraded;
}

}  // namespace
