/*
 * Works out a campaign's hourly spending after the pet discount: 200 with a bonus of 0.25 gives
 * 150.
 */
#include "game/economy/files/BalanceRecords.h"

#include "game/framework/utils/NumberConversion.h"

namespace Tessarn {

std::int32_t GameplayAdsCampaignEconomy::SpendingPerHourWithPetBonus() const {
    return Utils::SaturatingToInt32((1 - AdvertisementPetBonus) * SpendingPerHour);
}

}  // namespace Tessarn
