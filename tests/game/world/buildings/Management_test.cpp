/*
 * Checks the figures behind the management window: how a tab argument is read, how buildings are
 * ordered, which income row is marked, and how percentages, daily incomes and workload are rounded
 * or capped. The first tests call static helpers with hand-built origins and need no scene. The
 * later ones run through a fixture that loads a location, adds volunteer posts to its economy and
 * then initialises the statistics service. Each volunteer case builds a card, lets the service
 * fill a view origin for it, and compares that origin and the error log with the expected outcome.
 */
#include "game/progress/ProgressModel.h"
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <string>
#include <vector>

#include "game/characters/pets/PetOfflineCalculationData.h"
#include "game/economy/files/LocationEconomy.h"
#include "game/framework/services/Get.h"
#include "game/framework/services/ServiceLocator.h"
#include "game/world/buildings/BuildingViewOrigin.h"
#include "game/world/buildings/StatisticService.h"
#include "game/world/buildings/management/ManagementBuildingsPanel.h"
#include "game/world/buildings/management/ManagementServiceStatsPanel.h"
#include "game/world/buildings/management/ManagementStatsPanel.h"
#include "game/world/buildings/management/ManagementWindow.h"
#include "support/BuildingsFixture.h"

namespace {

using namespace Tessarn;

// A std::any is matched on its exact held type, so an enum value, a std::string and a const char*
// are three separate cases for the parser. Whatever fits none of them falls back to Build instead
// of throwing: an empty any, an int such as 42, or a text that isn't a tab name. "Statistics"
// shows that the whole name must match, since it merely begins like "Stats".
TEST(ManagementWindowTabs, ATabIsAcceptedAsAValueOrAsItsNameInAnyCase) {
    struct Case {
        std::any args;
        ManagemenWindowTab tab;
    } cases[] = {
        {ManagemenWindowTab::Stats, ManagemenWindowTab::Stats},
        {std::string("Stats"), ManagemenWindowTab::Stats},
        {std::string("sTaTs"), ManagemenWindowTab::Stats},
        {static_cast<const char*>("stats"), ManagemenWindowTab::Stats},
        {std::string("Build"), ManagemenWindowTab::Build},
        {std::string("Statistics"), ManagemenWindowTab::Build},
        {std::string(""), ManagemenWindowTab::Build},
        {std::any{}, ManagemenWindowTab::Build},
        {42, ManagemenWindowTab::Build},
    };
    for (const auto& c : cases) EXPECT_EQ(ManagementWindow::ParseTab(c.args), c.tab);
}

// Gives the origin a single level, so the price passed in is the one purchase price the ordering
// can use.
engine::Shared<BuildingViewOrigin> Origin(const char* id, BuildingState state, int price) {
    auto origin = engine::MakeShared<BuildingViewOrigin>();
    origin->BuildingId = id;
    origin->State.SetValue(state);
    BuildingUpgradeLevelInfo level;
    level.PurchasePrice = price;
    origin->BuildingLevels.push_back(level);
    return origin;
}

// Rising costs 50 and is still under construction, yet it sorts with the closed buildings: the
// split is open against everything else, not closed against everything else. Within the first
// group the prices run 50, 200, 200, 400, then the open ones follow with 100 and 900. The two
// buildings at 200 must keep their input order, so the sort has to be stable.
TEST(ManagementBuildList, NotOpenBuildingsComeFirstCheapestFirstThenTheOpenOnesByPriceKeepingTies) {
    const auto ordered = ManagementBuildingsPanel::Ordered({
        Origin("OpenDear", BuildingState::Open, 900),    Origin("ClosedDear", BuildingState::Closed, 400),
        Origin("OpenCheap", BuildingState::Open, 100),   Origin("Rising", BuildingState::Constructing, 50),
        Origin("ClosedTieA", BuildingState::Closed, 200), Origin("ClosedTieB", BuildingState::Closed, 200),
    });
    std::vector<std::string> ids;
    for (const auto& origin : ordered) ids.push_back(origin->BuildingId);
    EXPECT_EQ(ids, (std::vector<std::string>{"Rising", "ClosedTieA", "ClosedTieB", "ClosedDear", "OpenCheap", "OpenDear"}));
}

// The result is an index into the incomes, or an empty optional when no row deserves the mark. In
// {9, 2, 9} the later 9 wins, giving index 2, so an equal income replaces the earlier one. In {0,
// -4} the highest is 0, which is not an earning, so no row is marked.
TEST(ManagementIncomeRows, TheBestMarkGoesToTheLastHighestEarnerOnlyWhenItEarns) {
    using Best = std::optional<std::size_t>;
    EXPECT_EQ(ManagementServiceBuildingStatsPanel::MostProfitable({5, 9, 3}), Best(1));
    EXPECT_EQ(ManagementServiceBuildingStatsPanel::MostProfitable({9, 2, 9}), Best(2));
    EXPECT_EQ(ManagementServiceBuildingStatsPanel::MostProfitable({0, -4}), Best());
    EXPECT_EQ(ManagementServiceBuildingStatsPanel::MostProfitable({}), Best());
}

TEST(ManagementIncomeRows, ALossIsMarkedAnywhereButAtTheReception) {
    ServiceBuildingViewOrigin reception;
    reception.ServiceType = BuildingType::Reception;
    ServiceBuildingViewOrigin canteen;
    canteen.ServiceType = BuildingType::Canteen;
    // A plain origin carries no service type, so the reception exception must not keep an ordinary
    // building from showing its loss.
    BuildingViewOrigin parking;
    EXPECT_FALSE(ManagementDefaultStatItem::ShowsLoss(-5, reception));
    EXPECT_TRUE(ManagementDefaultStatItem::ShowsLoss(-5, canteen));
    EXPECT_TRUE(ManagementDefaultStatItem::ShowsLoss(-0.1f, parking));
    EXPECT_FALSE(ManagementDefaultStatItem::ShowsLoss(0, canteen));
}

// 0.29f is stored slightly below 0.29, so cutting its exact product with 100 would give 28; the
// conversion has to absorb that error and still cut 0.999f to 99 rather than round it up to 100.
// Results stay within 0 to 100. NaN must be caught before the cast, because converting it to int
// is undefined in C++.
TEST(ManagementFigures, PercentagesAreCutDownWithoutLosingAPointToFloatError) {
    struct Case {
        float fraction;
        int percent;
    } cases[] = {{0.29f, 29}, {7.0f / 10.0f, 70}, {0.999f, 99}, {1, 100}, {1.5f, 100}, {0, 0}, {-0.2f, 0}, {std::nanf(""), 0}};
    for (const auto& c : cases) EXPECT_EQ(WholePercent(c.fraction), c.percent) << c.fraction;
}

// 0.25 and 0.75 are exact in binary floating point, so these two checks hit the limits themselves
// and fail if either comparison becomes inclusive.
TEST(ManagementFigures, AVolunteerIsEfficientOnlyStrictlyBetweenAQuarterAndThreeQuarters) {
    EXPECT_FALSE(ManagementStatsItemVolunteerWidget::IsEfficient(0.25f));
    EXPECT_TRUE(ManagementStatsItemVolunteerWidget::IsEfficient(0.26f));
    EXPECT_TRUE(ManagementStatsItemVolunteerWidget::IsEfficient(0.74f));
    EXPECT_FALSE(ManagementStatsItemVolunteerWidget::IsEfficient(0.75f));
    EXPECT_FALSE(ManagementStatsItemVolunteerWidget::IsEfficient(0));
}

// The list passed in decides both what may appear and in which order, whatever order the stats
// were set in. SafeCapacity has a value but is not listed, EnergyGeneration is listed but was not
// set, and 0.00001 counts as zero, so just two of the stats remain.
TEST(ManagementFigures, ABuildingLineShowsItsAllowedStatsInTheirOrderLeavingOutZeros) {
    BuildingViewOrigin origin;
    origin.Stats.Set(BuildingStatType::Income, 12);
    origin.Stats.Set(BuildingStatType::PetsAllowed, 0.00001f);
    origin.Stats.Set(BuildingStatType::ServiceDuration, 30);
    origin.Stats.Set(BuildingStatType::SafeCapacity, 5000);
    const auto stats = ManagementStatsItemBuildingWidget::ShownStats(
        origin, {BuildingStatType::ServiceDuration, BuildingStatType::PetsAllowed, BuildingStatType::EnergyGeneration,
                 BuildingStatType::Income});
    using Stat = std::pair<BuildingStatType, float>;
    EXPECT_EQ(stats, (std::vector<Stat>{{BuildingStatType::ServiceDuration, 30.0f}, {BuildingStatType::Income, 12.0f}}));
}

// The five hourly parts add up to 16.5, and after the factor of 24 they add up to 396, so the
// total still matches its parts. The vault time is a duration and the pets are counts; scaling
// them with the incomes would make them wrong.
TEST(ShelterStatistics, HourlyIncomesBecomeDailyWhileTheVaultTimeAndPetsStay) {
    ManagementStatsSummaryData data{.BaseIncome = 10, .AdopterIncome = 2, .EnvironmentIncome = 0.5f, .ManagersIncome = 1,
                                    .VipIncome = 3, .TotalIncome = 16.5f, .VaultFillTimeSeconds = 90, .PetsAdopted = 4,
                                    .PetsCurrent = {3, 8}};
    StatisticService::ConvertToDailyIncome(data);
    EXPECT_FLOAT_EQ(data.BaseIncome, 240);
    EXPECT_FLOAT_EQ(data.AdopterIncome, 48);
    EXPECT_FLOAT_EQ(data.EnvironmentIncome, 12);
    EXPECT_FLOAT_EQ(data.ManagersIncome, 24);
    EXPECT_FLOAT_EQ(data.VipIncome, 72);
    EXPECT_FLOAT_EQ(data.TotalIncome, 396);
    EXPECT_EQ(data.VaultFillTimeSeconds, 90);
    EXPECT_EQ(data.PetsAdopted, 4);
    EXPECT_EQ(data.PetsCurrent, glm::ivec2(3, 8));
}

TEST(ShelterStatistics, WorkloadIsPlacesOverCleaningScaledByThePetsCappedAtOneAndNeverNotANumber) {
    PetOfflineCalculationData data{.TaskType = PetTaskType::Food, .InteractablesPurchased = 2, .InteractionTime = 10,
                                   .PollutionChance = 0.5f, .CleaningTime = 5, .VolunteerCleaningSpeed = 4,
                                   .ShiftsCount = 2, .VolunteerEfficiency = 1, .PetsEfficiency = 1};
    // Places: 2 / 10 = 0.2 a second; cleaning: 1 x (4 / 2) / 5 + 1 x (0.5 x 2) / 10 = 0.5.
    EXPECT_NEAR(StatisticService::Workload(data, 1, 1, 1), 0.4f, 1e-5f);
    // The first two factors are halved and the last argument raised to 4; 0.5 x 0.5 x 4 is 1, and
    // the result stays at 0.4.
    EXPECT_NEAR(StatisticService::Workload(data, 0.5f, 0.5f, 4), 0.4f, 1e-5f);
    // Against the first call only the last argument changes, from 1 to 10, which is enough to push
    // 0.4 past the cap of 1.
    EXPECT_FLOAT_EQ(StatisticService::Workload(data, 1, 1, 10), 1);
    // Zero factors leave the unscaled 0.4 instead of wiping it out. EXPECT_FLOAT_EQ fails on NaN,
    // so this check and the one on the empty record also prove that no 0 / 0 gets through.
    EXPECT_FLOAT_EQ(StatisticService::Workload(data, 1, 0, 0), 0.4f);
    PetOfflineCalculationData empty{.TaskType = PetTaskType::Food};
    EXPECT_FLOAT_EQ(StatisticService::Workload(empty, 1, 1, 3), 0);
}

// The statistics over the "Yard", whose economy gains three volunteer posts once it has loaded.
class YardStatistics : public support::BuildingsFixture {
protected:
    // The pets enter the record before Load, while the posts come after it because they are
    // appended to the economy of the current location. Init comes last, when both are in place.
    YardStatistics() {
        for (int i = 0; i < 2; ++i) record->AdoptedPets.push_back(engine::MakeShared<PetModel>());
        Load();
        auto& posts = loader->CurrentLocationEconomy()->LocationVolunteers;
        posts.push_back({.CardType = CardType::Hall_volunteer_1, .LevelToStartWorking = 2, .BuildingId = "Reception"});
        posts.push_back({.CardType = CardType::Bedroom_volunteer_1, .LevelToStartWorking = 1, .BuildingId = "Canteen"});
        // No building has this id, so this post leads to the missing-building branch.
        posts.push_back({.CardType = CardType::Playground_volunteer_1, .LevelToStartWorking = 1, .BuildingId = "Nowhere"});
        statistics.Init();
    }
    // Returns what the service writes into a fresh item, so a field it leaves alone keeps its
    // default and a test can tell "not filled" from "filled". The card gets its InitCard call
    // before the service sees it.
    ManagementStatsItemVolunteerViewOrigin Activeness(CardType type, int level) {
        auto model = engine::MakeShared<CardModel>();
        model->CardType = type;
        model->Level = level;
        Card card(model, CardGlobalEconomyData{.CardType = type});
        card.InitCard();
        ManagementStatsItemVolunteerViewOrigin item;
        statistics.FillVolunteerActiveness(card, item);
        return item;
    }
    StatisticService statistics;
};

// The post at the Reception starts at level 2, so level 1 is refused and level 2 works: the limit
// is inclusive. The work building is filled in even for the refused card. Level 5 is more than the
// Canteen post asks for, so there the closed building is the reason. Neither kind of idleness is
// an error, hence the empty log.
TEST_F(YardStatistics, AVolunteerWorksOnlyInAnOpenBuildingFromItsPostsLevel) {
    auto low = Activeness(CardType::Hall_volunteer_1, 1);
    EXPECT_FALSE(low.IsActive);
    ASSERT_TRUE(low.InactiveTextLocPair);
    EXPECT_EQ(low.InactiveTextLocPair->Key, "ManagementWindow.StatsLowLevel");
    EXPECT_EQ(low.WorkBuilding, Find("Reception"));

    auto working = Activeness(CardType::Hall_volunteer_1, 2);
    EXPECT_TRUE(working.IsActive);
    EXPECT_FALSE(working.InactiveTextLocPair);

    auto closed = Activeness(CardType::Bedroom_volunteer_1, 5);
    EXPECT_FALSE(closed.IsActive);
    ASSERT_TRUE(closed.InactiveTextLocPair);
    EXPECT_EQ(closed.InactiveTextLocPair->Key, "ManagementWindow.StatsRoomNotBuilt");
    EXPECT_TRUE(log.Lines.empty());
}

TEST_F(YardStatistics, AVolunteerWithoutAPostOrItsBuildingIsLoggedAndShownIdle) {
    // The order matters, as the log lines are checked by index: first a card with no post at all,
    // then one whose post names an unknown building.
    for (CardType type : {CardType::WC_volunteer_1, CardType::Playground_volunteer_1}) {
        auto item = Activeness(type, 9);
        EXPECT_FALSE(item.IsActive);
        EXPECT_FALSE(item.InactiveTextLocPair);
        EXPECT_FALSE(item.WorkBuilding);
    }
    ASSERT_EQ(log.Lines.size(), 2u);
    EXPECT_NE(log.Lines[0].find("Could not find economy for volunteer WC_volunteer_1"), std::string::npos) << log.Lines[0];
    EXPECT_NE(log.Lines[1].find("Could not find building Nowhere for volunteer Playground_volunteer_1"), std::string::npos)
        << log.Lines[1];
}

TEST_F(YardStatistics, TheSummaryCountsTheAdoptedPetsAndThePlacesWithoutOffersOrCampaigns) {
    const auto summary = statistics.GetStatisticSummary();
    EXPECT_EQ(summary.PetsAdopted, 2);
    // The two adopted records count as adopted but not as current, so the first number stays 0
    // beside the 5 places.
    EXPECT_EQ(summary.PetsCurrent, glm::ivec2(0, 5));
    EXPECT_FLOAT_EQ(summary.ManagersIncome, 0);
    EXPECT_FLOAT_EQ(summary.VipIncome, 0);
}

}  // namespace
