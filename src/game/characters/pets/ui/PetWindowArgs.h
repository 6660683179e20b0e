#pragma once
#include "engine/core/Ref.h"
#include "game/presentation/windows/IPopup.h"

namespace Tessarn {

class PetCharacter;

/// The pet a pet window is shown with: the windows take the pet itself, or a live reference to it.
inline PetCharacter* PetFromArgs(const PopupSystem::PopupArgs& args) {
    if (const auto* pet = std::any_cast<PetCharacter*>(&args)) return *pet;
    if (const auto* pet = std::any_cast<engine::Shared<PetCharacter>>(&args)) return pet->Get();
    return nullptr;
}

}  // namespace Tessarn
