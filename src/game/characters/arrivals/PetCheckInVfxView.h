#pragma once
#include <cstdint>
#include <string>

#include "game/presentation/lighting/VfxView.h"

namespace Tessarn {

/// The confetti and name that greet a checked-in pet; each showing goes back to its pool on its
/// own a moment later.
class PetCheckInVfxView : public VfxView {
    ENGINE_CLASS(PetCheckInVfxView, VfxView)
public:
    /// Scaled seconds a showing lasts.
    static constexpr float kShownSeconds = 2.0f;

    static void Describe(engine::ClassBuilder<PetCheckInVfxView>&) {}
    void SetPetName(const std::string& name);
    void SwitchOn() override;

private:
    /// Counts the showings, so that the release of an earlier one leaves a later one alone.
    std::uint32_t _showing = 0;
};

}  // namespace Tessarn
