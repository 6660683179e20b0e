#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "game/presentation/views/ViewPool.h"
#include "game/presentation/windows/AbstractPopupBase.h"

namespace engine {
class RectTransform;
}

namespace Tessarn {

class InventorySlotView;
struct EventInventoryItemAdded;
struct InventoryItem;
struct PlayerProgressData;

/// The held rewards as a grid of slots in the order of the held list. Coins, chests and hours of
/// income are used from here; tokens and the pass are only shown.
class InventoryWindow : public PopupSystem::AbstractPopupBase {
    ENGINE_CLASS(InventoryWindow, PopupSystem::AbstractPopupBase)
public:
    static void Describe(engine::ClassBuilder<InventoryWindow>& c);
    ~InventoryWindow() override;

    PopupSystem::PopupType Type() const override { return PopupSystem::PopupType::InventoryWindow; }
    bool IsBackButtonAvailable() const override { return true; }

    /// Takes the item out of the inventory and grants it: coins to the current location (uncapped),
    /// a chest opened by its rarity, an hour item's coins at the current average income. The item
    /// leaves before the grant and the progress is written after, so a second tap finds nothing.
    /// Hours worth no coins yet (a location without income) stay held.
    void UseItem(engine::Shared<InventoryItem> item);
    std::vector<InventorySlotView*> Slots() const;

protected:
    void OnShow(const PopupSystem::PopupArgs& args) override;
    void OnHide() override;

private:
    void Redraw();
    void OnInventoryChanged(const EventInventoryItemAdded&) { Redraw(); }

    engine::Ref<engine::RectTransform> _slotsRoot;
    engine::Ref<engine::GameObject> _emptyState;
    std::unique_ptr<ViewPool<InventorySlotView>> _slots;
    engine::Shared<PlayerProgressData> _progress;
    bool _listening = false;
};

}  // namespace Tessarn
