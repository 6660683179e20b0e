#pragma once
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "game/presentation/views/AbstractBaseView.h"

namespace engine {
class Button;
class GameObject;
class Icon;
class Label;
}  // namespace engine

namespace Tessarn {

struct InventoryItem;

/// One slot of the inventory window: the held item's icon on its rarity background, its name,
/// its count and, for items the player can turn into their effect, a Use button.
class InventorySlotView : public AbstractBaseViewUI {
    ENGINE_CLASS(InventorySlotView, AbstractBaseViewUI)
public:
    using UseAction = engine::Delegate<void(engine::Shared<InventoryItem>)>;
    static void Describe(engine::ClassBuilder<InventorySlotView>& c);

    void Bind(engine::Shared<InventoryItem> item, UseAction onUse);
    const engine::Shared<InventoryItem>& Item() const { return _item; }
    engine::Button* UseButton() const;
    /// Whether the item of this entry can be used from the window (tokens and the pass only show).
    static bool IsUsable(const InventoryItem& item);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void SwitchOff() override;

private:
    void OnUseClicked();
    void OnItemDisposed(const InventoryItem& item);
    void Unbind();

    engine::Ref<engine::Icon> _background;
    engine::Ref<engine::Icon> _icon;
    engine::Ref<engine::Label> _titleText;
    engine::Ref<engine::Label> _amountText;
    engine::Ref<engine::Button> _useButton;
    engine::Ref<engine::GameObject> _newMark;
    engine::Shared<InventoryItem> _item;
    UseAction _onUse;
};

}  // namespace Tessarn
