#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/framework/values/EventVariable.h"
#include "game/presentation/icons/IconTypes.h"
#include "game/presentation/localization/LocalizationPair.h"
#include "game/presentation/views/ViewOrigin.h"
#include "game/progress/ProgressEnums.h"
#include "game/progression/cards/CardEconomyData.h"

namespace Tessarn {

struct CardModel;

/// The bonus of one card's current level row.
class CardBonus {
public:
    CardBonus(const CardEconomyData& row, Tessarn::CardType cardType) : CardType(cardType), _economyData(row) {}

    const Tessarn::CardType CardType;
    CardBonusType BonusType() const { return _economyData.BonusType; }
    float BonusValue() const { return _economyData.BonusValue; }
    const std::vector<std::string>& AffectedUpgradeIds() const { return _economyData.AffectedUpgradeIds; }

private:
    CardEconomyData _economyData;
};

/// What the card windows, lists and widgets show of one volunteer card; the same object for the card's life.
class VolunteerCardViewOrigin : public ViewOrigin {
public:
    Sprite IconSprite;
    LocalizationPair CardName;
    Tessarn::CardType CardType = CardType::None;
    /// The text of the card's working speed.
    std::function<std::string()> BonusDescription;
    /// The walking speed of the card's level row.
    float MoveSpeed = 5;
    CardGlobalEconomyData GlobalEconomy;
    /// The current level row (a default row while the card has none).
    CardEconomyData LevelEconomy;
    std::int32_t Shards = 0;
    EventVariable<std::int32_t> Level{0};
    /// Shards over the shards the level needs, not clamped.
    EventVariable<float> LevelProgress{0.0f};
    /// "{shards}/{needed}", or the text of "Max" at the top row.
    EventVariable<std::string> LevelProgressText{std::string()};
    EventVariable<bool> HasEnoughCurrency{false};
    EventVariable<bool> CanUpgrade{false};
};

/// One volunteer card of the player: its saved shards and level, and its row of the global card table.
class Card {
public:
    Card(engine::Shared<CardModel> model, CardGlobalEconomyData economyData);

    /// Recomputes the current row, the bonus, the level and the view state.
    void InitCard();
    /// Adds shards, then initialises again.
    void AddShards(std::int32_t shardsCount);
    /// The player's upgrade with the card's current shards; true when the card rose a level.
    bool TryUpgrade(std::int32_t shardsCount);
    /// Level plus one, then initialises again.
    void IncreaseLevel();

    Tessarn::CardType CardType() const;
    Tessarn::RarityType RarityType() const { return _economyData.RarityType; }
    const std::string& LocationLock() const { return _economyData.LocationLock; }
    const CardGlobalEconomyData& EconomyData() const { return _economyData; }
    /// The current level row, or null while the saved level has none.
    const CardEconomyData* LevelEconomy() const { return _levelEconomy; }
    /// The walking and working speeds of the current row; 5 while the card has no row.
    float MoveSpeed() const { return _levelEconomy ? _levelEconomy->MoveSpeed : 5.0f; }
    float UnlockSpeed() const { return _levelEconomy ? _levelEconomy->UnlockSpeed : 5.0f; }
    std::int32_t Shards() const;
    VolunteerCardViewOrigin& ViewOrigin() { return *_viewOrigin; }
    const VolunteerCardViewOrigin& ViewOrigin() const { return *_viewOrigin; }
    engine::Shared<VolunteerCardViewOrigin> SharedViewOrigin() const { return _viewOrigin; }

    /// The bonus of the current row; a new object on every initialisation.
    EventVariable<engine::Shared<Tessarn::CardBonus>> CardBonus{engine::Shared<Tessarn::CardBonus>()};
    /// The saved level, observable.
    EventVariable<std::int32_t> Level{0};

private:
    engine::Shared<CardModel> _model;
    CardGlobalEconomyData _economyData;
    const CardEconomyData* _levelEconomy = nullptr;
    engine::Shared<VolunteerCardViewOrigin> _viewOrigin;
};

}  // namespace Tessarn
