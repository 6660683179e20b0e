#pragma once
#include <cstdint>

#include <glm/vec2.hpp>

namespace Tessarn {

/// The management window's statistics summary. The income figures are coins per game hour as the
/// income service fills them and coins per game day once the statistics have converted them.
struct ManagementStatsSummaryData {
    float BaseIncome = 0;
    float AdopterIncome = 0;
    float EnvironmentIncome = 0;
    float ManagersIncome = 0;
    float VipIncome = 0;
    float TotalIncome = 0;
    /// Real seconds until the vault is full; 0 or less when it is full.
    std::int32_t VaultFillTimeSeconds = 0;
    std::int32_t PetsAdopted = 0;
    /// x: the pets living in the shelter now, y: the shelter's pet capacity.
    glm::ivec2 PetsCurrent{0, 0};
};

}  // namespace Tessarn
