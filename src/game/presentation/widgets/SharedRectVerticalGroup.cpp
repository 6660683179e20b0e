/*
 * Lays out active children in a column, giving listed ones a fixed height and splitting the rest
 * of the group's height among the others. SetLayoutVertical does the whole layout from scratch. It
 * runs on every update and right after SetSpecialElement changes a size.
 */
#include "game/presentation/widgets/SharedRectVerticalGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Tessarn {

void SharedRectVerticalGroup::Describe(engine::ClassBuilder<SharedRectVerticalGroup>& c) {
    c.Field<&SharedRectVerticalGroup::_specialElements>("_specialElements");
}

const SharedRectVerticalGroup::SpecialElement* SharedRectVerticalGroup::Find(int index) const {
    // With duplicate indices the first entry wins, as it does in SetSpecialElement.
    for (const auto& special : _specialElements)
        if (special.Index == index) return &special;
    return nullptr;
}

void SharedRectVerticalGroup::SetSpecialElement(int index, float value) {
    for (auto& special : _specialElements) {
        if (special.Index != index) continue;
        special.Size = value;
        SetLayoutVertical();
        return;
    }
}

std::optional<float> SharedRectVerticalGroup::GetSpecialElement(int index) const {
    if (index < 0 || index >= static_cast<int>(_specialElements.size())) return std::nullopt;
    const SpecialElement* special = Find(index);
    return special ? std::optional<float>(special->Size) : std::nullopt;
}

void SharedRectVerticalGroup::SetLayoutVertical() {
    const auto* own = Owner().GetComponent<engine::RectTransform>();
    if (!own) return;
    std::vector<engine::RectTransform*> children;
    // Skipped children take no index, so hiding one moves the indices of those after it down by
    // one.
    for (engine::GameObject* child : Owner().Children())
        if (auto* rect = child->GetComponent<engine::RectTransform>(); rect && child->ActiveSelf()) children.push_back(rect);

    float specialSum = 0;
    int shared = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (const SpecialElement* special = Find(static_cast<int>(i)))
            specialSum += special->Size;
        else
            ++shared;
    }
    // With a height of 600, one special child of 100 and two others, those two get 250 each.
    const float share = shared > 0 ? (own->Rect().Height - specialSum) / static_cast<float>(shared) : 0.0f;
    float offset = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const SpecialElement* special = Find(static_cast<int>(i));
        const float size = special ? special->Size : share;
        engine::RectTransform& rect = *children[i];
        // Anchored to the top edge across the full width, so a zero width delta matches the
        // group's width and a negative y moves the child down.
        rect.AnchorMin = {0, 1};
        rect.AnchorMax = {1, 1};
        rect.Pivot = {0.5f, 1};
        rect.AnchoredPosition = {0, -offset};
        rect.SizeDelta = {0, size};
        rect.Owner().GetTransform().SetLocalScale({1, 1, 1});
        offset += size;
    }
}

}  // namespace Tessarn
