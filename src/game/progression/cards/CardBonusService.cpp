#include "game/progression/cards/CardBonusService.h"

#include "game/framework/services/Get.h"
#include "game/progression/cards/Card.h"
#include "game/progression/cards/VolunteerCardService.h"

namespace Tessarn {

float CardBonusService::GetBonusForBonusType(CardBonusType type) const {
    const auto it = _bonuses.find(type);
    return it == _bonuses.end() ? 0.0f : it->second;
}

float CardBonusService::GetBuildingUpgradeStatBonus(const std::string& upgradeId, BuildingStatType statType) const {
    if (statType != BuildingStatType::Income) return 0;
    const auto it = _buildingUpgradesIncomeBonuses.find(upgradeId);
    return it == _buildingUpgradesIncomeBonuses.end() ? 0.0f : it->second;
}

void CardBonusService::SetNewBonus(const engine::Shared<CardBonus>& bonus) {
    if (!bonus) return;
    // Every sum is drawn again from the current bonus of each card, so that repeated replacements never
    // leave rounding residue behind.
    _bonuses.clear();
    _buildingUpgradesIncomeBonuses.clear();
    const auto* cards = Get::Service<VolunteerCardService>();
    bool counted = false;
    if (cards)
        for (const auto& card : cards->Cards()) {
            const engine::Shared<CardBonus>& current = card->CardType() == bonus->CardType ? bonus : card->CardBonus.Value();
            if (!current) continue;
            counted = counted || current == bonus;
            _bonuses[current->BonusType()] += current->BonusValue();
            for (const auto& id : current->AffectedUpgradeIds()) _buildingUpgradesIncomeBonuses[id] += current->BonusValue();
        }
    // A card being built is not yet in the list: its bonus still counts.
    if (!counted) {
        _bonuses[bonus->BonusType()] += bonus->BonusValue();
        for (const auto& id : bonus->AffectedUpgradeIds()) _buildingUpgradesIncomeBonuses[id] += bonus->BonusValue();
    }
    Publish(EventCardBonusUpdated{});
}

void CardBonusService::ResetAllBonuses() {
    _bonuses.clear();
    _buildingUpgradesIncomeBonuses.clear();
}

}  // namespace Tessarn
