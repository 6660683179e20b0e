/*
 * Keeps one shared card object per card kind and brings it up to date when progress, wallet,
 * location or chest events arrive. A progress load rebuilds the list from the global economy and
 * the saved models, and a finished rebuild ends by splitting the same card objects into two teams;
 * a location load redoes just the split. Shards and currency changes pass through the lift from
 * level 0 and then through UpdateCard, which works out the upgrade flags. A player's request has
 * those flags recomputed first, then pays, then raises the level, so a refused payment leaves the
 * card's level alone.
 */
#include "game/progression/cards/VolunteerCardService.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "game/characters/staff/VolunteerLevelUpArgs.h"
#include "game/economy/files/GlobalEconomy.h"
#include "game/economy/files/LocationEconomy.h"
#include "game/economy/wallet/CurrencyEvents.h"
#include "game/economy/wallet/CurrencySystem.h"
#include "game/framework/services/Get.h"
#include "game/presentation/audio/AudioHandler.h"
#include "game/presentation/audio/AudioSceneSpawner.h"
#include "game/presentation/badges/UINotificationService_old.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/progress/ProgressEvents.h"
#include "game/progress/ProgressModel.h"
#include "game/progress/ProgressSurfingService.h"
#include "game/progression/cards/CardBonusEvents.h"
#include "game/progression/cards/CardBonusService.h"
#include "game/progression/cards/CardChestEvents.h"
#include "game/progression/cards/CardsRewardService.h"
#include "game/world/locations/LocationEvents.h"
#include "game/world/locations/LocationLoadService.h"

namespace Tessarn {

void VolunteerCardService::Init() {
    Subscribe<EventProgressLoaded>(engine::Bind<&VolunteerCardService::OnProgressLoaded>(this));
    Subscribe<EventLocationLoaded>(engine::Bind<&VolunteerCardService::OnLocationLoaded>(this));
    Subscribe<EventCardChestClaim>(engine::Bind<&VolunteerCardService::OnCardChestClaim>(this));
    Subscribe<EventCurrencyChanged>(engine::Bind<&VolunteerCardService::OnCurrencyChanged>(this));
    SubscribeOnView<EventRequestUpgradeCard>(engine::Bind<&VolunteerCardService::OnUpgradeRequested>(this));
}

// The event goes out after the rebuild because listeners such as the badge notifier look up the
// new cards when they hear it.
void VolunteerCardService::OnProgressLoaded(const EventProgressLoaded&) {
    LoadCards();
    Publish(EventCardBonusUpdated{});
}

void VolunteerCardService::OnLocationLoaded(const EventLocationLoaded&) { SplitTeams(); }

void VolunteerCardService::OnCardChestClaim(const EventCardChestClaim& e) {
    for (const auto& pack : e.ShardPacks) AddCardShards(pack.CardType, pack.ShardsCount);
    if (auto* rewards = Get::Service<CardsRewardService>()) rewards->OnPetChestClaimed(e);
}

// The loop walks a copy of the list, so a handler that causes a reload while a card is being
// updated cannot invalidate the iteration.
void VolunteerCardService::OnCurrencyChanged(const EventCurrencyChanged& e) {
    // Prices are paid in any currency, so every change redraws whether each card can be upgraded.
    for (const auto& card : std::vector<engine::Shared<Card>>(_cards)) {
        // The lift comes before UpdateCard so that the flags are worked out for the level the card
        // ends up with.
        if (e.Type == CurrencyType::Volunteer) UpgradeFrom0To1Lvl(card);
        UpdateCard(card);
    }
}

void VolunteerCardService::OnBonusChanged(const engine::Shared<CardBonus>& bonus) {
    if (auto* bonuses = Get::Service<CardBonusService>()) bonuses->SetNewBonus(bonus);
}

engine::Shared<Card> VolunteerCardService::GetCard(CardType cardType) const {
    for (const auto& card : _cards)
        if (card->CardType() == cardType) return card;
    return {};
}

// A kind without a card is ignored and its shards are not kept. A level-0 card whose view shows
// shards after the addition announces EventCardUpgraded twice, once from the lift and once at the
// end, so listeners must tolerate repeats.
void VolunteerCardService::AddCardShards(CardType cardType, std::int32_t shardsCount) {
    const engine::Shared<Card> card = GetCard(cardType);
    if (!card) return;
    card->AddShards(shardsCount);
    UINotificationService_old::SetNotificationStatus(UINotificationType::PetCardUnlocked, true);
    UpgradeFrom0To1Lvl(card);
    UpdateCard(card);
    Publish(EventCardUpgraded{.Card = card, .IsHardCodedUpgrade = true});
}

// Does nothing for a null card, for a level other than 0 or without shards, so callers need no
// check of their own. It does not recompute the upgrade flags; its callers here follow it with
// UpdateCard.
void VolunteerCardService::UpgradeFrom0To1Lvl(const engine::Shared<Card>& card) {
    if (!card || card->Level.Value() != 0 || card->ViewOrigin().Shards <= 0) return;
    card->IncreaseLevel();
    Publish(EventCardUpgraded{.Card = card, .IsHardCodedUpgrade = true});
}

void VolunteerCardService::UpdateCard(const engine::Shared<Card>& card) {
    if (!card) return;
    VolunteerCardViewOrigin& view = card->ViewOrigin();
    const CardEconomyData& row = view.LevelEconomy;
    const auto* wallet = Get::Service<CurrencySystem>();
    // Without a wallet service the card counts as not affordable, which turns both flags off.
    const bool enough = wallet && wallet->IsEnoughCurrency(row.UpgradeCurrency, static_cast<float>(row.UpgradePrice));
    view.HasEnoughCurrency.SetValue(enough);
    // A row asking for 0 cards is never upgradable, though any shard count would reach 0. With a
    // row asking for 10 cards and the price covered, 10 shards give true, while 9 give false and
    // HasEnoughCurrency stays true.
    view.CanUpgrade.SetValue(enough && row.Cards != 0 && view.Shards >= row.Cards);
    // Refresh comes after both flags are set, so whatever redraws on it reads the new values.
    view.Refresh();
}

void VolunteerCardService::LoadCards() {
    // Old bonuses are dropped first, because the cards built below report theirs anew through
    // OnBonusChanged.
    if (auto* bonuses = Get::Service<CardBonusService>()) bonuses->ResetAllBonuses();
    _cards.clear();
    const engine::Shared<GlobalEconomy> economy = Get::GlobalEconomy();
    auto* surfing = Get::Service<ProgressSurfingService>();
    if (!economy) return;
    for (const CardType type : economy->GetCardTypes()) {
        if (type == CardType::None) continue;
        const CardGlobalEconomyData* record = economy->GetCardUpgrades(type);
        if (!record) continue;
        engine::Shared<CardModel> model = surfing ? surfing->GetCard(type) : engine::Shared<CardModel>();
        // A kind with no saved model starts from a default one, so a new player also gets a card
        // for it.
        if (!model) {
            model = engine::MakeShared<CardModel>();
            model->CardType = type;
        }
        auto card = engine::MakeShared<Card>(model, *record);
        card->InitCard();
        if (!card->LevelEconomy())
            engine::Log::Warning("[Cards] GlobalEconomy.json: Cards has no row of level {} for {}; it cannot be upgraded",
                                 model->Level, engine::EnumName(type));
        // Attached before the lift below, so a bonus that changes with the level still reaches
        // OnBonusChanged.
        card->CardBonus.AddListener(engine::Bind<&VolunteerCardService::OnBonusChanged>(this), true);
        _cards.push_back(card);
        UpgradeFrom0To1Lvl(card);
        UpdateCard(card);
    }
    SplitTeams();
}

// Keeps the order of the card list in both teams. With cards A, B, C and posts asking for C and A,
// the current team is A, C and the other is B. Two posts for one kind still list its card once,
// and with no location economy every card lands in the other team.
void VolunteerCardService::SplitTeams() {
    _currentTeam.clear();
    _otherTeam.clear();
    auto* locations = Get::Service<LocationLoadService>();
    const auto economy = locations ? locations->CurrentLocationEconomy() : engine::Shared<LocationEconomy>();
    for (const auto& card : _cards) {
        bool posted = false;
        if (economy)
            for (const auto& post : economy->LocationVolunteers)
                if (post.CardType == card->CardType()) posted = true;
        (posted ? _currentTeam : _otherTeam).push_back(card);
    }
}

void VolunteerCardService::OnUpgradeRequested(const EventRequestUpgradeCard& e) {
    const engine::Shared<Card> card = GetCard(e.CardType);
    if (!card) return;
    // The wallet may have changed since the flags were last drawn.
    UpdateCard(card);
    if (!card->ViewOrigin().CanUpgrade.Value()) return;
    // A copy rather than a reference, since the upgrade may change the view's row while the price
    // and the old speed belong to the level before it.
    const CardEconomyData row = card->ViewOrigin().LevelEconomy;
    auto* wallet = Get::Service<CurrencySystem>();
    if (!wallet || !wallet->TryWasteCurrency(row.UpgradeCurrency, static_cast<float>(row.UpgradePrice))) return;
    const float oldSpeed = row.UnlockSpeed;
    card->TryUpgrade(card->Shards());
    UpdateCard(card);
    // The flag is false here alone, which lets listeners tell a paid upgrade from shards or an
    // automatic lift.
    Publish(EventCardUpgraded{.Card = card, .IsHardCodedUpgrade = false});
    // The window shares the card's live view state, already recomputed for the new level, so the
    // former speed has to travel beside it.
    if (auto* popups = PopupSystem::PopupManager::Instance())
        popups->ShowPopup(PopupSystem::PopupType::VolunteerLevelUpWindow,
                          PopupSystem::PopupArgs(VolunteerLevelUpArgs{.Origin = card->SharedViewOrigin(), .OldSPeedValue = oldSpeed}));
    if (auto* audio = AudioHandler::Instance()) audio->Play("ui_card_upgrade");
}

}  // namespace Tessarn
