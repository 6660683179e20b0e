/*
 * Checks how random pets and adopters, volunteer texts and the biography panel are put together
 * from counts, settings and localized texts. Each test writes its own small assets folder through
 * Start, which builds a simulated device, an application and the two character services over it.
 * Chance comes from a scripted source: a test queues the draws beforehand and can read afterwards
 * which range sizes were asked for, so the order of the draws is checked as well as the results.
 * The panel test adds templates and a scene on top of the same setup.
 */
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/ui/RegisterUiClasses.h"
#include "game/characters/framework/CharacterBiographyPanel.h"
#include "game/characters/framework/CharacterInfoSystem.h"
#include "game/characters/framework/CharacterVisualService.h"
#include "game/presentation/windows/RegisterWindowClasses.h"
#include "game/progression/cards/Card.h"
#include "platform/Random.h"
#include "platform/simulated/SimulatedPlatform.h"
#include "support/AssetFolder.h"
#include "support/ErrorLog.h"

namespace {

using namespace Tessarn;

/// Hands out the draws a test lines up: whole numbers as offsets above the range's minimum, and
/// fractions; an empty line gives the minimum and 0.
class ScriptedRandom : public platform::Random {
public:
    // The size is noted even when no offset is queued, so Asked lists each whole-number request.
    // Range(1, 3) with a queued 1 notes 2 and returns 2. Offsets are not checked against the
    // range: one as large as the size would land outside it, so tests have to queue fitting
    // values.
    std::int32_t Range(std::int32_t min, std::int32_t maxExclusive) override {
        Asked.push_back(maxExclusive - min);
        if (Offsets.empty()) return min;
        const std::int32_t offset = Offsets.front();
        Offsets.pop_front();
        return min + offset;
    }
    float Value() override {
        if (Fractions.empty()) return 0;
        const float value = Fractions.front();
        Fractions.pop_front();
        return value;
    }
    // Takes its fraction from the same queue as Value(), so either call uses up one entry:
    // Range(2, 4) with 0.5 queued gives 3.
    float Range(float min, float max) override { return min + Value() * (max - min); }

    std::deque<std::int32_t> Offsets;
    std::deque<float> Fractions;
    /// The size of every whole-number range asked for, in order.
    std::vector<std::int32_t> Asked;
};

// Writes the value as a quoted string even when it is a number. Nothing is escaped, so neither
// argument may contain a quote or a backslash.
std::string Constant(const std::string& id, const std::string& value) {
    return R"({"id": ")" + id + R"(", "value": ")" + value + R"("})";
}

/// A device over a small assets folder with the character texts and counts given per test.
class CharacterInfo : public ::testing::Test {
protected:
    // May be called again within a test. The old services go first, then the application, then the
    // device, as each is built over the next. The random source is replaced too, so draws have to
    // be queued after this call, and earlier ones are lost.
    void Start(const std::string& constants, const std::string& settings = "{}") {
        info.reset();
        visuals.reset();
        app.reset();
        assets.Write("GroupA/GlobalEconomy.json", "{\"GameConstants\": [" + constants + "]}");
        assets.Write("SettingsLinker.json", settings);
        assets.Write("Languages/LocalizationSettings.json", R"({"sheetTitles": ["Interface", "Characters", "Predef"],
            "defaultLangCode": 44, "predefSheetTitle": "Predef", "availableLanguages": [44]})");
        assets.Write("Localization/EN_Predef.json", R"({"Data": [{"key": "plural_forms", "value": ".*"}]})");
        // There are two male and three female cat names, the same numbers as in kPetCounts. Only
        // some of the keys used below have a text here, and Bio_D has none.
        assets.Write("Localization/EN_Characters.json", R"({"Data": [
            {"key": "CatName_M_1", "value": "Oliver"}, {"key": "CatName_M_2", "value": "Milo"},
            {"key": "CatName_F_1", "value": "Luna"}, {"key": "CatName_F_2", "value": "Bella"},
            {"key": "CatName_F_3", "value": "Lily"},
            {"key": "Character_Status_2", "value": "Married"}, {"key": "Character_Info_1_1", "value": "Bakes"},
            {"key": "Character_Info_2_3", "value": "Reads"}, {"key": "Character_Career_1", "value": "Baker"},
            {"key": "Bio_A", "value": "Joined in spring."}, {"key": "Bio_C", "value": "Runs the kitchen."}]})");
        assets.Write("Localization/EN_Interface.json", R"({"Data": [
            {"key": "Volunteer.Sleep", "value": "Beds"},
            {"key": "VolunteersWindow.WorkingSpeedFormat", "value": "Work {0}"},
            {"key": "VolunteersWindow.MovementSpeedFormat", "value": "Walk {0}"}]})");
        platform::simulated::Options options;
        options.AssetsRoot = assets.Root();
        options.WithGraphics = false;
        sim = platform::simulated::MakeSimulatedPlatform(options);
        auto scripted = std::make_unique<ScriptedRandom>();
        // Taken before the move: the device then owns the source, and this pointer stays valid
        // until the next Start replaces the device.
        random = scripted.get();
        sim.Device.Chance = std::move(scripted);
        app = std::make_unique<engine::Application>(sim.Device);
        info = std::make_unique<CharacterInfoSystem>();
        visuals = std::make_unique<CharacterVisualService>();
    }

    // Declared first and so destroyed last: the folder outlives the device, the application and
    // the services that read from it.
    support::AssetFolder assets;
    platform::simulated::Simulated sim;
    std::unique_ptr<engine::Application> app;
    ScriptedRandom* random = nullptr;
    std::unique_ptr<CharacterInfoSystem> info;
    std::unique_ptr<CharacterVisualService> visuals;
};

// The four counts all differ, so the sizes noted in Asked tell which draw was made at which place.
const std::string kPetCounts = Constant("CatName_M", "2") + "," + Constant("CatName_F", "3") + "," +
                               Constant("PetInfo_1", "7") + "," + Constant("PetInfo_2", "4");

TEST_F(CharacterInfo, NewPetDrawsSexThenNameThenBothBiographyKeys) {
    Start(kPetCounts);
    struct Case {
        float sexDraw;
        std::deque<std::int32_t> offsets;
        bool male;
        const char* name;
        const char* info1;
        const char* info2;
    };
    // A fraction of exactly one half is a female: only a draw above it makes a male.
    const Case cases[] = {{0.9f, {1, 6, 0}, true, "Milo", "PetInfo_1_7", "PetInfo_2_1"},
                          {0.5f, {2, 0, 3}, false, "Lily", "PetInfo_1_1", "PetInfo_2_4"}};
    // Offsets start at 0 and text numbers at 1. In the first case 0.9 makes a male, offset 1 picks
    // CatName_M_2, which reads "Milo", 6 gives PetInfo_1_7 and 0 gives PetInfo_2_1. The name is
    // stored as finished text, the two biography entries as keys.
    for (const Case& c : cases) {
        random->Fractions = {c.sexDraw};
        random->Offsets = c.offsets;
        random->Asked.clear();
        const auto pet = info->GetRandomCatInfo();
        EXPECT_EQ(pet->IsMale, c.male);
        EXPECT_EQ(pet->Name, c.name);
        EXPECT_EQ(pet->Info1, c.info1);
        EXPECT_EQ(pet->Info2, c.info2);
        // The first size is 2 or 3 depending on the sex, which shows that the sex is settled
        // before the name is drawn.
        EXPECT_EQ(random->Asked, (std::vector<std::int32_t>{c.male ? 2 : 3, 7, 4}));
    }
}

TEST_F(CharacterInfo, CountOfOneNamesEveryPetAlikeAndABadCountFallsBackToTheFirstText) {
    Start(Constant("CatName_M", "1") + "," + Constant("CatName_F", "zero"));
    support::ErrorLog log;
    // These offsets are meant to stay unused; a draw that took one would point to name 6, which
    // has no text.
    random->Offsets = {5, 5, 5};
    EXPECT_EQ(info->GetRandomCatName(true), "Oliver");
    EXPECT_EQ(info->GetRandomCatName(true), "Oliver");
    EXPECT_TRUE(log.Lines.empty());
    // The count "zero" is not a number, so the first female name is used and one error names both
    // the file and the constant.
    EXPECT_EQ(info->GetRandomCatName(false), "Luna");
    ASSERT_EQ(log.Lines.size(), 1u);
    EXPECT_NE(log.Lines[0].find("GlobalEconomy.json"), std::string::npos);
    EXPECT_NE(log.Lines[0].find("CatName_F"), std::string::npos);
    // A count of 1 or a bad one draws nothing from the source.
    EXPECT_TRUE(random->Asked.empty());
}

TEST_F(CharacterInfo, AdopterGetsAFigureOfItsSexAndAnAgeBelowTheUpperBound) {
    const std::string counts = Constant("Character_Name_M", "4") + "," + Constant("Character_Name_F", "4") + "," +
                               Constant("Character_LastName", "9") + "," + Constant("Character_Status", "3") + "," +
                               Constant("Character_Info_1", "2") + "," + Constant("Character_Info_2", "5") + "," +
                               Constant("Character_Career", "6") + "," + Constant("Character_Age", "[20, 60]");
    Start(counts, R"({"CharacterVisualSettings": {"Adopters": [
        {"Index": 3, "IsMale": true}, {"Index": 4, "IsMale": false}, {"Index": 7, "IsMale": true}]}})");
    // One offset for each draw, in the order figure, first name, last name, status, first info,
    // second info, career, age. The figure is picked among the males alone, 3 and 7, so offset 1
    // gives 7. The age range [20, 60] holds 40 values with 60 left out, so offset 39 gives 59.
    random->Offsets = {1, 3, 8, 1, 0, 2, 0, 39};
    const AdopterInfoModel adopter = info->GetRandomAdopterInfo(true);
    EXPECT_TRUE(adopter.IsMale);
    EXPECT_EQ(adopter.VisualIndex, 7);
    EXPECT_EQ(adopter.Name, "Character_Name_M_4");
    EXPECT_EQ(adopter.LastName, "Character_LastName_9");
    EXPECT_EQ(adopter.MaritalStatus, "Character_Status_2");
    EXPECT_EQ(adopter.Info1, "Character_Info_1_1");
    EXPECT_EQ(adopter.Info2, "Character_Info_2_3");
    EXPECT_EQ(adopter.Career, "Character_Career_1");
    EXPECT_EQ(adopter.Age, 59);
    EXPECT_EQ(random->Asked, (std::vector<std::int32_t>{2, 4, 9, 3, 2, 5, 6, 40}));
    // The model keeps keys, and this call turns them into texts in the order status, first info,
    // second info, career. Names and age are not part of the list.
    EXPECT_EQ(adopter.GetBiographyEntries(), (std::vector<std::string>{"Married", "Bakes", "Reads", "Baker"}));

    // No figure of that sex: figure 0, drawn without asking the source.
    random->Asked.clear();
    Start(counts, R"({"CharacterVisualSettings": {"Adopters": [{"Index": 3, "IsMale": true}]}})");
    // The settings now hold a male only, so a female gets figure 0. That skips the figure draw and
    // leaves seven of the eight.
    EXPECT_EQ(info->GetRandomAdopterInfo(false).VisualIndex, 0);
    EXPECT_EQ(random->Asked.size(), 7u);
}

TEST_F(CharacterInfo, VolunteerBiographyGrowsWithTheLevelAndSkipsBlankRecords) {
    Start("");
    CardGlobalEconomyData card;
    card.Levels.resize(4);
    card.Levels[0].BioRecord = "Bio_A";
    card.Levels[1].BioRecord = "  ";
    card.Levels[2].BioRecord = "Bio_C";
    card.Levels[3].BioRecord = "Bio_D";
    VolunteerCardViewOrigin origin;
    // Levels count from 0 and the current one is included: level 0 shows the first record, level 2
    // the first three less the blank one. Bio_D belongs to level 3 and stays hidden.
    origin.Level = 0;
    EXPECT_EQ(info->GetVolunteerBio(card, origin), (std::vector<std::string>{"Joined in spring."}));
    origin.Level = 2;
    EXPECT_EQ(info->GetVolunteerBio(card, origin), (std::vector<std::string>{"Joined in spring.", "Runs the kitchen."}));
}

TEST_F(CharacterInfo, VolunteerStatsNameThePlaceKindByItsEnumerationName) {
    Start("");
    VolunteerCardViewOrigin origin;
    // The enumeration name becomes part of the text key: Sleep leads to Volunteer.Sleep, which
    // reads "Beds".
    origin.GlobalEconomy.InteractableType = InteractableObjectActionType::Sleep;
    origin.MoveSpeed = 2.5f;
    // With no bonus description set, the placeholder is filled with nothing, which leaves "Work "
    // with its trailing space. Speeds are written without needless decimals: 2.5 stays 2.5, and 5
    // does not become 5.0.
    EXPECT_EQ(info->GetVolunteerStats(origin), (std::vector<std::string>{"Beds", "Work ", "Walk 2.5"}));
    origin.BonusDescription = [] { return std::string("+20%"); };
    origin.MoveSpeed = 5;
    EXPECT_EQ(info->GetVolunteerStats(origin), (std::vector<std::string>{"Beds", "Work +20%", "Walk 5"}));
}

TEST_F(CharacterInfo, NewPetLookIsOneOfTheAuthoredLooks) {
    Start("", R"({"PetsVisualSettings": {"CatsParams": [{"Id": 11}, {"Id": 12}, {"Id": 15}]}})");
    // Offsets pick by position in the list, not by Id: 2 gives the third look, 15, and 0 the
    // first, 11.
    random->Offsets = {2, 0};
    EXPECT_EQ(visuals->GetRandomCatVisual()->ParamId, 15);
    EXPECT_EQ(visuals->GetRandomCatVisual()->ParamId, 11);

    // Without authored looks the result is still an object, with ParamId 0, and one error is
    // logged.
    Start("", "{}");
    support::ErrorLog log;
    EXPECT_EQ(visuals->GetRandomCatVisual()->ParamId, 0);
    EXPECT_EQ(log.Lines.size(), 1u);
}

/// A panel over a holder, with both line templates.
class BiographyPanel : public CharacterInfo {
protected:
    void MakePanel() {
        Start("");
        // Both templates exist on disk, so the test can tell which one the panel chose; a missing
        // file cannot decide it.
        for (const char* name : {"CharacterBioEntry", "CharacterBioEntry_PetCheckIn"}) {
            assets.Write(std::string("Prefabs/UI/") + name + ".json",
                         std::string(R"({"name": ")") + name + R"(", "components": {"RectTransform": {},
                           "CharacterBioEntryWidget": {"_entryText": "Text"}},
                           "children": [{"name": "Text", "components": {"RectTransform": {}, "Label": {}}}]})");
        }
        assets.Write("Panel.json", R"({"name": "Panel", "components": {"RectTransform": {},
            "CharacterBiographyPanel": {"_entriesHolder": "Holder"}},
            "children": [{"name": "Holder", "components": {"RectTransform": {}}}]})");
        // The component names in the JSON are resolved through the registered classes, so both
        // registrations have to come before Instantiate.
        engine::RegisterUiClasses(app->Classes());
        RegisterWindowClasses(app->Classes());
        auto& templates = engine::InstallTemplates(*app);
        // An empty scene, needed only as a place for the panel to live in.
        app->Scenes().Register("Core", 0, [](engine::Scene&) {});
        engine::Scene* scene = app->Scenes().Load("Core");
        panel = templates.Instantiate("Panel", *scene)->GetComponent<CharacterBiographyPanel>();
        ASSERT_NE(panel, nullptr);
    }
    std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        for (auto* line : panel->Lines()) texts.push_back(line->Text());
        return texts;
    }
    CharacterBiographyPanel* panel = nullptr;
};

TEST_F(BiographyPanel, RefillReplacesTheLinesAndKeepsTheFirstWindowsTemplate) {
    MakePanel();
    panel->FillBiography({"Loves naps.", "Found at the bakery."}, false);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Loves naps.", "Found at the bakery."}));
    EXPECT_EQ(panel->LineTemplate(), "Prefabs/UI/CharacterBioEntry");
    // The flag changes between the fills, yet the template chosen by the first one stays. The old
    // lines must be gone, otherwise three texts would be shown instead of one.
    panel->FillBiography({"Purrs."}, true);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Purrs."}));
    EXPECT_EQ(panel->LineTemplate(), "Prefabs/UI/CharacterBioEntry");
    // New lines have to hang under the holder named in the panel's JSON, not under the panel
    // itself.
    for (auto* line : panel->Lines()) EXPECT_EQ(line->Owner().GetTransform().Parent()->Owner().Name(), "Holder");
}

}  // namespace
