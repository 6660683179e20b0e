#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "game/framework/values/EventVariable.h"
#include "game/presentation/icons/IconTypes.h"
#include "game/presentation/localization/LocalizationPair.h"
#include "game/progress/ProgressEnums.h"
#include "game/progression/cards/CardEconomyData.h"

namespace Tessarn {

/// What the card windows and lists show of one volunteer card.
struct VolunteerCardViewOrigin {
    LocalizationPair CardName;
    Sprite IconSprite;
    Tessarn::CardType CardType = CardType::None;
    std::int32_t Level = 0;
    CardGlobalEconomyData GlobalEconomy;
    /// The text of the card's working-speed bonus; may be empty.
    std::function<std::string()> BonusDescription;
    /// The walking speed of the card's level row.
    float MoveSpeed = 5;
    // UNBUILT: the shards, level progress and upgrade state of the card windows.
};

/// One volunteer card of the player: its kind, its level and its global economy.
class Card {
public:
    Tessarn::CardType CardType = CardType::None;
    EventVariable<std::int32_t> Level{0};
    CardGlobalEconomyData GlobalEconomy;
    engine::Shared<VolunteerCardViewOrigin> ViewOrigin;

    /// The volunteer's working speed: the current level's row, 5 while the card has no row.
    float UnlockSpeed() const {
        for (const auto& row : GlobalEconomy.Levels)
            if (row.Level == Level.Value()) return row.UnlockSpeed;
        return 5.0f;
    }
    // UNBUILT: the card's walking speed and its view state's refresh.
};

}  // namespace Tessarn
