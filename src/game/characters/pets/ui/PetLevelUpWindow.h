#pragma once
#include "engine/core/Ref.h"
#include "game/presentation/windows/AbstractPopupBase.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

namespace Tessarn {

class PetAvatarWidget;

/// Tells that something rose a level; shows its name above everything else.
class LevelUpWindow : public PopupSystem::AbstractPopupBase {
    ENGINE_CLASS(LevelUpWindow, PopupSystem::AbstractPopupBase)
public:
    static void Describe(engine::ClassBuilder<LevelUpWindow>& c);
    bool IsTopMost() const override { return true; }
    bool IsBackButtonAvailable() const override { return true; }

protected:
    engine::Ref<engine::Label> _nameText;
};

/// A pet rose a level: its avatar, its name and, when it has reached its last level, that it can
/// now be adopted. Shown with the pet.
class PetLevelUpWindow : public LevelUpWindow {
    ENGINE_CLASS(PetLevelUpWindow, LevelUpWindow)
public:
    static void Describe(engine::ClassBuilder<PetLevelUpWindow>& c);
    PopupSystem::PopupType Type() const override { return PopupSystem::PopupType::PetLevelUpWindow; }

protected:
    void OnShow(const PopupSystem::PopupArgs& args) override;

private:
    engine::Ref<engine::GameObject> _adoptionContent;
    engine::Ref<PetAvatarWidget> _avatar;
};

}  // namespace Tessarn
