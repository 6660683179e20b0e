/*
 * Shows one pet in the journal and turns a tap on it into an event on the view bus. SetModel
 * stores the pet and hands it to the avatar; the button, while switched on, and the tutorial
 * element both lead to OnClicked, which publishes the stored pet. Whether the upgrade mark shows
 * is decided by the caller.
 */
#include "game/characters/pets/ui/PetJournalItemWidget.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/characters/pets/ui/PetAvatarWidget.h"
#include "game/progression/tutorial/HintClickElement.h"
#include "game/progression/tutorial/TutorialElement.h"

namespace Tessarn {

void PetJournalItemWidget::Describe(engine::ClassBuilder<PetJournalItemWidget>& c) {
    c.Field<&PetJournalItemWidget::_button>("_button")
        .Field<&PetJournalItemWidget::_readyForUpgradeMark>("_readyForUpgradeMark")
        .Field<&PetJournalItemWidget::_avatar>("_avatar")
        .Field<&PetJournalItemWidget::_tutorialElement>("_tutorialElement")
        .Field<&PetJournalItemWidget::_hintElement>("_hintElement");
}

void PetJournalItemWidget::SetModel(engine::Shared<PetModel> petModel, bool isUpgradable, bool isAdopted) {
    (void)isAdopted;  // adopted pets show the same avatar; the journal sorts them apart
    // petModel is moved from here, so the avatar below has to be given _model.
    _model = std::move(petModel);
    if (auto* mark = _readyForUpgradeMark.TryGet()) mark->SetActive(isUpgradable);
    if (auto* avatar = _avatar.TryGet()) avatar->Set({.Model = _model, .AvatartType = PetAvatarType::Collection});
}

void PetJournalItemWidget::SwitchOn() {
    if (auto* button = _button.TryGet()) button->OnClick.Add<&PetJournalItemWidget::OnClicked>(this);
}

void PetJournalItemWidget::SwitchOff() {
    if (auto* button = _button.TryGet()) button->OnClick.Remove<&PetJournalItemWidget::OnClicked>(this);
    if (auto* element = _tutorialElement.TryGet()) element->SendRegistrationEvent(false);
    AbstractBaseViewUI::SwitchOff();
}

void PetJournalItemWidget::RegisterTutorialElement(const std::string& arg) {
    auto* element = _tutorialElement.TryGet();
    if (!element) return;
    // Set before the registration, so that a step activating the element at once already finds its
    // action; it takes the same path as a real tap.
    element->SetActivationEvent(engine::Bind<&PetJournalItemWidget::OnClicked>(this));
    element->SetCollectionArgAndRegister(arg);
}

void PetJournalItemWidget::RegisterHintClick(const std::string& petId) {
    if (auto* hint = _hintElement.TryGet()) hint->SetAndRegisterId(petId);
}

void PetJournalItemWidget::OnClicked() { ViewEventBus::Publish(EventPetJournalItemClicked{.PetModel = _model}); }

}  // namespace Tessarn
