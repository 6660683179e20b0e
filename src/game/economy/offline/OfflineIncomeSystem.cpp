#include "game/economy/offline/OfflineIncomeSystem.h"

#include "game/framework/services/Get.h"
#include "game/presentation/views/ViewCommonVars.h"

namespace Tessarn {

void OfflineIncomeSystem::KeepPayoutResult(float paid, float balance, float capacity) {
    _isBonusMultiplierAvailable = paid > 0 && balance + 2 * paid <= capacity;
    Get::ViewVars().LastOfflineResult = paid;
    _currentReceivedIncome = paid;
}

}  // namespace Tessarn
