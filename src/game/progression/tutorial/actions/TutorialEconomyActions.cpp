/*
 * Runs the tutorial steps that hand out currency and card shards, ask for iOS notifications and
 * reload the location. Gifts come in two modes: with IfBelow the current holdings decide,
 * otherwise a key saved in the player's progress lets the gift through once. Bad data or a missing
 * service only skips the gift, as each Execute still completes at once. The reload alone goes on
 * afterwards, in a routine that waits for windows to close.
 */
#include "game/progression/tutorial/actions/TutorialEconomyActions.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "game/economy/files/EconomyUtils.h"
#include "game/economy/wallet/CurrencyCapacityService.h"
#include "game/economy/wallet/CurrencySystem.h"
#include "game/framework/routines/RoutineHelper.h"
#include "game/framework/services/Get.h"
#include "game/framework/time/DateTimeUtils.h"
#include "game/notifications/push/NotificationManager.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/progress/ProgressModel.h"
#include "game/progress/ProgressStorageService.h"
#include "game/progress/ProgressSurfingService.h"
#include "game/progression/cards/Card.h"
#include "game/progression/cards/VolunteerCardService.h"
#include "game/world/locations/LocationLoadService.h"

namespace Tessarn {

void TutorialActionData_SetCurrency::Describe(engine::ClassBuilder<TutorialActionData_SetCurrency>& c) {
    c.Field<&TutorialActionData_SetCurrency::Type>("Type")
        .Field<&TutorialActionData_SetCurrency::IfBelow>("IfBelow")
        .Field<&TutorialActionData_SetCurrency::Amount>("Amount");
}

void TutorialActionData_SetCards::Describe(engine::ClassBuilder<TutorialActionData_SetCards>& c) {
    c.Field<&TutorialActionData_SetCards::Type>("Type")
        .Field<&TutorialActionData_SetCards::IfBelow>("IfBelow")
        .Field<&TutorialActionData_SetCards::Level>("Level")
        .Field<&TutorialActionData_SetCards::ShardsAmount>("ShardsAmount");
}

void TutorialActionData_MiscAction::Describe(engine::ClassBuilder<TutorialActionData_MiscAction>& c) {
    c.Field<&TutorialActionData_MiscAction::Action>("Action");
}

// The key is built from the step's name, so two steps with the same name share one grant, and
// renaming a step makes its gift available again.
std::string TutorialGrantKey(const TutorialActionData& data) { return "TutorialGrant_" + data.Name; }

namespace {

PlayerProgressData* Progress() {
    auto* storage = Get::Service<ProgressStorageService>();
    return storage ? storage->ProgressData().TryGet() : nullptr;
}

/// A one-time gift is given once per player: true (and remembered) the first time.
bool TakeOneTimeGrant(const TutorialActionData& data) {
    PlayerProgressData* progress = Progress();
    // With no progress or no name there is nothing to remember the gift under, so it is allowed
    // every time.
    if (!progress || data.Name.empty()) return true;
    const std::string key = TutorialGrantKey(data);
    if (progress->ActionEventUnixTime.contains(key)) return false;
    // The time is stored, but only the presence of the key is ever tested here.
    progress->ActionEventUnixTime[key] = DateTimeUtils::GetCurrentTime();
    return true;
}

}  // namespace

void TutorialAction_SetCurrency::Execute(engine::Delegate<void()> onComplete) {
    auto* wallet = Get::Service<CurrencySystem>();
    if (!IsKnownMember(Data.Type) || Data.Amount < 0) {
        engine::Log::Error("[Tutorial] SetCurrency {}: {} of {} is not a gift. Skipped.", Data.Name, Data.Amount,
                           engine::EnumName(Data.Type));
    } else if (wallet) {
        // The comparison is strict: with an Amount of 100, a balance of 99 gets the gift and one
        // of 100 does not. The one-time key is used up only in the other mode, since
        // TakeOneTimeGrant is not called when IfBelow is set.
        const bool give = Data.IfBelow ? wallet->GetCurrency(Data.Type) < static_cast<float>(Data.Amount)
                                       : TakeOneTimeGrant(Data);
        if (give) wallet->ModifyCurrency(Data.Type, static_cast<float>(Data.Amount), true);
    }
    CompleteNow(onComplete);
}

float FillSafeTopUp(double cap, double balance) {
    // In double: a float balance near a large cap would round the top-up away.
    if (!(cap > 0) || !std::isfinite(balance) || balance >= cap) return 0.0f;
    // Rounding up may pass the cap by less than one coin: a cap of 1000 and a balance of 940.5
    // leave a gap of 59.5 and give 60. The clamp keeps the cast within the range of float.
    return static_cast<float>(std::min(std::ceil(cap - balance), static_cast<double>(std::numeric_limits<float>::max())));
}

void TutorialAction_FillSafe::Execute(engine::Delegate<void()> onComplete) {
    auto* wallet = Get::Service<CurrencySystem>();
    auto* capacity = Get::Service<CurrencyCapacityService>();
    if (wallet && capacity) {
        const float add = FillSafeTopUp(capacity->CurrencyTotalCapacity(), wallet->GetCurrency(CurrencyType::Soft));
        if (add > 0) wallet->ModifyCurrency(CurrencyType::Soft, add, true);
    }
    CompleteNow(onComplete);
}

void TutorialAction_SetCards::Execute(engine::Delegate<void()> onComplete) {
    auto* cards = Get::Service<VolunteerCardService>();
    engine::Shared<Card> card;
    if (cards)
        for (const auto& each : cards->Cards())
            if (each && each->CardType() == Data.Type) card = each;
    if (!card) {
        engine::Log::Error("Card {} not found for Tutorial Set Cards Action", engine::EnumName(Data.Type));
    } else if (Data.ShardsAmount < 0 || Data.Level < 0) {
        engine::Log::Error("[Tutorial] SetCards {}: level {} and {} shards are not a gift. Skipped.", Data.Name,
                           Data.Level, Data.ShardsAmount);
    } else {
        // Both level and shards must be below the data's values. With Level 2 and ShardsAmount 10,
        // a level 1 card with 4 shards qualifies, but one with 12 shards does not. Level serves
        // only as this threshold and is never assigned to the card.
        const bool give = Data.IfBelow ? card->Level.Value() < Data.Level && card->Shards() < Data.ShardsAmount
                                       : TakeOneTimeGrant(Data);
        if (give) {
            card->AddShards(Data.ShardsAmount);
            // Checked after the shards are added, so a card still at level 0 is unlocked by the
            // gift itself; with 0 shards it stays locked.
            if (card->Level.Value() == 0 && card->Shards() > 0) cards->UpgradeFrom0To1Lvl(card);
        }
    }
    CompleteNow(onComplete);
}

void TutorialAction_CallIOSPush::Execute(engine::Delegate<void()> onComplete) {
    if (auto* notifications = Get::Service<Notifications::NotificationManager>()) notifications->InitIOSNotification();
    CompleteNow(onComplete);
}

void TutorialAction_CheckVersion::Execute(engine::Delegate<void()> onComplete) {
    // The routine is static and uses nothing of the action, so it can keep waiting after the step
    // has completed.
    RoutineHelper::Routine(ReloadWhenWindowsClosed());
    CompleteNow(onComplete);
}

engine::Routine TutorialAction_CheckVersion::ReloadWhenWindowsClosed() {
    co_await engine::WaitUntil([] {
        auto* popups = TutorialPopups();
        // A missing popup manager counts as no open windows, so the wait cannot hang on it.
        return !popups || popups->GetIsBackPopups().empty();
    });
    auto* loads = Get::Service<LocationLoadService>();
    auto* surfing = Get::Service<ProgressSurfingService>();
    // Checked after the wait, because services and the current location may have changed by then.
    if (!loads || !surfing || !loads->CurrentLocationId()) co_return;
    // Copied into a local string, so the id stays valid while the load replaces the current
    // location.
    const std::string id = *loads->CurrentLocationId();
    // The cache is dropped before the load, so that the location is not built from the old cached
    // values.
    LocationInfoUtil::ResetCache();
    loads->LoadLocation(id, surfing->GetOrCreateLocation(id));
}

}  // namespace Tessarn
