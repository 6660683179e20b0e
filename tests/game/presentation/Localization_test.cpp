/*
 * Looks up translated texts and binds them to labels, using small language sheets that the fixture
 * writes into an asset folder of its own. Lang finds a key by sheet, while LocalizationUtils and
 * LocalizedText put the result into labels and fill them again after a switch. Start replaces the
 * device and the application but keeps the data folder, so preferences carry over as between two
 * runs of the game. Tests that change a sheet file then call Start or force a switch, because
 * sheets already loaded don't follow the file.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/ui/Label.h"
#include "game/presentation/localization/Lang.h"
#include "game/presentation/localization/LocalizationUtils.h"
#include "game/presentation/localization/LocalizedText.h"
#include "platform/Preferences.h"
#include "platform/simulated/SimDevice.h"
#include "platform/simulated/SimulatedPlatform.h"
#include "support/AssetFolder.h"
#include "support/ErrorLog.h"

namespace Tessarn {
namespace {

// The entries are JSON objects separated by commas, without the surrounding brackets.
std::string Sheet(const std::string& entries) { return R"({"Data": [)" + entries + "]}"; }

/// A device with two sheets and the predefined sheet of English.
class Localization : public ::testing::Test {
protected:
    Localization() {
        // No sheet is written for the title Missing, so starts with these settings also meet a
        // listed sheet that has no file.
        assets.Write("Languages/LocalizationSettings.json",
                     R"({"sheetTitles": ["Interface", "Common", "Missing", "Predef"], "defaultLangCode": 44})");
        assets.Write("Localization/EN_Interface.json",
                     Sheet(R"({"key": "Play", "value": "Play"}, {"key": "Coins", "value": "{0} coins"})"));
        assets.Write("Localization/EN_Common.json", Sheet(R"({"key": "Yes", "value": "Yes"})"));
        // The plural rules are patterns split at the semicolon, and the index of the first match
        // becomes the key's suffix: 1 matches the first pattern and gives Cat.pf0, 5 falls through
        // to the second and gives Cat.pf1.
        assets.Write("Localization/EN_Predef.json",
                     Sheet(R"({"key": "plural_forms", "value": "^1$;.*"}, {"key": "Everywhere", "value": "found"},
                              {"key": "Cat.pf0", "value": "cat"}, {"key": "Cat.pf1", "value": "cats"})"));
        Start();
    }
    void Start(std::string language = "English", std::string culture = "en") {
        // The application was built on sim.Device, so it has to go before sim is cleared.
        app.reset();
        // The device goes before the next one opens the same data folder, as a process ends before the next run.
        sim = {};
        platform::simulated::Options options;
        options.AssetsRoot = assets.Root();
        options.WithGraphics = false;
        options.DataDir = dataDir;
        sim = platform::simulated::MakeSimulatedPlatform(options);
        // Set before the application exists, so the first use of Lang already meets this language
        // and culture.
        sim.System->SetLanguage(std::move(language), std::move(culture));
        app = std::make_unique<engine::Application>(sim.Device);
    }
    platform::Preferences& Prefs() { return *sim.Device.Prefs; }
    engine::Label& NewLabel() {
        // The fixture loads no scene of its own, so labels live in the persistent one.
        return app->Scenes().Persistent().CreateObject("Label").AddComponent<engine::Label>();
    }

    support::AssetFolder assets;
    // Initialised from assets, so it must stay declared below it. With app as the last member, the
    // application is destroyed first, then the device, then the folder.
    std::string dataDir = assets.Root() + "/data";
    platform::simulated::Simulated sim;
    std::unique_ptr<engine::Application> app;
};

TEST_F(Localization, AKeyIsFoundInItsSheetThenInThePredefinedSheetElseFramed) {
    EXPECT_EQ(Lang::Get("Play", ESheet::Interface), "Play");
    // Shop is not among the listed sheets, yet the key is found because the predefined sheet is
    // searched next. Common is not part of that search, which is why Yes is framed when asked of
    // Interface.
    EXPECT_EQ(Lang::Get("Everywhere", ESheet::Shop), "found");
    EXPECT_EQ(Lang::Get("Yes", ESheet::Interface), "#!#Yes#!#");
    // The third argument turns the framed key of a failed lookup into an empty string.
    EXPECT_EQ(Lang::Get("Nothing", "Common", true), "");
    // Without a sheet argument, Has finds a key of Interface but not one of Common.
    EXPECT_TRUE(Lang::Current().Has("Play"));
    EXPECT_FALSE(Lang::Current().Has("Yes"));
}

TEST_F(Localization, TheFirstStartTakesTheDeviceLanguageAndStoresIt) {
    EXPECT_EQ(Lang::Current().CurrLanguage(), LanguageCode::EN);
    EXPECT_EQ(Prefs().GetString("last_lang"), "EN");
}

TEST_F(Localization, AnUnknownDeviceLanguageFallsBackThroughTheCultureToTheDefault) {
    struct Case {
        const char* Language;
        const char* Culture;
    };
    for (Case c : {Case{"German", "en"}, Case{"German", "de"}, Case{"Unknown", "iv"}}) {
        // The earlier start stored its language in the same data folder; emptying the preferences
        // makes each case a first start again.
        Prefs().DeleteAll();
        Start(c.Language, c.Culture);
        EXPECT_EQ(Lang::Current().CurrLanguage(), LanguageCode::EN) << c.Culture;
    }
    // Codes are read in either case, and an unknown code gives EN. LanguageNameToCode differs: a
    // name it doesn't know gives N.
    EXPECT_EQ(Lang::GetLanguageEnum("n"), LanguageCode::N);
    EXPECT_EQ(Lang::GetLanguageEnum("en"), LanguageCode::EN);
    EXPECT_EQ(Lang::GetLanguageEnum("xx"), LanguageCode::EN);
    EXPECT_EQ(LanguageNameToCode("English"), LanguageCode::EN);
    EXPECT_EQ(LanguageNameToCode("French"), LanguageCode::N);
}

TEST_F(Localization, SwitchingToTheCurrentLanguageReloadsOnlyWhenAskedTo) {
    Lang& lang = Lang::Current();
    int switches = 0;
    // The lambda holds a local by reference, so no switch may happen after the test body ends.
    lang.OnSuccessSwitch.Add(engine::Delegate<void()>::Unowned([&] { ++switches; }));
    EXPECT_FALSE(lang.SwitchLanguage(LanguageCode::EN, false));
    EXPECT_EQ(switches, 0);
    // The sheet is already loaded, so the new text shows up only through the forced reload.
    assets.Write("Localization/EN_Common.json", Sheet(R"({"key": "Yes", "value": "Sure"})"));
    EXPECT_TRUE(lang.SwitchLanguage(LanguageCode::EN, true));
    EXPECT_EQ(switches, 1);
    EXPECT_EQ(Lang::Get("Yes", ESheet::Common), "Sure");
    EXPECT_FALSE(lang.SwitchLanguage(LanguageCode::N, false));  // not available
    EXPECT_EQ(lang.CurrLanguage(), LanguageCode::EN);
}

TEST_F(Localization, PluralRulesPickTheFirstMatchingForm) {
    EXPECT_EQ(GetPluralized("Cat", "Common", 1), "cat");
    EXPECT_EQ(GetPluralized("Cat", "Common", 5), "cats");
    // The rule ^1$ is anchored at both ends, so 11 does not count as 1.
    EXPECT_EQ(GetPluralized("Cat", "Common", 11), "cats");
    struct Case {
        const char* Rules;
        // The number is text because the rules are matched against it as patterns.
        const char* Number;
        const char* Key;
    };
    // Empty rules give the first form. The framed key, which a lookup returns when a language has
    // no rules, does not match 5 and gives pf1. A broken pattern is passed over but keeps its
    // index, so the 1 after it still stands for pf1.
    for (Case c : {Case{"", "5", "k.pf0"}, Case{"#!#plural_forms#!#", "5", "k.pf1"}, Case{"^1$;.*", "1", "k.pf0"},
                   Case{"([;1", "1", "k.pf1"}})
        EXPECT_EQ(PluralisationForms(c.Rules).GetPluralizedKey("k", c.Number), c.Key) << c.Rules;
}

TEST_F(Localization, WithoutTheSettingsEveryKeyIsFramedAndNothingCrashes) {
    std::filesystem::remove(assets.Root() + "/Languages/LocalizationSettings.json");
    Start();
    // Opened after Start and still sees the line: the settings are read at the first lookup, not
    // when the application is built.
    support::ErrorLog log;
    EXPECT_EQ(Lang::Get("Play", ESheet::Interface), "#!#Play#!#");
    EXPECT_EQ(log.Lines.size(), 1u);
}

TEST_F(Localization, ADamagedSheetIsSkippedWithOneLine) {
    // The text breaks off inside an entry, so no part of this sheet can be used, while Interface
    // still loads.
    assets.Write("Localization/EN_Common.json", R"({"Data": [{"key": "Yes", "value": )");
    Start();
    support::ErrorLog log;
    EXPECT_EQ(Lang::Get("Yes", ESheet::Common), "#!#Yes#!#");
    EXPECT_EQ(Lang::Get("Play", ESheet::Interface), "Play");
    EXPECT_GE(log.Lines.size(), 1u);
}

TEST_F(Localization, BoundLabelsFollowTheLanguageAndDestroyedOnesAreDropped) {
    auto& utils = LocalizationUtils::Current();
    engine::Label& coins = NewLabel();
    engine::Label& gone = NewLabel();
    // Two formats are applied in turn: the argument 12 turns "{0} coins" into "12 coins", and the
    // pair's own "[{0}]" wraps that.
    utils.SetLocalizeText(coins, LocalizationPair{"Coins", "[{0}]", ESheet::Interface, std::vector<Utils::FormatArg>{std::int64_t{12}}});
    utils.SetLocalizeText(gone, LocalizationPair{"Play", "{0}", ESheet::Interface, std::nullopt});
    EXPECT_EQ(coins.Text, "[12 coins]");
    EXPECT_EQ(gone.Text, "Play");

    assets.Write("Localization/EN_Interface.json", Sheet(R"({"key": "Coins", "value": "{0} gold"})"));
    // Destroyed before the switch, so the refill meets a binding whose label is gone and has to
    // drop it, which the count below shows. The reference must not be used from here on.
    gone.Owner().Destroy();
    Lang::Current().SwitchLanguage(LanguageCode::EN, true);
    utils.SwitchLanguage(1);  // one language: stays on it and fills the labels again
    EXPECT_EQ(Lang::Current().CurrLanguage(), LanguageCode::EN);
    EXPECT_EQ(coins.Text, "[12 gold]");
    EXPECT_EQ(utils.BindingCount(), 1u);

    utils.RemoveLocalizeText(coins);
    EXPECT_EQ(utils.BindingCount(), 0u);
}

TEST_F(Localization, ASelfLocalizingLabelFollowsEverySwitchUntilItIsDestroyed) {
    engine::GameObject& object = app->Scenes().Persistent().CreateObject("Title");
    engine::Label& label = object.AddComponent<engine::Label>();
    auto& text = object.AddComponent<LocalizedText>();
    text.Text = engine::Ref<engine::Label>(&label);
    text.Key = "Play";
    // Awake is called by hand once the label and key are set, since it fills the label from them.
    text.Awake();
    EXPECT_EQ(label.Text, "Play");
    assets.Write("Localization/EN_Interface.json", Sheet(R"({"key": "Play", "value": "Go"})"));
    Lang::Current().SwitchLanguage(LanguageCode::EN, true);
    EXPECT_EQ(label.Text, "Go");
    // The label itself stays alive, so a subscription left behind would show up as "Go" replacing
    // "kept".
    text.OnDestroy();
    label.Text = "kept";
    Lang::Current().SwitchLanguage(LanguageCode::EN, true);
    EXPECT_EQ(label.Text, "kept");
}

}  // namespace
}  // namespace Tessarn

namespace Tessarn {
namespace {

TEST_F(Localization, BadSheetsAreSkippedOrKeptInPartWithOneLineEach) {
    struct Case {
        const char* Text;
        bool YesFound;
    };
    // The first three texts hold no usable list. In the fourth a bad entry does not cost the good
    // one before it. In the last the empty key is skipped and the first of two equal keys wins, or
    // the lookup would give No.
    for (Case c : {Case{"", false}, Case{"null", false}, Case{R"({"Data": 5})", false},
                   Case{R"({"Data": [{"key": "Yes", "value": "Yes"}, {"key": 3}]})", true},
                   Case{R"({"Data": [{"key": "", "value": "x"}, {"key": "Yes", "value": "Yes"}, {"key": "Yes", "value": "No"}]})", true}}) {
        assets.Write("Localization/EN_Common.json", c.Text);
        support::ErrorLog log;
        // The log is already open here, so messages from both the start and the first lookup count
        // towards the bounds below.
        Start();
        EXPECT_EQ(Lang::Get("Yes", ESheet::Common) == "Yes", c.YesFound) << c.Text;
        EXPECT_EQ(Lang::Get("Play", ESheet::Interface), "Play") << c.Text;
        EXPECT_LE(log.Lines.size(), 1u) << c.Text;
        EXPECT_GE(log.Lines.size() + log.Warnings.size(), 1u) << c.Text;
    }
}

}  // namespace
}  // namespace Tessarn

namespace Tessarn {
namespace {

TEST_F(Localization, ATemplatedLabelLocalizesItselfWhenItWakes) {
    // Both component types must be known before Instantiate, which creates them by the names used
    // in the template.
    app->Classes().Add<engine::Label>();
    RegisterLocalizationClasses(app->Classes());
    engine::TemplateLibrary& library = engine::InstallTemplates(*app);
    // The "." makes the component point at the label on its own object.
    assets.Write("Title.json", R"({"name": "Title",
      "components": {"Label": {"text": "unset"}, "LocalizedText": {"text": ".", "key": "Play"}}})");
    engine::Scene scene("Test", 0);
    support::ErrorLog log;
    engine::GameObject* title = library.Instantiate("Title", scene);
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(log.Lines.empty());
    EXPECT_EQ(title->GetComponent<engine::Label>()->Text, "Play");
    title->Destroy();
    scene.CollectDestroyed();
    // The object has been collected by now, so a subscription that outlived it would reach a
    // component that no longer exists.
    Lang::Current().SwitchLanguage(LanguageCode::EN, true);  // the destroyed label is no longer told
}

}  // namespace
}  // namespace Tessarn

namespace Tessarn {
namespace {

TEST_F(Localization, ASheetTitleThatLeavesTheAssetsIsRefused) {
    assets.Write("secret.json", Sheet(R"({"key": "Play", "value": "leaked"})"));
    assets.Write("Languages/LocalizationSettings.json", R"({"sheetTitles": ["../../secret", "Interface"]})");
    support::ErrorLog log;
    // The refused title stands first in the list, and Interface after it still loads. The settings
    // also leave out defaultLangCode, and the log holds one line in all.
    Start();
    EXPECT_EQ(Lang::Get("Play", "../../secret"), "#!#Play#!#");
    EXPECT_EQ(Lang::Get("Play", ESheet::Interface), "Play");
    EXPECT_EQ(log.Lines.size(), 1u);
}

}  // namespace
}  // namespace Tessarn
