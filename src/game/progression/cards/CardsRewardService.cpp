/*
 * Turns each claim into window arguments and feeds them to the chest reward window in order of
 * arrival. OnPetChestClaimed fills the queue, and a single routine, ShowWhenReady, empties it and
 * ends when nothing is left.
 */
#include "game/progression/cards/CardsRewardService.h"

#include "game/economy/rewards/RewardEntities.h"
#include "game/framework/services/Get.h"
#include "game/presentation/icons/IconSettings.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/progression/cards/CardChestEvents.h"
#include "game/progression/cards/VolunteerCardService.h"

namespace Tessarn {

using PopupSystem::PopupManager;
using PopupSystem::PopupType;

void CardsRewardService::PreInit(EventVariable<int>&) { _cards = Get::Service<VolunteerCardService>(); }

ChestRewardWindowArgs CardsRewardService::MakeArgs(const EventCardChestClaim& claim) {
    ChestRewardWindowArgs args;
    // A zero volunteer amount adds no reward, whereas the additional currencies below are added
    // whatever their amount.
    if (claim.VolunteerCurrency > 0)
        args.Rewards.AddedRewardEntity(engine::MakeShared<CurrencyRewardEntity>(CurrencyType::Volunteer, claim.VolunteerCurrency));
    if (claim.AdditionalCurrencies)
        for (const auto& [currency, amount] : *claim.AdditionalCurrencies)
            args.Rewards.AddedRewardEntity(engine::MakeShared<CurrencyRewardEntity>(currency, amount));
    for (const auto& pack : claim.ShardPacks) {
        auto card = engine::MakeShared<CardRewardEntity>();
        card->Card = pack.CardType;
        card->SetAmount(pack.ShardsCount);
        args.Rewards.AddedRewardEntity(card);
    }
    // The first entry of the claim's rarity wins. Without a match ChestIcons is not assigned here.
    if (const IconSettings* icons = IconSettings::Current())
        for (const auto& chest : icons->ChestIcons)
            if (chest.Type == claim.ChestRarity) {
                args.ChestIcons = chest;
                break;
            }
    return args;
}

void CardsRewardService::OnPetChestClaimed(const EventCardChestClaim& claim) {
    // Queued before the routine starts, so that the routine finds work. While it runs, further
    // claims only lengthen the queue.
    _queue.push_back(MakeArgs(claim));
    if (!_showing.IsRunning()) _showing = StartRoutine(ShowWhenReady());
}

engine::Routine CardsRewardService::ShowWhenReady() {
    // The window manager comes with the first scene's interface.
    while (!PopupManager::Instance()) co_await engine::NextFrame();
    auto* popups = PopupManager::Instance();
    while (!_queue.empty()) {
        // One claim at a time: the next waits until the window has closed.
        if (popups->IsPopupShowed(PopupType::ChestRewardWindow)) {
            co_await engine::WaitUntil([] {
                auto* manager = PopupManager::Instance();
                return !manager || !manager->IsPopupShowed(PopupType::ChestRewardWindow);
            });
            // The manager may have gone during the wait, so the pointer is fetched again. If there
            // is none, the routine ends and the remaining claims stay queued until another claim
            // starts it.
            popups = PopupManager::Instance();
            if (!popups) co_return;
            continue;
        }
        // Taken out of the queue before the window is shown, so each claim is shown once.
        ChestRewardWindowArgs args = std::move(_queue.front());
        _queue.pop_front();
        _window = engine::Ref<ChestRewardWindow>(popups->GetPopupByType<ChestRewardWindow>(PopupType::ChestRewardWindow));
        popups->ShowPopup(PopupType::ChestRewardWindow, PopupSystem::PopupArgs(std::move(args)));
    }
}

}  // namespace Tessarn
