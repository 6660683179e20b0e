#pragma once
#include "engine/core/Ref.h"
#include "game/characters/arrivals/PetCheckInWindowArgs.h"
#include "game/presentation/windows/AbstractPopupBase.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace Tessarn {

class CharacterBiographyPanel;
class PetAvatarWidget;

/// The worker's offer: the new pet's avatar, name (with a button for another), biography and the
/// worker's remaining wait, and the accept and refuse buttons. It changes nothing itself: the
/// answer is published on the view bus before the window hides.
class PetCheckInWindow : public PopupSystem::AbstractPopupBase {
    ENGINE_CLASS(PetCheckInWindow, PopupSystem::AbstractPopupBase)
public:
    static void Describe(engine::ClassBuilder<PetCheckInWindow>& c);
    PopupSystem::PopupType Type() const override { return PopupSystem::PopupType::PetCheckInWindow; }
    bool IsTopMost() const override { return true; }
    bool IsBackButtonAvailable() const override { return true; }

    const PetCheckInWindowArgs& Arguments() const { return _args; }

    void Btn_RandomName();
    void Btn_Accept();
    void Btn_Refuse();

protected:
    void OnShow(const PopupSystem::PopupArgs& args) override;
    void OnHide() override;
    void MapButtonClickCallbacks() override;

private:
    void OnTimer(int seconds);
    void StopListening();

    engine::Ref<engine::Button> _randomNameButton;
    engine::Ref<engine::Button> _refuseButton;
    engine::Ref<engine::Button> _acceptButton;
    engine::Ref<engine::Label> _nameText;
    engine::Ref<CharacterBiographyPanel> _petBiographyPanel;
    engine::Ref<engine::Label> _timerText;
    engine::Ref<PetAvatarWidget> _petAvatarWidget;
    PetCheckInWindowArgs _args;
    /// The timer listened to, kept apart from the arguments so that it is always the one left.
    std::shared_ptr<EventVariable<int>> _listened;
};

}  // namespace Tessarn
