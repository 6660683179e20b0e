/*
 * Holds the built-in economy settings and registers each under a key, so that authored values can
 * replace them.
 */
#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Reflect.h"

namespace Tessarn {

/// The economy part of the settings asset; the authored asset's values replace these.
struct EconomySettings {
    std::string StartLocationId = "Location1";
    // In seconds, so the default is two hours; the manager's limit below is in hours, where 10
    // equals 36,000 seconds.
    std::int32_t LocationOfflineIncomeRealSeconds = 7200;
    float OfflineIncomeWithManagerHours = 10;
    float CheckinIncome = 10;
    float CheckoutIncome = 10;
    float PassiveIncomeDivider = 24;

    // A field left out here would have no key and keep its built-in value.
    static void Describe(engine::ClassBuilder<EconomySettings>& c) {
        c.Field<&EconomySettings::StartLocationId>("StartLocationId")
            .Field<&EconomySettings::LocationOfflineIncomeRealSeconds>("LocationOfflineIncomeRealSeconds")
            .Field<&EconomySettings::OfflineIncomeWithManagerHours>("OfflineIncomeWithManagerHours")
            .Field<&EconomySettings::CheckinIncome>("CheckinIncome")
            .Field<&EconomySettings::CheckoutIncome>("CheckoutIncome")
            .Field<&EconomySettings::PassiveIncomeDivider>("PassiveIncomeDivider");
    }
};

}  // namespace Tessarn
