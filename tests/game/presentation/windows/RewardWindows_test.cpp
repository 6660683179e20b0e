/*
 * Runs the reward overlay, the inventory window and the token counter from the game's own
 * templates, with the reward, wallet and progress services behind them. Rewards enter either as
 * events on the buses, which the overlay turns into counters and flying icons, or as items added
 * to the inventory service, which the window lists as slots. The tests then step simulated time in
 * frames of 1/60 s and read the texts, positions and balances that result. Time moves only when a
 * test runs frames, so the moments checked are counted from the frame in which the events were
 * published.
 */
#include <gtest/gtest.h>

#include "support/AverageEconomicsFigures.h"

#include <memory>
#include <string>
#include <vector>

#include "WindowFixture.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiInput.h"
#include "game/economy/average/AverageEconomicsService.h"
#include "game/economy/rewards/RewardArrayApplierService.h"
#include "game/economy/rewards/RewardClaimEffectsOverlay.h"
#include "game/economy/rewards/RewardEntities.h"
#include "game/economy/rewards/RewardEvents.h"
#include "game/economy/rewards/SpriteRewardAnimation.h"
#include "game/economy/wallet/CurrencySystem.h"
#include "game/presentation/localization/LocalizedText.h"
#include "game/presentation/views/ViewClasses.h"
#include "game/presentation/views/ViewGenerator.h"
#include "game/presentation/windows/PopupQueueEvents.h"
#include "game/progress/ProgressEvents.h"
#include "game/progress/ProgressModel.h"
#include "game/progress/ProgressServiceFactories.h"
#include "game/progress/ProgressStorageService.h"
#include "game/progression/cards/CardChestService.h"
#include "game/progression/inventory/InventoryEvents.h"
#include "game/progression/inventory/InventoryService.h"
#include "game/progression/inventory/InventorySlotView.h"
#include "game/progression/inventory/InventoryWindow.h"
#include "game/progression/inventory/TokenSystem.h"
#include "game/progression/inventory/TokenWidget.h"
#include "game/shop/managers/PaidOfferService.h"
#include "game/world/buildings/BuildingsSystem.h"
#include "game/world/locations/LocationsCacheSystem.h"

namespace windows_test {
namespace {

using namespace Tessarn;
using engine::MakeShared;
using engine::Shared;

// Stands in place of the fixture's own service table. The fixture starts no services when it is
// given an assets folder, so the input service, which the window framework needs, has to be listed
// here as well.
const ServiceRegistration kRewardServices[] = {
    {"ProgressValidationService", {.Priority = 10000}, &MakeProgressValidationService},
    {"LocationsCacheSystem", {.Priority = 1000}, &Tessarn::MakeService<LocationsCacheSystem>},
    {"CurrencySystem", {.Priority = 200}, &Tessarn::MakeService<CurrencySystem>},
    {"BuildingsSystem", {.Priority = 100}, &Tessarn::MakeService<BuildingsSystem>},
    {"AverageEconomicsService", {}, &Tessarn::MakeService<AverageEconomicsService>},
    {"CardChestService", {}, &Tessarn::MakeService<CardChestService>},
    {"PaidOfferService", {}, &Tessarn::MakeService<PaidOfferService>},
    {"ProgressStorageService", {}, &MakeProgressStorageService},
    {"RewardArrayApplierService", {}, &Tessarn::MakeService<RewardArrayApplierService>},
    {"InventoryService", {}, &Tessarn::MakeService<InventoryService>},
    {"TokenSystem", {}, &Tessarn::MakeService<TokenSystem>},
    {"InputService", {}, &Tessarn::MakeService<InputService>},
};

Shared<RewardDataEntity> Coins(CurrencyType type, std::int32_t amount) {
    return MakeShared<CurrencyRewardEntity>(type, amount);
}
Shared<RewardDataEntity> Tokens(TokenType type, std::int32_t amount) {
    auto entry = MakeShared<TokenRewardEntity>();
    entry->Type = type;
    entry->SetAmount(amount);
    return entry;
}

/// The reward windows as the game's templates build them, over the reward services.
class RewardWindows : public WindowFixture {
protected:
    // Passing the folder selects the real templates and leaves the services to this constructor.
    // The extra classes are registered after the base has loaded its scene, which is early enough
    // because the templates that use them are first opened by the tests.
    RewardWindows() : WindowFixture(SHELTER_ASSETS_DIR) {
        RegisterLocalizationClasses(app->Classes());
        RegisterViewClasses(app->Classes());
        auto& locator = app->Install(std::make_unique<ServiceLocator>());
        locator.Init(kRewardServices);
        // The services are started first and told that progress is loaded second, so by the time a
        // test begins they have gone through both steps.
        locator.OnStart();
        EventBuses::Current().Service.Publish(EventProgressLoaded{});
        inventory = Get::Service<InventoryService>();
        wallet = Get::Service<CurrencySystem>();
    }
    // Shows the overlay and runs two frames before handing it out. Calling it a second time shows
    // the same overlay again, which one test does on purpose.
    RewardClaimEffectsOverlay& Overlay() {
        Manager().ShowPopup(PopupType::RewardClaimEffectsOverlay);
        Frames(2);
        return *Manager().GetPopupByType<RewardClaimEffectsOverlay>(PopupType::RewardClaimEffectsOverlay);
    }
    // Puts the counter into one string for comparison, the currency's name and then the label's
    // text, such as "Hard +40", or "none" when no counter is up.
    static std::string Shown(const RewardClaimEffectsOverlay& overlay) {
        const CurrencyAnimWidget* counter = overlay.ShownCounter();
        if (!counter) return "none";
        return engine::EnumName(counter->CurrencyType) + " " + counter->Amount.TryGet()->Text;
    }
    void Tap(engine::GameObject& object) {
        // The layout is brought up to date first, since the rectangle read next decides where the
        // pointer goes down.
        app->Get<engine::UiSystem>().Refresh();
        const auto& r = object.GetComponent<engine::RectTransform>()->ScreenRect();
        auto& pointer = app->Get<engine::UiSystem>().Input();
        // Press and release fall on the centre of the object, so the interface has to find the
        // button by position, unlike a direct call to Click.
        pointer.PointerDown(0, r.X + r.Width / 2, r.Y + r.Height / 2);
        pointer.PointerUp(0, r.X + r.Width / 2, r.Y + r.Height / 2);
        Frames(1);
    }
    // Adding 0.5 rounds to the nearest whole frame instead of cutting off: 0.45 s gives 27 frames
    // and 0.55 s gives 33, even if the product falls just below the whole number.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
    // Returns the list inside the saved progress itself and not a copy, so a later call shows what
    // using an item has changed.
    std::vector<Shared<InventoryItem>>& Held() {
        return Get::Service<ProgressStorageService>()->ProgressData()->InventoryItems;
    }

    // Both pointers are borrowed from the service locator, which the application owns, so they are
    // good only while the application lives.
    InventoryService* inventory = nullptr;
    CurrencySystem* wallet = nullptr;
};

TEST_F(RewardWindows, ClaimsAskedForInOneFramePlayHalfASecondApartEachHidingTheLast) {
    Overlay();
    auto& overlay = Overlay();  // shown again, it still plays each claim once
    auto& bus = EventBuses::Current();
    // The claims alternate between the service bus and the view bus, yet play in the order of
    // publishing. They start at 0, 0.5, 1.0 and 1.5 s, and the checks fall at 0, 0.45, 0.55, 1.05
    // and 1.55 s.
    bus.Service.Publish(EventViewRewardClaimEffect{.RewardDataEntity = Coins(CurrencyType::Soft, 12500)});
    bus.View.Publish(EventViewRewardClaimEffect{.RewardDataEntity = Coins(static_cast<CurrencyType>(7), 3)});
    bus.Service.Publish(EventViewRewardClaimEffect{.RewardDataEntity = Coins(CurrencyType::Hard, 40)});
    bus.View.Publish(EventViewRewardClaimEffect{.RewardDataEntity = Coins(CurrencyType::Volunteer, 2)});

    // The first claim plays at once, before any frame has run. The thousands are set apart by a
    // no-break space, so the expected text must contain that character and not a plain space.
    EXPECT_EQ(Shown(overlay), "Soft +12\u00A0500");
    EXPECT_EQ(overlay.FlyingIcons().size(), std::size_t(RewardClaimEffectsOverlay::kCurrencyIconsPerClaim));
    Seconds(0.45);
    EXPECT_EQ(Shown(overlay), "Soft +12\u00A0500");
    Seconds(0.1);
    EXPECT_EQ(Shown(overlay), "none");  // a currency without a counter shows nothing but takes its slot
    Seconds(0.5);
    EXPECT_EQ(Shown(overlay), "Hard +40");
    Seconds(0.5);
    EXPECT_EQ(Shown(overlay), "Volunteer +2");
    // The last claim has left the queue as soon as it starts to play, although its counter is
    // still up.
    EXPECT_EQ(overlay.PendingEffects(), 0u);
    Seconds(3.1);
    EXPECT_EQ(Shown(overlay), "none");
    EXPECT_TRUE(overlay.FlyingIcons().empty());  // every icon went back to its pool
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(RewardWindows, AnInventoryIconShowsItsCountFromTwoAndEndsOverTheInventory) {
    auto& overlay = Overlay();
    auto& bus = EventBuses::Current().Service;
    bus.Publish(EventAddedToInventoryEffect{.RewardDataEntity = Tokens(TokenType::PillRed, 1)});
    bus.Publish(EventAddedToInventoryEffect{.RewardDataEntity = Tokens(TokenType::PillBlue, 2)});

    // Both events were published, but the second icon keeps the same half-second distance, so only
    // one is in flight and its single item shows no number.
    ASSERT_EQ(overlay.FlyingIcons().size(), 1u);
    EXPECT_EQ(overlay.FlyingIcons()[0]->AmountText()->Text, "");
    Seconds(0.55);
    ASSERT_EQ(overlay.FlyingIcons().size(), 2u);
    // The reference is to the icon itself and not to its place in the list, which can change when
    // the first icon lands.
    SpriteRewardAnimation& second = *overlay.FlyingIcons()[1];
    EXPECT_EQ(second.AmountText()->Text, "2");
    Seconds(1.0);  // 0.7 of the flight has passed: the icon is over its destination
    const auto* target = overlay.Owner().Find("Panel/InventoryTarget")->GetComponent<engine::RectTransform>();
    // The offset is asked for from the icon being checked, so it can be compared with that icon's
    // local position; a difference of one unit is allowed.
    const glm::vec2 expected = second.OffsetTo(*target);
    const glm::vec3 at = second.Owner().GetTransform().LocalPosition();
    EXPECT_NEAR(at.x, expected.x, 1.0f);
    EXPECT_NEAR(at.y, expected.y, 1.0f);
    Seconds(1.0);
    EXPECT_TRUE(overlay.FlyingIcons().empty());
}

TEST_F(RewardWindows, TheInventoryListsTheHeldItemsInOrderAndUsingOnePaysItOnce) {
    inventory->AddItem(*Coins(CurrencyType::Soft, 250), false);
    inventory->AddItem(*Tokens(TokenType::Piastres, 3), false);
    auto hours = MakeShared<SoftCurrencyInHRewardEntity>();
    // The 60 is a length in minutes, shown as "1h" in the title, while the amount of 2 is the
    // number of such items.
    hours->AmountOfTime = 60;
    hours->SetAmount(2);
    inventory->AddItem(*hours, false);

    ViewEventBus::Publish(EventRequestShowPopup(PopupType::InventoryWindow));
    // Half a second of frames lets the requested window open and fill its slots before it is read.
    Frames(30);
    auto& window = *Manager().GetPopupByType<InventoryWindow>(PopupType::InventoryWindow);
    ASSERT_TRUE(window.IsShowed());
    auto slots = window.Slots();
    ASSERT_EQ(slots.size(), 3u);
    std::vector<std::string> shown;
    for (auto* slot : slots) {
        // One line per slot: title, amount, and whether the use button is active. Tokens have no
        // active button and therefore read "show".
        shown.push_back(slot->Owner().Find("Title")->GetComponent<engine::Label>()->Text + " " +
                        slot->Owner().Find("Art/Amount/Value")->GetComponent<engine::Label>()->Text + " " +
                        (slot->UseButton()->Owner().ActiveSelf() ? "use" : "show"));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Coins x250 use", "Piastres x3 show", "1h of income x2 use"}));

    // The tap goes through the pointer and pays the 250 coins. The slots are asked for again
    // afterwards, because the list has become shorter.
    Tap(slots[0]->UseButton()->Owner());
    EXPECT_EQ(wallet->GetCurrency(CurrencyType::Soft), 250.0f);
    ASSERT_EQ(window.Slots().size(), 2u);
    // The shared pointer keeps the item alive after it has left the inventory, so the repeated use
    // further down works on a valid object.
    Shared<InventoryItem> hourItem = window.Slots()[1]->Item();
    window.UseItem(hourItem);  // while the location earns nothing the hours are worth nothing, and wait
    EXPECT_EQ(Held().size(), 2u);
    AverageEconomicsFigures::SetIncome(*Get::Service<AverageEconomicsService>(), 10);
    window.UseItem(hourItem);
    // With the income figure set to 10 one item is worth 900, so two add 1800 to the 250 already
    // there, 2050 in all.
    EXPECT_EQ(wallet->GetCurrency(CurrencyType::Soft), 250.0f + 2 * 900.0f);
    window.UseItem(hourItem);  // a second use of the same item finds it gone
    EXPECT_EQ(wallet->GetCurrency(CurrencyType::Soft), 2050.0f);
    EXPECT_EQ(Held().size(), 1u);

    window.UseItem(window.Slots()[0]->Item());  // tokens are only shown
    EXPECT_EQ(Held().size(), 1u);

    // No chest record can open a Halloween chest: using it keeps it instead of losing it.
    auto chest = MakeShared<CardChestRewardEntity>();
    chest->Rarity = RarityType::Halloween;
    chest->SetAmount(1);
    inventory->AddItem(*chest, false);
    ASSERT_EQ(Held().size(), 2u);
    // The chest was added last and is therefore at the back of the list. Its use is asked of the
    // window directly, and an unchanged count of 2 shows that it was kept.
    window.UseItem(Held().back());
    EXPECT_EQ(Held().size(), 2u);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(RewardWindows, AnEmptyInventorySaysSo) {
    ViewEventBus::Publish(EventRequestShowPopup(PopupType::InventoryWindow));
    Frames(30);
    auto& window = *Manager().GetPopupByType<InventoryWindow>(PopupType::InventoryWindow);
    EXPECT_TRUE(window.Slots().empty());
    // The message is a child of the slot container, but Slots() does not count it, so the list can
    // be empty while this object is active.
    auto* empty = window.Owner().Find("Panel/Card/Body/Slots/Empty");
    EXPECT_TRUE(empty->ActiveSelf());
    EXPECT_FALSE(empty->GetComponent<engine::Label>()->Text.empty());
}

TEST_F(RewardWindows, ATokenCounterCountsUpThroughTheWholeNumbersAndDropsAtOnce) {
    // The balance is 10 before the counter exists, so the counter has to start at 10 by itself and
    // not wait for a change.
    Get::Service<TokenSystem>()->ModifyTokenItem(TokenType::Piastres, 10, false);
    auto& canvas = *Manager()._canvas.TryGet();
    auto* widget = ViewGenerator::GetOrCreateItemView<TokenWidget>("Prefabs/UI/TokenWidget", true);
    ASSERT_NE(widget, nullptr);
    widget->SetParent(&canvas.Owner().GetTransform());
    Frames(1);
    auto* text = widget->Owner().Find("Value")->GetComponent<engine::Label>();
    EXPECT_EQ(text->Text, "10");

    // Adds 15 to the 10 held, which makes 25 the number to count up to.
    Get::Service<TokenSystem>()->ModifyTokenItem(TokenType::Piastres, 15, true);
    std::vector<int> seen;
    for (int frame = 0; frame < 50; ++frame) {
        Frames(1);
        const int value = std::stoi(text->Text);
        // A value that stays for several frames is stored once, so the list holds the distinct
        // numbers in the order they appeared.
        if (seen.empty() || seen.back() != value) seen.push_back(value);
    }
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), 25);
    // Neighbours must differ by exactly one, which also rules out counting backwards. The fifteen
    // steps fit into the fifty frames run above.
    for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_EQ(seen[i], seen[i - 1] + 1) << "a number was skipped";

    Get::Service<TokenSystem>()->TryWasteTokens(TokenType::Piastres, 15);
    // No frame has run since the spending, so the drop from 25 to 10 is shown at once and not
    // counted down.
    EXPECT_EQ(text->Text, "10");
    Get::Service<TokenSystem>()->ModifyTokenItem(TokenType::PillRed, 5, false);  // another counter
    EXPECT_EQ(text->Text, "10");
}

}  // namespace
}  // namespace windows_test
