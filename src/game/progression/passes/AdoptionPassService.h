#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "game/framework/services/Service.h"
#include "game/framework/time/TimeSpan.h"
#include "game/progression/passes/AdoptionPassData.h"

namespace Tessarn {

struct AdoptionPassModel;
struct EventPassAskClaimReward;
struct EventPassAskIapPurchase;
struct EventPassRequestOpenPassWindow;
struct EventPetAdopted;
struct EventProgressLoaded;
struct PlayerProgressData;
class CurrencySystem;
class GameTimeService;
class ProgressStorageService;

/// The adoption pass: a one-time offer that starts once enough pets were adopted and runs for a
/// while. Adoptions during it reach milestones worth gems, which a bought pass can claim.
class AdoptionPassService : public Service {
public:
    static constexpr const char* kStoreId = "pet_adoption_pass";

    ~AdoptionPassService() override;

    void Init() override;

    /// The saved pass, or none before one started.
    AdoptionPassModel* ActivePass() const;
    /// The economy's pass that adoptions start; none when the economy has no such pass.
    static const AdoptionPassData* PassRecord();
    /// Adoptions since the pass's start count.
    std::int32_t AdoptionPassProgress() const;
    /// The gems of every milestone together.
    std::int32_t MilestoneRewardsSum() const;
    /// Milestones reached and not yet paid; 0 while no pass exists.
    std::int32_t ReadyForClaimRewardsCount() const;
    /// The store id the pass is shown and bought under (a price test may replace it).
    static std::string StoreId();
    /// The pass's first currency reward of a milestone when it is gems; none otherwise.
    static const engine::Shared<CurrencyRewardEntity>* MilestoneGems(const PassMilestone& milestone);

    /// Records the purchase in the progress; the grant that calls it writes the progress next, so
    /// the purchase and the pass it unlocks reach the disk together.
    void OnPassGranted();
    /// As OnPassGranted, and writes the progress at once.
    void MarkPurchased();

private:
    void OnProgressLoaded(const EventProgressLoaded& e);
    void OnPetAdopted(const EventPetAdopted& e);
    void OnAskClaim(const EventPassAskClaimReward& e);
    void OnOpenWindow(const EventPassRequestOpenPassWindow& e);
    void OnAskPurchase(const EventPassAskIapPurchase& e);
    void OnRealSecond(TimeSpan time);

    void StartPass(PlayerProgressData& progress, const AdoptionPassData& record);
    void AttachEndCheck();
    void DetachEndCheck();
    void ClaimAll();
    /// Pays one milestone when it is reached, unpaid and worth gems; true when it paid.
    bool TryClaim(const PassMilestone& milestone);

    engine::Ref<ProgressStorageService> _progressStorage;
    engine::Ref<GameTimeService> _gameTime;
    engine::Ref<CurrencySystem> _wallet;
    bool _endCheckAttached = false;
};

}  // namespace Tessarn
