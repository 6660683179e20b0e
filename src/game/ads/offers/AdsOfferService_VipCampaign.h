#pragma once
#include "engine/core/Multicast.h"
#include "game/framework/services/Service.h"

namespace Tessarn {

/// The VIP campaign: watched videos buy time during which income is multiplied.
class AdsOfferService_VipCampaign : public Service {
public:
    /// Raised with the time left in seconds whenever it is recalculated.
    engine::Multicast<float> OnVipCampaignLeftTime;
    // UNBUILT
};

}  // namespace Tessarn
