#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "game/framework/events/EventBase.h"
#include "game/framework/services/Service.h"
#include "game/progression/cards/Card.h"

namespace Tessarn {

struct EventProgressLoaded;
struct EventLocationLoaded;
struct EventCardChestClaim;
struct EventCurrencyChanged;

/// A card changed (service bus): shards were added or level 0 became 1 by itself (`IsHardCodedUpgrade`),
/// or the player upgraded it.
struct EventCardUpgraded : EventBase {
    engine::Shared<Tessarn::Card> Card;
    bool IsHardCodedUpgrade = false;
};

/// The player asks to upgrade a card (view bus).
struct EventRequestUpgradeCard : EventBase {
    Tessarn::CardType CardType = CardType::None;
};

/// The player's volunteer cards, one per card kind of the global card table, and the split of them into
/// the loaded location's team and the others.
class VolunteerCardService : public Service {
public:
    void Init() override;

    /// Every card, in the global table's order.
    const std::vector<engine::Shared<Card>>& Cards() const { return _cards; }
    /// The cards the loaded location's volunteer posts ask for, in `Cards` order.
    const std::vector<engine::Shared<Card>>& VolunteerCurrentTeam() const { return _currentTeam; }
    /// Every other card, in `Cards` order.
    const std::vector<engine::Shared<Card>>& VolunteerOtherTeam() const { return _otherTeam; }

    /// The card of the kind, or null.
    engine::Shared<Card> GetCard(CardType cardType) const;
    void AddCardShards(CardType cardType, std::int32_t shardsCount);
    /// Lifts a level-0 card that has shards to level 1.
    void UpgradeFrom0To1Lvl(const engine::Shared<Card>& card);
    /// Recomputes whether the card's upgrade can be paid and made, and refreshes its view state.
    void UpdateCard(const engine::Shared<Card>& card);
    /// Rebuilds every card from the global economy and the saved progress.
    void LoadCards();

private:
    void OnProgressLoaded(const EventProgressLoaded& e);
    void OnLocationLoaded(const EventLocationLoaded& e);
    void OnCardChestClaim(const EventCardChestClaim& e);
    void OnCurrencyChanged(const EventCurrencyChanged& e);
    void OnUpgradeRequested(const EventRequestUpgradeCard& e);
    void OnBonusChanged(const engine::Shared<CardBonus>& bonus);
    void SplitTeams();

    std::vector<engine::Shared<Card>> _cards;
    std::vector<engine::Shared<Card>> _currentTeam;
    std::vector<engine::Shared<Card>> _otherTeam;
};

}  // namespace Tessarn
