/*
 * Tests the price button that follows the wallet, its price formatting and the stat number format.
 * The fixture writes a small palette, language tables and a button template to a folder, then
 * builds the application, starts the currency service and instantiates the template. The button
 * tests then change the wallet, the energy or the button's own flags and read the results from the
 * label's tint and text, the image's tint and the button's Interactable flag. The last test calls
 * a plain formatting function and needs no fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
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
#include "game/presentation/localization/LocalizationUtils.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/presentation/widgets/purchase/UIFormattingUtil.h"
#include "game/presentation/widgets/purchase/UIPurchaseButton.h"
#include "game/presentation/windows/RegisterWindowClasses.h"
#include "platform/Platform.h"
#include "support/AssetFolder.h"

namespace {

using namespace Tessarn;

// The locator starts just this one service.
const ServiceRegistration kWallet[] = {{"CurrencySystem", {.Priority = 200}, &Tessarn::MakeService<CurrencySystem>}};

// Same value as "white" in the fixture's palette, which the template names as DefaultColor, so a
// price with this tint is back in its default colour.
const engine::Color kCream = engine::Color::FromHex(0xFFFFFF);

/// A price button over the wallet, made from a small template.
class PurchaseButton : public ::testing::Test {
protected:
    PurchaseButton() {
        assets.Write("Palette.json", R"({"white": "#FFFFFF"})");
        assets.Write("Languages/LocalizationSettings.json", R"({"sheetTitles": ["Interface", "Predef"],
            "defaultLangCode": 44, "predefSheetTitle": "Predef", "availableLanguages": [44]})");
        assets.Write("Localization/EN_Interface.json", R"({"Data": [{"key": "Pet_chest_free", "value": "Free"}]})");
        assets.Write("Localization/EN_Predef.json", R"({"Data": [{"key": "plural_forms", "value": ".*"}]})");
        // "." links a field to the root object itself, while "Price" names the child that carries
        // the label.
        assets.Write("Buy.json", R"({"name": "Buy", "components": {
            "RectTransform": {}, "Image": {}, "Button": {},
            "UIPurchaseButton": {"_button": ".", "_image": ".", "_priceText": {"Text": "Price", "DefaultColor": "white"}}},
          "children": [{"name": "Price", "components": {"RectTransform": {}, "Label": {}}}]})");
        device.AssetsRoot = assets.Root();
        app = std::make_unique<engine::Application>(device);
        // The template names its components by class name, so both registrations have to come
        // before Instantiate.
        engine::RegisterUiClasses(app->Classes());
        RegisterWindowClasses(app->Classes());
        auto& templates = engine::InstallTemplates(*app);
        engine::LoadPalette(app->Get<engine::Resources>());
        app->Scenes().Register("Core", 0, [](engine::Scene&) {});
        engine::Scene* scene = app->Scenes().Load("Core");
        auto& locator = app->Install(std::make_unique<ServiceLocator>());
        locator.Init(kWallet);
        wallet = Get::Service<CurrencySystem>();
        engine::GameObject* root = templates.Instantiate("Buy", *scene);
        buy = root->GetComponent<UIPurchaseButton>();
        price = root->Find("Price")->GetComponent<engine::Label>();
    }
    bool Red() const { return price->Tint == buy->RedColor; }
    // Means only that the image lacks the colour of a payable button; any other tint counts as
    // grey.
    bool Grey() const { return buy->Image()->Tint != engine::Color::FromHex(0x2FA052); }
    bool Reacts() const { return buy->Button()->Interactable; }

    support::AssetFolder assets;
    platform::Platform device;
    // Declared after the folder and the device, so it is destroyed before them.
    std::unique_ptr<engine::Application> app;
    CurrencySystem* wallet = nullptr;
    UIPurchaseButton* buy = nullptr;
    engine::Label* price = nullptr;
};

TEST_F(PurchaseButton, FollowsTheWalletWithoutTheOwnerAndShowsWhyItCannotBeBought) {
    // 99 against a price of 100: one coin short.
    wallet->ModifyCurrency(CurrencyType::Soft, 99, false);
    buy->Set(CurrencyType::Soft, 100, 0);
    EXPECT_TRUE(Red());
    EXPECT_TRUE(Grey());
    EXPECT_FALSE(Reacts());

    // Nothing is called on the button here, so the new state can only come from its listening to
    // the wallet.
    wallet->ModifyCurrency(CurrencyType::Soft, 1, false);
    EXPECT_FALSE(Red());
    EXPECT_EQ(price->Tint, kCream);
    EXPECT_FALSE(Grey());
    EXPECT_TRUE(Reacts());

    // Energy alone short: the price keeps its colour, the button is grey and still.
    Get::ViewVars().FreeEnergyLeft = 3;
    // The balance of 100 just covers the price, but 5 energy is asked and 3 is left.
    buy->Set(CurrencyType::Soft, 100, 5);
    EXPECT_FALSE(Red());
    EXPECT_TRUE(Grey());
    EXPECT_FALSE(Reacts());

    // The balance falls to 0 and the energy is still short, yet the free flag outweighs both. It
    // is set after the wallet's change, so UpdateButton has to apply it.
    wallet->ModifyCurrency(CurrencyType::Soft, -100, false);
    buy->IsFree = true;
    buy->UpdateButton();
    EXPECT_FALSE(Red());
    EXPECT_TRUE(Reacts());
    buy->IsFree = false;
    buy->IsLocked = true;
    buy->Set(CurrencyType::Soft, 100, 0);
    // With 1000 in the wallet the image takes its payable colour; the lock shows only in
    // Interactable.
    wallet->ModifyCurrency(CurrencyType::Soft, 1000, false);
    EXPECT_FALSE(Grey());
    EXPECT_FALSE(Reacts()) << "a locked button never reacts";

    // Disabled, it stops listening; enabled again it waits for the next change or its owner.
    buy->IsLocked = false;
    buy->UpdateButton();
    buy->Owner().SetActive(false);
    // The balance drops to 0 while the button is inactive, so it still reacts after being enabled.
    // The next change, to 1, makes it compare again with the price of 100.
    wallet->ModifyCurrency(CurrencyType::Soft, -1000, false);
    buy->Owner().SetActive(true);
    EXPECT_TRUE(Reacts());
    wallet->ModifyCurrency(CurrencyType::Soft, 1, false);
    EXPECT_FALSE(Reacts());
}

// A half goes to the even neighbour or away from zero as asked, so 2.5 gives 2 or 3. A cost of
// 3e12 does not fit a 32-bit integer and stops at 2147483647.
TEST_F(PurchaseButton, PricesAreWholeGroupedNumbersWithTheCurrencyIcon) {
    // Groups are parted by a no-break space; an ordinary space in the expected text would not
    // match.
    const std::string nbsp = "\u00A0";
    struct Case {
        CurrencyType Type;
        float Cost;
        MidpointRounding Rounding;
        bool Icon;
        std::string Text;
    } cases[] = {
        {CurrencyType::Soft, 1234567.4f, MidpointRounding::ToEven, true, "<sprite=1> 1" + nbsp + "234" + nbsp + "567"},
        {CurrencyType::Hard, 1250, MidpointRounding::ToEven, true, "<sprite=3> 1" + nbsp + "250"},
        {CurrencyType::Volunteer, 12, MidpointRounding::ToEven, true, "<sprite=3> 12"},
        {CurrencyType::Soft, 1234567.4f, MidpointRounding::ToEven, false, "1" + nbsp + "234" + nbsp + "567"},
        {CurrencyType::Soft, 2.5f, MidpointRounding::ToEven, false, "2"},
        {CurrencyType::Soft, 2.5f, MidpointRounding::AwayFromZero, false, "3"},
        {CurrencyType::Soft, 3e12f, MidpointRounding::ToEven, false, "2" + nbsp + "147" + nbsp + "483" + nbsp + "647"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UIPurchaseButton::PriceText(c.Type, c.Cost, c.Rounding, c.Icon), c.Text) << c.Cost;
}

TEST_F(PurchaseButton, AFreePriceIsTheLocalizedTextUntilTheNextNumber) {
    // FreeText is a localization key, not the shown text: "Free" comes from the Interface table
    // written by the fixture.
    buy->Set(CurrencyType::Soft, 0, 0, std::string(UIPurchaseButton::FreeText));
    EXPECT_EQ(price->Text, "Free");
    EXPECT_EQ(Get::LocalizationUtils().BindingCount(), 1u);
    buy->Set(CurrencyType::Soft, 40, 0);
    EXPECT_EQ(price->Text, "<sprite=1> 40");
    // The index is the number in the sprite tag, so <sprite=1> draws the coin.
    EXPECT_EQ(price->Sprites[1], "Icons/coin");
    EXPECT_EQ(price->Sprites[3], "Icons/gem");
    EXPECT_EQ(Get::LocalizationUtils().BindingCount(), 0u) << "a number unbinds the label";
}

// The fraction is judged before rounding: -0.04 keeps its decimal and loses its sign, giving
// "0.0", while a whole 0 gives "0".
TEST(UIFormattingUtil, StatValuesShowOneDecimalOnlyWhenTheyHaveAFraction) {
    struct Case {
        float Value;
        const char* Text;
    } cases[] = {{3, "3"}, {2.44f, "2.4"}, {2.46f, "2.5"}, {-1.5f, "-1.5"}, {-2, "-2"}, {-0.04f, "0.0"}, {0, "0"}};
    for (const Case& c : cases) EXPECT_EQ(UIFormattingUtil::FormatStatValue(c.Value), c.Text) << c.Value;
}

}  // namespace
