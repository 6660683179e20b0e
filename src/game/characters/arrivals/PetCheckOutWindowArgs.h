#pragma once
#include "engine/core/Ref.h"
#include "game/presentation/windows/IPopup.h"

namespace Tessarn {

class AdopterCharacter;
class PetCharacter;

/// The adopter and the pet the check-out and celebration windows are shown with.
struct PetCheckOutWindowArgs {
    engine::Ref<AdopterCharacter> Adopter;
    engine::Ref<PetCharacter> Pet;
};

inline const PetCheckOutWindowArgs* CheckOutArgsOf(const PopupSystem::PopupArgs& args) {
    return std::any_cast<PetCheckOutWindowArgs>(&args);
}

}  // namespace Tessarn
