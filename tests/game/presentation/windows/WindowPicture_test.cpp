#include <string>
#include <utility>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "game/economy/offline/OfflineIncomeWindow.h"
#include "game/presentation/debug/DebugTools.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/presentation/windows/generic/ConfirmWindow.h"
#include "game/progression/tutorial/TutorialDialogueWindow.h"
#include "game/shop/catalogue/PurchaseErrorPopup.h"
#include "game/shop/catalogue/TestPurchaseWindow.h"
#include "game/shop/catalogue/UIIapItemPurchaseHandler.h"
#include "game/world/buildings/BuildingViewOrigin.h"
#include "game/world/buildings/construction/BuildingConstructionArgs.h"
#include "game/world/buildings/construction/ConstructionWindowArgs.h"
#include "game/world/buildings/research/ResearchTimer.h"
#include "game/world/buildings/research/ResearchWindowArgs.h"
#include "game/progression/tutorial/TutorialElement.h"
#include "support/WorldPicture.h"

namespace {

using namespace engine;
using Tessarn::PopupSystem::ConfirmWindowArgs;
using Tessarn::PopupSystem::PopupArgs;
using Tessarn::PopupSystem::PopupManager;
using Tessarn::PopupSystem::PopupType;

// The confirmation window over the first location, as the player sees it on a small and a large
// phone: it builds without a logged error and is written beside the build as a picture. The
// developer tools are placed as the driver places them.
class WindowPicture : public support::WorldPicture {
protected:
    void Prepare() override { Tessarn::InstallDebugTools(*app); }
    void Picture(PopupType type, const PopupArgs& args, const std::string& name) {
        PopupManager::Instance()->ShowPopup(type, args);
        for (int i = 0; i < 40; ++i) Draw();
        EXPECT_TRUE(errors.empty()) << errors.front();
        EXPECT_TRUE(PopupManager::Instance()->IsPopupShowed(type));
        Save("windows_" + name);
    }
};

TEST_P(WindowPicture, TheConfirmationWindowOverTheWorld) {
    ConfirmWindowArgs args;
    args.Title = "Leave the shelter?";
    args.Description = "The pets will be waiting for you when you come back.";
    args.YesButtonText = "Leave";
    args.NoButtonText = "Stay";
    PopupManager::Instance()->ShowPopup(PopupType::ConfirmWindow, PopupArgs(args));
    for (int i = 0; i < 40; ++i) Draw();
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_TRUE(PopupManager::Instance()->IsPopupShowed(PopupType::ConfirmWindow));
    Save("windows_confirm");
}

// The windows of no single feature: settings, speed-up, the purchase wait, the social logout, the
// analytics events and the loading screen.
TEST_P(WindowPicture, TheGenericWindowsOverTheWorld) {
    for (auto [type, name] : {std::pair{PopupType::SettingsWindow, "settings"}, std::pair{PopupType::SpeedUpWindow, "speedup"},
                              std::pair{PopupType::GenericLoadingPopup, "purchasing"},
                              std::pair{PopupType::FacebookLogoutWindow, "logout"}, std::pair{PopupType::FBAnalyticsWindow, "analytics"}}) {
        Picture(type, PopupArgs{}, name);
        PopupManager::Instance()->HidePopupByType(type);
        for (int i = 0; i < 30; ++i) Draw();
    }
    Picture(PopupType::LoadingScreenWindow, PopupArgs{}, "loading");
}

// The local store's test-purchase card, answered by its Buy button, and the error window of a
// cancelled purchase.
TEST_P(WindowPicture, TheTestPurchaseCardAndThePurchaseErrorOverTheWorld) {
    using namespace Tessarn::PopupSystem;
    std::vector<platform::TestPurchaseAnswer> answers;
    Picture(PopupType::IapConnectionPopup,
            PopupArgs(TestPurchaseArgs{"Jar of Gems", "$9.99", [&](auto answer) { answers.push_back(answer); }}),
            "test_purchase");
    auto* card = PopupManager::Instance()->GetPopupByType<TestPurchaseWindow>(PopupType::IapConnectionPopup);
    card->Owner().Find("Panel/Card/Buttons/Buy")->GetComponent<engine::Button>()->OnClick.Invoke();
    card->HandleCloseButton();
    EXPECT_EQ(answers, std::vector{platform::TestPurchaseAnswer::Buy}) << "a showing answers once";
    for (int i = 0; i < 30; ++i) Draw();

    PopupManager::Instance()->ShowPopup(PopupType::OperationFailedPopup);
    PopupManager::Instance()->GetPopupByType<PurchaseErrorPopup>(PopupType::OperationFailedPopup)
        ->Set(Tessarn::UIIapItemPurchaseHandler::FailureText("Jar of Gems", "UserCancelled"));
    for (int i = 0; i < 40; ++i) Draw();
    EXPECT_TRUE(errors.empty()) << errors.front();
    Save("windows_purchase_failed");
}

// The developer tools' button over the world, then the developer menu open.
TEST_P(WindowPicture, TheDeveloperMenuOverTheWorld) {
    for (int i = 0; i < 5; ++i) Draw();
    Save("devtools");
    PopupManager::Instance()->ShowPopup(PopupType::DebugMenu);
    for (int i = 0; i < 40; ++i) Draw();
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_TRUE(PopupManager::Instance()->IsPopupShowed(PopupType::DebugMenu));
    Save("devmenu");

    // Its list scrolled to the end.
    auto* menu = dynamic_cast<Component*>(&PopupManager::Instance()->GetPopupByType(PopupType::DebugMenu));
    menu->Owner().Find("Panel/Card/Body/List")->GetComponent<ScrollView>()->SetNormalizedPosition({0, 0});
    for (int i = 0; i < 5; ++i) Draw();
    Save("devmenu_end");
}

// A tutorial line with its pointer at a point of the screen.
TEST_P(WindowPicture, TheTutorialDialogueWithItsPointer) {
    // The part pointed at: a spot of the interface right of the middle.
    auto& object = app->Scenes().Active()->CreateObject("Target");
    object.GetTransform().SetParent(&PopupManager::Instance()->_canvas->Owner().GetTransform());
    object.AddComponent<RectTransform>().AnchoredPosition = {220, 200};
    auto& element = object.AddComponent<Tessarn::TutorialElement>();
    Tessarn::PopupSystem::TutorialDialogueWindowArgs args;
    args.DialogueData.Name = "Tutor_Welcome";
    args.DialogueData.Speech.MentorType = Tessarn::MentorType::Manager;
    args.PointerData = Tessarn::TutorialPointerData{.TutorElement = engine::Ref<Tessarn::TutorialElement>(&element)};
    PopupManager::Instance()->ShowPopup(PopupType::TutorialWindow);
    PopupManager::Instance()->GetPopupByType<Tessarn::PopupSystem::TutorialDialogueWindow>(PopupType::TutorialWindow)->Set(args);
    for (int i = 0; i < 40; ++i) Draw();
    EXPECT_TRUE(errors.empty()) << errors.front();
    Save("tutorial_dialogue");
}

// The offline income window with the vault below and past its warning, with and without the video.
TEST_P(WindowPicture, TheOfflineIncomeWindowOverTheWorld) {
    using Tessarn::PopupSystem::OfflineIncomeWindowArgs;
    const std::pair<OfflineIncomeWindowArgs, const char*> shown[] = {
        {{.Income = 12480, .CurrencyCurrent = 3200, .CurrencyCapacity = 40000, .CanDoubleIncome = true}, "offline_double"},
        {{.Income = 12480, .CurrencyCurrent = 3200, .CurrencyCapacity = 40000, .CanDoubleIncome = false}, "offline"},
        {{.Income = 4000, .CurrencyCurrent = 36000, .CurrencyCapacity = 40000, .IncomeOverSafeCap = 8480}, "offline_full"},
        {{.Income = 900, .CurrencyCurrent = 30000, .CurrencyCapacity = 40000, .CanDoubleIncome = true}, "offline_warning_double"},
    };
    for (const auto& [args, name] : shown) {
        Picture(PopupType::OfflineIncomeWindow, PopupArgs(args), name);
        PopupManager::Instance()->HidePopupByType(PopupType::OfflineIncomeWindow);
        for (int i = 0; i < 30; ++i) Draw();
    }
}

// The construction and research windows of a bedroom being raised to its second level, with a
// research of the management building beside it.
TEST_P(WindowPicture, TheConstructionAndResearchWindowsOverTheWorld) {
    auto origin = engine::MakeShared<Tessarn::BuildingViewOrigin>();
    origin->BuildingId = "Bedroom";
    origin->LocalizeId = "Bedroom";
    origin->IconId = "Buildings/Bedroom";
    origin->BuildingLevels.resize(3);
    origin->BuildingLevels[1].BuildingTime = 3600;
    origin->BuildingLevels[1].PurchasePrice = 1100;
    origin->CurrentBuildingLevel.SetValue(1);
    origin->ConstructionTimer.SetValue(2520);
    origin->IsUnderConstruction.SetValue(true);
    origin->Upgrades.Add("L1_Research_Pets", 1);
    origin->UpgradeLocalizations["L1_Research_Pets"] = "Research_Pets";
    origin->UpgradeIcons["L1_Research_Pets"] = "Upgrades/Research_Pets";
    const Tessarn::ConstructionWindowArgs construction{.Origin = origin, .SkipCost = 24};
    Tessarn::ResearchWindowArgs research{.Timer = engine::MakeShared<Tessarn::ResearchTimer>(), .Origin = origin,
                                         .ResearchId = "L1_Research_Pets", .SkipCost = 9};
    research.Timer->SetValue(640);
    const std::pair<PopupType, PopupArgs> shown[] = {
        {PopupType::ConstructionInProgress, PopupArgs(construction)},
        {PopupType::ConstructionDone, PopupArgs(construction)},
        {PopupType::ResearchInProgress, PopupArgs(research)},
        {PopupType::ResearchDoneWindow, PopupArgs(research)},
        {PopupType::BuildingConstructionWindow, PopupArgs(Tessarn::BuildingConstructionArgs{.Origin = origin})}};
    for (const auto& [type, args] : shown) {
        Picture(type, args, engine::EnumName(type));
        PopupManager::Instance()->HidePopupByType(type);
        for (int i = 0; i < 30; ++i) Draw();
    }
}

INSTANTIATE_TEST_SUITE_P(Phones, WindowPicture, support::PhoneSizes(), support::PhoneName);

}  // namespace
