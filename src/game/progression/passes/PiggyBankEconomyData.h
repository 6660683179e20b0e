#pragma once
#include <string>
#include <vector>

#include "engine/core/Reflect.h"
#include "game/economy/files/EconomyFile.h"
#include "game/economy/rewards/RewardArray.h"

namespace Tessarn {

/// A cap step of a location: from this quest progress on, the bank holds at most this many coins.
struct PiggyBankCapData {
    float LocationProgress = 0;
    float PiggyBankCap = 0;
    static void Describe(engine::ClassBuilder<PiggyBankCapData>& c) {
        c.Field<&PiggyBankCapData::LocationProgress>("LocationProgress")
            .Field<&PiggyBankCapData::PiggyBankCap>("PiggyBankCap");
    }
};

/// How the bank fills in one location: the share of spent coins it keeps, and its cap steps.
struct PiggyBankLocationData {
    std::string LocationId;
    float CashBackPercent = 0;
    std::vector<PiggyBankCapData> CapDataList;
    static void Describe(engine::ClassBuilder<PiggyBankLocationData>& c) {
        c.Field<&PiggyBankLocationData::LocationId>("LocationId")
            .Field<&PiggyBankLocationData::CashBackPercent>("CashBackPercent")
            .Field<&PiggyBankLocationData::CapDataList>("CapDataList");
    }
};

/// The piggy bank's economy file.
struct PiggyBankEconomyData : EconomyFile {
    using Super = EconomyFile;

    float FillPercentAllowPurchase = 0;
    float FillPercentForceShowToUser = 0;
    RewardArray AdditionalReward;
    std::vector<PiggyBankLocationData> LocationData;

    /// The cap of the last step at or below the progress; a location without rules takes the
    /// last location's, with an error line. 0 when the file has no steps at all.
    float GetPiggyBankCap(const std::string& locationId, float locProgress) const;
    /// The cash-back of the location; without rules of its own, the smallest of all.
    float CashBackFor(const std::string& locationId) const;

    static void Describe(engine::ClassBuilder<PiggyBankEconomyData>& c) {
        c.Field<&PiggyBankEconomyData::FillPercentAllowPurchase>("FillPercentAllowPurchase")
            .Field<&PiggyBankEconomyData::FillPercentForceShowToUser>("FillPercentForceShowToUser")
            .Field<&PiggyBankEconomyData::AdditionalReward>("AdditionalReward")
            .Field<&PiggyBankEconomyData::LocationData>("LocationData");
    }
};

}  // namespace Tessarn
