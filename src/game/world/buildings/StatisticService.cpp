/*
 * Assembles the management window's statistics from other services on request. The summary
 * collects hourly income, adds the shares from the VIP campaign and managers, converts to daily
 * figures and then fills in pet counts. Volunteer lines combine each team card with its post in
 * the location economy and with offline pet data, while building lines are read from the
 * registered views. The only figures kept between calls are two workload coefficients, read when a
 * location loads. An absent service yields zero, an empty list or a neutral multiplier.
 */
#include "game/world/buildings/StatisticService.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "game/ads/offers/AdsOfferService_VipCampaign.h"
#include "game/characters/pets/EnumUtils.h"
#include "game/characters/pets/OfflinePetService.h"
#include "game/economy/files/ConstantReader.h"
#include "game/economy/files/EconomyConstants.h"
#include "game/economy/files/LocationEconomy.h"
#include "game/economy/income/EarningsMultiplierService.h"
#include "game/economy/income/PassiveIncomeSystem.h"
#include "game/economy/offline/OfflineIncomeSystem.h"
#include "game/framework/services/Get.h"
#include "game/presentation/icons/IconService.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/progress/ProgressModel.h"
#include "game/progression/cards/VolunteerCardService.h"
#include "game/shop/managers/PaidOfferService.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingViewOrigin.h"
#include "game/world/buildings/BuildingsSystem.h"
#include "game/world/buildings/RoomsCapacityCalculationService.h"
#include "game/world/buildings/views/BuildingView.h"
#include "game/world/locations/LocationEvents.h"
#include "game/world/locations/LocationInfo.h"
#include "game/world/locations/LocationLoadService.h"

namespace Tessarn {

namespace {
constexpr float kGameHoursPerDay = 24;
constexpr const char* kLowLevelText = "ManagementWindow.StatsLowLevel";
constexpr const char* kNotBuiltText = "ManagementWindow.StatsRoomNotBuilt";

LocalizationPair InterfaceText(const char* key) {
    return LocalizationPair{.Key = TextKey(ESheet::Interface, key), .ESheet = ESheet::Interface};
}
}  // namespace

void StatisticService::Init() {
    _passiveIncome = Get::Service<PassiveIncomeSystem>();
    _paidOffers = Get::Service<PaidOfferService>();
    _vipCampaign = Get::Service<AdsOfferService_VipCampaign>();
    _earnings = Get::Service<EarningsMultiplierService>();
    _offlineIncome = Get::Service<OfflineIncomeSystem>();
    _locationLoad = Get::Service<LocationLoadService>();
    _rooms = Get::Service<RoomsCapacityCalculationService>();
    _cards = Get::Service<VolunteerCardService>();
    _buildings = Get::Service<BuildingsSystem>();
    _offlinePets = Get::Service<OfflinePetService>();
    Subscribe<EventLocationLoaded>(engine::Bind<&StatisticService::OnLocationLoaded>(this));
}

void StatisticService::OnLocationLoaded(const EventLocationLoaded& loaded) {
    // Names the source passed along with each constant: the economy file when Info is there,
    // otherwise the location id.
    const std::string file = loaded.Info ? loaded.Info->Economy + ".json" : loaded.Id + " economy";
    const auto read = [&](std::string_view key, float& into) {
        const auto text = loaded.Economy ? loaded.Economy->GetLocationConstantValue(key) : std::nullopt;
        // When no number comes back, the target is not written and keeps the value from an earlier
        // location, or its initial 0, at which the volunteer coefficient makes finite workloads 0.
        if (const auto value = ReadNumberConstant(text, file, key, false, "the volunteers' workload keeps its last figure"))
            into = static_cast<float>(*value);
    };
    read(LocationConstant::VolunteersWorkloadCoefficient, _workloadCoefVolunteer);
    read(LocationConstant::PetsNumberWorkloadPower, _workloadCoefPetsNumber);
}

ManagementStatsSummaryData StatisticService::GetStatisticSummary() const {
    ManagementStatsSummaryData data;
    if (_passiveIncome) _passiveIncome->FillStatisticsSummaryData(data);
    // Both bonus lines take their share of this same sum and do not compound. With 60 + 30 + 10 =
    // 100, a VIP extra of 0.5 gives 50 and a manager bonus of 0.2 gives 20.
    const float base = data.BaseIncome + data.AdopterIncome + data.EnvironmentIncome;
    data.VipIncome = base * (_vipCampaign ? _vipCampaign->CurrentExtraMultiplier() : 0.0f);
    data.ManagersIncome = base * (_paidOffers ? _paidOffers->GetManagerSumBonus(ManagerOfferBonusType::IncomeBooster) : 0.0f);
    // Worked out from the passive income rate and the current multiplier, not by adding up the
    // lines above, so the total need not equal their sum.
    data.TotalIncome = (_passiveIncome ? _passiveIncome->GetPassiveIncomePerGameHour(true) : 0.0f) *
                       (_earnings ? _earnings->CurrentEarningsMultiplier() : 1.0f);
    // Starts at 0, which is what the summary shows when there is no offline income service.
    std::int32_t seconds = 0;
    if (_offlineIncome) _offlineIncome->TryGetSafeFullTime(seconds, false);
    data.VaultFillTimeSeconds = seconds;
    // Has to follow the last hourly figure, since a figure filled in later would stay hourly.
    ConvertToDailyIncome(data);
    FillSummaryPetsRelatedData(data);
    return data;
}

// Works in place and keeps no mark of having run: a second call on the same data would multiply by
// 24 again, making 576 in all.
void StatisticService::ConvertToDailyIncome(ManagementStatsSummaryData& data) {
    for (float* figure : {&data.BaseIncome, &data.AdopterIncome, &data.EnvironmentIncome, &data.ManagersIncome,
                          &data.VipIncome, &data.TotalIncome})
        *figure *= kGameHoursPerDay;
}

void StatisticService::FillSummaryPetsRelatedData(ManagementStatsSummaryData& data) const {
    const auto* model = _locationLoad ? _locationLoad->CurrentLocationModel().Get() : nullptr;
    data.PetsAdopted = model ? static_cast<std::int32_t>(model->AdoptedPets.size()) : 0;
    // The first component is the pets living here now, the second the capacity, both as of the
    // last recount by the rooms service.
    data.PetsCurrent = _rooms ? glm::ivec2(_rooms->SettledGuestsCount(), _rooms->RoomsTotalCapacity()) : glm::ivec2(0, 0);
}

std::vector<ManagementStatsItemVolunteerViewOrigin> StatisticService::GetVolunteersStatistics() const {
    std::vector<ManagementStatsItemVolunteerViewOrigin> items;
    if (!_cards) return items;
    // Fetched once per call and shared by the whole team, so the lines are based on the same data.
    const std::vector<PetOfflineCalculationData> dataList =
        _offlinePets ? _offlinePets->GetCalculationDataList() : std::vector<PetOfflineCalculationData>{};
    for (const auto& card : _cards->VolunteerCurrentTeam()) {
        // Empty team slots give no line, so the result may be shorter than the team.
        if (!card) continue;
        // This reference holds only until the next emplace_back, which may move the items; each
        // pass finishes its own item first.
        ManagementStatsItemVolunteerViewOrigin& item = items.emplace_back();
        item.SetCardViewOrigin(card->SharedViewOrigin());
        FillVolunteerActiveness(*card, item);
        FillVolunteerWorkload(*card, item, dataList);
    }
    return items;
}

void StatisticService::FillVolunteerActiveness(const Card& card, ManagementStatsItemVolunteerViewOrigin& origin) const {
    // The line starts out inactive and is reset in full, so each early return below leaves a
    // consistent state. The checks run from post to building, then open state, then level, and the
    // first to fail decides the text.
    origin.IsActive = false;
    origin.InactiveTextLocPair.reset();
    origin.WorkBuilding = nullptr;
    const auto* economy = _locationLoad ? _locationLoad->CurrentLocationEconomy().Get() : nullptr;
    const LocationVolunteerEconomy* post = nullptr;
    if (economy)
        for (const auto& entry : economy->LocationVolunteers)
            if (entry.CardType == card.CardType()) {
                // The first post listed for the card's type wins; later entries of the same type
                // are not looked at.
                post = &entry;
                break;
            }
    const std::string type(engine::EnumName(card.CardType()));
    if (!post) {
        engine::Log::Error("FillVolunteerActiveness. Could not find economy for volunteer {}", type);
        // A missing post or building is logged and leaves the line inactive without a text, unlike
        // the two ordinary reasons further down.
        return;
    }
    auto building = _buildings ? _buildings->GetBuildingById(post->BuildingId) : engine::Shared<Building>{};
    if (!building) {
        engine::Log::Error("FillVolunteerActiveness. Could not find building {} for volunteer {}", post->BuildingId, type);
        return;
    }
    // Set before the state and level checks, so a line that is inactive for either reason still
    // knows its building.
    origin.WorkBuilding = building;
    if (building->State() != BuildingState::Open) {
        origin.InactiveTextLocPair = InterfaceText(kNotBuiltText);
        return;
    }
    // The required level itself is enough: with LevelToStartWorking 3, a level 2 card is inactive
    // and a level 3 card works.
    if (card.Level.Value() < post->LevelToStartWorking) {
        origin.InactiveTextLocPair = InterfaceText(kLowLevelText);
        return;
    }
    origin.IsActive = true;
}

void StatisticService::FillVolunteerWorkload(const Card& card, ManagementStatsItemVolunteerViewOrigin& origin,
                                             const std::vector<PetOfflineCalculationData>& dataList) const {
    origin.Workload = 0;
    // Preset because the result of the lookup below is ignored; Food has to be in place for kinds
    // without a task.
    PetTaskType task = PetTaskType::Food;
    // Kinds that serve no task count as feeding, as the pets' own progress does.
    EnumUtils::TryGetPetTaskAfterInteraction(card.EconomyData().InteractableType, task);
    const auto entry = std::find_if(dataList.begin(), dataList.end(),
                                    [task](const PetOfflineCalculationData& d) { return d.TaskType == task; });
    // No offline data for this task leaves the workload at 0.
    if (entry == dataList.end()) return;
    origin.Workload = Workload(*entry, _workloadCoefVolunteer, _workloadCoefPetsNumber, _rooms ? _rooms->SettledGuestsCount() : 0);
}

float StatisticService::Workload(const PetOfflineCalculationData& data, float coefVolunteer, float coefPetsNumber,
                                 std::int32_t settledPets) {
    // For example, 30 / 60 with a volunteer coefficient of 0.2, 16 pets and a power of 0.5 gives
    // 0.5 * 0.2 * 4 = 0.4. With no pets and a positive power the last factor is 0, and so is any
    // finite result.
    const float value = data.GetInteractionTimeCapacity() / data.GetCleanAndUnpollutionCapacity() * coefVolunteer *
                        std::pow(static_cast<float>(settledPets), coefPetsNumber);
    // Places or cleaning of zero make 0/0; such a post shows as idle rather than as "nan%".
    if (std::isnan(value)) return 0;
    // Positive places over zero cleaning give infinity, which is capped here to 1 when the other
    // factors are positive. NaN must be gone by now, because std::min(1.0f, NaN) returns 1 and
    // would show full load.
    return std::min(1.0f, value);
}

std::vector<ManagementStatsItemBuildingViewOrigin> StatisticService::GetBuildingsStatistics() const {
    std::vector<ManagementStatsItemBuildingViewOrigin> items;
    auto* icons = Get::Service<IconService>();
    for (const auto& [id, viewRef] : Get::ViewVars().BuildingViews.Entries()) {
        auto* view = viewRef.TryGet();
        // Views that are gone or have no origin yet are skipped, so the list may be shorter than
        // the registry.
        if (!view || !view->Origin()) continue;
        const auto& origin = view->Origin();
        ManagementStatsItemBuildingViewOrigin& item = items.emplace_back();
        item.BuildingViewOrigin = origin;
        // Without an icon service or a matching sprite the item keeps its default icon.
        if (icons)
            if (auto sprite = icons->GetBuildingIcon(origin->IconId)) item.Icon = *sprite;
        item.NameTextLocPair = LocalizationPair{.Key = origin->LocalizeId, .ESheet = ESheet::Buildings};
        item.IsActive = origin->State.Value() == BuildingState::Open;
        // The text is set only for buildings that are not open.
        if (!item.IsActive) item.InactiveTextLocPair = InterfaceText(kNotBuiltText);
    }
    return items;
}

}  // namespace Tessarn
