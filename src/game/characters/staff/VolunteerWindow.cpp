/*
 * Drives two popups about a volunteer card: its details window and the window shown after a
 * level-up. The details window keeps its arguments while it is shown, listens to the card origin's
 * OnRefresh and redraws itself whole from them each time. Its buttons only pass requests on: an
 * upgrade goes to the view bus, and a step to another card goes to the listeners of OnNextClick.
 * The level-up window reads its arguments once and plays the change from the old speed to the new
 * one.
 */
#include "game/characters/staff/VolunteerWindow.h"

#include <any>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/characters/framework/CharacterBiographyPanel.h"
#include "game/characters/staff/VolunteerLevelUpArgs.h"
#include "game/framework/events/ViewEventBus.h"
#include "game/framework/utils/TextFormat.h"
#include "game/presentation/localization/Lang.h"
#include "game/presentation/localization/LocalizationUtils.h"
#include "game/progression/cards/Card.h"
#include "game/progression/cards/CardItemWidget.h"
#include "game/progression/cards/VolunteerCardService.h"

namespace Tessarn {

namespace {

// Both windows format speeds here, so the same value reads the same in each.
std::string SpeedText(float speed) {
    return Utils::TextFormat::Format(Lang::Get("VolunteersWindow.SpeedFormat", ESheet::Interface), speed);
}

// The label is bound to the pair, so a language change fills it again.
void ShowPair(const engine::Ref<engine::Label>& label, LocalizationPair pair) {
    if (auto* text = label.TryGet()) LocalizationUtils::Current().SetLocalizeText(*text, std::move(pair));
}

}  // namespace

void VolunteerWindow::Describe(engine::ClassBuilder<VolunteerWindow>& c) {
    c.Field<&VolunteerWindow::_volunteerName>("_volunteerName")
        .Field<&VolunteerWindow::_itemWidget>("_itemWidget")
        .Field<&VolunteerWindow::_volunteerStats>("_volunteerStats")
        .Field<&VolunteerWindow::_unlockedBioHolder>("_unlockedBioHolder")
        .Field<&VolunteerWindow::_unlockedBioText>("_unlockedBioText")
        .Field<&VolunteerWindow::_prevVolunteerButton>("_prevVolunteerButton")
        .Field<&VolunteerWindow::_nextVolunteerButton>("_nextVolunteerButton")
        .Field<&VolunteerWindow::_volunteerUnlockedContent>("_volunteerUnlockedContent")
        .Field<&VolunteerWindow::_upgradeCurrentWorkSpeed>("_upgradeCurrentWorkSpeed")
        .Field<&VolunteerWindow::_upgradeNextLevelWorkSpeed>("_upgradeNextLevelWorkSpeed")
        .Field<&VolunteerWindow::_cardsProgress>("_cardsProgress")
        .Field<&VolunteerWindow::_currencyToUpgrade>("_currencyToUpgrade")
        .Field<&VolunteerWindow::_enoughCurrencyColor>("_enoughCurrencyColor")
        .Field<&VolunteerWindow::_notEnoughCurrencyColor>("_notEnoughCurrencyColor")
        .Field<&VolunteerWindow::_upgradeButton>("_upgradeButton")
        .Field<&VolunteerWindow::_volunteerLockedContent>("_volunteerLockedContent")
        .Field<&VolunteerWindow::_unlockAtText>("_unlockAtText")
        .Field<&VolunteerWindow::_volunteerLMaxedContent>("_volunteerLMaxedContent")
        .Field<&VolunteerWindow::_unlockMaxWorkSpeed>("_unlockMaxWorkSpeed");
}

void VolunteerWindow::OnShow(const PopupSystem::PopupArgs& args) {
    AbstractPopupBase::OnShow(args);
    // The pointer form of any_cast gives null for another type instead of throwing, so wrong
    // arguments end in the log line below, as does a missing card.
    if (const auto* shown = std::any_cast<VolunteerWindowArgs>(&args); shown && shown->VolunteerCardViewOrigin)
        ShowData(*shown);
    else
        engine::Log::Error("[Popup] {} shown without a volunteer card", engine::EnumName(Type()));
}

// Dropping the arguments also drops the refresh listener, so a hidden window is not redrawn when
// its card changes.
void VolunteerWindow::OnHide() {
    AbstractPopupBase::OnHide();
    ClearArgs();
}

void VolunteerWindow::MapButtonClickCallbacks() {
    AbstractPopupBase::MapButtonClickCallbacks();
    MapButton(_upgradeButton.TryGet(), engine::Bind<&VolunteerWindow::Btn_Upgrade>(this));
    MapButton(_prevVolunteerButton.TryGet(), engine::Bind<&VolunteerWindow::Btn_Previous>(this));
    MapButton(_nextVolunteerButton.TryGet(), engine::Bind<&VolunteerWindow::Btn_Next>(this));
}

void VolunteerWindow::ShowData(const VolunteerWindowArgs& args) {
    // The former card is let go before the new one is stored; otherwise it would go on calling
    // this window, and showing the same card twice would add the listener twice.
    if (_args) ClearArgs();
    if (!args.VolunteerCardViewOrigin) return;
    _args = args;
    // The arguments must be in place by now, because UpdateUi reads them from the field and
    // returns early when it is empty.
    _args->VolunteerCardViewOrigin->OnRefresh.Add<&VolunteerWindow::OnRefresh>(this);
    UpdateUi();
}

void VolunteerWindow::ClearArgs() {
    // The listener is removed before the reset because the origin is reached through the
    // arguments. A second call finds them empty and does nothing.
    if (_args && _args->VolunteerCardViewOrigin) _args->VolunteerCardViewOrigin->OnRefresh.Remove<&VolunteerWindow::OnRefresh>(this);
    _args.reset();
}

void VolunteerWindow::OnRefresh(ViewOrigin&) { UpdateUi(); }

// Redraws every part from the stored arguments, with no record of what changed, so it serves both
// the first showing and each later refresh.
void VolunteerWindow::UpdateUi() {
    if (!_args || !_args->VolunteerCardViewOrigin) return;
    const VolunteerCardViewOrigin& o = *_args->VolunteerCardViewOrigin;
    if (auto* item = _itemWidget.TryGet()) item->SetOrigin(_args->VolunteerCardViewOrigin);
    ShowPair(_volunteerName, o.CardName);

    // The stats come from a function called anew on each redraw, so they can follow the card,
    // while the biography lines are a list handed over with the arguments.
    const std::vector<std::string> stats = _args->StatEntries ? _args->StatEntries() : std::vector<std::string>{};
    for (std::size_t k = 0; k < _volunteerStats.size(); ++k)
        if (auto* widget = _volunteerStats[k].TryGet()) {
            // Spare slots are hidden and surplus entries dropped: with 4 slots, 3 entries hide the
            // last slot, and 6 entries show only the first 4.
            widget->Owner().SetActive(k < stats.size());
            if (k < stats.size()) widget->SetText(stats[k]);
        }
    if (auto* holder = _unlockedBioHolder.TryGet()) holder->SetActive(!_args->BioEntries.empty());
    if (auto* bio = _unlockedBioText.TryGet()) {
        std::string text;
        // Each line gets a line break after it, the last one included.
        for (const auto& line : _args->BioEntries) text += line + "\n";
        bio->SetText(text);
    }

    // The following row is the one of the next level; at the top row it is the current one.
    const CardEconomyData& row = o.LevelEconomy;
    // Starting from the current row leaves a valid pointer when no next level exists; both speed
    // labels then show the same value. Rows are matched by their level number, not by their place
    // in the list.
    const CardEconomyData* next = &row;
    for (const auto& candidate : o.GlobalEconomy.Levels)
        if (candidate.Level == row.Level + 1) next = &candidate;
    if (auto* label = _upgradeCurrentWorkSpeed.TryGet()) label->SetText(SpeedText(row.UnlockSpeed));
    // The maxed block shows the current row's speed as well, since at the top level that is the
    // final one.
    if (auto* label = _unlockMaxWorkSpeed.TryGet()) label->SetText(SpeedText(row.UnlockSpeed));
    if (auto* label = _upgradeNextLevelWorkSpeed.TryGet()) label->SetText(SpeedText(next->UnlockSpeed));

    if (auto* label = _cardsProgress.TryGet()) {
        label->SetText(o.LevelProgressText.Value());
        // Having exactly the needed number counts as enough: 4 shards of 5 give the warning
        // colour, 5 of 5 the normal one.
        label->Tint = o.Shards < row.Cards ? _notEnoughCurrencyColor : _enoughCurrencyColor;
    }
    if (auto* label = _currencyToUpgrade.TryGet()) {
        label->SetText(std::to_string(row.UpgradePrice));
        label->Tint = o.HasEnoughCurrency.Value() ? _enoughCurrencyColor : _notEnoughCurrencyColor;
    }

    // Exactly one of the three blocks is shown. Level 0 is locked whatever its row says; level 4
    // with a row that needs 0 cards is maxed; level 4 with a row that needs 10 is the ordinary
    // upgrade block.
    const bool locked = o.Level.Value() <= 0;
    const bool maxed = !locked && row.Cards == 0;
    if (auto* content = _volunteerLockedContent.TryGet()) content->SetActive(locked);
    if (auto* content = _volunteerLMaxedContent.TryGet()) content->SetActive(maxed);
    if (auto* content = _volunteerUnlockedContent.TryGet()) content->SetActive(!locked && !maxed);
    // Has to stay after the SetOrigin call at the top of this method, so that the full bar and the
    // Max text are the last thing written to the item in a redraw.
    if (maxed)
        if (auto* item = _itemWidget.TryGet()) item->UpdateProgress(1.0f, Lang::Get("Max", ESheet::Common));
    // Filled in every state, though it concerns the locked one. The location's name is looked up
    // under its lock id with ".Name" added.
    if (auto* label = _unlockAtText.TryGet())
        label->SetText(Utils::TextFormat::Format(Lang::Get("VolunteersWindow.UnlockedAt", ESheet::Interface),
                                                 Lang::Get(o.GlobalEconomy.LocationLock + ".Name", ESheet::Locations)));
    // The origin's own flag decides this, not the label colours or the block chosen above.
    if (auto* button = _upgradeButton.TryGet()) button->Interactable = o.CanUpgrade.Value();
}

void VolunteerWindow::Btn_Upgrade() {
    // Only asks for the upgrade; the window shows the outcome when the card's origin raises
    // OnRefresh.
    if (_args && _args->VolunteerCardViewOrigin)
        ViewEventBus::Publish(EventRequestUpgradeCard{.CardType = _args->VolunteerCardViewOrigin->CardType});
}

void VolunteerWindow::Btn_Previous() {
    // The flag gives the direction, false for back and true for forward, and the card shown now is
    // the starting point. Which card comes next is left to the listener.
    if (_args && _args->VolunteerCardViewOrigin) OnNextClick.Invoke(false, _args->VolunteerCardViewOrigin->CardType);
}

void VolunteerWindow::Btn_Next() {
    if (_args && _args->VolunteerCardViewOrigin) OnNextClick.Invoke(true, _args->VolunteerCardViewOrigin->CardType);
}

void VolunteerLevelUpWindow::Describe(engine::ClassBuilder<VolunteerLevelUpWindow>& c) {
    c.Field<&VolunteerLevelUpWindow::_avatarWidget>("_avatarWidget").Field<&VolunteerLevelUpWindow::_speedValue>("_speedValue");
}

void VolunteerLevelUpWindow::OnShow(const PopupSystem::PopupArgs& args) {
    LevelUpWindow::OnShow(args);
    const auto* shown = std::any_cast<VolunteerLevelUpArgs>(&args);
    // The base window has already been shown by this point, so bad arguments cost only the card's
    // details and the animation.
    if (!shown || !shown->Origin) {
        engine::Log::Error("[Popup] {} shown without a volunteer card", engine::EnumName(Type()));
        return;
    }
    if (auto* avatar = _avatarWidget.TryGet()) avatar->SetOrigin(shown->Origin);
    ShowPair(_nameText, shown->Origin->CardName);
    auto* label = _speedValue.TryGet();
    if (!label) return;
    // Set at once, so the label already reads the old speed before the first tween step.
    label->SetText(SpeedText(shown->OldSPeedValue));
    engine::Ref<engine::Label> speed(label);
    engine::Transform& transform = label->GetTransform();
    // Tweens are stopped under both keys, since the sequence scales the transform and changes the
    // label's text. A window shown again before the last run ended would otherwise have two
    // sequences working on one label.
    engine::Tweens::KillAll(&transform);
    engine::Tweens::KillAll(label);
    // The old speed holds while the label shrinks away, then the new one runs in through scrambled digits as it pops back.
    auto text = [speed] {
        // The callbacks look the label up at each step, as it may be gone before the sequence
        // ends; the getter then returns an empty text.
        auto* live = speed.TryGet();
        return live ? live->Text : std::string();
    };
    auto show = [speed](const std::string& value) {
        if (auto* live = speed.TryGet()) live->SetText(value);
    };
    const std::string oldSpeed = SpeedText(shown->OldSPeedValue);
    // The old speed has to come with the arguments, because the origin's row already holds the new
    // one. Both texts are made here, so later changes to the card don't alter a running animation.
    const std::string newSpeed = SpeedText(shown->Origin->LevelEconomy.UnlockSpeed);
    // Append starts a new step and Join runs beside the one just appended, so there are two steps
    // and the whole takes twice AnimationDuration: shrinking with the old text, then growing back
    // with the new one.
    engine::Tweens::NewSequence()
        .Append(engine::Tweens::Text(text, show, oldSpeed, AnimationDuration).SetTarget(label))
        .Join(engine::Tweens::Scale(transform, glm::vec3(0.0f), AnimationDuration))
        .Append(engine::Tweens::Scale(transform, glm::vec3(1.0f), AnimationDuration).SetEase(engine::Ease::OutBack))
        .Join(engine::Tweens::Text(text, show, newSpeed, AnimationDuration, "0123456789").SetTarget(label))
        .SetTarget(label);
}

}  // namespace Tessarn
