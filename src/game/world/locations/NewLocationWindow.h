#pragma once
#include "engine/core/Multicast.h"
#include "engine/core/Ref.h"
#include "game/presentation/windows/AbstractPopupBase.h"

namespace engine {
class Button;
class Icon;
class Label;
}  // namespace engine

namespace Tessarn {

class RegularLocationItemViewOrigin;

/// Announces a location waiting to be unlocked; its unlock button tells whoever listens.
/// Shown with the location's `Shared<RegularLocationItemViewOrigin>` as its argument.
class NewLocationWindow : public PopupSystem::AbstractPopupBase {
    ENGINE_CLASS(NewLocationWindow, PopupSystem::AbstractPopupBase)
public:
    static void Describe(engine::ClassBuilder<NewLocationWindow>& c);

    PopupSystem::PopupType Type() const override { return PopupSystem::PopupType::NewLocationWindow; }
    bool IsBackButtonAvailable() const override { return true; }

    engine::Multicast<> UnlockClicked;
    const engine::Shared<RegularLocationItemViewOrigin>& Shown() const { return _origin; }
    void Btn_Unlock();

protected:
    void OnShow(const PopupSystem::PopupArgs& args) override;
    void MapButtonClickCallbacks() override;

private:
    engine::Ref<engine::Button> _unlockButton;
    engine::Ref<engine::Label> _nameText;
    engine::Ref<engine::Label> _descriptionText;
    engine::Ref<engine::Icon> _icon;
    engine::Shared<RegularLocationItemViewOrigin> _origin;
};

}  // namespace Tessarn
