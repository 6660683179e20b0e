/*
 * Runs the building stat widgets and the requirement line from the shipped templates inside an
 * Application and compares the label text they end up with. Each test instantiates one widget
 * through the fixture, feeds it plain values or a shared view-model, and reads the text back. The
 * panel test depends on timing: the plain form is drawn on a later frame, while the compared form
 * is drawn inside the call. Steps within a test build on the state left by the step before, so
 * their order matters.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/resources/PaletteLoader.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RegisterUiClasses.h"
#include "game/framework/events/ViewEventBus.h"
#include "game/presentation/icons/IconSettings.h"
#include "game/presentation/windows/RegisterWindowClasses.h"
#include "game/world/buildings/BuildingHintEvents.h"
#include "game/world/buildings/widgets/BuildingRequirementsWidget.h"
#include "game/world/buildings/widgets/BuildingStatWidget.h"
#include "game/world/buildings/widgets/BuildingStatsPanel.h"
#include "platform/Platform.h"
#include "support/AssetFolder.h"

namespace {

using namespace Tessarn;
using Stat = BuildingStatType;

// The expected colours are compared as literal text inside the markup, so even a change of letter
// case in the hex digits would fail the tests.
constexpr const char* kGo = "#2FA052";
constexpr const char* kAlert = "#F2545B";

std::string Tag(const char* color, const std::string& text) { return std::string("<color=") + color + ">" + text + "</color>"; }

// Builds the record of one upgrade level from type and value pairs. RecalculateStats runs before
// the wrapper is handed out, so a test that later writes StatsWithBonuses changes a figure that
// has already been calculated.
engine::Shared<BuildingUpgradeLevelInfoWrapper> Level(std::vector<std::pair<Stat, float>> stats) {
    BuildingUpgradeLevelInfo info;
    for (const auto& [type, value] : stats) info.Stats.Set(type, value);
    auto wrapper = engine::MakeShared<BuildingUpgradeLevelInfoWrapper>(info);
    wrapper->RecalculateStats();
    return wrapper;
}

/// The game's own templates, texts and settings over a bare scene.
class BuildingStats : public ::testing::Test {
protected:
    BuildingStats() {
        // The iterator does not descend, so a top-level folder is linked as a whole. Linking
        // rather than copying means the tests read the shipped files themselves. A link that can't
        // be made throws here and stops the test in the fixture.
        for (const auto& entry : std::filesystem::directory_iterator(SHELTER_ASSETS_DIR))
            std::filesystem::create_symlink(entry.path(), std::filesystem::path(assets.Root()) / entry.path().filename());
        device.AssetsRoot = assets.Root();
        app = std::make_unique<engine::Application>(device);
        // The templates name their components by class, so both sets of classes are registered
        // before any template is instantiated.
        engine::RegisterUiClasses(app->Classes());
        RegisterWindowClasses(app->Classes());
        templates = &engine::InstallTemplates(*app);
        engine::LoadPalette(app->Get<engine::Resources>());
        app->Scenes().Register("Core", 0, [](engine::Scene&) {});
        scene = app->Scenes().Load("Core");
    }
    template <class T>
    T& Make(const char* path) {
        // The component must sit on the template's root object, because the result of GetComponent
        // is dereferenced at once.
        engine::GameObject* root = templates->Instantiate(path, *scene);
        return *root->GetComponent<T>();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) app->RunFrame(1.0 / 60, false);
    }
    // Keeps the order of the panel's widgets, so comparing the result checks the order of the
    // stats as well as their text.
    static std::vector<std::string> Texts(const BuildingStatsPanel& panel) {
        std::vector<std::string> texts;
        for (auto* widget : panel.Widgets()) texts.push_back(widget->AmountText->Text);
        return texts;
    }

    // Members are destroyed in reverse order, so the application goes before the device and the
    // asset folder it was built over. The template library and the scene are plain pointers that
    // own nothing.
    support::AssetFolder assets;
    platform::Platform device;
    std::unique_ptr<engine::Application> app;
    engine::TemplateLibrary* templates = nullptr;
    engine::Scene* scene = nullptr;
};

// The colour does not follow from the sign alone: -10 is expected in kGo for ParkingDuration but
// in kAlert for ServiceDuration. A current amount of 0 is left out when there is a gain, so Food 0
// with 5 reads just "+5", and a bonus of 0 adds no text.
TEST_F(BuildingStats, AStatReadsItsAmountAndTheNextLevelsGainInTheColourOfBetterOrWorse) {
    auto& widget = Make<BuildingStatWidget>("Prefabs/UI/StatWidget");
    struct Case {
        Stat type;
        float current;
        std::optional<float> bonus;
        std::string text;
    } cases[] = {
        {Stat::Income, 120, std::nullopt, "120/day"},
        {Stat::Income, 120, 30, "120/day" + Tag(kGo, "+30/day")},
        {Stat::BonusServiceSpeed, 0.5f, 0.25f, "50%" + Tag(kGo, "+25%")},
        {Stat::BonusServiceSpeed, 0.5f, std::nullopt, "50%"},
        {Stat::BonusServiceSpeed, 0.15f, std::nullopt, "15%"},
        {Stat::ParkingDuration, 30, -10, "30" + Tag(kGo, "-10")},
        {Stat::ParkingDuration, 30, 10, "30" + Tag(kAlert, "+10")},
        {Stat::ServiceDuration, 30, -10, "30" + Tag(kAlert, "-10")},
        {Stat::Food, 0, 5, Tag(kGo, "+5")},
        {Stat::PetsAllowed, 2.26f, std::nullopt, "2.3"},
        {Stat::PetsAllowed, 2.0f, 0, "2"},
    };
    for (const auto& c : cases) {
        // A missing bonus takes the two-argument form, which is a different call from passing 0.
        // One widget serves all cases, so the plain "50%" right after "50%" with "+25%" also
        // proves that the old gain is cleared.
        if (c.bonus) widget.Set(c.type, c.current, *c.bonus);
        else widget.Set(c.type, c.current);
        EXPECT_EQ(widget.AmountText->Text, c.text) << engine::EnumName(c.type) << " " << c.current;
    }
    // This holds because PetsAllowed is the type in the last row of the table; a new last row of
    // another type has to change it too.
    EXPECT_EQ(widget.StatType(), Stat::PetsAllowed);

    IconSettings icons;
    icons.BuildingStatIcons = {{Stat::Food, "Icons/Stats/Food"}, {Stat::Food, "Icons/other"}};
    EXPECT_EQ(BuildingStatWidget::StatIcon(&icons, Stat::Food), "Icons/Stats/Food") << "the first entry wins";
    // A stat without an entry gives no value at all, not an empty path.
    EXPECT_EQ(BuildingStatWidget::StatIcon(&icons, Stat::Play), std::nullopt);
    // The game's settings give every stat its picture.
    for (const auto& [name, value] : engine::EnumOf<Stat>().Members)
        EXPECT_EQ(BuildingStatWidget::StatIcon(IconSettings::Current(), static_cast<Stat>(value)), "Icons/Stats/" + name);
}

TEST_F(BuildingStats, ThePlainFormShowsTheNonZeroStatsNextFrameAndFollowsEveryLaterChange) {
    auto& panel = Make<BuildingStatsPanel>("Prefabs/UI/BuildingStatsPanel");
    auto room = engine::MakeShared<BuildingViewOrigin>();
    // The zero is written on purpose: the stat is present in the collection, and the panel has to
    // filter it out.
    room->Stats.Set(Stat::ServiceDuration, 0);
    room->Stats.Set(Stat::Income, 120);
    panel.Set(room);
    EXPECT_TRUE(panel.Widgets().empty()) << "drawn on the next frame";
    Frames(1);
    EXPECT_EQ(Texts(panel), std::vector<std::string>{"120/day"});

    // The compared form lists in the enumeration's order and keeps a stat that only the next level has.
    panel.Set(room, Level({{Stat::BonusServiceSpeed, 0.5f}, {Stat::Income, 10}}),
              Level({{Stat::BonusServiceSpeed, 0.75f}, {Stat::Income, 10}, {Stat::Food, 5}}));
    // Income is listed second in both levels but comes first here. It is 10 in both, so it shows
    // no gain; the speed goes from 0.5 to 0.75 and shows "+25%"; Food is missing from the current
    // level and shows its gain alone.
    EXPECT_EQ(Texts(panel), (std::vector<std::string>{"10/day", "50%" + Tag(kGo, "+25%"), Tag(kGo, "+5")}));
    Frames(2);
    EXPECT_EQ(panel.Widgets().size(), 3u) << "a plain redraw still pending must not replace the comparison";
    auto level = Level({{Stat::Income, 10}});
    // A null next level gives the current figures with no gain, and the two extra widgets of the
    // comparison must go.
    panel.Set(room, level, nullptr);
    EXPECT_EQ(Texts(panel), std::vector<std::string>{"10/day"});

    // A change of the building's stats redraws the form last shown, with the records' new figures.
    level->StatsWithBonuses[Stat::Income] = 15;
    // Writing the record's figure on the line above is not what redraws the panel; this change is.
    // PetsAllowed itself stays out of the text because the shown level has no such stat.
    room->Stats.Set(Stat::PetsAllowed, 4);
    EXPECT_EQ(Texts(panel), std::vector<std::string>{"15/day"}) << "the comparison stays";
    panel.Set(room);
    Frames(1);
    // Once the plain form has been drawn, a further change shows without another frame: no Frames
    // call stands between this and the check.
    room->Stats.Set(Stat::PetsAllowed, 5);
    EXPECT_EQ(Texts(panel), (std::vector<std::string>{"120/day", "5"})) << "in the template's order";

    // Following another building lets go of the first.
    auto service = engine::MakeShared<ServiceBuildingViewOrigin>();
    service->Stats.Set(Stat::ServiceDuration, 12);
    panel.Set(service);
    Frames(1);
    // The panel now follows the service building, so 999 must not reach it and the text stays at
    // 12.
    room->Stats.Set(Stat::Income, 999);
    EXPECT_EQ(Texts(panel), std::vector<std::string>{"12"});
    // A volunteer starting work redraws the form shown.
    auto serviceLevel = Level({{Stat::ServiceDuration, 20}});
    panel.Set(service, serviceLevel, nullptr);
    // The figure is lowered first and the flag raised after it, so the redraw set off by the flag
    // finds 16 and not 20.
    serviceLevel->StatsWithBonuses[Stat::ServiceDuration] = 16;
    service->HaveWorkingVolunteer.SetValue(true);
    EXPECT_EQ(Texts(panel), std::vector<std::string>{"16"});

    panel.Set(service, Level({{Stat::ServiceDuration, 20}}), nullptr);
    panel.Owner().SetActive(false);
    service->HaveWorkingVolunteer.SetValue(false);
    panel.Owner().SetActive(true);
    EXPECT_EQ(Texts(panel), std::vector<std::string>{"20"}) << "a hidden panel ignores the volunteer";
}

TEST_F(BuildingStats, ARequirementLineNamesWhatBlocksAndATapAsksForItOnlyWhileShown) {
    auto& line = Make<BuildingRequirementsWidget>("Prefabs/UI/BuildingRequirements");
    engine::GameObject& root = line.Owner();
    auto* text = root.Find("Line/Text")->GetComponent<engine::Label>();
    auto* button = root.Find("Line")->GetComponent<engine::Button>();
    std::vector<EventChooseBuildingAsRequirement> buildings;
    std::vector<ResearchType> researches;
    auto buildingToken = ViewEventBus::Subscribe<EventChooseBuildingAsRequirement>(
        engine::Delegate<void(const EventChooseBuildingAsRequirement&)>::Unowned(
            [&](const EventChooseBuildingAsRequirement& e) { buildings.push_back(e); }));
    auto researchToken = ViewEventBus::Subscribe<EventChooseResearchAsRequirement>(
        engine::Delegate<void(const EventChooseResearchAsRequirement&)>::Unowned(
            [&](const EventChooseResearchAsRequirement& e) { researches.push_back(e.ResearchType); }));

    // An empty first argument hides the line even though the level, id and type are filled in.
    // Invoke calls the button's handlers directly, so the check is on what the widget does with a
    // tap, not on whether a hidden button can be hit.
    line.Set("", 3, "L1_Management_1", BuildingViewType::Room);
    EXPECT_FALSE(root.ActiveSelf());
    button->OnClick.Invoke();
    EXPECT_TRUE(buildings.empty());

    line.Set("Management", 3, "L1_Management_1", BuildingViewType::Room);
    EXPECT_TRUE(root.ActiveSelf());
    EXPECT_EQ(text->Text, "Needs Office at level 3");
    button->OnClick.Invoke();
    ASSERT_EQ(buildings.size(), 1u);
    // The event carries the building id from the third argument, while the text above is made from
    // the first one, which reads as "Office".
    EXPECT_EQ(buildings[0].BuildingId, "L1_Management_1");
    EXPECT_EQ(buildings[0].BuildingViewType, BuildingViewType::Room);

    // One line at a time: the research form drops the building's tap. Without a management
    // building the research is named by its type.
    line.SetResearch(ResearchType::Pets, 2);
    EXPECT_EQ(text->Text, "Needs research Pets at level 2");
    button->OnClick.Invoke();
    // The count is still 1 from the earlier tap, so this tap reached the research subscriber
    // alone.
    EXPECT_EQ(buildings.size(), 1u);
    EXPECT_EQ(researches, std::vector<ResearchType>{ResearchType::Pets});

    // ResearchType::None plays the part that the empty string has in the building form: the line
    // hides and the next tap adds nothing.
    line.SetResearch(ResearchType::None, 1);
    EXPECT_FALSE(root.ActiveSelf());
    button->OnClick.Invoke();
    EXPECT_EQ(researches.size(), 1u);
    // Both delegates hold references to the local vectors and the bus is reached statically, so
    // the subscriptions are given back before those vectors go out of scope.
    ViewEventBus::Unsubscribe(buildingToken);
    ViewEventBus::Unsubscribe(researchToken);
}

}  // namespace
