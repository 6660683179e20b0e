#pragma once
#include <cstdint>

#include "engine/core/Enum.h"

namespace Tessarn {

/// The kinds of card bonus, stored as numbers in designer data.
ENGINE_ENUM(CardBonusType, std::int32_t, None = 0, MovementSpeed = 1, CustomerArrivalSpeed = 2, BarmanSpeed = 3,
            KitchenSpeed = 4, CleaningSpeed = 5, ParkingSpeed = 6, RegistrationSpeed = 7, SalaryCost = 8,
            UpgradesIncome_Mail = 9, BuildingPriceCost = 10, SpaIncome = 11, FitnessIncome = 12, DrinkIncome = 13,
            ParkingIncome = 14, EntertainmentIncome = 15, FoodIncome = 16, RegistrationChestIncome = 17,
            OfflineIncome = 18, TotalIncome = 19, VipDonationIncome = 20, HireEmployeeCost = 21,
            VipPatronSpawnRate = 22, RoomUpgradesCost = 23, IncreasesBeerPerHour = 24,
            IncreasesExportLoadingSpeed = 25, BeerPriceIncrease = 26, IncreasesOfflineTime = 27,
            UpgradesIncome_RestaurantDrinks = 28, UpgradesIncome_RoomDecors = 29, UpgradesIncome_DoubleBeds = 30,
            UpgradesIncome_CuttingTables = 31, UpgradesIncome_Beds = 32, UpgradesIncome_Toilets = 33,
            UpgradesIncome_Fireplaces = 34, UpgradesIncome_Baths = 35, UpgradesIncome_Food = 36,
            UpgradesIncome_BarDrinks = 37, UpgradesIncome_Sinks = 38, UpgradesIncome_Stables = 39,
            UpgradesIncome_RestaurantFood = 40, Visitor_InteractionIncome = 41, UpgradesIncome_Premium = 42,
            MusicalInstrumentsIncome = 43, GuardsIncome = 44, MagicBallsTVIncome = 45, WallDecorIncome = 46,
            MinibarsIncome = 47, BarChairsIncome = 48, SofasArmchairsIncome = 49, BedsideTablesIncome = 50,
            SafesIncome = 51, WritingTablesIncome = 52, CooksSalaryReduction = 53, PrestigeCardBonus = 54)

}  // namespace Tessarn
