/*
 * Declares plain value records for tuning figures, one of which also computes a result. Each
 * record pairs its fields with text keys in a static Describe, which is how the reflection builder
 * learns of them. Numeric fields start at zero, so a record that nothing has filled still has
 * defined contents. Adding a field takes two edits, the member and its entry in Describe, because
 * the builder is told of nothing else.
 */
#pragma once
#include <cstdint>

#include "engine/core/Reflect.h"

namespace Tessarn {

// Balance records of the designer vocabulary that no table holds and no rule reads. Counts are
// whole numbers, coefficients single-precision.

struct ServCoefData {
    std::int32_t Employees = 0;
    std::int32_t BuildingProgress = 0;
    float FinalCoef = 0;
    // The template argument picks the member and the quoted text is its key, so a member can be
    // renamed in code while the key stays the same.
    static void Describe(engine::ClassBuilder<ServCoefData>& c) {
        c.Field<&ServCoefData::Employees>("Employees")
            .Field<&ServCoefData::BuildingProgress>("BuildingProgress")
            .Field<&ServCoefData::FinalCoef>("FinalCoef");
    }
};

// Also the base of ActiveCoefData, so a field added or a default changed here reaches that record
// too.
struct PassiveCoefData {
    std::int32_t Cleaners = 0;
    std::int32_t MarketingType = 0;
    float FinalCoef = 0;
    static void Describe(engine::ClassBuilder<PassiveCoefData>& c) {
        c.Field<&PassiveCoefData::Cleaners>("Cleaners")
            .Field<&PassiveCoefData::MarketingType>("MarketingType")
            .Field<&PassiveCoefData::FinalCoef>("FinalCoef");
    }
};

struct ActiveCoefData : PassiveCoefData {
    using Super = PassiveCoefData;
    std::int32_t Employees = 0;
    // Names just the field added here; the inherited three have their keys in
    // PassiveCoefData::Describe.
    static void Describe(engine::ClassBuilder<ActiveCoefData>& c) { c.Field<&ActiveCoefData::Employees>("Employees"); }
};

struct BeerCoefData {
    // Single-precision, so it can hold a fraction, unlike the whole-number BuildingProgress of
    // ServCoefData.
    float LocationProgress = 0;
    float BeerCoef = 0;
    static void Describe(engine::ClassBuilder<BeerCoefData>& c) {
        c.Field<&BeerCoefData::LocationProgress>("LocationProgress").Field<&BeerCoefData::BeerCoef>("BeerCoef");
    }
};

struct EpicSpenderData {
    // Starts at 0 and not at the neutral 1, so multiplying by an unfilled record gives 0.
    float BonusMultiplier = 0;
    float SpawnPercent = 0;
    std::int32_t DefaultMaxEpicSpendersCount = 0;
    static void Describe(engine::ClassBuilder<EpicSpenderData>& c) {
        c.Field<&EpicSpenderData::BonusMultiplier>("BonusMultiplier")
            .Field<&EpicSpenderData::SpawnPercent>("SpawnPercent")
            .Field<&EpicSpenderData::DefaultMaxEpicSpendersCount>("DefaultMaxEpicSpendersCount");
    }
};

namespace Economy::Data {
// Sits in a nested namespace, unlike its neighbours: code in Tessarn has to write
// Economy::Data::EpicServiceData.
struct EpicServiceData {
    float BonusMultiplier = 0;
    float LifetimeDuration = 0;
    float AvailablePercent = 0;
    static void Describe(engine::ClassBuilder<EpicServiceData>& c) {
        c.Field<&EpicServiceData::BonusMultiplier>("BonusMultiplier")
            .Field<&EpicServiceData::LifetimeDuration>("LifetimeDuration")
            .Field<&EpicServiceData::AvailablePercent>("AvailablePercent");
    }
};
}  // namespace Economy::Data

struct ExtraCoinsData {
    float SpawnRate = 0;
    std::int32_t MaximumAppearances = 0;
    float Profit = 0;
    std::int32_t MaxPerDay = 0;
    static void Describe(engine::ClassBuilder<ExtraCoinsData>& c) {
        c.Field<&ExtraCoinsData::SpawnRate>("SpawnRate")
            .Field<&ExtraCoinsData::MaximumAppearances>("MaximumAppearances")
            .Field<&ExtraCoinsData::Profit>("Profit")
            .Field<&ExtraCoinsData::MaxPerDay>("MaxPerDay");
    }
};

// Holds three numbered pairs, each a whole number beside its coefficient. Only the names tie a
// pair together, so a fourth would need two members and two keys.
struct FishingBreadCoefData {
    std::int32_t Bakers = 0;
    std::int32_t Bakery = 0;
    std::int32_t Fishing1 = 0;
    float Fishing1Coef = 0;
    std::int32_t Fishing2 = 0;
    float Fishing2Coef = 0;
    std::int32_t Fishing3 = 0;
    float Fishing3Coef = 0;
    static void Describe(engine::ClassBuilder<FishingBreadCoefData>& c) {
        c.Field<&FishingBreadCoefData::Bakers>("Bakers")
            .Field<&FishingBreadCoefData::Bakery>("Bakery")
            .Field<&FishingBreadCoefData::Fishing1>("Fishing1")
            .Field<&FishingBreadCoefData::Fishing1Coef>("Fishing1Coef")
            .Field<&FishingBreadCoefData::Fishing2>("Fishing2")
            .Field<&FishingBreadCoefData::Fishing2Coef>("Fishing2Coef")
            .Field<&FishingBreadCoefData::Fishing3>("Fishing3")
            .Field<&FishingBreadCoefData::Fishing3Coef>("Fishing3Coef");
    }
};

struct FishingServCoefData {
    std::int32_t Employees = 0;
    // Its key differs from the "ParkingProgress" of FishingVisitorCoefData, so the two records do
    // not share a data layout.
    float ParkingProgressForServ = 0;
    float Coef = 0;
    static void Describe(engine::ClassBuilder<FishingServCoefData>& c) {
        c.Field<&FishingServCoefData::Employees>("Employees")
            .Field<&FishingServCoefData::ParkingProgressForServ>("ParkingProgressForServ")
            .Field<&FishingServCoefData::Coef>("Coef");
    }
};

struct FishingVisitorCoefData {
    float ParkingProgress = 0;
    float Coef = 0;
    static void Describe(engine::ClassBuilder<FishingVisitorCoefData>& c) {
        c.Field<&FishingVisitorCoefData::ParkingProgress>("ParkingProgress")
            .Field<&FishingVisitorCoefData::Coef>("Coef");
    }
};

// Values start at 1, so 0 is no member; a record's Id therefore starts as Posters and not as a
// zero value.
ENGINE_ENUM(AdsCampaignType, std::int32_t, Posters = 1, Herald = 2, FreeFood = 3, MagicAttraction = 4)

struct GameplayAdsCampaignEconomy {
    AdsCampaignType Id = AdsCampaignType::Posters;
    float SpendingPerHour = 0;
    float VisitorBonus = 0;
    float PurchasePrice = 0;
    // A fraction, not a percentage: 0.25 takes a quarter off the spending, while 25 would multiply
    // it by -24.
    float AdvertisementPetBonus = 0;

    /// (1 - pet bonus) x spending per hour, truncated (saturating).
    std::int32_t SpendingPerHourWithPetBonus() const;

    static void Describe(engine::ClassBuilder<GameplayAdsCampaignEconomy>& c) {
        c.Field<&GameplayAdsCampaignEconomy::Id>("Id")
            .Field<&GameplayAdsCampaignEconomy::SpendingPerHour>("SpendingPerHour")
            .Field<&GameplayAdsCampaignEconomy::VisitorBonus>("VisitorBonus")
            .Field<&GameplayAdsCampaignEconomy::PurchasePrice>("PurchasePrice")
            .Field<&GameplayAdsCampaignEconomy::AdvertisementPetBonus>("AdvertisementPetBonus");
    }
};

}  // namespace Tessarn
