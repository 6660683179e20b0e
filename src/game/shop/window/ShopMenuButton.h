#pragma once
#include <vector>

#include "engine/core/Multicast.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/shop/window/ShopBarType.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace Tessarn {

class ShopWindow;

/// A menu button of the shop: stands for one or more sections, in the order it tries them, and
/// shows a selected look while one of them is in view.
class ShopMenuButton : public engine::Component {
    ENGINE_CLASS(ShopMenuButton, engine::Component)
public:
    static void Describe(engine::ClassBuilder<ShopMenuButton>& c);

    /// Selects the button when its sections hold `type`; raises ButtonSelected when it ends up selected.
    void CheckIndex(ShopBarType type);
    bool IsSelected() const { return _isSelected; }
    const std::vector<ShopBarType>& Types() const { return _types; }

    engine::Multicast<ShopMenuButton*> ButtonClicked;
    engine::Multicast<ShopMenuButton*> ButtonSelected;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClick() { ButtonClicked.Invoke(this); }
    void ShowState();

    std::vector<ShopBarType> _types;
    engine::Ref<engine::Button> _clickButton;
    engine::Ref<engine::GameObject> _selectedState;
    engine::Ref<engine::GameObject> _deselectedState;
    bool _isSelected = false;
};

/// The shop's row of menu buttons: follows the section in view and scrolls to a button's section
/// when it is tapped.
class ShopMenuButtonGroup : public engine::Component {
    ENGINE_CLASS(ShopMenuButtonGroup, engine::Component)
public:
    static void Describe(engine::ClassBuilder<ShopMenuButtonGroup>& c);
    static constexpr const char* kSwitchSound = "sfx_ui_tabSwitch";

    ShopMenuButton* SelectedButton() const { return _selectedButton.TryGet(); }
    const std::vector<engine::Ref<ShopMenuButton>>& Buttons() const { return _shopButtons; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnActiveBarChanged(ShopBarType type);
    void OnButtonClicked(ShopMenuButton* button);
    void OnButtonSelected(ShopMenuButton* button);

    engine::Ref<ShopWindow> _shopWindow;
    std::vector<engine::Ref<ShopMenuButton>> _shopButtons;
    engine::Ref<ShopMenuButton> _selectedButton;
};

}  // namespace Tessarn
