/*
 * Shows a purchase failure text and, while the popup is up, each update moves its object to the
 * last place among its parent's children.
 */
#include "game/shop/catalogue/PurchaseErrorPopup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"

namespace Tessarn::PopupSystem {

void PurchaseErrorPopup::Describe(engine::ClassBuilder<PurchaseErrorPopup>& c) {
    c.Field<&PurchaseErrorPopup::_label>("_label");
}

void PurchaseErrorPopup::Set(const std::string& customText) {
    _text = customText;
    if (auto* label = _label.TryGet()) label->SetText(customText);
}

void PurchaseErrorPopup::Update(float) {
    if (!IsShowed()) return;
    auto& transform = Owner().GetTransform();
    // Indices start at 0: with 5 children the last is 4.
    if (const auto* parent = transform.Parent())
        transform.SetSiblingIndex(static_cast<int>(parent->Children().size()) - 1);
}

}  // namespace Tessarn::PopupSystem
