/*
 * Fills the level-up popup from the pet passed in its arguments: name, avatar and the adoption
 * part. The values are read once, when the window is shown, and are not followed afterwards.
 */
#include "game/characters/pets/ui/PetLevelUpWindow.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "game/characters/pets/PetCharacter.h"
#include "game/characters/pets/ui/PetAvatarWidget.h"
#include "game/characters/pets/ui/PetWindowArgs.h"
#include "game/progress/ProgressModel.h"

namespace Tessarn {

void LevelUpWindow::Describe(engine::ClassBuilder<LevelUpWindow>& c) { c.Field<&LevelUpWindow::_nameText>("_nameText"); }

void PetLevelUpWindow::Describe(engine::ClassBuilder<PetLevelUpWindow>& c) {
    c.Field<&PetLevelUpWindow::_adoptionContent>("_adoptionContent").Field<&PetLevelUpWindow::_avatar>("_avatar");
}

void PetLevelUpWindow::OnShow(const PopupSystem::PopupArgs& args) {
    LevelUpWindow::OnShow(args);
    PetCharacter* pet = PetFromArgs(args);
    // A pet without a model is refused like a missing one, because the name and the avatar both
    // come from the model.
    if (!pet || !pet->Model) {
        engine::Log::Error("[Popup] {} shown without a pet", engine::EnumName(Type()));
        return;
    }
    const auto& info = pet->Model->Info;
    // A pet without info or a name sets an empty text, so no earlier name stays on the label.
    if (auto* name = _nameText.TryGet()) name->SetText(info && info->Name ? *info->Name : std::string());
    if (auto* avatar = _avatar.TryGet()) avatar->Set({.Model = pet->Model, .AvatartType = PetAvatarType::LevelUp});
    if (auto* adoption = _adoptionContent.TryGet()) adoption->SetActive(pet->ViewOrigin().IsReadyForAdoption.Value());
}

}  // namespace Tessarn
