#pragma once
#include <vector>

#include "game/framework/services/Service.h"
#include "game/world/buildings/ManagementStatsItemViewOrigins.h"
#include "game/world/buildings/ManagementStatsSummaryData.h"

namespace Tessarn {

class AdsOfferService_VipCampaign;
class BuildingsSystem;
class EarningsMultiplierService;
class LocationLoadService;
class OfflineIncomeSystem;
class OfflinePetService;
class PaidOfferService;
class PassiveIncomeSystem;
class RoomsCapacityCalculationService;
class VolunteerCardService;
struct EventLocationLoaded;
struct PetOfflineCalculationData;

/// The figures of the management window's statistics, computed each time they are asked for.
class StatisticService : public Service {
public:
    void Init() override;

    /// The loaded location's income per game day, the vault's fill time and the pet counts.
    ManagementStatsSummaryData GetStatisticSummary() const;
    /// One line per volunteer of the current team, in team order.
    std::vector<ManagementStatsItemVolunteerViewOrigin> GetVolunteersStatistics() const;
    /// One line per building view, in the order of the view list.
    std::vector<ManagementStatsItemBuildingViewOrigin> GetBuildingsStatistics() const;

    /// Hourly figures to daily ones; the vault time and the pet counts stay as they are.
    static void ConvertToDailyIncome(ManagementStatsSummaryData& data);
    void FillSummaryPetsRelatedData(ManagementStatsSummaryData& data) const;
    void FillVolunteerActiveness(const Card& card, ManagementStatsItemVolunteerViewOrigin& origin) const;
    void FillVolunteerWorkload(const Card& card, ManagementStatsItemVolunteerViewOrigin& origin,
                               const std::vector<PetOfflineCalculationData>& dataList) const;
    /// How loaded the volunteers of one task are: places over cleaning, scaled by the pets living
    /// there; at most 1, and 0 when the figures give no number.
    static float Workload(const PetOfflineCalculationData& data, float coefVolunteer, float coefPetsNumber,
                          std::int32_t settledPets);

private:
    void OnLocationLoaded(const EventLocationLoaded& loaded);

    PassiveIncomeSystem* _passiveIncome = nullptr;
    PaidOfferService* _paidOffers = nullptr;
    AdsOfferService_VipCampaign* _vipCampaign = nullptr;
    EarningsMultiplierService* _earnings = nullptr;
    OfflineIncomeSystem* _offlineIncome = nullptr;
    LocationLoadService* _locationLoad = nullptr;
    RoomsCapacityCalculationService* _rooms = nullptr;
    VolunteerCardService* _cards = nullptr;
    BuildingsSystem* _buildings = nullptr;
    OfflinePetService* _offlinePets = nullptr;
    float _workloadCoefVolunteer = 0;
    float _workloadCoefPetsNumber = 0;
};

}  // namespace Tessarn
