#pragma once
#include <glm/vec3.hpp>

#include <string>

#include "engine/core/Ref.h"
#include "game/characters/arrivals/PetCheckOutWindowArgs.h"
#include "game/presentation/windows/AbstractPopupBase.h"

namespace engine {
class Label;
}

namespace Tessarn {

class PetAvatarWidget;

/// The cheer after an approved adoption: the pet, its name, confetti and the income per tick
/// before and after. The pet is handed over when it closes.
class PetCheckOutCelebrationWindow : public PopupSystem::AbstractPopupBase {
    ENGINE_CLASS(PetCheckOutCelebrationWindow, PopupSystem::AbstractPopupBase)
public:
    static void Describe(engine::ClassBuilder<PetCheckOutCelebrationWindow>& c);
    PopupSystem::PopupType Type() const override { return PopupSystem::PopupType::PetCheckOutCelebrationWindow; }
    bool IsTopMost() const override { return true; }
    const PetCheckOutWindowArgs& Args() const { return _args; }

protected:
    void OnShow(const PopupSystem::PopupArgs& args) override;

private:
    void ShowConfetti(glm::vec3 position) const;

    engine::Ref<engine::Label> _petName;
    engine::Ref<engine::Label> _currentIncomeValue;
    engine::Ref<engine::Label> _incomeValueAfterAdoption;
    engine::Ref<PetAvatarWidget> _petAvatar;
    /// The effect that bursts over the pet as the window opens.
    std::string _confetti;
    PetCheckOutWindowArgs _args;
};

}  // namespace Tessarn
