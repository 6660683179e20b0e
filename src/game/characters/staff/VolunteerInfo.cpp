/*
 * Fills one row for a volunteer post and keeps it in step with the post's card. Set stores the
 * post, finds the card by its kind and hands it to UpdateUiState, which shows either the shift's
 * hours and speeds or the level still needed. While the row is switched on, an upgrade event for
 * the same kind of card runs that choice again. The button changes nothing itself: it publishes a
 * request for the card's window on the view bus.
 */
#include "game/characters/staff/VolunteerInfo.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/framework/events/ViewEventBus.h"
#include "game/framework/services/Get.h"
#include "game/framework/time/TimeSpanUtils.h"
#include "game/framework/utils/TextFormat.h"
#include "game/presentation/localization/Lang.h"
#include "game/presentation/localization/LocalizationUtils.h"
#include "game/progression/cards/Card.h"
#include "game/progression/cards/CardItemWidget.h"
#include "game/progression/cards/VolunteerCardService.h"
#include "game/characters/staff/VolunteerEvents.h"

namespace Tessarn {

void VolunteerInfo::Describe(engine::ClassBuilder<VolunteerInfo>& c) {
    c.Field<&VolunteerInfo::_cardItem>("_cardItem")
        .Field<&VolunteerInfo::_volunteerName>("_volunteerName")
        .Field<&VolunteerInfo::_shiftNumber>("_shiftNumber")
        .Field<&VolunteerInfo::_shiftTimeRangeValue>("_shiftTimeRangeValue")
        .Field<&VolunteerInfo::_workSpeedValue>("_workSpeedValue")
        .Field<&VolunteerInfo::_walkSpeed>("_walkSpeed")
        .Field<&VolunteerInfo::_upgradeButton>("_upgradeButton")
        .Field<&VolunteerInfo::_requiredLevel>("_requiredLevel")
        .Field<&VolunteerInfo::_availableForWorkBlock>("_availableForWorkBlock")
        .Field<&VolunteerInfo::_needUpgradeBlock>("_needUpgradeBlock")
        .Field<&VolunteerInfo::_activeColor>("_activeColor")
        .Field<&VolunteerInfo::_inactiveColor>("_inactiveColor")
        .Field<&VolunteerInfo::_backgroundImage>("_backgroundImage")
        .Field<&VolunteerInfo::_oddColor>("_oddColor")
        .Field<&VolunteerInfo::_evenColor>("_evenColor")
        .Operation<&VolunteerInfo::OnUpgradeButtonClick>("OnUpgradeButtonClick");
}

void VolunteerInfo::SwitchOn() {
    Subscribe<EventCardUpgraded>(engine::Bind<&VolunteerInfo::HandleCardUpgraded>(this), true);
    if (auto* button = _upgradeButton.TryGet()) button->OnClick.Add<&VolunteerInfo::OnUpgradeButtonClick>(this);
}

// Takes off the same method and object pair that SwitchOn added, so a row switched on again
// answers one tap once.
void VolunteerInfo::SwitchOff() {
    if (auto* button = _upgradeButton.TryGet()) button->OnClick.Remove<&VolunteerInfo::OnUpgradeButtonClick>(this);
    AbstractBaseViewUI::SwitchOff();
}

void VolunteerInfo::Set(const LocationVolunteerEconomy& post, std::int32_t shiftIndex) {
    // The post is copied before anything else, because UpdateUiState, SetSpecification and the
    // upgrade handler read it from the row rather than from the caller.
    _post = post;
    auto* cards = Get::Service<VolunteerCardService>();
    engine::Shared<Card> card = cards ? cards->GetCard(post.CardType) : engine::Shared<Card>();
    // Without a card the origin is emptied, so a reused row can't open the window of the card it
    // showed before.
    _volunteerCardOrigin = card ? card->SharedViewOrigin() : engine::Shared<VolunteerCardViewOrigin>();
    if (auto* item = _cardItem.TryGet()) item->SetOrigin(_volunteerCardOrigin);
    if (auto* name = _volunteerName.TryGet(); name && _volunteerCardOrigin)
        LocalizationUtils::Current().SetLocalizeText(*name, _volunteerCardOrigin->CardName);
    // The index counts from 0 and the label from 1: index 0 reads as shift 1.
    if (auto* number = _shiftNumber.TryGet())
        number->SetText(Utils::TextFormat::Format(Lang::Get("VolunteerInfo.ShiftNumber", ESheet::Interface), shiftIndex + 1));
    // Parity is taken from the index, not from the number shown, so the row labelled 1 gets the
    // even colour and the row labelled 2 the odd one.
    if (auto* background = _backgroundImage.TryGet()) background->Tint = shiftIndex % 2 == 0 ? _evenColor : _oddColor;
    if (card) UpdateUiState(*card);
}

void VolunteerInfo::UpdateUiState(const Card& card) {
    // Reaching the level exactly is enough: with a required level of 3, a card at level 2 shows
    // the upgrade block and a card at level 3 the working one.
    const bool needsLevel = card.Level.Value() < _post.LevelToStartWorking;
    if (auto* block = _availableForWorkBlock.TryGet()) block->SetActive(!needsLevel);
    if (auto* block = _needUpgradeBlock.TryGet()) block->SetActive(needsLevel);
    if (!needsLevel) {
        SetSpecification(card);
        return;
    }
    if (auto* required = _requiredLevel.TryGet())
        required->SetText(Utils::TextFormat::Format(Lang::Get("VolunteersWindow.RequiredLevelFormat", ESheet::Interface),
                                                    _post.LevelToStartWorking));
    // Enough shards for the next level (a progress of exactly 1) is enough to upgrade, as the card
    // service itself counts it.
    const bool canOpen = card.ViewOrigin().LevelProgress.Value() >= 1.0f;
    if (auto* button = _upgradeButton.TryGet()) {
        // The button's state and the tint of the image on its own object come from the same flag,
        // so the two can't disagree.
        button->Interactable = canOpen;
        if (auto* image = button->Owner().GetComponent<engine::Image>()) image->Tint = canOpen ? _activeColor : _inactiveColor;
    }
}

void VolunteerInfo::SetSpecification(const Card& card) {
    // The hours belong to the post and the speeds to the card, so an upgrade changes the speeds
    // here and leaves the hours alone.
    if (auto* range = _shiftTimeRangeValue.TryGet())
        range->SetText(Utils::TimeSpanUtils::GameTimeFormattedString(_post.ShiftHours.Time1) + "-" +
                       Utils::TimeSpanUtils::GameTimeFormattedString(_post.ShiftHours.Time2));
    if (auto* speed = _workSpeedValue.TryGet())
        speed->SetText(Utils::TextFormat::Format(Lang::Get("VolunteersWindow.SpeedFormat", ESheet::Interface), card.UnlockSpeed()));
    if (auto* walk = _walkSpeed.TryGet()) walk->SetText(Utils::TextFormat::Format("{0}", card.MoveSpeed()));
}

void VolunteerInfo::HandleCardUpgraded(const EventCardUpgraded& e) {
    // The event is raised for cards of other kinds too, so the kind is compared first; the row
    // then redraws from the card the event carries.
    if (e.Card && e.Card->CardType() == _post.CardType) UpdateUiState(*e.Card);
}

void VolunteerInfo::OnUpgradeButtonClick() {
    // The empty braces initialise the EventBase part of the event; the card origin follows as its
    // own field.
    if (_volunteerCardOrigin) ViewEventBus::Publish(EventRequestShowVolunteerWindow{{}, _volunteerCardOrigin});
}

}  // namespace Tessarn
