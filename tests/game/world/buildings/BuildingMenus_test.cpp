/*
 * Runs the building menus on the game's own templates over a small test location and follows a tap
 * or a hint from the event bus through the selection service to the menu, its upgrades panel and
 * the requests it publishes. The fixture starts an application with the needed services, loads the
 * location and offers helpers that tap, select, press and let time pass. Popups are kept after
 * hiding, so a panel taken from one opening can be read again in the next. The tests at the end
 * check static rules and small value types and need no application.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <vector>

#include "engine/resources/PaletteLoader.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TweenClasses.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RegisterUiClasses.h"
#include "engine/ui/UiSystem.h"
#include "game/analytics/outlets/FirebaseService.h"
#include "game/economy/wallet/CurrencyEvents.h"
#include "game/economy/wallet/HardCurrencySkipService.h"
#include "game/framework/events/ViewEventBus.h"
#include "game/framework/time/GameTimeService.h"
#include "game/presentation/camera/CameraEvents.h"
#include "game/presentation/debug/DebugTools.h"
#include "game/presentation/input/InputService.h"
#include "game/presentation/localization/LocalizedText.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/presentation/widgets/GroupedToggle.h"
#include "game/presentation/windows/PopupQueueService.h"
#include "game/progress/ProgressEvents.h"
#include "game/presentation/windows/RegisterWindowClasses.h"
#include "game/progression/tutorial/TutorialClasses.h"
#include "game/shop/managers/ShopManagerView.h"
#include "game/world/buildings/BuildingLevelUpService.h"
#include "game/world/buildings/BuildingRequestEvents.h"
#include "game/world/buildings/BuildingSelectionService.h"
#include "game/world/buildings/construction/BuildingConstructionService.h"
#include "game/world/buildings/management/ManagementWindow.h"
#include "game/world/buildings/menus/BuildingMenuArgs.h"
#include "game/world/buildings/menus/BuildingUpgradeWidget.h"
#include "game/world/buildings/menus/BuildingUpgradesPanel.h"
#include "game/world/buildings/menus/CheatBuildingUpgradeWidget.h"
#include "game/world/buildings/menus/RoomBuildingMenu.h"
#include "game/world/buildings/menus/ServiceBuildingMenu.h"
#include "game/world/buildings/menus/VaultBuildingMenu.h"
#include "game/world/buildings/research/BuildingResearchService.h"
#include "game/world/buildings/upgrades/BuildingUpgradeService.h"
#include "game/world/buildings/views/BuildingUpgradeView.h"
#include "game/world/buildings/widgets/UpgradeButton.h"
#include "platform/simulated/SimClock.h"
#include "engine/scene3d/SceneRenderer.h"
#include "game/presentation/views/ViewClasses.h"
#include "game/progression/tutorial/TutorialActionsFactory.h"
#include "game/progression/tutorial/actions/TutorialWorldAskActions.h"
#include "support/BuildingsFixture.h"
#include "support/WindowScene.h"

using namespace Tessarn;
using Tessarn::PopupSystem::PopupManager;
using Tessarn::PopupSystem::PopupType;

namespace {

// Starts from the building services shared with other tests and adds those needed for input,
// popups, selection, the timed jobs and their gem finish.
std::vector<ServiceRegistration> MenuServices() {
    std::vector<ServiceRegistration> services(std::begin(support::kBuildingServices), std::end(support::kBuildingServices));
    services.push_back({"FirebaseService", {.Priority = 1000}, &support::MakeService<FirebaseService>});
    services.push_back({"InputService", {}, &support::MakeService<InputService>});
    services.push_back({"PopupQueueService", {}, &support::MakeService<PopupQueueService>});
    services.push_back({"HardCurrencySkipService", {}, &support::MakeService<HardCurrencySkipService>});
    services.push_back({"BuildingConstructionService", {}, &support::MakeService<BuildingConstructionService>});
    services.push_back({"BuildingLevelUpService", {}, &support::MakeService<BuildingLevelUpService>});
    services.push_back({"BuildingResearchService", {}, &support::MakeService<BuildingResearchService>});
    services.push_back({"BuildingUpgradeService", {}, &support::MakeService<BuildingUpgradeService>});
    services.push_back({"BuildingSelectionService", {}, &support::MakeService<BuildingSelectionService>});
    return services;
}

// A file that can't be opened gives an empty string and no error at this point, so a mistyped path
// only shows in what is built from it.
std::string ReadShipped(const std::string& relative) {
    std::ifstream in(std::filesystem::path(SHELTER_ASSETS_DIR) / relative);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Counts the requests and hints the menus publish.
template <class T>
struct Published {
    // Listens from construction to destruction and keeps a copy of each event in order. Create it
    // just before the step to be counted, as earlier events are not seen. The handler holds a bare
    // pointer to this object, which is why the destructor has to unsubscribe.
    Published() {
        token = ViewEventBus::Subscribe<T>(engine::Delegate<void(const T&)>::Unowned([this](const T& e) { seen.push_back(e); }));
    }
    ~Published() { ViewEventBus::Unsubscribe(token); }
    std::vector<T> seen;
    SubscriptionToken token;
};

/// The "Yard" with the game's own menu templates over it, on a canvas of 1080 x 1920.
class Menus : public support::BuildingsFixture {
protected:
    Menus() {
        // The shipped templates are copied into the test's own asset root, next to the reduced
        // management window and economy written below. Menus are thus checked on their real layout
        // while prices stay under the test's control.
        for (const char* file : {"Popups/RoomBuildingMenu.json", "Popups/ServiceBuildingMenu.json", "Popups/VaultBuildingMenu.json",
                                 "Prefabs/UI/BuildingUpgradesPanel.json", "Prefabs/UI/BuildingUpgrade.json", "Prefabs/UI/BuildingStatsPanel.json",
                                 "Prefabs/UI/BuildingRequirements.json", "Prefabs/UI/StatWidget.json", "UI/Kit/BottomSheet.json",
                                 "Prefabs/WorldUI/TutorialPointer3d.json",
                                 "UI/Kit/CloseButton.json", "UI/Kit/ProgressBar.json", "UI/Kit/TabBar.json", "UI/Kit/Tab.json",
                                 "Palette.json"})
            assets.Write(file, ReadShipped(file));
        // The management window with nothing but its two tabs.
        assets.Write("Popups/ManagementWindow.json", R"({"name": "ManagementWindow", "components": {"RectTransform": {},
            "ManagementWindow": {"_panel": "Panel", "_buildToggle": "Panel/Tabs/Build", "_statsToggle": "Panel/Tabs/Stats"}},
          "children": [{"name": "Panel", "components": {"RectTransform": {}}, "children": [
            {"name": "Tabs", "components": {"RectTransform": {}, "GroupedToggleGroup": {"SwitchToFirstOnDisable": false}},
             "children": [{"name": "Build", "components": {"RectTransform": {}, "GroupedToggle": {"ToggleGroup": "Panel/Tabs"}}},
                          {"name": "Stats", "components": {"RectTransform": {}, "GroupedToggle": {"ToggleGroup": "Panel/Tabs"}}}]}]}]})");
        // A finish for gems costs 1 + minutes^0.8 x 1.5 gems, as shipped.
        assets.Write("GroupA/GlobalEconomy.json", R"({"GameConstants": [{"id": "Time_Skip_Base", "value": "1"},
            {"id": "Time_Skip_Power", "value": "0.8"}, {"id": "Time_Skip_Multiplier", "value": "1.5"}]})");
        // Any app held by the base fixture ends before the next one starts, so the two never exist
        // side by side. The new one also starts only after all the files above are written.
        app.reset();
        // Static, so the list is built for the first menu test, shared by the later ones, and
        // outlives the apps started from it.
        static const auto services = MenuServices();
        // The callback works on its parameter because app isn't assigned until
        // StartLocationServices has returned.
        app = support::StartLocationServices(sim, assets.Root(), services, [this](engine::Application& a) {
            ui = &a.Install(std::make_unique<engine::UiSystem>(a, assets.Root()));
            ui->SetScreen({1080, 1920});
            engine::RegisterUiClasses(a.Classes());
            engine::RegisterTweenClasses(a.Classes());
            RegisterWindowClasses(a.Classes());
            RegisterLocalizationClasses(a.Classes());
            RegisterTutorialClasses(a.Classes());
        });
        // The palette and the window scene are in place before the Core scene is loaded and menus
        // can be built.
        engine::LoadPalette(app->Get<engine::Resources>());
        support::RegisterBareWindowScene(*app);
        app->Scenes().Load("Core");
        // Bare pointers into the app just started. They are fetched here because those taken from
        // an app before the reset would point at services that are gone.
        loader = Get::Service<LocationLoadService>();
        buildings = Get::Service<BuildingsSystem>();
        wallet = Get::Service<CurrencySystem>();
        selection = Get::Service<BuildingSelectionService>();
        EventBuses::Current().Service.Publish(EventProgressLoaded{});
        Load();
        // Building views register a little after the load.
        Frames(3);
    }

    // A fixed step of a sixtieth of a second makes frame counts stand for time: 12 frames are 0.2
    // seconds and 30 are half a second.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) app->RunFrame(1.0 / 60, false);
    }
    BuildingView* ViewOf(const std::string& id) const { return buildings->GetBuildingViewById(id); }
    // Publishes the selection event directly, so no pointer input or hit test is involved. Without
    // a position the building is selected as a whole; force marks the selection that passes a
    // locked input. Two frames give the menu time to open.
    void Tap(const std::string& id, std::optional<glm::vec3> at = std::nullopt, bool force = false) {
        ViewEventBus::Publish(EventBuildingViewSelection{.View = ViewOf(id), .ForceCamera = force, .TapPosition = at});
        Frames(2);
    }
    template <class T>
    T* Window(PopupType type) const {
        // FindMade can also return a popup that exists but is hidden, hence the check for
        // IsShowed. The cast turns a popup of another class into null as well, so a non-null
        // result means that this menu is on screen.
        auto* made = PopupManager::Instance()->FindMade(type);
        return made && made->IsShowed() ? dynamic_cast<T*>(made) : nullptr;
    }
    /// An open window locks world taps: a menu is closed before the next building is tapped.
    void Close(PopupType type) {
        // A popup that was never made is simply skipped. The 30 frames let the hiding finish, so
        // that the next tap is let through.
        if (auto* made = PopupManager::Instance()->FindMade(type)) made->Hide();
        Frames(30);
    }
    // Only for a menu that is open at the moment: Window gives null otherwise, and the result is
    // used without a check.
    BuildingUpgradesPanel& PanelOf(PopupType type) const { return *Window<BaseBuildingMenu>(type)->UpgradesPanel(); }
    void Press(BuildingUpgradesPanel& panel) {
        // Calls the purchase handler itself, not the button, so a press on a locked button also
        // gets through. The tests that expect a hint for missing coins rely on this.
        panel.Btn_PurchaseUpgrade();
        Frames(1);
    }
    // Index 0 is the building's own level-up and its upgrades follow in list order; for the
    // Reception 1 is the desk and 2 the bell.
    void Select(BuildingUpgradesPanel& panel, int index) {
        panel.SelectUpgradeAt(index);
        Frames(2);
    }
    std::vector<std::string> WidgetIds(BuildingUpgradesPanel& panel) const {
        std::vector<std::string> ids;
        for (auto* widget : panel.Widgets()) ids.push_back(widget->UpgradeId);
        return ids;
    }
    // Moves the simulated clock and then fires the once-per-second signal by hand, a single time
    // however many seconds have passed. Pass(60) is therefore one tick that finds the clock a
    // minute further on.
    void Pass(double seconds) {
        sim.Clock->Advance(seconds);
        Get::Service<GameTimeService>()->OnRealTimeSecond.Invoke(TimeSpan{});
        Frames(1);
    }

    // Set in the start callback and owned by the app, which received it through Install.
    engine::UiSystem* ui = nullptr;
    BuildingSelectionService* selection = nullptr;
};

TEST_F(Menus, ATapOpensTheMenuOfTheBuildingsViewTypeAndNothingForAClosedOrMenulessOne) {
    struct Case {
        const char* Building;
        std::optional<PopupType> Menu;
    };
    const Case cases[] = {{"Reception", PopupType::ServiceBuildingMenu},
                          {"Management", PopupType::RoomBuildingMenu},
                          {"Vault", PopupType::VaultBuildingMenu},
                          {"Canteen", std::nullopt},
                          {"Parking", std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Building);
        Tap(c.Building);
        // Looks for all three kinds of menu, so a wrong one is caught too. The rows that open a
        // menu close it again, or it would still be found here for the Canteen and the Parking.
        const auto history = PopupManager::Instance()->History();
        const bool anyMenu = std::any_of(history.begin(), history.end(), [](auto* p) {
            return p->Type() == PopupType::RoomBuildingMenu || p->Type() == PopupType::ServiceBuildingMenu ||
                   p->Type() == PopupType::VaultBuildingMenu;
        });
        if (c.Menu) {
            auto* menu = Window<BaseBuildingMenu>(*c.Menu);
            ASSERT_NE(menu, nullptr);
            EXPECT_EQ(menu->View(), ViewOf(c.Building));
            Close(*c.Menu);
        } else {
            EXPECT_FALSE(anyMenu);
        }
    }
    // A tap on the parking area is ordinary; a hint request naming it is a fault of its sender.
    const char* kNoMenu = "Could not get building menu for type: Parking";
    // Counts the exact line: tapping the Parking in the loop has logged nothing, and the hint
    // request below adds it once.
    EXPECT_EQ(std::count(log.Lines.begin(), log.Lines.end(), kNoMenu), 0);
    ViewEventBus::Publish(EventRequestShowHintOnBuildingUpgrade{.BuildingId = "Parking", .HintElementType = HintClickElementType::BuyUpgrade});
    EXPECT_EQ(std::count(log.Lines.begin(), log.Lines.end(), kNoMenu), 1);
}

TEST_F(Menus, ALockedInputLetsOnlyThePermittedBuildingOrAForcedSelectionThroughAndRunsTheOneShotActionsOnce) {
    int ran = 0;
    // Adds 1 when the outer action runs and 10 when the inner one does, so the total tells which
    // of them ran and how often.
    selection->AddOnNextSelection([&] {
        ++ran;
        // An action that asks for the next selection again lands in the next list, not this one.
        selection->AddOnNextSelection([&] { ran += 10; });
    });
    Get::Service<InputService>()->LockInput(this);
    // A refused tap must leave the queued action untouched for the next selection that succeeds,
    // which is why ran is still 0.
    Tap("Management");
    EXPECT_EQ(Window<RoomBuildingMenu>(PopupType::RoomBuildingMenu), nullptr);
    EXPECT_EQ(ran, 0);

    // The permit names a single building: the Vault is still refused, and the Management tap goes
    // through with the input locked.
    selection->SetPermittedBuilding("Management");
    Tap("Vault");
    EXPECT_EQ(Window<VaultBuildingMenu>(PopupType::VaultBuildingMenu), nullptr);
    Tap("Management");
    EXPECT_NE(Window<RoomBuildingMenu>(PopupType::RoomBuildingMenu), nullptr);
    // The action queued from inside the first one has not run yet; had it joined the list being
    // worked through, this would be 11.
    EXPECT_EQ(ran, 1);

    // Force gets the Vault through although the input is still locked, the permit was given to
    // another building and the room menu was not closed first.
    Tap("Vault", std::nullopt, /*force=*/true);
    EXPECT_NE(Window<VaultBuildingMenu>(PopupType::VaultBuildingMenu), nullptr);
    // 1 from the first selection plus 10 from the inner action. The outer one did not run again,
    // which would have made it 12.
    EXPECT_EQ(ran, 11);
}

TEST_F(Menus, TheTutorialsBuildingAskLetsOnlyItsBuildingThroughAndCompletesBeforeItsMenuOpens) {
    // The factory needs the action kinds registered before it can turn the data below into an
    // action.
    RegisterTutorialActionKinds(app->Classes());
    // The world pointer's look.
    engine::SceneRenderer::RegisterClasses(*app);
    RegisterViewClasses(app->Classes());
    // Derives from Lifetime so that Bind can tie the callback to it. MenuOpenAtCompletion starts
    // as true, so the later check for false cannot pass unless Done has actually run.
    struct Watch : engine::Lifetime {
        void Done() {
            ++Count;
            MenuOpenAtCompletion = PopupManager::Instance()->IsPopupShowed(PopupType::RoomBuildingMenu);
        }
        int Count = 0;
        bool MenuOpenAtCompletion = true;
    } watch;
    TutorialActionData_AskSelectBuilding ask;
    ask.Name = "Ask_Management";
    ask.BuildingId = "Management";
    auto action = TutorialActionsFactory::CreateTutorialAction(&ask);
    // With the input locked, only the building that the action permits can be tapped; without the
    // lock the Vault tap below would prove nothing.
    Get::Service<InputService>()->LockInput(this);
    action->Execute(engine::Bind<&Watch::Done>(&watch));
    // The pointer belongs to the action and is read again after completion, so the action has to
    // stay alive until then.
    auto& pointer = static_cast<TutorialAction_AskSelectBuilding&>(*action).Pointer();
    EXPECT_TRUE(pointer.IsShown());
    EXPECT_EQ(selection->PermittedBuildingId(), "Management");

    Tap("Vault");
    EXPECT_EQ(watch.Count, 0) << "another building is not let through";
    Tap("Management");
    EXPECT_EQ(watch.Count, 1);
    // Completion comes first and the menu second, so whatever the tutorial does on completion
    // happens before the room menu is showing.
    EXPECT_FALSE(watch.MenuOpenAtCompletion);
    EXPECT_NE(Window<RoomBuildingMenu>(PopupType::RoomBuildingMenu), nullptr);
    // Completing also withdraws the permit and hides the pointer; otherwise Management would stay
    // open to taps while the input is locked.
    EXPECT_EQ(selection->PermittedBuildingId(), "");
    EXPECT_FALSE(pointer.IsShown());
    Close(PopupType::RoomBuildingMenu);

    // The hard stop selects the building past the lock.
    auto cheated = TutorialActionsFactory::CreateTutorialAction(&ask);
    // The same data builds a second action, and watch goes on counting from 1.
    cheated->Execute(engine::Bind<&Watch::Done>(&watch));
    cheated->CheatExecute();
    // Counted before any frame has run: the hard stop completes inside the call, and the menu has
    // the two frames that follow to appear.
    EXPECT_EQ(watch.Count, 2);
    Frames(2);
    EXPECT_NE(Window<RoomBuildingMenu>(PopupType::RoomBuildingMenu), nullptr);
    for (const auto& line : log.Lines) EXPECT_EQ(line.find("[Tutorial]"), std::string::npos) << line;
}

TEST_F(Menus, TheTapSelectsTheNearestCoinUpgradeBelowItsTopAndTiesKeepTheEarlierOne) {
    // The reception's two upgrades stand at the same place: the desk (coins, 1 of 3) comes first.
    const glm::vec3 at = ViewOf("Reception")->GetUpgradeView("Desk")->GetTransform().Position();
    // Both upgrades are equally far from the tap, so the tie goes to the desk at index 1 over the
    // bell at index 2. The level-up at index 0 takes no part when a position is given.
    Tap("Reception", at);
    auto& panel = PanelOf(PopupType::ServiceBuildingMenu);
    EXPECT_EQ(WidgetIds(panel), (std::vector<std::string>{"Reception", "Desk", "Bell"}));
    EXPECT_EQ(panel.SelectedUpgradeId(), "Desk");
    // The shared view variable has to follow the panel's selection, so other code finds the same
    // upgrade without asking the menu.
    EXPECT_EQ(ViewCommonVars::Current().SelectedUpgradeView.Value().TryGet(), ViewOf("Reception")->GetUpgradeView("Desk"));

    // With the desk at its top only the bell is left.
    buildings->GetBuildingById("Reception")->SetUpgradesFullById("Desk", 3);
    // The menu has to close first, since an open one keeps the second tap from getting through.
    Close(PopupType::ServiceBuildingMenu);
    Tap("Reception", at);
    // The reference from the first opening is still good, because the same menu is shown again and
    // not built anew.
    EXPECT_EQ(panel.SelectedUpgradeId(), "Bell");
    // No position: the level-up.
    Close(PopupType::ServiceBuildingMenu);
    Tap("Reception");
    EXPECT_EQ(panel.SelectedUpgradeId(), "Reception");
}

TEST_F(Menus, AHintOpensTheNamedBuildingsMenuOnItsUpgradeOrOnTheLevelUpWithoutOne) {
    ViewEventBus::Publish(EventRequestShowHintOnBuildingUpgrade{.BuildingId = "Reception", .UpgradeId = "Bell",
                                                                .HintElementType = HintClickElementType::Disabled});
    Frames(2);
    // Unlike a tap, the second hint below is sent while this menu is still open, and it changes
    // the selection in place.
    auto& panel = PanelOf(PopupType::ServiceBuildingMenu);
    EXPECT_EQ(panel.SelectedUpgradeId(), "Bell");
    ViewEventBus::Publish(EventRequestShowHintOnBuildingUpgrade{.BuildingId = "Reception",
                                                                .HintElementType = HintClickElementType::Disabled});
    Frames(2);
    EXPECT_EQ(panel.SelectedUpgradeId(), "Reception");
    // An id that is neither the building nor one of its upgrades selects nothing.
    Window<ServiceBuildingMenu>(PopupType::ServiceBuildingMenu)->SelectUpgradeById("Kennels");
    // Kennels is an upgrade of Management, so the id exists but not in this building. The earlier
    // selection has to stand and must not be cleared.
    Frames(2);
    EXPECT_EQ(panel.SelectedUpgradeId(), "Reception");
}

TEST_F(Menus, ABuildingHintOpensTheManagementWindowOnBuildOrSwitchesAnOpenOneToIt) {
    // A hint of this kind leaves BuildingId empty and names the building to buy in its postfix.
    const auto hintBuy = [this] {
        ViewEventBus::Publish(EventRequestShowHintOnBuildingUpgrade{.HintElementType = HintClickElementType::BuyBuilding,
                                                                    .HintElementPostfix = "Canteen"});
        Frames(2);
    };
    // Returns whether Build and Stats are on, in that order. The null check is an EXPECT because
    // ASSERT macros can't be used in a function that returns a value.
    const auto tabs = [this] {
        auto* window = Window<ManagementWindow>(PopupType::ManagementWindow);
        EXPECT_NE(window, nullptr);
        auto* root = window->Owner().Find("Panel/Tabs");
        return std::pair{root->Find("Build")->GetComponent<GroupedToggle>()->IsActive(),
                         root->Find("Stats")->GetComponent<GroupedToggle>()->IsActive()};
    };
    hintBuy();
    EXPECT_EQ(tabs(), std::pair(true, false));
    // The player moved to Stats; a second hint finds the window open and turns Build back on.
    PopupManager::Instance()->GetPopupByType<ManagementWindow>(PopupType::ManagementWindow)->SwitchToToggle(ManagemenWindowTab::Stats);
    EXPECT_EQ(tabs(), std::pair(false, true));
    // Switched in place, not opened a second time (which would move the camera to it again).
    Published<EventChangeCameraState> cameraMoves;
    hintBuy();
    EXPECT_EQ(tabs(), std::pair(true, false));
    EXPECT_TRUE(cameraMoves.seen.empty());
}

TEST_F(Menus, ASelectedWidgetTakesItsBackAtOnceAndItsIconColourOverAFifthOfASecond) {
    Tap("Reception");
    auto& panel = PanelOf(PopupType::ServiceBuildingMenu);
    // The bell is chosen because it starts at level 0, so its icon begins faded and the change can
    // be measured.
    auto* bell = panel.Widgets().at(2);
    ASSERT_EQ(bell->UpgradeId, "Bell");
    auto& icon = *bell->Owner().Find("Icon")->GetComponent<engine::Icon>();
    auto& back = *bell->Owner().GetComponent<engine::Image>();
    // Not bought: the icon is faded.
    EXPECT_NEAR(icon.Tint.A, 0.45f, 0.01f);
    panel.SelectUpgradeAt(2);
    // Three frames are 0.05 seconds, a quarter of the fade: the back already has its final colour
    // while the icon's alpha must lie strictly between 0.45 and 1.
    Frames(3);
    EXPECT_TRUE(bell->IsSelected());
    EXPECT_EQ(back.Tint, engine::Color::FromHex(0xFFE59A));
    EXPECT_GT(icon.Tint.A, 0.46f);
    EXPECT_LT(icon.Tint.A, 0.99f);
    // 15 frames since the selection make 0.25 seconds, past the 0.2 that the fade takes.
    Frames(12);
    EXPECT_FLOAT_EQ(icon.Tint.A, 1.0f);
    // A quick change of mind stops the running fade and heads back from where it had got to.
    panel.SelectUpgradeAt(0);
    // Stops the fade back to 0.45 after 0.05 seconds, so the next selection arrives while it is
    // still running.
    Frames(3);
    panel.SelectUpgradeAt(2);
    Frames(1);
    EXPECT_GT(icon.Tint.A, 0.46f);
    // Longer than a whole fade again; if the interrupted one were still at work, the icon would
    // not settle at full alpha.
    Frames(15);
    EXPECT_FLOAT_EQ(icon.Tint.A, 1.0f);
}

TEST_F(Menus, TheShortcutsJoinABuildingMenuOnlyInADeveloperRunAndUpgradeThatBuilding) {
    // The player's menus carry none.
    Tap("Reception");
    ASSERT_NE(Window<ServiceBuildingMenu>(PopupType::ServiceBuildingMenu), nullptr);
    EXPECT_EQ(Window<ServiceBuildingMenu>(PopupType::ServiceBuildingMenu)->CheatWidget(), nullptr);
    Close(PopupType::ServiceBuildingMenu);

    for (const char* file : {"UI/Debug/BuildingCheats.json", "UI/Debug/DebugButton.json", "UI/Kit/SecondaryButton.json",
                             "UI/Kit/Button.json"})
        assets.Write(file, ReadShipped(file));
    // Templates and classes are added only now, so the check above has seen the menu without them.
    // The classes come before the component that makes use of them.
    RegisterDebugClasses(app->Classes());
    app->Scenes().Active()->CreateObject("DeveloperTools").AddComponent<BuildingMenuCheats>();
    Tap("Reception");
    auto* menu = Window<ServiceBuildingMenu>(PopupType::ServiceBuildingMenu);
    auto* cheats = menu->CheatWidget();
    ASSERT_NE(cheats, nullptr);
    EXPECT_TRUE(cheats->Owner().ActiveInHierarchy());
    EXPECT_EQ(cheats->BuildingId(), "Reception");
    // Raises each upgrade by one step and does not fill it: the desk goes from 1 to 2 of its 3
    // levels and the bell from 0 to 1.
    cheats->UpgradeAll();
    Frames(1);
    auto reception = buildings->GetBuildingById("Reception");
    EXPECT_EQ(reception->GetUpgradeLevel("Desk"), 2);
    EXPECT_EQ(reception->GetUpgradeLevel("Bell"), 1);
    EXPECT_EQ(PanelOf(PopupType::ServiceBuildingMenu).Widgets().at(2)->IsPurchased(), true);

    // Hidden as a menu opens, and shown again with that menu's building.
    Close(PopupType::ServiceBuildingMenu);
    Tap("Energy");
    auto* room = Window<RoomBuildingMenu>(PopupType::RoomBuildingMenu);
    ASSERT_NE(room, nullptr);
    ASSERT_NE(room->CheatWidget(), nullptr);
    EXPECT_TRUE(room->CheatWidget()->Owner().ActiveInHierarchy());
    // Each menu has to carry the id of the building it was opened for, or the shortcuts would
    // upgrade the one tapped before.
    EXPECT_EQ(room->CheatWidget()->BuildingId(), "Energy");
    Close(PopupType::RoomBuildingMenu);
    Tap("Reception");
    // The same widget as at the first opening, so showing the menu again must not add a second set
    // of shortcuts.
    EXPECT_EQ(Window<ServiceBuildingMenu>(PopupType::ServiceBuildingMenu)->CheatWidget(), cheats);
    EXPECT_TRUE(cheats->Owner().ActiveInHierarchy());
}

TEST_F(Menus, AFullyUpgradedBuildingShowsTheCompleteMarkInPlaceOfThePurchaseArea) {
    Tap("Energy");
    auto* menu = Window<RoomBuildingMenu>(PopupType::RoomBuildingMenu);
    ASSERT_NE(menu, nullptr);
    // The upgrade is made in the buildings system and not by a purchase in the panel, so the open
    // menu is told to refresh afterwards.
    buildings->FullyUpgradeBuildingById("Energy");
    menu->RefreshBuildingUpgradesPanel();
    Frames(1);
    auto& panel = PanelOf(PopupType::RoomBuildingMenu);
    // Seen by the player, not merely switched on under a hidden purchase area.
    EXPECT_TRUE(panel.Owner().Find("Info/Full")->ActiveInHierarchy());
    EXPECT_FALSE(panel.Owner().Find("Info/Buy")->ActiveInHierarchy());
}

TEST_F(Menus, AMenuShownAgainWhileOpenBindsOnceAndStartsWithNothingSelected) {
    auto origin = buildings->GetBuildingById("Reception")->GetViewOrigin();
    // Taken before a menu is open; the checks below compare against it, so listeners from
    // elsewhere don't matter. It is used for the Vault at the end too, which relies on both
    // buildings starting with the same number.
    const auto statListeners = origin->Stats.KeyModified.Count();
    auto vaultOrigin = buildings->GetBuildingById("Vault")->GetViewOrigin();

    Tap("Reception");
    auto& panel = PanelOf(PopupType::ServiceBuildingMenu);
    Select(panel, 2);
    EXPECT_EQ(panel.SelectedUpgradeId(), "Bell");
    // Shown again (a hint, a swipe) without a selection of its own.
    auto* menu = Window<ServiceBuildingMenu>(PopupType::ServiceBuildingMenu);
    menu->Show(Tessarn::PopupSystem::PopupArgs(BuildingMenuArgs{.View = ViewOf("Reception")}));
    // The bell was selected before; showing the menu without an upgrade id has to drop that and
    // leave neither an id nor an active widget.
    EXPECT_EQ(panel.SelectedUpgradeId(), "");
    EXPECT_EQ(panel.ActiveWidget(), nullptr);
    // The menu's income line and its stats panel each follow the building once.
    EXPECT_EQ(origin->Stats.KeyModified.Count(), statListeners + 2);

    Close(PopupType::ServiceBuildingMenu);
    // Hiding has to remove both listeners, or each opening would leave two more behind.
    EXPECT_EQ(origin->Stats.KeyModified.Count(), statListeners);
    Tap("Vault");
    ASSERT_NE(Window<VaultBuildingMenu>(PopupType::VaultBuildingMenu), nullptr);
    // Measured with the Vault's menu already open, so showing it again must leave the count
    // exactly as it is.
    const auto coinListeners = ViewCommonVars::Current().Currencies.KeyModified.Count();
    Window<VaultBuildingMenu>(PopupType::VaultBuildingMenu)
        ->Show(Tessarn::PopupSystem::PopupArgs(BuildingMenuArgs{.View = ViewOf("Vault")}));
    EXPECT_EQ(ViewCommonVars::Current().Currencies.KeyModified.Count(), coinListeners);
    EXPECT_EQ(vaultOrigin->Stats.KeyModified.Count(), statListeners + 1);
}

TEST_F(Menus, TheLevelUpAsksForCoinsThenStartsAndOffersTheGemFinishAndItsRowFollowsTheEnd) {
    Published<EventRequestShowHintOnCurrencyPanel> hints;
    // Less than the price of 100, which shows below as 1000 coins becoming 900.
    SetCoins(50);
    Tap("Reception");
    auto& panel = PanelOf(PopupType::ServiceBuildingMenu);
    Select(panel, 0);
    EXPECT_EQ(panel.State(), BuildingMenuState::BuildingSimple);
    // The button looks locked but still answers: the press is what sends the player to the coin
    // counter.
    EXPECT_TRUE(panel.PurchaseButton()->IsLocked);
    Press(panel);
    ASSERT_EQ(hints.seen.size(), 1u);
    EXPECT_EQ(hints.seen[0].CurrencyType, CurrencyType::Soft);

    SetCoins(1000);
    // From here the same press means something else. It first starts the level-up, and once that
    // is running it asks for the gem finish.
    Press(panel);
    EXPECT_FLOAT_EQ(Coins(), 900);
    EXPECT_EQ(panel.State(), BuildingMenuState::BuildingUpgrading);
    // Too few gems for the finish: the gem counter is hinted, nothing is skipped.
    Press(panel);
    ASSERT_EQ(hints.seen.size(), 2u);
    EXPECT_EQ(hints.seen[1].CurrencyType, CurrencyType::Hard);

    // The clock moves 61 seconds in two ticks, after which the level-up has ended without gems and
    // the panel is back in its simple state.
    Pass(60);
    Pass(1);
    EXPECT_EQ(panel.State(), BuildingMenuState::BuildingSimple);
    // The first row belongs to the building itself and has to show its level again once the work
    // is over.
    EXPECT_EQ(panel.Widgets()[0]->ShowsLevel(), true);
    EXPECT_EQ(buildings->GetBuildingById("Reception")->Level(), 2);
}

TEST_F(Menus, AnUpgradeStepIsPricedInTheCurrencyOfItsNextLevelAndAnEnergyNeedOfZeroOrLessPasses) {
    auto origin = buildings->GetBuildingById("Reception")->GetViewOrigin();
    // The bell's first level costs coins, its second gems.
    EXPECT_EQ(BuildingUpgradesPanel::StepCurrency(*origin, "Bell"), CurrencyType::Soft);
    // Sets the bell to level 1, which is not its top: the step that follows is the one priced in
    // gems.
    buildings->GetBuildingById("Reception")->SetUpgradesFullById("Bell", 1);
    EXPECT_EQ(BuildingUpgradesPanel::StepCurrency(*origin, "Bell"), CurrencyType::Hard);

    Published<EventRequestShowHintOnCurrencyPanel> hints;
    Published<EventRequestShowHintOnCurrencyPanelEnergy> energyHints;
    SetCoins(10000);
    // No free energy at all, so a need passes here only because it is zero or less.
    ViewCommonVars::Current().FreeEnergyLeft = 0;
    Tap("Reception");
    auto& panel = PanelOf(PopupType::ServiceBuildingMenu);
    EXPECT_TRUE(panel.IsEnoughEnergyFor(0));
    EXPECT_TRUE(panel.IsEnoughEnergyFor(-3));
    Select(panel, 2);
    // 10000 coins don't help, since the step is paid in gems; the result names the missing
    // currency so that the hint can point at the right counter.
    const auto check = panel.IsEnoughCurrencyForUpgrade("Bell");
    EXPECT_FALSE(check.Enough);
    EXPECT_EQ(check.Currency, CurrencyType::Hard);
    EXPECT_TRUE(panel.Widgets()[2]->IsDonateItem());
    Press(panel);
    // The order of checks matters to the player: with no free energy left, the press must still
    // lead to the gem counter and not to the energy one.
    EXPECT_TRUE(energyHints.seen.empty());
    ASSERT_EQ(hints.seen.size(), 1u);
    EXPECT_EQ(hints.seen[0].CurrencyType, CurrencyType::Hard);
}

TEST_F(Menus, ARunningResearchGoesStraightToItsGemFinish) {
    Published<EventRequestShowHintOnCurrencyPanel> hints;
    Published<EventRequestTryingBuildingUpgrade> requests;
    SetCoins(1000);
    Tap("Management");
    auto& panel = PanelOf(PopupType::RoomBuildingMenu);
    // The level-up comes first, then the upgrades, then the research, whose id is the researched
    // building's with "Research_" in front.
    EXPECT_EQ(WidgetIds(panel), (std::vector<std::string>{"Management", "Kennels", "Research_Canteen"}));
    Select(panel, 2);
    EXPECT_EQ(panel.State(), BuildingMenuState::ResearchSimple);
    Press(panel);
    // The research costs 300 of the 1000 coins.
    EXPECT_FLOAT_EQ(Coins(), 700);
    Frames(1);
    // The row is selected again after the purchase, and the panel then reads the research as
    // running.
    Select(panel, 2);
    EXPECT_EQ(panel.State(), BuildingMenuState::ResearchUpgrading);
    ASSERT_EQ(requests.seen.size(), 1u);
    // The finish wants gems only: the check names them and no energy or level hint comes first.
    Press(panel);
    // A finish that can't be paid publishes no request: the one counted is still the start of the
    // research.
    EXPECT_EQ(requests.seen.size(), 1u);
    ASSERT_EQ(hints.seen.size(), 1u);
    EXPECT_EQ(hints.seen[0].CurrencyType, CurrencyType::Hard);
    // With gems in the wallet the same press goes through and publishes the second request.
    wallet->SetCurrencyUntracked(CurrencyType::Hard, 1000);
    Press(panel);
    EXPECT_EQ(requests.seen.size(), 2u);
}

TEST_F(Menus, TheVaultsSafeLockedByTheOfficeLevelHintsAtTheRequirement) {
    Published<EventRequestShowHintOnRoomRequirementsPanel> requirementHints;
    Published<EventRequestTryingBuildingUpgrade> requests;
    SetCoins(10000);
    Tap("Vault");
    auto* vault = Window<VaultBuildingMenu>(PopupType::VaultBuildingMenu);
    ASSERT_NE(vault, nullptr);
    // A tap without a position selects the safe here, where the Reception's menu would select the
    // level-up.
    EXPECT_EQ(vault->SelectedUpgradeId(), "Safe");
    vault->Btn_PurchaseUpgrade();
    // Coins are plentiful, so the requirement alone stops the press. It is hinted and no request
    // goes out.
    EXPECT_EQ(requirementHints.seen.size(), 1u);
    EXPECT_TRUE(requests.seen.empty());
    // The office at level 2 opens the safe's next level.
    buildings->GetBuildingById("Management")->SetLevel(2);
    // The level was changed outside the menu, so the menu is refreshed before the second press.
    vault->UpdateUi();
    vault->Btn_PurchaseUpgrade();
    EXPECT_EQ(requests.seen.size(), 1u);
}

TEST_F(Menus, TheVaultsOfferCardStaysHiddenWhileTheShopDoesNotSellItsOffer) {
    Tap("Vault");
    auto* vault = Window<VaultBuildingMenu>(PopupType::VaultBuildingMenu);
    ASSERT_NE(vault, nullptr);
    auto* card = vault->Owner().Find("Panel/Sheet/Body/ManagerOffer");
    ASSERT_NE(card, nullptr);
    // The card and its view have to exist, otherwise a check that it is hidden would say nothing
    // about the rule.
    ASSERT_NE(card->GetComponent<ShopManagerView>(), nullptr);
    // Nothing is on sale in this build, so the card shows neither with nothing owned nor after a change.
    EXPECT_FALSE(card->ActiveSelf());
    ViewCommonVars::Current().ActiveManagerOffers.SetValue(
        engine::MakeShared<std::vector<ManagerOfferType>>(std::vector{ManagerOfferType::AdsOff}));
    // Read without a frame in between, right after the change of offers has been announced to its
    // listeners.
    EXPECT_FALSE(card->ActiveSelf());
    // The rule itself also has to cope with both arguments null and answer that nothing is shown.
    EXPECT_FALSE(VaultBuildingMenu::ShowsManagerOffer(nullptr, nullptr));
}

TEST(MenuRules, VaultFillWarnsFromSevenTenthsAndNeverDrawsANaN) {
    struct Case {
        float Share;
        float Drawn;
        bool Warning;
        bool Full;
    };
    // The limits are inclusive: 0.69 gives no warning, 0.7 does, and 1.0 is already full. 1.4 is
    // drawn as 1 so the bar doesn't overshoot. NaN fails every ordered comparison, so it needs an
    // outcome of its own and counts as full.
    const Case cases[] = {{0.69f, 0.69f, false, false}, {0.7f, 0.7f, true, false}, {1.0f, 1.0f, true, true},
                          {1.4f, 1.0f, true, true},     {std::numeric_limits<float>::quiet_NaN(), 1.0f, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Share);
        const VaultFill fill = VaultFill::Of(c.Share);
        EXPECT_FLOAT_EQ(fill.Share, c.Drawn);
        EXPECT_EQ(fill.Warning, c.Warning);
        EXPECT_EQ(fill.Full, c.Full);
    }
}

TEST(MenuRules, SwitchingWrapsAtBothEndsAndTheInverseSettingTurnsTheDirection) {
    // Arguments are the current index, the number of buildings, the direction and the inverse
    // setting. With three buildings, 2 + 1 wraps to 0 and 0 - 1 wraps to 2; the inverse setting
    // turns +1 into -1, so 0 gives 2 again.
    EXPECT_EQ(BaseBuildingMenu::SwitchIndex(0, 3, +1, false), 1);
    EXPECT_EQ(BaseBuildingMenu::SwitchIndex(2, 3, +1, false), 0);
    EXPECT_EQ(BaseBuildingMenu::SwitchIndex(0, 3, -1, false), 2);
    EXPECT_EQ(BaseBuildingMenu::SwitchIndex(0, 3, +1, true), 2);
    // An index of -1, meaning no current building, steps to the first one. With no buildings at
    // all there is no index to return, hence the empty optional.
    EXPECT_EQ(BaseBuildingMenu::SwitchIndex(-1, 3, +1, false), 0);
    EXPECT_EQ(BaseBuildingMenu::SwitchIndex(0, 0, +1, false), std::nullopt);
}

TEST(MenuRules, ASwipeIsATenthOfTheScreenAndOnlyAReleaseNearABackgroundPressCloses) {
    BuildingMenuSwipe swipe;
    EXPECT_FALSE(swipe.Release({100, 100}));  // no press on the background before it
    swipe.Press({500, 900});
    // On a screen 1080 wide a tenth is 108: 50 to the left is not enough yet, while the 110 of the
    // next move counts as a swipe to the left.
    EXPECT_EQ(swipe.Move({450, 900}, 1080), 0);
    EXPECT_EQ(swipe.Move({390, 900}, 1080), -1);
    EXPECT_EQ(swipe.Move({100, 900}, 1080), 0);  // once per press
    // The press was used up by the swipe, so letting go must not close the menu as well.
    EXPECT_FALSE(swipe.Release({100, 900}));
    swipe.Press({500, 900});
    // A new press makes the next swipe possible; 120 to the right gives the opposite sign.
    EXPECT_EQ(swipe.Move({620, 900}, 1080), +1);
    swipe.Press({500, 900});
    // 6 across and 5 down is about 8 away from the press, near enough to count as a tap on the
    // background.
    EXPECT_TRUE(swipe.Release({506, 905}));
}

TEST(MenuRules, IncomePerHourDividesByTheSettingAndADividerOfZeroOrLessShowsTheDailyFigure) {
    support::ErrorLog log;
    // 48 a day over 24 gives 2. A negative amount gives the same 2, so the result is a size
    // without a sign.
    EXPECT_FLOAT_EQ(BaseBuildingMenu::IncomePerHour(48, 24), 2);
    EXPECT_FLOAT_EQ(BaseBuildingMenu::IncomePerHour(-48, 24), 2);
    EXPECT_TRUE(log.Lines.empty());
    // No division takes place for 0 or -2: the daily 48 comes back unchanged and each call logs
    // one line, which makes the two counted below.
    EXPECT_FLOAT_EQ(BaseBuildingMenu::IncomePerHour(48, 0), 48);
    EXPECT_FLOAT_EQ(BaseBuildingMenu::IncomePerHour(48, -2), 48);
    EXPECT_EQ(log.Lines.size(), 2u);
}

TEST(MenuRules, TheHintIdIsThePostfixAloneForNoneElseTheTypesNameAndThePostfix) {
    // None adds no type name. The other types are joined to the postfix by an underscore, and an
    // underscore inside the postfix, as in "L1_Canteen", is left alone. An empty postfix drops the
    // joining underscore too, so the id does not end in one.
    EXPECT_EQ(BuildingSelectionService::HintId(HintClickElementType::None, "Shop"), "Shop");
    EXPECT_EQ(BuildingSelectionService::HintId(HintClickElementType::BuyUpgrade, "Room"), "BuyUpgrade_Room");
    EXPECT_EQ(BuildingSelectionService::HintId(HintClickElementType::BuyBuilding, "L1_Canteen"), "BuyBuilding_L1_Canteen");
    EXPECT_EQ(BuildingSelectionService::HintId(HintClickElementType::BuyUpgrade, ""), "BuyUpgrade");
}

}  // namespace
