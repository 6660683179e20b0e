#pragma once
#include <cstdint>

#include "game/framework/services/Service.h"

namespace Tessarn {

/// Pays the coins earned while the player was away, up to the vault cap, and offers to double them.
class OfflineIncomeSystem : public Service {
public:
    void ProduceOfflineIncome(std::int64_t elapsedSeconds) { (void)elapsedSeconds; }  // UNBUILT
    /// Keeps what a payout of `paid` coins onto `balance` under the vault cap `capacity` leaves
    /// behind: the amount the doubling would pay again, offered only while twice it still fits.
    void KeepPayoutResult(float paid, float balance, float capacity);
    /// When the doubling is available: makes it unavailable and forgets the received income.
    void ConsumeBonusMultiplier() {
        if (!_isBonusMultiplierAvailable) return;
        _isBonusMultiplierAvailable = false;
        _currentReceivedIncome = 0;
    }
    /// The real seconds until the coins reach the vault cap at the offline income rate.
    bool TryGetSafeFullTime(std::int32_t& secondsLeft, bool validateForPush) const {
        (void)validateForPush;
        secondsLeft = 0;
        return false;  // UNBUILT
    }
    bool IsBonusMultiplierAvailable() const { return _isBonusMultiplierAvailable; }
    float CurrentReceivedIncome() const { return _currentReceivedIncome; }

private:
    bool _isBonusMultiplierAvailable = false;
    float _currentReceivedIncome = 0;
};

}  // namespace Tessarn
