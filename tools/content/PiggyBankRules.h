#pragma once
#include <map>
#include <string>

#include "engine/core/Ref.h"
#include "game/progression/passes/PiggyBankEconomyData.h"

namespace content {

/// The piggy bank files read, by path ("GroupA/PiggyBankEconomyData").
using PiggyBankFiles = std::map<std::string, engine::Shared<Tessarn::PiggyBankEconomyData>>;

/// The piggy bank's rules: both shares are fractions of the cap (0 to 1); each location is named
/// once, keeps a share of 0 to 1 and has cap steps in rising progress from 0 to 1, each holding
/// more than 0 coins. Each fault is one line naming the file and the place.
void CheckPiggyBanks(const PiggyBankFiles& banks);

}  // namespace content
