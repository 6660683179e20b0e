/*
 * Keeps the shop's menu buttons in step with the section in view. The window announces a section,
 * the group passes it to each button's CheckIndex, and a matching button lights up and reports
 * back through ButtonSelected, which the group remembers. A tap runs the other way: the group asks
 * the window to scroll, and the selection changes only once the scroll brings another section into
 * view.
 */
#include "game/shop/window/ShopMenuButton.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/presentation/audio/AudioHandler.h"
#include "game/presentation/audio/AudioSceneSpawner.h"
#include "game/shop/window/ShopWindow.h"

namespace Tessarn {

void ShopMenuButton::Describe(engine::ClassBuilder<ShopMenuButton>& c) {
    c.Field<&ShopMenuButton::_types>("_types")
        .Field<&ShopMenuButton::_clickButton>("_clickButton")
        .Field<&ShopMenuButton::_selectedState>("_selectedState")
        .Field<&ShopMenuButton::_deselectedState>("_deselectedState");
}

void ShopMenuButton::OnEnable() {
    if (auto* button = _clickButton.TryGet()) button->OnClick.Add(engine::Bind<&ShopMenuButton::OnClick>(this));
    // The selection survives a disable, so the two state objects are set from it again here.
    ShowState();
}

void ShopMenuButton::OnDisable() {
    if (auto* button = _clickButton.TryGet()) button->OnClick.Remove(engine::Bind<&ShopMenuButton::OnClick>(this));
}

void ShopMenuButton::CheckIndex(ShopBarType type) {
    const bool selected = std::find(_types.begin(), _types.end(), type) != _types.end();
    if (selected != _isSelected) {
        _isSelected = selected;
        ShowState();
    }
    // Raised on each match, not just on a change. A group that began listening after the button
    // lit up thus still learns of it with the next announced section.
    if (_isSelected) ButtonSelected.Invoke(this);
}

void ShopMenuButton::ShowState() {
    if (auto* on = _selectedState.TryGet()) on->SetActive(_isSelected);
    if (auto* off = _deselectedState.TryGet()) off->SetActive(!_isSelected);
}

void ShopMenuButtonGroup::Describe(engine::ClassBuilder<ShopMenuButtonGroup>& c) {
    c.Field<&ShopMenuButtonGroup::_shopWindow>("_shopWindow").Field<&ShopMenuButtonGroup::_shopButtons>("_shopButtons");
}

// The group follows the section in view for as long as it exists, even while the shop is closed,
// so it shows the right button the moment the shop opens again.
void ShopMenuButtonGroup::Awake() {
    if (auto* window = _shopWindow.TryGet())
        window->OnActiveShopBarChanged.Add(engine::Bind<&ShopMenuButtonGroup::OnActiveBarChanged>(this));
}

void ShopMenuButtonGroup::OnDestroy() {
    if (auto* window = _shopWindow.TryGet())
        window->OnActiveShopBarChanged.Remove(engine::Bind<&ShopMenuButtonGroup::OnActiveBarChanged>(this));
}

void ShopMenuButtonGroup::OnEnable() {
    // Button events are followed only while the group is enabled, unlike the window's event, which
    // is hooked in Awake. OnDisable must remove exactly these two bindings, or the next enable
    // would add them a second time.
    for (const auto& ref : _shopButtons)
        if (auto* button = ref.TryGet()) {
            button->ButtonClicked.Add(engine::Bind<&ShopMenuButtonGroup::OnButtonClicked>(this));
            button->ButtonSelected.Add(engine::Bind<&ShopMenuButtonGroup::OnButtonSelected>(this));
        }
}

void ShopMenuButtonGroup::OnDisable() {
    for (const auto& ref : _shopButtons)
        if (auto* button = ref.TryGet()) {
            button->ButtonClicked.Remove(engine::Bind<&ShopMenuButtonGroup::OnButtonClicked>(this));
            button->ButtonSelected.Remove(engine::Bind<&ShopMenuButtonGroup::OnButtonSelected>(this));
        }
}

void ShopMenuButtonGroup::OnActiveBarChanged(ShopBarType type) {
    for (const auto& ref : _shopButtons)
        if (auto* button = ref.TryGet()) button->CheckIndex(type);
}

void ShopMenuButtonGroup::OnButtonSelected(ShopMenuButton* button) { _selectedButton = engine::Ref<ShopMenuButton>(button); }

void ShopMenuButtonGroup::OnButtonClicked(ShopMenuButton* button) {
    if (!button) return;
    // The switch sound is kept for a real change of button; tapping the selected one still
    // scrolls, but silently.
    if (button != _selectedButton.TryGet())
        if (auto* audio = AudioHandler::Instance()) audio->Play(kSwitchSound);
    auto* window = _shopWindow.TryGet();
    if (!window) return;
    // The first section the window accepts wins. For a button with the types BundlesTimeLimited
    // and Chest, Chest is tried only if the first call returns false.
    for (ShopBarType type : button->Types())
        if (window->ScrollToBar(type)) return;
}

}  // namespace Tessarn
