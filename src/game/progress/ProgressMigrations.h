#pragma once
#include <functional>
#include <string_view>

#include "game/progress/ProgressModel.h"

namespace Tessarn {

/// Conversions of saves written by older versions, keyed on the version that last ran with the
/// progress. Each is idempotent: a second run finds nothing left to convert.
namespace ProgressMigrations {

/// True when `previousVersion` is set and older than `version`.
bool IsOlderThan(std::string_view previousVersion, std::string_view version);

/// Start-up, saves from before "0.2" with a "Location2": a coming-soon state becomes purchasable;
/// after the location-transit tutorial the purchase service is told (`offerForPurchase`).
void ValidateAllLocations_02(PlayerProgressData& progress, std::string_view previousVersion,
                             const std::function<void(const std::string&)>& offerForPurchase);

/// Location load, saves from before "0.1.2": pet levels capped at 9.
void Validate_012(LocationModel& model, std::string_view previousVersion);

/// Location load, saves from before "0.2": the vault leaves the manager building, and the single
/// research moves into the research table.
void ValidateLocationModel_02(LocationModel& model, std::string_view previousVersion);

}  // namespace ProgressMigrations

}  // namespace Tessarn
