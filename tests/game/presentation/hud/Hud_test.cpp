/*
 * Drives a HUD opened by ShowHud and checks what it puts on screen. Each test feeds input through
 * the shared view variables, a service, an event bus or a tap, then reads labels and active flags
 * back by object path. Requests the HUD sends out are caught by temporary ViewEventBus
 * subscriptions whose handlers write into local variables, so a test unsubscribes before those
 * locals go. Time moves only when a test calls Frames, which lets checks tell an immediate change
 * from an animated or timed one.
 */
#include <string>
#include <vector>

#include "game/economy/income/PassiveIncomeEvents.h"
#include "game/economy/wallet/CurrencyEvents.h"
#include "game/economy/widgets/HudCurrencyPanel.h"
#include "game/assembly/SettingsLinker.h"
#include "game/world/buildings/BuildingEvents.h"
#include "game/framework/events/ViewEventBus.h"
#include "game/presentation/hud/DailyBalanceWidget.h"
#include "game/presentation/hud/EcoNotificationsGroupWidget.h"
#include "game/presentation/hud/GameTimeWidget.h"
#include "game/presentation/hud/MajorNotificationsGroupWidget.h"
#include "game/presentation/hud/HudModifierWidget.h"
#include "game/presentation/hud/TutorHudContentType.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/shop/window/ShopEvents.h"
#include "game/world/buildings/upgrades/CheapUpgradeCalculationService.h"
#include "game/world/locations/LocationStarsWidget.h"
#include "game/presentation/hud/HudFixture.h"

namespace hud_test {
namespace {

using Tessarn::CurrencyType;
using Tessarn::HudCurrencyWidgetType;
using Tessarn::PopupSystem::PopupType;
using Tessarn::TutorHudContentType;

// The no-break space in UTF-8, which groups digits in the HUD's numbers. It is joined to its
// neighbours as a string because a hex escape swallows following hex digits: writing \xA0 and 000
// in one literal would read as one oversized escape.
constexpr const char* kNbsp = "\xC2\xA0";

class Hud : public HudFixture {};

// Walks the HUD's basic wiring in one pass: what it shows at once, how the location card follows
// its variable, which request or window each button leads to, and that hiding ends the following.
TEST_F(Hud, TheHudSitsBehindOtherWindowsNamesTheLocationAndSendsTheShopRequest) {
    auto& hud = ShowHud();
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_TRUE(Manager().IsPopupShowed(PopupType::IngameHud));
    EXPECT_FALSE(Tessarn::Get::Service<Tessarn::InputService>()->IsInputLocked()) << "the HUD lets taps reach the world";
    // Index 0 makes the HUD the first sibling, beneath the windows that come after it.
    EXPECT_EQ(hud.ChildIndex(), 0);
    EXPECT_FALSE(Part(hud, "Panel/TutorialBlocker").ActiveSelf());
    EXPECT_EQ(Text(hud, "Panel/BottomBar/Build/Label"), "Build");
    EXPECT_TRUE(Part(hud, "Panel/BottomBar/Pets").ActiveSelf()) << "the Pets tile opens the collection";
    EXPECT_EQ(Text(hud, "Panel/BottomBar/Pets/Label"), "Pets");

    auto& location = Tessarn::Get::ViewVars().CurrentLocationId;
    location.SetValue(std::string("Location1"));
    EXPECT_EQ(Text(hud, "Panel/LocationCard/Name"), "Maple Lane Shelter");
    // An empty optional means no current location, and the card then clears its name instead of
    // keeping the last one.
    location.SetValue(std::nullopt);
    EXPECT_EQ(Text(hud, "Panel/LocationCard/Name"), "");

    std::vector<std::string> opened;
    // The delegate does not own the lambda's captures: opened must outlive the subscription, which
    // the Unsubscribe below ends.
    auto token = Tessarn::ViewEventBus::Subscribe<Tessarn::EventOpenShop>(engine::Delegate<void(const Tessarn::EventOpenShop&)>::Unowned(
        [&](const Tessarn::EventOpenShop& e) { opened.push_back(e.OpensFrom); }));
    Click(hud, "Panel/BottomBar/Shop");
    EXPECT_EQ(opened, std::vector<std::string>{"ShopButton"});
    Tessarn::ViewEventBus::Unsubscribe(token);
    // These two buttons open their windows through the popup manager, so the check asks the
    // manager, not the bus. Each window is written before the tap that has to open it.
    for (auto [button, window] : {std::pair{"Panel/Settings", PopupType::SettingsWindow},
                                  std::pair{"Panel/BottomBar/Map", PopupType::LocationsWindow}}) {
        WriteWindow(window);
        Click(hud, button);
        EXPECT_TRUE(Manager().IsPopupShowed(window)) << button;
    }

    // Hidden, the HUD no longer follows the location.
    hud.Hide();
    // The name was left empty above, so a HUD that still listened would show "Maple Lane Shelter"
    // again here.
    location.SetValue(std::string("Location1"));
    EXPECT_EQ(Text(hud, "Panel/LocationCard/Name"), "");
}

// Modifiers do not switch counters directly but add votes: an opening window gives +1 to each type
// it shows and -1 to each it hides, and closing takes the same votes back. Secondary panels work
// likewise, staying hidden while at least one blocker is registered.
TEST_F(Hud, SecondaryPanelsAndCountersComeBackOnlyWhenEveryModifyingWindowHasHidden) {
    auto& hud = ShowHud();
    auto& first = Part(hud, "Panel").AddComponent<Tessarn::HudModifierWidget>();
    auto& second = Part(hud, "Panel/TopBar").AddComponent<Tessarn::HudModifierWidget>();
    // Both modifiers ask for the same changes, so their effects overlap completely and closing one
    // must not cancel the other.
    for (auto* modifier : {&first, &second}) {
        modifier->_blockSecondaryPanel = true;
        modifier->_modifyCurrencyPanel = true;
        modifier->_onShowCurrencyWidgets = {HudCurrencyWidgetType::Soft};
        modifier->_onHideCurrencyWidgets = {HudCurrencyWidgetType::Hard, HudCurrencyWidgetType::Volunteer};
    }
    auto& panel = *hud.CurrencyPanel;
    const auto cardShown = [&] { return Part(hud, "Panel/LocationCard").ActiveSelf(); };
    const auto gemsShown = [&] { return Part(hud, "Panel/TopBar/Gems").ActiveSelf(); };

    // The popup callbacks are called by hand, which tests the modifiers without a real window. One
    // opening takes Soft from 0 to 1 and Hard from 0 to -1, and a negative total hides the gems.
    first.OnPopupShow();
    EXPECT_FALSE(cardShown());
    EXPECT_EQ(panel.Votes(HudCurrencyWidgetType::Soft), 1);
    EXPECT_EQ(panel.Votes(HudCurrencyWidgetType::Hard), -1);
    EXPECT_FALSE(gemsShown());
    second.OnPopupShow();
    // The windows close in the order they opened, not in reverse, so undoing must not depend on
    // nesting. One vote against Hard and one blocker remain.
    first.OnPopupHide();
    EXPECT_FALSE(cardShown()) << "the second window still hides the panels";
    EXPECT_FALSE(gemsShown());
    second.OnPopupHide();
    EXPECT_TRUE(cardShown());
    EXPECT_TRUE(gemsShown());
    for (auto type : {HudCurrencyWidgetType::Soft, HudCurrencyWidgetType::Hard, HudCurrencyWidgetType::Volunteer})
        EXPECT_EQ(panel.Votes(type), 0);

    // Releasing a blocker that never blocked shows nothing.
    hud.BlockSecondaryPanels(&first);
    // Blockers are told apart by their address: releasing the second, which holds no block now,
    // leaves the first one's block standing. The repeated release of the first further down is
    // harmless too.
    hud.UnblockSecondaryPanels(&second);
    EXPECT_FALSE(cardShown());
    hud.UnblockSecondaryPanels(&first);
    hud.UnblockSecondaryPanels(&first);
    EXPECT_TRUE(cardShown());
}

// Goes through a real window's show and hide, where repeated or unmatched calls can happen. The
// undo has to pair with one actual opening, or the vote totals would drift from 0.
TEST_F(Hud, AWindowsModifierUndoesOnlyWhatItsOwnOpeningDid) {
    auto& hud = ShowHud();
    WriteWindow(PopupType::ShopWindow, R"("HudModifierWidget": {"_popup": ".", "_blockSecondaryPanel": true, "_modifyCurrencyPanel": true,
        "_onShowCurrencyWidgets": ["Hard"], "_onHideCurrencyWidgets": ["Soft", "Volunteer"]},)");
    auto& shop = Manager().GetPopupByType(PopupType::ShopWindow);
    // The cast to a reference throws std::bad_cast if the popup is of another type, so the test
    // cannot go on with a wrong object.
    auto& window = dynamic_cast<Tessarn::PopupSystem::AbstractPopupBase&>(shop);
    // The modifier is tied to the window by hand, so that the window's own show and hide drive it.
    window.HudModifier = window.Owner().GetComponent<Tessarn::HudModifierWidget>();
    auto& panel = *hud.CurrencyPanel;

    // Soft is on this window's hide list, so an undo without an opening would leave it at 1.
    // EXPECT_FALSE on the vote count passes for 0 alone.
    shop.Hide();
    EXPECT_FALSE(panel.Votes(HudCurrencyWidgetType::Soft)) << "a window that never showed has nothing to undo";
    Manager().ShowPopup(PopupType::ShopWindow);
    // Showing a window that is already open must not register again: the blocker count below stays
    // at 1.
    Manager().ShowPopup(PopupType::ShopWindow);
    EXPECT_FALSE(Part(hud, "Panel/TopBar/Coins").ActiveSelf());
    EXPECT_EQ(hud.SecondaryPanelsBlockerCount(), 1u);
    shop.Hide();
    // The second hide has nothing left to undo. If it undid the opening twice, Soft would end at 1
    // and Hard at -1.
    shop.Hide();
    for (auto type : {HudCurrencyWidgetType::Soft, HudCurrencyWidgetType::Hard, HudCurrencyWidgetType::Volunteer})
        EXPECT_EQ(panel.Votes(type), 0) << engine::EnumName(type);
    EXPECT_TRUE(Part(hud, "Panel/TopBar/Coins").ActiveSelf());
    EXPECT_EQ(hud.SecondaryPanelsBlockerCount(), 0u);
}

TEST_F(Hud, TutorialContentShowsExactlyThePartsWhoseKeyBitsAreAllAsked) {
    auto& hud = ShowHud();
    const auto shown = [&](const char* path) { return Part(hud, path).ActiveSelf(); };
    // With no bit asked, each of these tutorial-controlled parts goes dark.
    hud.EnableTutorialContent(0);
    for (const char* path : {"Panel/TopBar", "Panel/BottomBar/Pets", "Panel/BottomBar/Build", "Panel/Quests", "Panel/BottomBar/Shop"})
        EXPECT_FALSE(shown(path)) << path;
    // The content is a bit mask, so parts are combined with a bitwise or. The shop button and the
    // top bar find their bits in it and show; the pets tile does not and stays hidden.
    hud.EnableTutorialContent(static_cast<int>(TutorHudContentType::Shop) | static_cast<int>(TutorHudContentType::CurrencyPanel));
    EXPECT_TRUE(shown("Panel/TopBar"));
    EXPECT_TRUE(shown("Panel/BottomBar/Shop"));
    EXPECT_FALSE(shown("Panel/BottomBar/Pets"));
    EXPECT_TRUE(shown("Panel/BottomBar/Map")) << "a part the tutorial does not control stays";
    // The blocker is switched by its own call and does not depend on the content mask.
    hud.EnableTutorialBlocker(true);
    EXPECT_TRUE(shown("Panel/TutorialBlocker"));
}

// Gains are animated over frames, while a loss is written to the label in the same call. The
// running total is traced through 1000, 1350, 1450 and 900.
TEST_F(Hud, CountersCountGainsUpAndShowSpendsAtOnce) {
    auto& hud = ShowHud();
    auto& wallet = Service<Tessarn::CurrencySystem>();
    wallet.SetCurrencyUntracked(CurrencyType::Soft, 1000);
    // Sixty frames let the count reach its end before the label is read.
    Frames(60);
    EXPECT_EQ(Text(hud, "Panel/TopBar/Coins/Value"), std::string("1") + kNbsp + "000");

    wallet.ModifyCurrency(CurrencyType::Soft, 350, false);
    Frames(20);  // a third of the way
    const std::string midway = Text(hud, "Panel/TopBar/Coins/Value");
    // The two checks exclude the start and the end value without fixing the number in between, so
    // the shape of the animation may change.
    EXPECT_NE(midway, std::string("1") + kNbsp + "000");
    EXPECT_NE(midway, std::string("1") + kNbsp + "350");
    // A second gain first ends the running count at its end, then counts on from there.
    wallet.ModifyCurrency(CurrencyType::Soft, 100, false);
    // No frame has run since the second gain, so 1350 can only come from finishing the first count
    // at once. The next sixty frames add the 100.
    EXPECT_EQ(Text(hud, "Panel/TopBar/Coins/Value"), std::string("1") + kNbsp + "350");
    Frames(60);
    EXPECT_EQ(Text(hud, "Panel/TopBar/Coins/Value"), std::string("1") + kNbsp + "450");

    // 1450 less 550 is 900, read with no frame in between. Below one thousand there is no group
    // separator.
    wallet.ModifyCurrency(CurrencyType::Soft, -550, false);
    EXPECT_EQ(Text(hud, "Panel/TopBar/Coins/Value"), "900");
    EXPECT_EQ(Text(hud, "Panel/TopBar/Gems/Value"), "0") << "another currency's change leaves the gems alone";

    std::vector<CurrencyType> asked;
    auto token = Tessarn::ViewEventBus::Subscribe<Tessarn::EventRequestShowPurchaseCurrency>(
        engine::Delegate<void(const Tessarn::EventRequestShowPurchaseCurrency&)>::Unowned(
            [&](const Tessarn::EventRequestShowPurchaseCurrency& e) { asked.push_back(e.CurrencyType); }));
    Click(hud, "Panel/TopBar/Gems");
    EXPECT_EQ(asked, std::vector<CurrencyType>{CurrencyType::Hard});
    Tessarn::ViewEventBus::Unsubscribe(token);
}

TEST_F(Hud, TheEnergyPillShowsTheFreeEnergyAlsoAfterBeingHiddenAndAsksForTheEnergyBuilding) {
    auto& free = Tessarn::Get::ViewVars().FreeEnergyLeft;
    // Set before the HUD opens, so the first label must come from reading the current value and
    // not from a change.
    free.SetValue(0);
    auto& hud = ShowHud();
    EXPECT_EQ(Text(hud, "Panel/TopBar/Energy/Value"), "0");
    free.SetValue(12);
    EXPECT_EQ(Text(hud, "Panel/TopBar/Energy/Value"), "12");

    // A change while the pill is hidden is shown as soon as it is back.
    auto& pill = Part(hud, "Panel/TopBar/Energy");
    pill.SetActive(false);
    // Going below zero is allowed and is shown with its minus sign. Since the pill is inactive
    // now, it has to read the value again when it is switched back on.
    free.SetValue(-3);
    pill.SetActive(true);
    EXPECT_EQ(Text(hud, "Panel/TopBar/Energy/Value"), "-3");

    int asked = 0;
    auto token = Tessarn::ViewEventBus::Subscribe<Tessarn::EventRequestShowEnergyBuilding>(
        engine::Delegate<void(const Tessarn::EventRequestShowEnergyBuilding&)>::Unowned(
            [&](const Tessarn::EventRequestShowEnergyBuilding&) { ++asked; }));
    Click(hud, "Panel/TopBar/Energy");
    EXPECT_EQ(asked, 1);
    Tessarn::ViewEventBus::Unsubscribe(token);
    // The view variables are reached globally, so the value goes back to the 0 it had at the
    // start.
    free.SetValue(0);
}

// Progress has no effect on the stars here: half and full progress both leave all five unlit.
// Whether the strip shows depends on the location's type.
TEST_F(Hud, TheStarStripStaysUnlitShowsOnlyInARegularLocationAndAsksForTheCheapestUpgrade) {
    auto& vars = Tessarn::Get::ViewVars();
    auto& hud = ShowHud();
    auto& root = Part(hud, "Panel/Stars/Root");
    auto* widget = Part(hud, "Panel/Stars").GetComponent<Tessarn::LocationStarsWidget>();
    // Stops the test before the pointer is used if the widget is not on the object.
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(root.ActiveInHierarchy());
    for (float progress : {0.5f, 1.0f}) {
        vars.CurrentLocationProgress.SetValue(progress);
        EXPECT_EQ(widget->LitStars(), 0);
        // Slots are numbered from 1 to 5. Checking the drawn objects as well as LitStars catches a
        // widget whose count and picture disagree.
        for (int i = 1; i <= 5; ++i)
            EXPECT_FALSE(Part(hud, ("Panel/Stars/Root/Slots/Slot" + std::to_string(i) + "/Lit").c_str()).ActiveSelf()) << progress;
    }

    int asked = 0;
    auto token = Tessarn::ViewEventBus::Subscribe<Tessarn::EventRequestShowCheapUpgrade>(
        engine::Delegate<void(const Tessarn::EventRequestShowCheapUpgrade&)>::Unowned(
            [&](const Tessarn::EventRequestShowCheapUpgrade&) { ++asked; }));
    Click(hud, "Panel/Stars/Root");
    EXPECT_EQ(asked, 1);
    Tessarn::ViewEventBus::Unsubscribe(token);

    // Shown again in a location of another kind, the strip is gone; a regular one brings it back.
    auto& stars = Part(hud, "Panel/Stars");
    // The type is changed while the strip is off, so switching it on has to read the type afresh.
    // The widget's object is toggled by the test, while its child Root is what the widget itself
    // shows or hides.
    stars.SetActive(false);
    vars.CurrentLocationType.SetValue(static_cast<Tessarn::LocationType>(1));
    stars.SetActive(true);
    // ActiveSelf reads Root's own flag, so the result cannot come from an inactive parent.
    EXPECT_FALSE(root.ActiveSelf());
    stars.SetActive(false);
    vars.CurrentLocationType.SetValue(Tessarn::LocationType::Regular);
    stars.SetActive(true);
    EXPECT_TRUE(root.ActiveSelf());
    vars.CurrentLocationProgress.SetValue(0.0f);
}

TEST_F(Hud, TheDailyBalanceTruncatesTowardZeroAndKeepsTheColourOfItsSign) {
    auto& hud = ShowHud();
    struct Case {
        float Balance;
        const char* Shown;
    };
    // The cases hold bare character pointers, so these two strings must live until the loop has
    // ended.
    const std::string grouped = std::string("<color=#2FA052>+1") + kNbsp + "920</color> / day";
    const std::string groupedLoss = std::string("<color=#F2545B>-12") + kNbsp + "345</color> / day";
    for (const Case& c : {Case{-0.5f, "<color=#F2545B>0</color> / day"}, Case{0.4f, "<color=#2FA052>+0</color> / day"},
                          Case{1920.9f, grouped.c_str()}, Case{-12345.2f, groupedLoss.c_str()},
                          Case{-75.2f, "<color=#F2545B>-75</color> / day"}}) {
        auto economics = engine::MakeShared<Tessarn::ViewAverageEconomics>();
        // The balance is filled in before SetValue, because the label is read straight after it
        // with no frame between.
        economics->DailyBalance = c.Balance;
        Tessarn::Get::ViewVars().AverageEconomics.SetValue(economics);
        EXPECT_EQ(Text(hud, "Panel/LocationCard/DailyBalance"), c.Shown) << c.Balance;
    }
    Tessarn::Get::ViewVars().AverageEconomics.SetValue(nullptr);
    EXPECT_EQ(Text(hud, "Panel/LocationCard/DailyBalance"), "<color=#F2545B>-75</color> / day") << "no value changes nothing";
}

TEST_F(Hud, TheClockReadsTwelveHourTimeAndAppearsOnceTheGameTimeTicks) {
    struct Case {
        int Hours, Minutes;
        const char* Shown;
    };
    // Hours wrap at a full day and then at twelve: 19:05 reads 07:05 PM, midnight and noon both
    // read 12, and 25 hours 1 minute reads 01:01 AM.
    for (const Case& c : {Case{19, 5, "07:05 PM"}, Case{0, 0, "12:00 AM"}, Case{12, 30, "12:30 PM"}, Case{25, 1, "01:01 AM"}})
        EXPECT_EQ(Tessarn::GameTimeWidget::FormatTimeOfDay(Tessarn::TimeSpan{c.Hours * Tessarn::TimeSpan::TicksPerHour +
                                                                             c.Minutes * Tessarn::TimeSpan::TicksPerMinute}),
                  c.Shown);

    auto& hud = ShowHud();
    auto& clock = Service<Tessarn::GameTimeService>();
    const auto shown = [&] { return Part(hud, "Panel/LocationCard/Clock/Time").ActiveSelf(); };
    EXPECT_FALSE(shown()) << "the game time stands still until the progress loads";
    // Loading the progress both starts the clock and gives the label its first text, so nothing
    // has to tick before 09:00 AM appears.
    clock.ApplyLoadedProgress(9, 10);
    EXPECT_TRUE(shown());
    EXPECT_EQ(Text(hud, "Panel/LocationCard/Clock/Time"), "09:00 AM") << "the loaded time, before any minute passes";
    clock.SetTime(Tessarn::GameDayTime{9, 40});
    EXPECT_EQ(Text(hud, "Panel/LocationCard/Clock/Time"), "09:40 AM");
    // The test object itself stands as the one holding the time.
    clock.BlockTime(this);
    EXPECT_TRUE(shown()) << "once started, the clock stays while the time is held";
}

// Each line ages on its own. With steps of 0.1 seconds the first notice appears at 0 and the other
// two at 3 seconds, so at 5.5 only the first is past its five seconds, and at 8.5 all are gone.
TEST_F(Hud, IncomeNoticesShowTheDonationOrAFullVaultForFiveSeconds) {
    auto& hud = ShowHud();
    auto& notices = *Part(hud, "Panel/Income").GetComponent<Tessarn::EcoNotificationsGroupWidget>();
    Tessarn::EventBuses::Current().Service.Publish(Tessarn::EventPassiveIncomeProduced{.Income = 300});
    Frames(30, 0.1);
    // An income as small as 0.01 is announced as a full vault, not as a donation. The 2.44 after
    // it is shown to one decimal as +2.4, while 300 has no decimals.
    Tessarn::EventBuses::Current().Service.Publish(Tessarn::EventPassiveIncomeProduced{.Income = 0.01f});
    Tessarn::EventBuses::Current().Service.Publish(Tessarn::EventPassiveIncomeProduced{.Income = 2.44f});
    auto lines = notices.Lines();
    // Lines come oldest first, which the indexed checks rely on. The assertion stops the test
    // before an index could run past the end.
    ASSERT_EQ(lines.size(), 3u);
    const auto text = [](Tessarn::InfoLineWidget* line) { return line->Owner().Find("Text")->GetComponent<engine::Label>()->Text; };
    EXPECT_EQ(text(lines[0]), "Donation +300");
    EXPECT_EQ(text(lines[1]), "The vault is full");
    EXPECT_EQ(text(lines[2]), "Donation +2.4");
    Frames(25, 0.1);
    EXPECT_EQ(notices.Lines().size(), 2u) << "the first line went after five seconds";
    Frames(30, 0.1);
    EXPECT_TRUE(notices.Lines().empty());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(Hud, StaffNoticesShowTheServicesIconOrNoneAndTheCountForSevenSeconds) {
    auto& hud = ShowHud();
    auto& notices = *Part(hud, "Panel/StaffNotices").GetComponent<Tessarn::MajorNotificationsGroupWidget>();
    // The canteen gets a picture here and the toilet does not; the last notice relies on that
    // difference.
    Tessarn::Get::Settings()->IconSettings.EmployeeIcons.Set(Tessarn::BuildingType::Canteen, "Icons/bowl");
    const auto icon = [](Tessarn::InfoLineWidget* line) { return line->Owner().Find("Icon")->GetComponent<engine::Icon>()->Svg; };
    const auto publish = [](Tessarn::BuildingType type, int count) {
        Tessarn::EventBuses::Current().Service.Publish(Tessarn::EventEmployeesResigned{.ServiceType = type, .Count = count});
    };
    publish(Tessarn::BuildingType::Canteen, 3);
    ASSERT_EQ(notices.Lines().size(), 1u);
    EXPECT_EQ(notices.Lines()[0]->Owner().Find("Text")->GetComponent<engine::Label>()->Text, "x3");
    EXPECT_EQ(icon(notices.Lines()[0]), "Icons/bowl");
    // 75 steps of 0.1 seconds make 7.5 seconds, just past the seven the line stays.
    Frames(75, 0.1);
    ASSERT_TRUE(notices.Lines().empty()) << "gone after seven seconds";
    // The reused line shows no picture for a service without one, not the last one's.
    publish(Tessarn::BuildingType::Toilet, 1);
    ASSERT_EQ(notices.Lines().size(), 1u);
    EXPECT_EQ(icon(notices.Lines()[0]), "");
}

// Compares each part's width-to-height ratio with the one it had at the fixture's first screen
// size. Comparing ratios and not sizes lets parts scale with the window but not stretch.
TEST_F(Hud, PillsAndTilesKeepTheirProportionsAndStayOnScreenAtEveryWindowSize) {
    // Scaled by the fitting side, as the game's interface canvas is.
    Manager()._canvas->Owner().GetComponent<engine::CanvasScaler>()->Mode = engine::ScaleMode::Expand;
    auto& hud = ShowHud();
    auto& ui = *app->Find<engine::UiSystem>();
    const char* parts[] = {"Panel/TopBar/Coins", "Panel/TopBar/Energy", "Panel/BottomBar/Map", "Panel/LocationCard", "Panel/Settings"};
    auto shape = [&](const char* path) {
        const engine::RectF& box = Part(hud, path).GetComponent<engine::RectTransform>()->ScreenRect();
        return box.Width / box.Height;
    };
    // Measured before the first SetScreen call below, since these values are the reference for
    // every later size.
    std::vector<float> authored;
    for (const char* path : parts) authored.push_back(shape(path));

    // Two wide and two tall windows, so that each side gets its turn as the limiting one.
    for (glm::vec2 screen : {glm::vec2{900, 700}, glm::vec2{1280, 720}, glm::vec2{540, 960}, glm::vec2{600, 1300}}) {
        ui.SetScreen(screen);
        // The frames let the layout follow the new screen size before the rectangles are read.
        Frames(2);
        for (std::size_t i = 0; i < std::size(parts); ++i) {
            const engine::RectF& box = Part(hud, parts[i]).GetComponent<engine::RectTransform>()->ScreenRect();
            // The quotient allows one percent either way: a part authored at 3.0 may measure
            // between 2.97 and 3.03. The right edge checked below gets half a pixel of slack.
            EXPECT_NEAR(shape(parts[i]) / authored[i], 1.0f, 0.01f) << parts[i] << " at " << screen.x << "x" << screen.y;
            EXPECT_GE(box.X, 0.0f) << parts[i];
            EXPECT_LE(box.Right(), screen.x + 0.5f) << parts[i];
        }
    }
}

}  // namespace
}  // namespace hud_test
