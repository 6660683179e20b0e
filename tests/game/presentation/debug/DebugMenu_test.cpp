/*
 * Opens the developer menu over a set of running services, works its fields and buttons, and
 * checks the effect on the services, the window and the scene. The fixture lets the start-up
 * windows appear, shows the menu on top and waits for it to open. Controls are found by their path
 * inside the menu's template, so renaming an object there breaks these tests. Some handlers are
 * called directly instead of through their button. The last two tests use the same set-up for
 * tools outside the menu: world labels and the renamer of scene objects.
 */
#include <gtest/gtest.h>

#include "../../progression/tutorial/InterfaceFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "game/analytics/outlets/FirebaseService.h"
#include "game/economy/wallet/CurrencySystem.h"
#include "game/assembly/GameBootService.h"
#include "game/framework/events/EventBuses.h"
#include "game/progress/ProgressServiceFactories.h"
#include "game/framework/services/Get.h"
#include "game/framework/time/GameSpeedService.h"
#include "game/presentation/debug/DebugMenu.h"
#include "game/presentation/debug/DebugWorldWidget.h"
#include "game/presentation/input/InputService.h"
#include "game/presentation/windows/PopupQueueService.h"
#include "game/progress/GameStatisticService.h"
#include "game/progress/GeneralStatistic.h"
#include "game/progress/ProgressEvents.h"
#include "game/progress/ProgressModel.h"
#include "game/progress/ProgressStorageService.h"
#include "game/progression/tutorial/DebugTutorialWidget.h"
#include "game/progression/tutorial/TutorialSystem.h"
#include "game/world/useplaces/InteractableObjectView.h"
#include "platform/Clock.h"
#include "platform/Window.h"

namespace interface_test {
namespace {

using Tessarn::Get;
using Tessarn::PopupSystem::DebugMenu;
using Tessarn::PopupSystem::PopupType;

// Each entry gives a name, its settings and a factory; empty braces keep the default settings. No
// vault is listed, and the currency test counts on that.
const Tessarn::ServiceRegistration kServices[] = {
    {"GameBootService", {.Priority = 10000}, &Tessarn::MakeService<Tessarn::GameBootService>},
    {"ProgressValidationService", {.Priority = 10000}, &Tessarn::MakeProgressValidationService},
    {"GameSpeedService", {.Priority = 1100}, &Tessarn::MakeService<Tessarn::GameSpeedService>},
    {"GameStatisticService", {.Priority = 1100}, &Tessarn::MakeGameStatisticService},
    {"FirebaseService", {.Priority = 1000}, &Tessarn::MakeService<Tessarn::FirebaseService>},
    {"ProgressSurfingService", {.Priority = 1000}, &Tessarn::MakeProgressSurfingService},
    {"ProgressWritingService", {.Priority = 1000}, &Tessarn::MakeProgressWritingService},
    {"CurrencySystem", {.Priority = 200}, &Tessarn::MakeService<Tessarn::CurrencySystem>},
    {"InputService", {}, &Tessarn::MakeService<Tessarn::InputService>},
    {"PopupQueueService", {}, &Tessarn::MakeService<Tessarn::PopupQueueService>},
    {"ProgressStorageService", {}, &Tessarn::MakeProgressStorageService},
    {"TutorialSystem", {.Priority = -200}, &Tessarn::MakeService<Tessarn::TutorialSystem>},
};

/// Counts the deliveries of the loaded progress and what the tutorial's skip switch read then.
struct ProgressDeliveries : engine::Lifetime {
    // The switch has to be read during the delivery: the reset turns it off again afterwards, so a
    // later look would show false.
    void OnLoaded(const Tessarn::EventProgressLoaded& e) {
        Progress.push_back(e.Progress.Get());
        SkippingThen.push_back(Get::Service<Tessarn::TutorialSystem>()->IsTutorialSkipping());
    }
    // Kept only to compare addresses; the tests read nothing through these pointers.
    std::vector<Tessarn::PlayerProgressData*> Progress;
    std::vector<bool> SkippingThen;
};

class DeveloperMenu : public InterfaceFixture {
protected:
    DeveloperMenu() : InterfaceFixture(kServices) {
        // The start-up shows its windows first, as in the game: the menu is then the newest.
        Frames(8);
        Manager().ShowPopup(PopupType::DebugMenu);
        menu = Manager().GetPopupByType<DebugMenu>(PopupType::DebugMenu);
        // Gives the opening transition time to finish, so the tests start with a menu that is
        // fully shown.
        Frames(20);
    }
    // Sets the field's text directly, with no key events.
    void Type(engine::Ref<engine::InputField>& field, const std::string& text) { field->SetText(text); }
    // Clicks the first button found under the shortcuts, then the reset group, then the list
    // itself. The name may hold a path: "Coins/Action" is tried as "Shortcuts/Coins/Action" and
    // "Reset/Coins/Action" before it matches as it stands.
    void Press(const std::string& name) {
        engine::GameObject* found = nullptr;
        for (const char* group : {"Shortcuts/", "Reset/", ""}) {
            found = menu->Owner().Find("Panel/Card/Body/List/Content/" + std::string(group) + name);
            if (found) break;
        }
        // A wrong name fails here with that name in the message, before the pointer is used.
        ASSERT_TRUE(found) << name;
        found->GetComponent<engine::Button>()->Click();
    }
    // Takes the path from the list's content down and tries no groups, so a label inside a group
    // needs the group's name as well.
    std::string Text(const std::string& path) {
        return menu->Owner().Find("Panel/Card/Body/List/Content/" + path)->GetComponent<engine::Label>()->Text;
    }
    Tessarn::ProgressStorageService& Storage() { return *Get::Service<Tessarn::ProgressStorageService>(); }

    DebugMenu* menu = nullptr;
};

TEST_F(DeveloperMenu, OpensFromItsTemplateWithItsTextsFromTheSheets) {
    ASSERT_TRUE(menu);
    EXPECT_TRUE(menu->IsShowed());
    EXPECT_TRUE(errors.empty()) << FirstError();
    // A fresh progress has earned nothing, and the sheet's text shows the zero with two decimals.
    EXPECT_EQ(Text("Info/LocationProgress"), "Progress: 0.00");
    EXPECT_EQ(Text("Info/IncomePerHour"), "Income Per Game Hour: 0.00");
    EXPECT_EQ(Text("Coins/Action/Label"), "Add");
    EXPECT_EQ(Text("Shortcuts/SkipNight/Label"), "Skip night");
    // Back goes to the newest window, which is the menu because the fixture showed it last. The
    // frames after it let the closing finish.
    ui->Input().BackPressed();
    Frames(20);
    EXPECT_FALSE(menu->IsShowed());
}

TEST_F(DeveloperMenu, EachCurrencyRowAddsOrTakesItsTypedAmount) {
    auto& wallet = *Get::Service<Tessarn::CurrencySystem>();
    Type(menu->CoinsInputField, "1500");
    // The leading space is deliberate: the amount must still be read as 25.
    Type(menu->GemsInputField, " 25");
    Type(menu->VolunteerInputField, "7");
    for (const char* row : {"Coins/Action", "Gems/Action", "Volunteer/Action"}) Press(row);
    // There is no vault here, so the cap is 0: the coins must not go through the capped path.
    EXPECT_EQ(wallet.GetCurrency(Tessarn::CurrencyType::Soft), 1500);
    EXPECT_EQ(wallet.GetCurrency(Tessarn::CurrencyType::Hard), 25);
    EXPECT_EQ(wallet.GetCurrency(Tessarn::CurrencyType::Volunteer), 7);

    // A negative amount takes away: 1500 - 500 leaves 1000.
    Type(menu->CoinsInputField, "-500");
    Press("Coins/Action");
    // Gems stay at 25, with no rounding to 2 or 3.
    Type(menu->GemsInputField, "2.5");
    Press("Gems/Action");
    EXPECT_EQ(wallet.GetCurrency(Tessarn::CurrencyType::Soft), 1000);
    EXPECT_EQ(wallet.GetCurrency(Tessarn::CurrencyType::Hard), 25) << "not a whole number: that button does nothing";
}

TEST_F(DeveloperMenu, SpeedIsAToggleOfTheGameSpeedFactor) {
    auto& speed = *Get::Service<Tessarn::GameSpeedService>();
    Type(menu->SpeedInputField, "4");
    // The first change goes through the real button, which also proves that the template connects
    // it to the handler. The later ones call the handler itself.
    menu->Owner().Find("Panel/Card/Body/List/Content/Speed/Action")->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(speed.TimeFactor(), 4.0f);
    menu->Btn_SpeedUp();
    EXPECT_EQ(speed.TimeFactor(), 1.0f) << "the same speed again returns to normal";

    // Text that is no number leaves the factor at 1 and logs a warning that names the handler.
    Type(menu->SpeedInputField, "fast");
    menu->Btn_SpeedUp();
    EXPECT_EQ(speed.TimeFactor(), 1.0f);
    ASSERT_FALSE(warnings.empty());
    EXPECT_NE(warnings.back().find("Btn_SpeedUp"), std::string::npos);
}

TEST_F(DeveloperMenu, SkippingTimeMovesTheSavedMomentBackAndShortensTheVipCampaign) {
    auto& progress = *Storage().ProgressData();
    // The campaign time is in seconds: 3 minutes take 180 from 300 and leave 120.
    progress.VipCampaignLeftTime = 300;
    Type(menu->MinuteInputField, "3");
    menu->Btn_SkipTime();
    // The device clock counts milliseconds and the saved moment seconds, hence the division. No
    // frame runs in between, so the two can be compared exactly.
    const std::int64_t now = sim.Device.Time->UtcNowMs() / 1000;
    // Moving the saved moment 180 seconds into the past makes it look as if the player had been
    // away that long.
    EXPECT_EQ(progress.UnixTime, now - 180);
    EXPECT_EQ(progress.VipCampaignLeftTime, 120);
    // An hour is 3600 seconds, far more than the 120 left, so this reaches the floor at zero.
    Type(menu->MinuteInputField, "60");
    menu->Btn_SkipTime();
    EXPECT_EQ(progress.VipCampaignLeftTime, 0) << "never below zero";
    // The skip also closes the menu. No frame has run since, so it is still in its closing
    // transition.
    EXPECT_EQ(menu->State(), Tessarn::PopupSystem::UIElementState::TransitionClose);
}

TEST_F(DeveloperMenu, ResetPublishesTheNewProgressWithTheTutorialSkippedMeanwhile) {
    ProgressDeliveries deliveries;
    // Subscribed after the fixture's start-up, so the first load of the progress is not counted.
    Tessarn::EventBuses::Current().Service.Subscribe<Tessarn::EventProgressLoaded>(
        engine::Bind<&ProgressDeliveries::OnLoaded>(&deliveries));
    Tessarn::PlayerProgressData* old = Storage().ProgressData().Get();
    // Marks the old progress, so that a balance of 0 later shows a real reset.
    old->HardCurrency = 50;
    menu->SkipTutorOnProgressReset->SetIsOn(true);
    Press("ResetProgress");
    ASSERT_EQ(deliveries.Progress.size(), 1u);
    // The reset hands out a new object rather than clearing the old one, so a pointer kept from
    // before no longer leads to the current progress.
    EXPECT_NE(deliveries.Progress[0], old);
    EXPECT_EQ(deliveries.Progress[0], Storage().ProgressData().Get());
    EXPECT_EQ(Storage().ProgressData()->HardCurrency, 0);
    EXPECT_EQ(deliveries.SkippingThen, std::vector<bool>{true});
    // Skipping lasts only as long as the reset; leaving it on would switch the tutorial off for
    // the new game too.
    EXPECT_FALSE(Get::Service<Tessarn::TutorialSystem>()->IsTutorialSkipping());
    EXPECT_TRUE(errors.empty()) << FirstError();
}

TEST_F(DeveloperMenu, TheOrientationButtonSwapsTheWindowAndTheCanvasMatch) {
    const platform::Size before = sim.Device.Screen->GetSize();
    Press("Orientation");
    const platform::Size after = sim.Device.Screen->GetSize();
    EXPECT_EQ(after.Width, before.Height);
    EXPECT_EQ(after.Height, before.Width);
    auto* scaler = core->Find("Canvas")->GetComponent<engine::CanvasScaler>();
    // The match follows the new shape: 0 when the window is now wider than high, otherwise 1. A
    // 540 by 960 window turns into 960 by 540 and gets 0.
    EXPECT_EQ(scaler->Match, before.Width < before.Height ? 0.0f : 1.0f);
    // A second press swaps the sides again and restores the first match.
    Press("Orientation");
    EXPECT_EQ(sim.Device.Screen->GetSize().Width, before.Width);
    EXPECT_EQ(scaler->Match, before.Width < before.Height ? 1.0f : 0.0f);
}

TEST_F(DeveloperMenu, ManagersAndPurchaseHistoryAreCleared) {
    // Both records are filled by hand first, so that the buttons have something to clear.
    Storage().ProgressData()->Managers = {Tessarn::ManagerOfferType::AdsOff};
    Get::Service<Tessarn::GameStatisticService>()->GeneralStatistic().IapPurchaseData["gems_1"] = 2;
    Press("DisableManagers");
    Press("CleanIapHistory");
    EXPECT_TRUE(Storage().ProgressData()->Managers.empty());
    EXPECT_TRUE(Get::Service<Tessarn::GameStatisticService>()->GeneralStatistic().IapPurchaseData.empty());
    EXPECT_TRUE(errors.empty()) << FirstError();
}

TEST_F(DeveloperMenu, TheBarsAndTheLogViewerOpenFromTheMenu) {
    // The bars and the log viewer have templates of their own and must be in the scene before the
    // menu's buttons can open them.
    templates->Instantiate("UI/DeveloperTools", *core);
    templates->Instantiate("UI/Debug/LogViewer", *core);
    engine::GameObject* language = core->Find("DeveloperTools/Safe/LanguageBar/Content");
    engine::GameObject* video = core->Find("DeveloperTools/Safe/VideoBar/Content");
    engine::GameObject* log = core->Find("LogViewer/Safe/Content");
    // Everything below goes through these pointers, so a changed path in a template stops the test
    // here.
    ASSERT_TRUE(language && video && log);
    EXPECT_FALSE(language->ActiveSelf() || video->ActiveSelf() || log->ActiveSelf()) << "hidden until asked for";
    EXPECT_EQ(language->Find("Title")->GetComponent<engine::Label>()->Text, "EN");

    Press("LanguageBar");
    Press("VideoBar");
    EXPECT_TRUE(language->ActiveSelf());
    EXPECT_TRUE(video->ActiveSelf());
    // The same button hides the bar again, so each press flips its state.
    Press("LanguageBar");
    EXPECT_FALSE(language->ActiveSelf());
    engine::GameObject* tutorial = core->Find("DeveloperTools/Safe/TutorialBar/Content");
    ASSERT_TRUE(tutorial);
    EXPECT_FALSE(tutorial->ActiveSelf());
    Press("TutorialBar");
    EXPECT_TRUE(tutorial->ActiveSelf());
    // Every call adds a line: the title ends up with both steps, joined by one line break and with
    // none at the end.
    Tessarn::DebugTutorialWidget::Current()->AddTutorialDebug("step 1");
    Tessarn::DebugTutorialWidget::Current()->AddTutorialDebug("step 2");
    EXPECT_EQ(tutorial->Find("Title")->GetComponent<engine::Label>()->Text, "step 1\nstep 2");

    // Logged while the viewer is still closed, so the text has to be kept until it opens.
    engine::Log::Info("the kennel door squeaks");
    Press("LogViewer");
    EXPECT_TRUE(log->ActiveSelf());
    const std::string& lines = log->Find("Sheet/Body/Lines")->GetComponent<engine::Label>()->Text;
    // Searched for, not compared as a whole, because other lines may have been logged as well.
    EXPECT_NE(lines.find("the kennel door squeaks"), std::string::npos);
    log->Find("Sheet/TitleBand/Close")->GetComponent<engine::Button>()->Click();
    EXPECT_FALSE(log->ActiveSelf());
    EXPECT_TRUE(errors.empty()) << FirstError();
}

TEST_F(DeveloperMenu, WorldLabelsFollowTheirPointAndTextUntilGivenBack) {
    templates->Instantiate("UI/DeveloperTools", *core);
    auto* container = core->Find("DeveloperTools/Safe/WorldWidgets")->GetComponent<Tessarn::DebugWorldWidgetsContainer>();
    ASSERT_TRUE(container);
    glm::vec3 point{1, 2, 3};
    int ticks = 0;
    // The widget asks both functions again as frames run instead of keeping their first answers.
    // They capture locals by reference, so the widget has to be given back before point and ticks
    // go out of scope.
    Tessarn::DebugWorldWidget* widget =
        container->Spawn([&point] { return point; }, [&ticks] { return "tick " + std::to_string(++ticks); });
    ASSERT_TRUE(widget);
    Frames(1);
    EXPECT_EQ(widget->WorldPosition(), point);
    point = {4, 5, 6};
    Frames(1);
    EXPECT_EQ(widget->WorldPosition(), point);
    // Compared with the running count, so the test does not depend on how often a frame asks for
    // the text.
    EXPECT_EQ(widget->Text->Text, "tick " + std::to_string(ticks));

    container->Despawn(*widget);
    // Taken after the return: from here on a single further call would change the count.
    const int before = ticks;
    Frames(2);
    EXPECT_EQ(ticks, before) << "a widget given back calls nothing";
    EXPECT_TRUE(errors.empty()) << FirstError();
}

TEST_F(DeveloperMenu, TheSceneRenamerNamesOrdersAndNumbersTheUsePlacesOfItsObjects) {
    auto& renamer = core->CreateObject("Renamer").AddComponent<Tessarn::ObjectsArrayRenamer>();
    renamer._namePrefix = "Bowl_";
    renamer._namePostfix = "_A";
    renamer._startIndex = 3;
    std::vector<engine::GameObject*> objects;
    auto& list = core->CreateObject("List");
    // A sibling that is not in the array, created first so that it stands in the way when the
    // children are sorted.
    core->CreateObject("Other", &list);
    // The names are out of alphabetical order, so the results can come only from the order of the
    // array.
    for (const char* name : {"c", "a", "b"}) {
        objects.push_back(&core->CreateObject(name, &list));
        renamer._objects.emplace_back(objects.back());
    }
    // The first and the last hold a use-place somewhere below them; the middle one holds none.
    auto& first = core->CreateObject("Place", &core->CreateObject("Holder", objects[0])).AddComponent<Tessarn::InteractableObjectView>();
    // This use-place sits on the object itself, while the first one is two levels down; both must
    // be found.
    auto& last = objects[2]->AddComponent<Tessarn::InteractableObjectView>();

    // The Id is the prefix, a running number from the start index, and the postfix. The number
    // moves on only when a use-place is found: the first gets 3, the middle object is passed over,
    // the last gets 4.
    renamer.RenameInteractablePlaces();
    EXPECT_EQ(first.Id, "Bowl_3_A");
    EXPECT_EQ(last.Id, "Bowl_4_A") << "an object without a use-place takes no number";

    // Objects are numbered by their place in the array and without the postfix, so the third gets
    // 3 + 2 = 5 although its use-place is number 4.
    renamer.RenameObjects();
    EXPECT_EQ(objects[0]->Name(), "Bowl_3");
    EXPECT_EQ(objects[2]->Name(), "Bowl_5");
    // Children take their array index as sibling index. With the extra child still in front, these
    // two would be at 2 and 3.
    renamer.SortChildren();
    EXPECT_EQ(objects[1]->GetTransform().SiblingIndex(), 1);
    EXPECT_EQ(objects[2]->GetTransform().SiblingIndex(), 2);
    EXPECT_TRUE(errors.empty()) << FirstError();
}

}  // namespace
}  // namespace interface_test
