/*
 * Fills the adoption popup from the check-out arguments: confetti at the pet's position, then its
 * name, avatar and income before and after adoption. Each widget reference is optional and is
 * skipped when it is not set, so a layout may leave some out.
 */
#include "game/characters/arrivals/PetCheckOutCelebrationWindow.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"

#include "engine/ui/Label.h"
#include "game/characters/arrivals/PetCheckOutWindow.h"
#include "game/characters/pets/PetCharacter.h"
#include "game/characters/pets/ui/PetAvatarWidget.h"
#include "game/framework/pools/CommonLocalPool.h"
#include "game/progress/ProgressModel.h"

namespace Tessarn {

void PetCheckOutCelebrationWindow::ShowConfetti(glm::vec3 position) const {
    if (_confetti.empty()) return;
    // A failed spawn is logged and goes no further, so a missing effect does not keep OnShow from
    // filling in the rest of the popup.
    try {
        ObjectPoolExtensions::Spawn<engine::Component>(_confetti, position);
    } catch (const std::exception& e) {
        engine::Log::Error("[Popup] {}: {}", _confetti, e.what());
    }
}

void PetCheckOutCelebrationWindow::Describe(engine::ClassBuilder<PetCheckOutCelebrationWindow>& c) {
    c.Field<&PetCheckOutCelebrationWindow::_petName>("_petName")
        .Field<&PetCheckOutCelebrationWindow::_currentIncomeValue>("_currentIncomeValue")
        .Field<&PetCheckOutCelebrationWindow::_incomeValueAfterAdoption>("_incomeValueAfterAdoption")
        .Field<&PetCheckOutCelebrationWindow::_petAvatar>("_petAvatar")
        .Field<&PetCheckOutCelebrationWindow::_confetti>("_confetti");
}

void PetCheckOutCelebrationWindow::OnShow(const PopupSystem::PopupArgs& args) {
    AbstractPopupBase::OnShow(args);
    const PetCheckOutWindowArgs* shown = CheckOutArgsOf(args);
    // Arguments of another kind become empty ones, and the check below then ends the method before
    // any widget is touched. The pet is resolved through TryGet, since it may be gone by now.
    _args = shown ? *shown : PetCheckOutWindowArgs{};
    PetCharacter* pet = _args.Pet.TryGet();
    if (!_args.Adopter || !pet) return;
    // Over the pet, where the player tapped it, rather than at the far gate where its adopter waits.
    ShowConfetti(pet->Position());
    const auto* info = pet->Model ? pet->Model->Info.TryGet() : nullptr;
    // A nameless pet writes an empty string, which clears the name left by an earlier showing.
    if (auto* label = _petName.TryGet()) label->SetText(info && info->Name ? *info->Name : std::string());
    if (auto* avatar = _petAvatar.TryGet(); avatar && pet->Model)
        avatar->Set({.Model = pet->Model, .AvatartType = PetAvatarType::CheckOutCelebration});
    const AdoptionIncomeFigures income = AdoptionIncomeOf(pet->Model);
    if (auto* label = _currentIncomeValue.TryGet()) label->SetText(std::to_string(income.Current));
    if (auto* label = _incomeValueAfterAdoption.TryGet()) label->SetText(std::to_string(income.AfterAdoption));
}

}  // namespace Tessarn
