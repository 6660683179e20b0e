#pragma once
#include <memory>

#include "engine/core/Multicast.h"
#include "engine/core/Ref.h"
#include "game/characters/framework/CharacterBiographyPanel.h"
#include "game/characters/pets/ui/PetTaskWidget.h"
#include "game/presentation/views/ViewPool.h"
#include "game/presentation/windows/AbstractPopupBase.h"

namespace engine {
class Button;
class GameObject;
class Label;
}  // namespace engine

namespace Tessarn {

class CharacterBiographyPanel;
class ExtendedUIPurchaseButton;
class PetAvatarWidget;
class PetCharacter;
class ViewOrigin;

/// One pet: its avatar, name and biography, a row per task of its level with the progress towards
/// the target, and the upgrade at the level's price. It changes nothing itself: the upgrade and
/// the pills are asked for on the view bus. Shown with the pet.
class PetWindow : public PopupSystem::AbstractPopupBase {
    ENGINE_CLASS(PetWindow, PopupSystem::AbstractPopupBase)
public:
    static void Describe(engine::ClassBuilder<PetWindow>& c);
    PopupSystem::PopupType Type() const override { return PopupSystem::PopupType::PetWindow; }
    bool IsTopMost() const override { return true; }
    bool IsBackButtonAvailable() const override { return true; }

    /// Raised by the arrows: true for the next pet, false for the previous one, with the shown pet.
    engine::Multicast<bool, PetCharacter*> OnNextClick;

    void ShowPetData(PetCharacter& pet);
    PetCharacter* Shown() const { return _pet; }
    const std::vector<PetTaskWidget*> TaskRows() const;

protected:
    void OnShow(const PopupSystem::PopupArgs& args) override;
    void OnHide() override;
    void MapButtonClickCallbacks() override;

private:
    void Clear();
    void FillBiography(const PetCharacter& pet);
    void OnRefresh(ViewOrigin&);
    void OnPetTaskRedirectClicked(PetTaskType task);
    void OnPetFeedClicked(PetTaskType task);
    void Btn_Previous();
    void Btn_Next();
    void Btn_Upgrade();

    engine::Ref<PetAvatarWidget> _avatar;
    engine::Ref<engine::Label> _nameText;
    engine::Ref<CharacterBiographyPanel> _biography;
    engine::Ref<engine::GameObject> _tasksHolder;
    engine::Ref<ExtendedUIPurchaseButton> _upgradeButton;
    engine::Ref<engine::Button> _previousButton;
    engine::Ref<engine::Button> _nextButton;
    PetCharacter* _pet = nullptr;
    std::unique_ptr<ViewPool<PetTaskWidget>> _tasks;
};

}  // namespace Tessarn
