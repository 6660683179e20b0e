#pragma once
#include <cstdint>

#include "engine/core/Enum.h"

namespace Tessarn {

/// The offer a rewarded video pays for; stored and sent as its number.
ENGINE_ENUM(AdsOfferType, std::int32_t, RichGuySoftCurrency = 0, RichGuyHardCurrency = 1, RichGuyVoluntCurrency = 2,
            VipCampaign = 3, OfflineIncomeX2 = 4)

}  // namespace Tessarn
