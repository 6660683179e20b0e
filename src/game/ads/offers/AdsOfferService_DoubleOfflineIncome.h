#pragma once
#include "game/framework/services/Service.h"

namespace Tessarn {

class AdsService;
class CurrencySystem;
class OfflineIncomeSystem;
struct EventRequestDoubleOfflineIncomeOffer;

/// Pays the last offline income a second time for one rewarded video, while the offline window
/// offers it.
class AdsOfferService_DoubleOfflineIncome : public Service {
public:
    void Init() override;

private:
    void OnRequestOffer(const EventRequestDoubleOfflineIncomeOffer& e);
    void UseOffer();

    OfflineIncomeSystem* _offlineIncomeSystem = nullptr;
    AdsService* _adsService = nullptr;
    // From the video's start to its reward, close or failure.
    bool _videoPlaying = false;
};

}  // namespace Tessarn
