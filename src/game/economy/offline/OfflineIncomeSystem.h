#pragma once
#include <cstdint>
#include <optional>

#include "engine/core/Ref.h"
#include "game/framework/services/Service.h"
#include "game/presentation/windows/PopupType.h"
#include "game/progress/ProgressEnums.h"

namespace Tessarn {

class AdsOfferService_VipCampaign;
class AverageEconomicsService;
class CurrencyCapacityService;
class CurrencySystem;
class PaidOfferService;
class ProgressSurfingService;
namespace PopupSystem {
class OfflineIncomeWindow;
}  // namespace PopupSystem

/// What an offline payout is worked out from, in single precision as the game pays it.
struct OfflinePayoutInput {
    std::int64_t ElapsedSeconds = 0;
    /// The location's coins per game hour without bonuses.
    float IncomePerGameHour = 0;
    /// Game seconds per real second.
    float GameTimeFactor = 90;
    /// Seconds of the absence the VIP campaign may cover, and its extra income share.
    float VipSeconds = 0;
    float VipMultiplier = 0;
    /// The owned managers' income booster share.
    float IncomeBooster = 0;
    float Balance = 0;
    float Capacity = 0;
};

struct OfflinePayout {
    /// All that was earned, and the part of it that fits under the vault cap.
    float Income = 0;
    float Paid = 0;

    static OfflinePayout Of(const OfflinePayoutInput& in);
};

/// The real seconds until `balance` reaches `capacity` earning `ratePerSecond` coins, raised by
/// the managers' `booster` share, and by `vipMultiplier` more for the first `vipSeconds`. None
/// when the vault never fills (no cap, no income); 0 when it is already full.
std::optional<std::int32_t> SafeFullSeconds(float balance, float capacity, float ratePerSecond, float booster,
                                            float vipSeconds, float vipMultiplier);

/// Pays the coins earned while the player was away, up to the vault cap, and offers to double them.
class OfflineIncomeSystem : public Service {
public:
    /// The vault fill from which the vault-full notification is no longer planned.
    static constexpr float MaxSafeFillForPush = 0.65f;

    void Init() override;

    /// Pays `elapsedSeconds` of absence at the current location and shows the offline window.
    void ProduceOfflineIncome(std::int64_t elapsedSeconds);
    /// Keeps what a payout of `paid` coins onto `balance` under the vault cap `capacity` leaves
    /// behind: the amount the doubling would pay again, offered only while twice it still fits.
    void KeepPayoutResult(float paid, float balance, float capacity);
    /// When the doubling is available: makes it unavailable and forgets the received income.
    void ConsumeBonusMultiplier() {
        if (!_isBonusMultiplierAvailable) return;
        _isBonusMultiplierAvailable = false;
        _currentReceivedIncome = 0;
    }
    /// Pays back, after a vault expander was bought in the window, the coins that did not fit:
    /// at most the base vault cap times the offer's bonus.
    void OnCompensateAfterIap(std::int32_t compensation, ManagerOfferType managerType);
    void OnPopupClosed(PopupSystem::PopupType type);
    /// The real seconds until the coins reach the vault cap at the current income, the VIP
    /// campaign's faster time counted first. False, with 0, when the vault never fills (no cap, no
    /// income) or, for a notification, when it is already past `MaxSafeFillForPush`.
    bool TryGetSafeFullTime(std::int32_t& secondsLeft, bool validateForPush) const;
    bool IsBonusMultiplierAvailable() const { return _isBonusMultiplierAvailable; }
    float CurrentReceivedIncome() const { return _currentReceivedIncome; }
    /// The VIP seconds the next payout counts as boosted.
    float VipTimeToConsume() const { return _vipTimeToConsume; }

private:
    void ProduceOfflineIncomeRegular(std::int64_t elapsedSeconds);
    /// The location's income per game hour without bonuses, freshly averaged.
    float BaseIncomePerGameHour() const;
    float GameTimeFactor() const;
    float IncomeBoosterBonus() const;
    float Balance() const;
    float Capacity() const;
    void ShowWindow(float paid, float income, float balance, float capacity);
    void StampProgress();

    AverageEconomicsService* _averageEconomics = nullptr;
    CurrencySystem* _currency = nullptr;
    CurrencyCapacityService* _capacity = nullptr;
    PaidOfferService* _paidOffers = nullptr;
    AdsOfferService_VipCampaign* _vipCampaign = nullptr;
    ProgressSurfingService* _progress = nullptr;
    float _vipTimeToConsume = 0;
    // The first payout of a run counts the VIP time read at Init: by the first location load the
    // campaign's own countdown has already taken the time away off the saved bank.
    bool _vipTimeReadAtInit = false;
    bool _isBonusMultiplierAvailable = false;
    float _currentReceivedIncome = 0;
    // The window showing whose close and purchase this system listens to; one pair per showing.
    engine::Ref<PopupSystem::OfflineIncomeWindow> _listenedWindow;
};

}  // namespace Tessarn
