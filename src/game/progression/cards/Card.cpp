/*
 * Runs one volunteer card. Its shards and level live in the shared CardModel, and InitCard derives
 * the table row, the bonus and the view state from them. AddShards, TryUpgrade and IncreaseLevel
 * change the model and then call InitCard, without which the view would keep old values. The
 * constructor does not call it, so a new card has no row until InitCard runs.
 */
#include "game/progression/cards/Card.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Reflect.h"
#include "game/assembly/SettingsLinker.h"
#include "game/framework/services/Get.h"
#include "game/economy/rewards/RewardTypes.h"
#include "game/presentation/localization/LocalizationUtils.h"
#include "game/progress/ProgressModel.h"
#include "game/progression/inventory/TokenSystem.h"

namespace Tessarn {

namespace {

/// Tokens paid per shard when a card at its top level is "upgraded".
std::int32_t TokenFactor(RarityType rarity) {
    switch (rarity) {
        case RarityType::Rare: return 3;
        case RarityType::Epic: return 10;
        case RarityType::Legendary: return 25;
        default: return 1;
    }
}

// Gives an empty sprite when there are no settings or no visual matches the type, so a card can
// initialise without an icon.
Sprite VolunteerIcon(CardType type) {
    const SettingsLinker* settings = Get::Settings();
    if (!settings) return {};
    for (const auto& visual : settings->CharacterVisualSettings.Volunteers)
        if (visual.Type == type) return visual.IconMedium;
    return {};
}

}  // namespace

Card::Card(engine::Shared<CardModel> model, CardGlobalEconomyData economyData)
    : _model(model ? std::move(model) : engine::MakeShared<CardModel>()),
      _economyData(std::move(economyData)),
      _viewOrigin(engine::MakeShared<VolunteerCardViewOrigin>()) {}

Tessarn::CardType Card::CardType() const { return _model->CardType; }

std::int32_t Card::Shards() const { return _model->Shards; }

void Card::InitCard() {
    _levelEconomy = nullptr;
    for (const auto& row : _economyData.Levels)
        if (row.Level == _model->Level) {
            // Points into this card's own copy of the table, so Levels must not change while the
            // pointer is in use. The first row with the level wins.
            _levelEconomy = &row;
            break;
        }
    // A default row stands in for a missing one, so the code below needs no null checks;
    // _levelEconomy still tells the two cases apart.
    const CardEconomyData row = _levelEconomy ? *_levelEconomy : CardEconomyData{};
    CardBonus.SetValue(engine::MakeShared<Tessarn::CardBonus>(row, _economyData.CardType));
    Level.SetValue(_model->Level);

    VolunteerCardViewOrigin& view = *_viewOrigin;
    // The enumeration member's name is also the text key, so renaming a member changes which text
    // is looked up.
    view.CardName = {.Key = engine::EnumName(_model->CardType), .ESheet = ESheet::Characters};
    view.CardType = _model->CardType;
    view.MoveSpeed = MoveSpeed();
    const float unlockSpeed = UnlockSpeed();
    // Captures the number rather than the card, so the text stays valid on its own and changes
    // only at the next InitCard.
    view.BonusDescription = [unlockSpeed] { return fmt::format("{}", unlockSpeed); };
    view.IconSprite = VolunteerIcon(_model->CardType);
    view.Level.SetValue(_model->Level);
    view.Shards = _model->Shards;
    // The top row needs no shards: its quotient has no value, so it shows full. A level the table has
    // no row for shows empty and never allows an upgrade.
    float progress = _levelEconomy ? 1.0f : 0.0f;
    // With 5 shards of 20 needed this is 0.25, and with 30 it is 1.5.
    if (row.Cards > 0) progress = static_cast<float>(_model->Shards) / static_cast<float>(row.Cards);
    view.LevelProgress.SetValue(progress);
    if (row.Cards > 0)
        view.LevelProgressText.SetValue(fmt::format("{}/{}", _model->Shards, row.Cards));
    else if (_levelEconomy)
        view.LevelProgressText.SetValue(LocalizationUtils::ApplyText({.Key = TextKey(ESheet::Common, "Max"), .ESheet = ESheet::Common}));
    else
        view.LevelProgressText.SetValue(std::string());
    view.GlobalEconomy = _economyData;
    view.LevelEconomy = row;
}

void Card::AddShards(std::int32_t shardsCount) {
    _model->Shards += shardsCount;
    InitCard();
}

bool Card::TryUpgrade(std::int32_t shardsCount) {
    std::int32_t topLevel = 0;
    // Takes the highest level of all rows, so the table need not be sorted.
    for (const auto& row : _economyData.Levels) topLevel = std::max(topLevel, row.Level);
    if (_model->Level >= topLevel) {
        // A card at its top level turns the shards it holds into tokens and keeps them counted as used,
        // so the same shards never pay twice.
        if (TokenSystem* tokens = Get::Service<TokenSystem>())
            tokens->ModifyTokenItem(TokenType::Piastres, shardsCount * TokenFactor(_economyData.RarityType), false);
        _model->Shards = std::max(0, _model->Shards - shardsCount);
        InitCard();
        _viewOrigin->Refresh();
        // False means that no level was gained, even though the shards have changed.
        return false;
    }
    // This path goes by the shards in the model, not by shardsCount. With 12 shards and a row that
    // needs 10, the card rises one level and keeps 2.
    if (!_levelEconomy || _model->Shards < _levelEconomy->Cards) return false;
    // The price must be taken before InitCard, which moves _levelEconomy to the new level's row.
    _model->Shards -= _levelEconomy->Cards;
    _model->Level += 1;
    InitCard();
    return true;
}

// Takes no shards and does not check for the top level. A level beyond the table leaves the card
// without a row, with both speeds at 5 and empty progress.
void Card::IncreaseLevel() {
    _model->Level += 1;
    InitCard();
}

}  // namespace Tessarn
