/*
 * Covers the upgrade button, the progress block and the management line, first through their
 * static rules and then as live widgets. The rule tests need no application and pass numbers
 * straight to the price, shortage, fill and percent functions. The widget tests write small JSON
 * templates into a temporary asset folder, start an application with the wallet as its one
 * service, and check sprites, tints and active flags. Free energy is held in view variables shared
 * between tests, so the fixture puts it back to 0.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/resources/PaletteLoader.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RegisterUiClasses.h"
#include "game/economy/wallet/CurrencySystem.h"
#include "game/framework/services/Get.h"
#include "game/framework/services/ServiceLocator.h"
#include "game/framework/services/ServiceRegistration.h"
#include "game/presentation/hud/HudClasses.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/presentation/windows/RegisterWindowClasses.h"
#include "game/world/buildings/widgets/BuildingStates.h"
#include "game/world/buildings/widgets/UpgradeButton.h"
#include "game/world/buildings/widgets/UpgradeProgressView.h"
#include "platform/Platform.h"
#include "support/AssetFolder.h"

namespace {

using namespace Tessarn;

// The no-break space as UTF-8 bytes, which the expected prices use between thousands; an ordinary
// space would not compare equal.
constexpr const char* kNbsp = "\xC2\xA0";

// The halves go to the even neighbour: 1234.5 becomes 1234, 1235.5 becomes 1236 and 2.5 becomes 2.
// Each of these values is exact in a float, so they are true ties. Without the icon the sprite tag
// goes and the number alone is left.
TEST(UpgradeWidgetRules, PricesRoundTiesToEvenAndCarryTheCurrencySprite) {
    struct Case {
        CurrencyType type;
        float cost;
        bool icon;
        std::string text;
    } cases[] = {
        {CurrencyType::Soft, 1234.5f, true, std::string("<sprite=1> 1") + kNbsp + "234"},
        {CurrencyType::Soft, 1235.5f, true, std::string("<sprite=1> 1") + kNbsp + "236"},
        {CurrencyType::Hard, 12, true, "<sprite=3> 12"},
        {CurrencyType::Hard, 2.5f, false, "2"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UpgradeButton::GetCurrencyText(c.type, c.cost, MidpointRounding::ToEven, c.icon), c.text) << c.cost;
}

// Having exactly the price or exactly the energy is enough. Energy counts only when the step needs
// some: with 0 or -2 needed, even -7 free does not make it short.
TEST(UpgradeWidgetRules, AStepIsShortOfMoneyOrOfEnergyButNeverOfNoEnergy) {
    struct Case {
        float balance, price, energy, freeEnergy;
        bool isShort;
    } cases[] = {
        {100, 100, 0, 0, false},  {99, 100, 0, 10, true},  {100, 100, 5, 4, true},
        {100, 100, 5, 5, false},  {100, 100, 0, -7, false}, {100, 100, -2, -7, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UpgradeButton::IsShort(c.balance, c.price, c.energy, c.freeEnergy), c.isShort)
            << c.balance << "/" << c.price << " energy " << c.energy << "/" << c.freeEnergy;
}

// The fill is the share of time gone: 30 left of 120 gives 1 - 30/120 = 0.75. A whole time of 0
// counts as finished and gives 1, which also avoids dividing by zero. More time left than the
// whole gives 0, and a negative time left gives 1.
TEST(UpgradeWidgetRules, BarsFillByTheTimeGoneAndStayWithinTheirBounds) {
    struct Case {
        float timeLeft, wholeTime, fill;
    } cases[] = {{30, 120, 0.75f}, {120, 120, 0}, {0, 120, 1}, {0, 0, 1}, {5, 0, 1}, {200, 120, 0}, {-10, 120, 1}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(UpgradeProgressView::Fill(c.timeLeft, c.wholeTime), c.fill) << c.timeLeft << "/" << c.wholeTime;

    // Percentages are cut, not rounded up, so 0.999 reads "99%" and 100% is kept for a finished
    // bar. The float nearest to 0.29 lies slightly below it, yet the text must still be "29%" and
    // not "28%". Values outside 0 to 1 are held to "0%" and "100%".
    struct Percent {
        float progress;
        const char* text;
    } percents[] = {{0.999f, "99%"}, {7 / 10.0f, "70%"}, {29 / 100.0f, "29%"}, {1, "100%"}, {0, "0%"}, {1.5f, "100%"}, {-1, "0%"}};
    for (const auto& p : percents) EXPECT_EQ(BuildingUpgradesProgressStatus::ValueText(p.progress), p.text) << p.progress;
}

// The service table for these tests, with the wallet as its only entry.
const ServiceRegistration kWallet[] = {{"CurrencySystem", {.Priority = 200}, &Tessarn::MakeService<CurrencySystem>}};

/// An upgrade button and a progress block over the wallet, made from small templates.
class UpgradeWidgets : public ::testing::Test {
protected:
    UpgradeWidgets() {
        // The three palette names are used by the button template below, and the tests compare the
        // label's tint with these same hex values.
        assets.Write("Palette.json", R"({"white": "#FFFFFF", "grey": "#808080", "gold": "#FFD000"})");
        // The path "." means the object itself and "Price" its child. Only the active state has a
        // currency colour, gold for Hard, so the inactive look is grey in every currency.
        assets.Write("Buy.json", R"({"name": "Buy", "components": {
            "RectTransform": {}, "Image": {}, "Button": {},
            "UpgradeButton": {"_button": ".", "_image": ".", "_priceText": "Price",
              "_activeState": {"BackSprite": "UI/green", "TextColors": [{"Text": "Price", "DefaultColor": "white"}],
                               "CurrencyTextColors": [{"CurrencyType": "Hard", "Text": "Price", "DefaultColor": "gold"}]},
              "_inactiveState": {"BackSprite": "UI/grey", "TextColors": [{"Text": "Price", "DefaultColor": "grey"}]}}},
          "children": [{"name": "Price", "components": {"RectTransform": {}, "Label": {}}}]})");
        assets.Write("Progress.json", R"({"name": "Progress", "components": {"RectTransform": {},
            "UpgradeProgressView": {"_inProgressBlock": "Running", "_progressFillImage": "Running/Fill",
              "_showRequirementsBlock": "Needs", "_timeBlock": "Needs/Time", "_energyBlock": "Needs/Energy",
              "_energyNeededText": "Needs/Energy/Value"}},
          "children": [
            {"name": "Running", "components": {"RectTransform": {}}, "children": [{"name": "Fill", "components": {"RectTransform": {}, "Image": {}}}]},
            {"name": "Needs", "components": {"RectTransform": {}}, "children": [
              {"name": "Time", "components": {"RectTransform": {}}},
              {"name": "Energy", "components": {"RectTransform": {}}, "children": [{"name": "Value", "components": {"RectTransform": {}, "Label": {}}}]}]}]})");
        // This template places the Progress template inside itself, so the name "Progress" has to
        // match the file written above.
        assets.Write("Line.json", R"({"name": "Line", "components": {"RectTransform": {},
            "AvailableBuildingState": {"_upgradeProgressView": "Progress", "_dottedUnderline": "Underline"}},
          "children": [{"name": "Progress", "template": "Progress"}, {"name": "Underline", "components": {"RectTransform": {}}}]})");
        device.AssetsRoot = assets.Root();
        app = std::make_unique<engine::Application>(device);
        engine::RegisterUiClasses(app->Classes());
        RegisterWindowClasses(app->Classes());
        RegisterHudClasses(app->Classes());
        auto& templates = engine::InstallTemplates(*app);
        engine::LoadPalette(app->Get<engine::Resources>());
        app->Scenes().Register("Core", 0, [](engine::Scene&) {});
        scene = app->Scenes().Load("Core");
        // The wallet service is created before the button is instantiated, so the button never
        // exists here without it.
        app->Install(std::make_unique<ServiceLocator>()).Init(kWallet);
        wallet = Get::Service<CurrencySystem>();
        engine::GameObject* root = templates.Instantiate("Buy", *scene);
        buy = root->GetComponent<UpgradeButton>();
        face = root->GetComponent<engine::Image>();
        reacts = root->GetComponent<engine::Button>();
        price = root->Find("Price")->GetComponent<engine::Label>();
        progressRoot = templates.Instantiate("Progress", *scene);
        progress = progressRoot->GetComponent<UpgradeProgressView>();
    }
    // The value is shared beyond this fixture, so without the reset the next test would start with
    // the free energy this one left.
    ~UpgradeWidgets() override { Get::ViewVars().FreeEnergyLeft.SetValue(0); }
    // Takes a path below the Progress root, which must exist, since the result of Find is
    // dereferenced directly.
    bool Shown(const char* path) const { return progressRoot->Find(path)->ActiveSelf(); }

    // The folder and the device come before the application so that they outlive it. The pointers
    // further down only borrow objects that the application and its scene own.
    support::AssetFolder assets;
    platform::Platform device;
    std::unique_ptr<engine::Application> app;
    engine::Scene* scene = nullptr;
    CurrencySystem* wallet = nullptr;
    UpgradeButton* buy = nullptr;
    engine::Image* face = nullptr;
    engine::Button* reacts = nullptr;
    engine::Label* price = nullptr;
    engine::GameObject* progressRoot = nullptr;
    UpgradeProgressView* progress = nullptr;
};

TEST_F(UpgradeWidgets, TheButtonLooksInactiveAndTakesNoTapsWhileLockedShortOfEnergyOrOfCoins) {
    wallet->ModifyCurrency(CurrencyType::Soft, 500, false);
    // With 500 coins, a price of 100 and no energy needed, the button is active. The 4 free energy
    // matters only later, when a step asks for 5.
    Get::ViewVars().FreeEnergyLeft.SetValue(4);
    buy->Set(CurrencyType::Soft, 100, 0);
    EXPECT_TRUE(buy->IsActiveVisualState());
    EXPECT_TRUE(reacts->Interactable);
    EXPECT_EQ(face->Sprite, "UI/green");
    EXPECT_EQ(price->Tint, engine::Color::FromHex(0xFFFFFF));

    // The lock shows at the next redraw, not before.
    buy->IsLocked = true;
    EXPECT_TRUE(buy->IsActiveVisualState());
    buy->UpdateParams(CurrencyType::Soft, 100, 0);
    EXPECT_FALSE(buy->IsActiveVisualState());
    EXPECT_FALSE(reacts->Interactable);
    EXPECT_EQ(face->Sprite, "UI/grey");
    EXPECT_EQ(price->Tint, engine::Color::FromHex(0x808080));

    buy->IsLocked = false;
    // The lock is lifted in the same step, so the missing energy is the only thing left that can
    // keep the button inactive.
    buy->UpdateParams(CurrencyType::Soft, 100, 5);
    EXPECT_FALSE(buy->IsActiveVisualState()) << "5 energy with 4 free";
    EXPECT_EQ(price->Text, "<sprite=1> 100") << "UpdateParams keeps the price text";

    // The wallet alone redraws the button.
    buy->Set(CurrencyType::Soft, 600, 0);
    EXPECT_FALSE(buy->IsActiveVisualState());
    wallet->ModifyCurrency(CurrencyType::Soft, 100, false);
    EXPECT_TRUE(buy->IsActiveVisualState());
    EXPECT_TRUE(reacts->Interactable);

    // A currency colour applies only to a step priced in that currency.
    wallet->ModifyCurrency(CurrencyType::Hard, 50, false);
    buy->Set(CurrencyType::Hard, 10, 0);
    EXPECT_EQ(price->Text, "<sprite=3> 10");
    EXPECT_EQ(price->Tint, engine::Color::FromHex(0xFFD000));

    buy->ApplyVisualState(nullptr);  // logged, nothing changes
    EXPECT_EQ(face->Sprite, "UI/green");
}

// The running timer and the requirements exclude each other, so each call that shows one block
// must hide the other.
TEST_F(UpgradeWidgets, TheProgressBlockShowsTheRunningTimerOrOnlyTheRequirementsThatApply) {
    progress->SetTimeLeft(30, 120);
    EXPECT_EQ(progress->State(), UpgradeProgressState::InProgress);
    EXPECT_TRUE(Shown("Running"));
    EXPECT_FALSE(Shown("Needs"));
    EXPECT_FLOAT_EQ(progressRoot->Find("Running/Fill")->GetComponent<engine::Image>()->FillAmount, 0.75f);

    // Zero time and zero energy still show the requirements block, but with both of its parts
    // hidden.
    progress->SetRequirements(0, 0);
    EXPECT_FALSE(Shown("Running"));
    EXPECT_TRUE(Shown("Needs"));
    EXPECT_FALSE(Shown("Needs/Time"));
    EXPECT_FALSE(Shown("Needs/Energy"));

    progress->SetUpgradeRequirements(60, 3);
    EXPECT_TRUE(Shown("Needs/Time"));
    EXPECT_TRUE(Shown("Needs/Energy"));
    EXPECT_EQ(progressRoot->Find("Needs/Energy/Value")->GetComponent<engine::Label>()->Text, "3");

    // One slot at a time: following a research drops the construction.
    progress->SubscribeOnBuildingTimer("L1_Canteen_1", 120);
    progress->SubscribeOnResearchTimer("L1_Research_Pets", 60);
    EXPECT_FALSE(progress->SubscribedBuildingId());
    EXPECT_EQ(progress->SubscribedResearchId(), "L1_Research_Pets");
    // 15 left of the research's 60 gives 1 - 15/60 = 0.75. Had the construction's 120 been kept,
    // the fill would be 0.875.
    progress->OnSlotTimeChanged(15);
    EXPECT_FLOAT_EQ(progressRoot->Find("Running/Fill")->GetComponent<engine::Image>()->FillAmount, 0.75f);
    progress->UnsubscribeAll();
    EXPECT_FALSE(progress->SubscribedResearchId());
}

TEST_F(UpgradeWidgets, AManagementLineShowsTheConstructionTimerOrWhatTheNextLevelNeeds) {
    engine::GameObject* line = engine::InstallTemplates(*app).Instantiate("Line", *scene);
    auto* state = line->GetComponent<AvailableBuildingState>();
    auto origin = engine::MakeShared<BuildingViewOrigin>();
    origin->BuildingId = "Canteen";
    // A construction timer above 0 is what makes the line show progress; the origin's state is
    // left untouched.
    origin->ConstructionTimer.SetValue(30);
    // The second argument marks the last line of the list, which hides the dotted underline.
    state->Set(origin, true);
    auto* lineProgress = line->Find("Progress")->GetComponent<UpgradeProgressView>();
    EXPECT_EQ(lineProgress->State(), UpgradeProgressState::InProgress);
    EXPECT_EQ(lineProgress->SubscribedBuildingId(), "Canteen");
    EXPECT_FALSE(line->Find("Underline")->ActiveSelf()) << "the last line has no underline";

    origin->ConstructionTimer.SetValue(0);
    // Set is called again on the same line, so it has to drop the construction it was following as
    // well as switch to the requirements and bring back the underline.
    state->Set(origin, false);
    EXPECT_EQ(lineProgress->State(), UpgradeProgressState::ShowRequirements);
    EXPECT_FALSE(lineProgress->SubscribedBuildingId());
    EXPECT_TRUE(line->Find("Underline")->ActiveSelf());
}

}  // namespace
