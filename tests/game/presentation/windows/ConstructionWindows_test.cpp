/*
 * Tests the windows, HUD items and world timer that show a building's construction or research.
 * They all read one shared view-model, whose timer the tests set by hand, so no real time has to
 * pass. Labels and bars are checked right after a timer change, without a frame, because the views
 * follow the value directly; frames are run only for opening and closing windows. The tests also
 * check the requests to skip the wait and that a closed or released view stops following.
 */
#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/presentation/hud/HudClasses.h"
#include "game/presentation/localization/LocalizedText.h"
#include "game/world/buildings/BuildingRequestEvents.h"
#include "game/world/buildings/BuildingViewOrigin.h"
#include "game/world/buildings/construction/BuildingConstructTimer.h"
#include "game/world/buildings/construction/BuildingConstructionArgs.h"
#include "game/world/buildings/construction/BuildingConstructionWindow.h"
#include "game/world/buildings/construction/ConstructInProgressHudWidget.h"
#include "game/world/buildings/construction/ConstructionInProgressWindow.h"
#include "game/world/buildings/research/ResearchInProgressHudWidget.h"
#include "game/world/buildings/research/ResearchInProgressWindow.h"
#include "game/world/buildings/research/ResearchTimer.h"

namespace windows_test {
namespace {

using namespace Tessarn;

/// The construction and research windows and timers as the game's templates build them, over a
/// building's view-model whose construction time the test moves by hand.
class ConstructionWindows : public WindowFixture {
protected:
    ConstructionWindows() : WindowFixture(SHELTER_ASSETS_DIR) {
        RegisterLocalizationClasses(app->Classes());
        origin->BuildingId = "Bedroom";
        origin->LocalizeId = "Bedroom";
        origin->BuildingLevels.resize(3);
        // The entry at the current level holds the time for building the next one. With 90 of 120
        // seconds left the work is a quarter done.
        origin->BuildingLevels[1].BuildingTime = 120;
        origin->CurrentBuildingLevel.SetValue(1);
        origin->ConstructionTimer.SetValue(90);
        origin->IsUnderConstruction.SetValue(true);
    }

    // The callback keeps this, so the arguments must not be used after the fixture is gone. It
    // records the id it is given, not the cost.
    ConstructionWindowArgs Args(std::int32_t skipCost) {
        return {.Origin = origin,
                .SkipCost = skipCost,
                .SkipTimerCallback = [this](const std::string& id) { skipped.push_back(id); }};
    }
    template <class T>
    T& Show(PopupType type, const PopupArgs& args) {
        Manager().ShowPopup(type, args);
        // Enough frames for the opening transition to end before a test reads the window.
        Frames(30);
        // Dereferenced without a check, so T has to be the class that the popup type shows.
        return *Manager().GetPopupByType<T>(type);
    }
    static std::string Text(AbstractPopupBase& window, const char* path) {
        return window.Owner().Find(path)->GetComponent<engine::Label>()->Text;
    }
    static float Fill(AbstractPopupBase& window, const char* path) {
        return window.Owner().Find(path)->GetComponent<engine::Image>()->FillAmount;
    }
    engine::GameObject& Make(const char* templatePath) {
        return *engine::InstallTemplates(*app).Instantiate(templatePath, *app->Scenes().Find("Core"));
    }

    engine::Shared<BuildingViewOrigin> origin = engine::MakeShared<BuildingViewOrigin>();
    std::vector<std::string> skipped;
};

TEST_F(ConstructionWindows, TheInProgressWindowCountsTheLevelBeingBuiltDownAndClosesItselfAtZero) {
    auto& window = Show<ConstructionInProgressWindow>(PopupType::ConstructionInProgress, PopupArgs(Args(7)));
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(Text(window, "Panel/Card/Name"), "Bedroom");
    // The current level is 1 and the window shows the one above it.
    EXPECT_EQ(Text(window, "Panel/Card/Level/Text"), "Level 2") << "the level being built";
    EXPECT_EQ(Text(window, "Panel/Card/Progress/Label"), "01m 30s");
    EXPECT_NE(Text(window, "Panel/Card/Boost/Label").find(" 7"), std::string::npos);
    EXPECT_FALSE(window.Owner().Find("Panel/Card/ManagerOffer")->ActiveSelf()) << "the shop sells no manager yet";

    // The fill is the share done: (120 - 30) / 120 = 0.75. Below a minute the text drops its
    // minutes part.
    origin->ConstructionTimer.SetValue(30);
    EXPECT_EQ(Text(window, "Panel/Card/Progress/Label"), "30s");
    EXPECT_FLOAT_EQ(Fill(window, "Panel/Card/Progress/Fill"), 0.75f);
    EXPECT_NE(Text(window, "Panel/Card/Boost/Label").find(" 7"), std::string::npos) << "the price of the opening";

    ButtonOf(window, "Panel/Card/Boost").OnClick.Invoke();
    EXPECT_EQ(skipped, (std::vector<std::string>{"Bedroom"})) << "the skip finds the construction by its id";

    origin->ConstructionTimer.SetValue(0);
    // Nothing asks for the closing; the timer's zero starts it and these frames let it finish.
    Frames(30);
    EXPECT_FALSE(Manager().IsPopupShowed(PopupType::ConstructionInProgress));
    origin->ConstructionTimer.SetValue(45);
    // The label is still readable after closing and keeps the last text it was given at zero.
    EXPECT_EQ(Text(window, "Panel/Card/Progress/Label"), "00s") << "a closed window no longer follows the time";
}

TEST_F(ConstructionWindows, TheDoneWindowsNameTheLevelReachedAndAResearchFallsBackToItsIdAsTextKey) {
    auto& done = Show<ConstructionBuildingWindow>(PopupType::ConstructionDone, PopupArgs(Args(0)));
    // The finished window shows the current level as it is, without adding one.
    EXPECT_EQ(Text(done, "Panel/Card/Level/Text"), "Level 1");
    EXPECT_EQ(Text(done, "Panel/Card/Description"), "Soft beds and quiet corners for a long, cosy nap.");

    // The research has reached level 2. Its id is mapped to a separate text key, which the name is
    // looked up by.
    origin->Upgrades.Add("L1_Research_Pets", 2);
    origin->UpgradeLocalizations["L1_Research_Pets"] = "Research_Pets";
    ResearchWindowArgs research{.Timer = engine::MakeShared<ResearchTimer>(), .Origin = origin, .ResearchId = "L1_Research_Pets"};
    auto& reached = Show<ResearchWindow>(PopupType::ResearchDoneWindow, PopupArgs(research));
    EXPECT_EQ(Text(reached, "Panel/Card/Level/Text"), "Level 2");
    EXPECT_NE(Text(reached, "Panel/Card/Name"), "Research_Pets") << "the table's key has a text";

    origin->UpgradeLocalizations.clear();
    // Already at zero when the window opens, which would close a construction window but leaves
    // this one open.
    research.Timer->SetValue(0);
    auto& running = Show<ResearchInProgressWindow>(PopupType::ResearchInProgress, PopupArgs(research));
    EXPECT_NE(Text(running, "Panel/Card/Name").find("L1_Research_Pets"), std::string::npos) << "no entry: the id is the key";
    // While a research runs the window names the next level, 2 + 1; the finished window above
    // showed 2.
    EXPECT_EQ(Text(running, "Panel/Card/Level/Text"), "Level 3");
    EXPECT_TRUE(Manager().IsPopupShowed(PopupType::ResearchInProgress)) << "the research's finish closes it, not zero";
}

TEST_F(ConstructionWindows, TheBoughtBuildingsWindowShowsOnlyAConstructionAndItsTapAsksForTheSkip) {
    std::vector<std::string> boosts;
    // The token is kept in a variable so that the subscription lasts through the test. It is
    // declared after boosts, which the handler writes to, and so is destroyed first.
    [[maybe_unused]] SubscriptionToken token = ViewEventBus::Subscribe<EventBoostBuildingLevelUpWithHardCurrency>(
        engine::Delegate<void(const EventBoostBuildingLevelUpWithHardCurrency&)>::Unowned(
            [&](const EventBoostBuildingLevelUpWithHardCurrency& e) { boosts.push_back(e.BuildingId); }));
    origin->ConstructionTimer.SetValue(0);
    origin->IsUnderConstruction.SetValue(false);
    auto& idle = Show<BuildingConstructionWindow>(PopupType::BuildingConstructionWindow,
                                                  PopupArgs(BuildingConstructionArgs{.Origin = origin}));
    EXPECT_EQ(Text(idle, "Panel/Card/Name"), "") << "no construction: the template without data";
    // Without a construction the tap sends no request.
    ButtonOf(idle, "Panel/Card/Boost").OnClick.Invoke();
    EXPECT_TRUE(boosts.empty());
    Manager().HidePopupByType(PopupType::BuildingConstructionWindow);
    // Lets the window close fully, so that the next Show opens it afresh with the construction
    // running.
    Frames(30);

    origin->ConstructionTimer.SetValue(90);
    origin->IsUnderConstruction.SetValue(true);
    auto& window = Show<BuildingConstructionWindow>(PopupType::BuildingConstructionWindow,
                                                    PopupArgs(BuildingConstructionArgs{.Origin = origin}));
    EXPECT_EQ(Text(window, "Panel/Card/Name"), "Bedroom");
    EXPECT_EQ(Text(window, "Panel/Card/UpgradeProgress/InProgress/Label"), "01m 30s");
    ButtonOf(window, "Panel/Card/Boost").OnClick.Invoke();
    // The single entry also confirms that the earlier tap on the idle window sent nothing late.
    EXPECT_EQ(boosts, (std::vector<std::string>{"Bedroom"}));
}

TEST_F(ConstructionWindows, AHudItemFollowsItsTimerOpensItsWindowAndLetsGoWhenReleased) {
    // The item's template names these classes, so they are registered before it is made.
    RegisterHudClasses(app->Classes());
    auto* item = Make("Prefabs/UI/ConstructionInProgressHudItem").GetComponent<ConstructInProgressHudWidget>();
    ASSERT_NE(item, nullptr);
    item->Init(Args(3));
    auto text = [&] { return item->Owner().Find("Bar/Label")->GetComponent<engine::Label>()->Text; };
    EXPECT_EQ(text(), "01m 30s");
    // 30 of the 120 seconds have passed: 0.25.
    EXPECT_FLOAT_EQ(item->Owner().Find("Bar/Fill")->GetComponent<engine::Image>()->FillAmount, 0.25f);
    origin->ConstructionTimer.SetValue(60);
    EXPECT_EQ(text(), "01m 00s");

    // The item opens the window itself, from the arguments that Init gave it.
    item->Owner().GetComponent<engine::Button>()->OnClick.Invoke();
    Frames(30);
    EXPECT_TRUE(Manager().IsPopupShowed(PopupType::ConstructionInProgress));

    // After this the item ignores the timer and its text stays at the last value it followed, 60
    // seconds.
    item->Deinit();
    origin->ConstructionTimer.SetValue(10);
    EXPECT_EQ(text(), "01m 00s");

    // A whole time of 0 is a full bar, never a division by zero.
    ResearchWindowArgs research{.Timer = engine::MakeShared<ResearchTimer>(), .Origin = origin, .ResearchId = "Unknown"};
    auto* researchItem = Make("Prefabs/UI/ResearchInProgressHudItem").GetComponent<ResearchInProgressHudWidget>();
    // The building has no research called "Unknown", so there is no whole time to divide by.
    researchItem->Init(research);
    EXPECT_FLOAT_EQ(researchItem->Owner().Find("Bar/Fill")->GetComponent<engine::Image>()->FillAmount, 1.0f);
}

TEST_F(ConstructionWindows, TheWorldTimerWritesTheTimeLeftUntilItIsSwitchedOff) {
    auto* timer = Make("Prefabs/WorldUI/BuildingConstructTimer").GetComponent<BuildingConstructTimer>();
    ASSERT_NE(timer, nullptr);
    // std::any gives a value back only under its exact type, so the shared pointer itself is
    // passed and not the object it points to.
    timer->Initialize(std::any(origin));
    auto text = [&] { return timer->Owner().Find("Text")->GetComponent<engine::Label>()->Text; };
    EXPECT_EQ(text(), "01m 30s");
    origin->ConstructionTimer.SetValue(-3);
    EXPECT_EQ(text(), "00s") << "a late second never shows a negative time";
    // Lets go of the building: the text stays as it was when the time changes to 20, and Origin is
    // empty.
    timer->SwitchOff();
    origin->ConstructionTimer.SetValue(20);
    EXPECT_EQ(text(), "00s");
    EXPECT_FALSE(timer->Origin());
}

}  // namespace
}  // namespace windows_test
