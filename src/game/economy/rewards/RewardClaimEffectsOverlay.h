#pragma once
#include "game/presentation/windows/AbstractPopupBase.h"

namespace Tessarn {

/// The layer over the HUD where the claim effects of rewards play. Shown once at start and kept
/// open; it never takes input.
class RewardClaimEffectsOverlay : public PopupSystem::AbstractPopupBase {
    ENGINE_CLASS(RewardClaimEffectsOverlay, PopupSystem::AbstractPopupBase)
public:
    static void Describe(engine::ClassBuilder<RewardClaimEffectsOverlay>&) {}

    PopupSystem::PopupType Type() const override { return PopupSystem::PopupType::RewardClaimEffectsOverlay; }
    bool IsTopMost() const override { return true; }
    bool IsLockInput() const override { return false; }
    // UNBUILT: the currency counters, the flying reward icons and the star effect.
};

}  // namespace Tessarn
