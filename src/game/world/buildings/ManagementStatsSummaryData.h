#pragma once

namespace Tessarn {

/// The management window's statistics summary; the income service fills the three incomes.
struct ManagementStatsSummaryData {
    float BaseIncome = 0;
    float AdopterIncome = 0;
    float EnvironmentIncome = 0;
    // UNBUILT: the summary's other figures.
};

}  // namespace Tessarn
