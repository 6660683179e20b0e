#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/framework/services/Service.h"
#include "game/progression/passes/PiggyBankEvents.h"

namespace Tessarn {

struct EventCurrencyChanged;
struct EventLocationLoaded;
struct EventLocationUnloaded;
struct IAPItemInfo;
class PiggyBankSceneView;
class PiggyBankViewOrigin;
class PopupQueueService;
class ProgressStorageService;
class RewardArrayApplierService;
class TutorialSystem;
class GameStatisticService;

/// Fills the piggy bank from the coins the player spends, offers it for sale and pays it out.
class PiggyBankService : public Service {
public:
    static constexpr const char* kStoreId = "pet_piggy_bank";
    static constexpr const char* kAvailableKey = "PiggyBankAvailable";
    static constexpr const char* kShowUserKey = "PiggyBankShowUser";

    PiggyBankService();
    ~PiggyBankService() override;

    void Init() override;

    /// Whether the bank is filled enough to be bought.
    bool IsPurchaseAvailable() const;
    /// Whether the bank holds its cap.
    bool IsFilledToMax() const;
    const engine::Shared<PiggyBankViewOrigin>& ViewOrigin() const { return _origin; }
    PiggyBankOpenSource LastOpenSource() const { return _openSource; }
    /// The pig of the loaded location, while one is registered.
    PiggyBankSceneView* SceneView() const { return _sceneView.TryGet(); }
    /// The store id the bank is shown and bought under (a price test may replace it).
    static std::string StoreId();

private:
    void OnLocationLoaded(const EventLocationLoaded& e);
    void OnLocationUnloaded(const EventLocationUnloaded& e);
    void OnCurrencyChanged(const EventCurrencyChanged& e);
    void OnRewarded(const EventPiggyBankRewarded& e);
    void OnShow(const EventShowPiggyBank& e);
    void OnRequestClaim(const EventRequestClaimPiggyBankReward& e);
    void OnRegisterScene(const EventRegisterPiggyBankScene& e);
    void OnIapItemsChanged(const engine::Shared<std::vector<engine::Shared<IAPItemInfo>>>& items);

    void CheckAvailability();
    void CheckDailyShow();
    void QueueWindow(PiggyBankOpenSource source);
    void ShowWindow(PiggyBankOpenSource source, bool fromNotification);
    float CapNow() const;
    std::string PurchaseMessage() const;
    void InitSceneView();

    engine::Shared<PiggyBankViewOrigin> _origin;
    engine::Ref<ProgressStorageService> _progressStorage;
    engine::Ref<PopupQueueService> _popupQueue;
    engine::Ref<RewardArrayApplierService> _rewards;
    engine::Ref<TutorialSystem> _tutorial;
    engine::Ref<GameStatisticService> _statistics;
    engine::Ref<PiggyBankSceneView> _sceneView;
    std::string _locationId;
    float _cashBack = 0;
    // Coin changes between an unload and this service's own load handler belong to no bank.
    bool _locationLoaded = false;
    bool _isUserAlreadyNotified = false;
    bool _handedToHud = false;
    PiggyBankOpenSource _openSource = PiggyBankOpenSource::openByUser;
};

}  // namespace Tessarn
