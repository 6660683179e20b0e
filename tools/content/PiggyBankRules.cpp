/*
 * Walks the piggy bank files, their locations and the cap steps in nested loops and logs an error
 * for each rule a value breaks, without stopping at the first. The place text grows with each
 * loop, from file to location index to step index, so a logged line points at the exact entry.
 */
#include "tools/content/PiggyBankRules.h"

#include <set>

#include "engine/core/Log.h"

namespace content {

namespace {
bool IsFraction(float value) { return value >= 0.0f && value <= 1.0f; }
}  // namespace

void CheckPiggyBanks(const PiggyBankFiles& banks) {
    for (const auto& [path, bank] : banks) {
        // The key has neither folder nor extension: "GroupA/PiggyBankEconomyData" is logged as
        // "assets/GroupA/PiggyBankEconomyData.json".
        const std::string file = "assets/" + path + ".json";
        if (!IsFraction(bank->FillPercentAllowPurchase))
            engine::Log::Error("{}: FillPercentAllowPurchase {} is not a share of the cap from 0 to 1", file,
                               bank->FillPercentAllowPurchase);
        if (!IsFraction(bank->FillPercentForceShowToUser))
            engine::Log::Error("{}: FillPercentForceShowToUser {} is not a share of the cap from 0 to 1", file,
                               bank->FillPercentForceShowToUser);
        if (bank->LocationData.empty()) engine::Log::Error("{}: LocationData is empty, so the bank never fills", file);
        // Starts empty for each bank, so two files may name the same location.
        std::set<std::string> seen;
        for (std::size_t i = 0; i < bank->LocationData.size(); ++i) {
            const Tessarn::PiggyBankLocationData& location = bank->LocationData[i];
            const std::string where = file + ": LocationData[" + std::to_string(i) + "]";
            if (!seen.insert(location.LocationId).second)
                engine::Log::Error("{}: the location \"{}\" repeats", where, location.LocationId);
            if (!IsFraction(location.CashBackPercent))
                engine::Log::Error("{}: CashBackPercent {} is not a share from 0 to 1", where, location.CashBackPercent);
            if (location.CapDataList.empty()) engine::Log::Error("{}: CapDataList has no step", where);
            // Lies below the lowest valid progress, so a first step at 0 passes the rising test.
            float last = -1;
            for (std::size_t j = 0; j < location.CapDataList.size(); ++j) {
                const Tessarn::PiggyBankCapData& step = location.CapDataList[j];
                const std::string at = where + ".CapDataList[" + std::to_string(j) + "]";
                if (!IsFraction(step.LocationProgress) || step.LocationProgress <= last)
                    engine::Log::Error("{}: LocationProgress {} is not a progress from 0 to 1 above the step before", at,
                                       step.LocationProgress);
                if (!(step.PiggyBankCap > 0)) engine::Log::Error("{}: PiggyBankCap {} is not above 0", at, step.PiggyBankCap);
                // Moves on even after a fault: with 0, 0.5, 0.3, 0.4 only 0.3 is logged, as 0.4 is
                // above 0.3.
                last = step.LocationProgress;
            }
        }
    }
}

}  // namespace content
