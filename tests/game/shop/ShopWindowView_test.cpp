/*
 * Opens the real shop window through the popup manager and checks which gem cards it draws, where
 * its links scroll and when its manager cards show. The fixture starts an application without
 * graphics, registers classes, installs templates and loads the scene "Core"; a test then fills
 * the shared item list through Open and reads the window it gets back. The item list and the owned
 * offers live in ViewCommonVars::Current(), and a test that edits them in place while the window
 * is open follows the edit with ForceEvent.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/resources/PaletteLoader.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/RegisterUiClasses.h"
#include "engine/ui/UiSystem.h"
#include "game/assembly/GameClasses.h"
#include "game/economy/rewards/RewardEntities.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/presentation/windows/RegisterWindowClasses.h"
#include "game/shop/catalogue/IAPItemInfo.h"
#include "game/shop/catalogue/IapEconomyData.h"
#include "game/shop/managers/ShopManagerBar.h"
#include "game/shop/managers/ShopManagerView.h"
#include "game/shop/window/ShopIAPCurrencyWidget.h"
#include "game/shop/window/ShopWindow.h"
#include "platform/Platform.h"
#include "platform/simulated/SimulatedPlatform.h"
#include "support/WindowScene.h"

namespace {

using namespace Tessarn;
using Tessarn::PopupSystem::PopupManager;
using Tessarn::PopupSystem::PopupType;

// A reward is attached only when gems is above zero, so the manager and bundle items built here
// carry none.
engine::Shared<IAPItemInfo> Item(const std::string& storeId, BundleType kind, int gems = 0) {
    auto entry = engine::MakeShared<IapEconomyData>();
    entry->StoreId = storeId;
    entry->BundleType = kind;
    entry->Price = 4.99f;
    if (gems > 0) entry->Reward.AddedRewardEntity(engine::MakeShared<CurrencyRewardEntity>(CurrencyType::Hard, gems));
    auto item = engine::MakeShared<IAPItemInfo>();
    item->Entry = entry;
    return item;
}

/// The shop's own template over the real assets, on a bare canvas with no services.
class ShopWindowView : public ::testing::Test {
protected:
    ShopWindowView() {
        // The simulated device brings the clock the shop asks when it opens; no drawing is needed.
        platform::simulated::Options options;
        options.WithGraphics = false;
        options.AssetsRoot = SHELTER_ASSETS_DIR;
        sim = platform::simulated::MakeSimulatedPlatform(options);
        app = std::make_unique<engine::Application>(sim.Device);
        app->Install(std::make_unique<engine::UiSystem>(*app, SHELTER_ASSETS_DIR)).SetScreen({1080, 1920});
        // The class tables are filled before the templates are installed and the scene loads, so
        // what those steps create finds its classes registered.
        engine::RegisterUiClasses(app->Classes());
        RegisterWindowClasses(app->Classes());
        RegisterGameClasses(app->Classes());
        engine::InstallTemplates(*app);
        engine::LoadPalette(app->Get<engine::Resources>());
        support::RegisterBareWindowScene(*app);
        app->Scenes().Load("Core");
    }

    // Replaces the contents of the shared list before the popup is shown, so the window reads the
    // new items as it opens and no ForceEvent is needed.
    ShopWindow& Open(std::vector<engine::Shared<IAPItemInfo>> items) {
        auto& list = ViewCommonVars::Current().IapItems;
        list.Value()->assign(items.begin(), items.end());
        PopupManager::Instance()->ShowPopup(PopupType::ShopWindow);
        Frames(2);
        return *PopupManager::Instance()->GetPopupByType<ShopWindow>(PopupType::ShopWindow);
    }
    // Each frame advances a sixtieth of a second, so Frames(30) passes half a second.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) app->RunFrame(1.0 / 60, false);
    }
    // Reads the ids from the widgets rather than from the list, so a comparison shows what was
    // drawn and in which order.
    static std::vector<std::string> GemIds(const ShopWindow& shop) {
        std::vector<std::string> ids;
        for (const auto* widget : shop.GemWidgets()) ids.push_back(widget->Item()->StoreId());
        return ids;
    }

    // Declared before app and therefore destroyed after it: the application is built on
    // sim.Device.
    platform::simulated::Simulated sim;
    std::unique_ptr<engine::Application> app;
};

// Two of the four items are gem packs. The pack of 500 stays ahead of the pack of 80, so the cards
// are sorted neither by id nor by amount.
TEST_F(ShopWindowView, GemCardsComeFromTheGemItemsOfTheOpenListInItsOrder) {
    ShopWindow& shop = Open({Item("gems_2", BundleType::Gem, 500), Item("manager_safe_1", BundleType::Manager),
                             Item("gems_1", BundleType::Gem, 80), Item("bundle", BundleType::TimeLimited)});
    EXPECT_EQ(GemIds(shop), (std::vector<std::string>{"gems_2", "gems_1"}));

    // Shown again while open, the cards are drawn anew rather than added to.
    PopupManager::Instance()->ShowPopup(PopupType::ShopWindow);
    // Adding to the old cards would give 4 here.
    EXPECT_EQ(GemIds(shop).size(), 2u);
    ViewCommonVars::Current().IapItems.Value()->clear();
    // clear() works on the vector behind the variable, so the event is raised by hand; the cards
    // must be gone when it returns, as no frame runs in between.
    ViewCommonVars::Current().IapItems.ForceEvent();
    EXPECT_TRUE(shop.GemWidgets().empty());
}

TEST_F(ShopWindowView, LinksScrollToShownSectionsAndTheTimeLimitedOnesFallBack) {
    ShopWindow& shop = Open({Item("gems_1", BundleType::Gem, 80)});
    // The bundle sections start hidden and empty: the time-limited one falls back to the regular
    // one, which is hidden too, so nothing scrolls.
    EXPECT_EQ(shop.CorrectScroll(ShopBarType::BundlesTimeLimited), ShopBarType::BundlesRegular);
    EXPECT_EQ(shop.CorrectScroll(ShopBarType::Gems), ShopBarType::Gems);
    // The result tells whether a scroll started. The refused links come first, while Scrolling()
    // can still show that they moved nothing.
    EXPECT_FALSE(shop.ScrollToBar(ShopBarType::BundlesTimeLimited));
    EXPECT_FALSE(shop.ScrollToBar(ShopBarType::Reward));
    EXPECT_FALSE(shop.Scrolling());
    EXPECT_TRUE(shop.ScrollToBar(ShopBarType::Gems));
    EXPECT_TRUE(shop.Scrolling());
    // Half a second has to be enough for the scroll to end; a longer scroll needs more frames
    // here.
    Frames(30);
    EXPECT_FALSE(shop.Scrolling());
}

TEST_F(ShopWindowView, WithoutGemPacksTheGemLinkLeavesTheScrollWhereItIs) {
    ShopWindow& shop = Open({Item("manager_safe_1", BundleType::Manager)});
    // ScrollToGems gives no result to check, so Scrolling() is what shows that nothing moved.
    shop.ScrollToGems();
    EXPECT_FALSE(shop.Scrolling());
}

TEST_F(ShopWindowView, AManagerCardShowsOnlyWhileOwnedOrOnSaleAndOwnedCardsGoLast) {
    ShopWindow& shop = Open({});
    auto* bar = shop.ManagerBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->ManagerBars.size(), 9u);
    // The nine cards exist even with nothing on sale; they are hidden by switching their objects
    // off, not by being left out of the list.
    for (const auto& card : bar->ManagerBars) EXPECT_FALSE(card->Owner().ActiveSelf()) << engine::EnumName(card->Type);

    auto& owned = ViewCommonVars::Current().ActiveManagerOffers;
    owned.Value()->assign({ManagerOfferType::AdsOff});
    owned.ForceEvent();
    bar->UpdateView();
    // The card is still first in ManagerBars although its object moves to the end of its parent's
    // children: the update reorders the objects on screen and leaves the list alone.
    ShopManagerView* adsOff = bar->ManagerBars.front().TryGet();
    ASSERT_EQ(adsOff->Type, ManagerOfferType::AdsOff);
    EXPECT_TRUE(adsOff->Owner().ActiveSelf());
    EXPECT_TRUE(adsOff->PurchasedImage->ActiveSelf());
    // An owned card shows the purchased image in place of its button.
    EXPECT_FALSE(adsOff->PurchaseButton->Owner().ActiveSelf());
    const auto siblings = adsOff->Owner().Parent()->Children();
    EXPECT_EQ(siblings.back(), &adsOff->Owner());
}

}  // namespace
