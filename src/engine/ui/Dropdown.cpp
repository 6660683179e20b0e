/*
 * Keeps a chosen index into a list of options and shows it as a caption, with a panel of rows to
 * choose from. A tap toggles the panel; opening it rebuilds the rows from the current options, and
 * each row's button calls SetValue and then Close. Code and rows change the value through the same
 * SetValue, which updates the caption before it notifies listeners.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Dropdown::Describe(ClassBuilder<Dropdown>& c) {
    c.Field<&Dropdown::Options>("options")
        .Field<&Dropdown::Value>("value")
        .Field<&Dropdown::Caption>("caption")
        .Field<&Dropdown::List>("list")
        .Field<&Dropdown::Content>("content")
        .Field<&Dropdown::RowHeight>("rowHeight")
        .Field<&Dropdown::FontSize>("fontSize");
}

void Dropdown::Awake() {
    // Must come before ShowCaption, which uses Value as an index. With three options a stored 5
    // becomes 2 and a negative value 0; no change event is raised for this.
    Value = Options.empty() ? 0 : std::clamp(Value, 0, static_cast<int>(Options.size()) - 1);
    ShowCaption();
    if (auto* list = List.TryGet()) list->SetActive(false);
}

bool Dropdown::IsOpen() const {
    GameObject* list = List.TryGet();
    return list && list->ActiveSelf();
}

void Dropdown::SetValue(int value) {
    if (Options.empty()) return;
    value = std::clamp(value, 0, static_cast<int>(Options.size()) - 1);
    // Choosing the current option again only refreshes the caption, so listeners hear of real
    // changes alone.
    if (value == Value) return ShowCaption();
    Value = value;
    ShowCaption();
    OnValueChanged.Invoke(Value);
}

void Dropdown::ShowCaption() {
    if (auto* caption = Caption.TryGet())
        caption->Text = Options.empty() ? std::string() : Options[static_cast<std::size_t>(Value)];
}

void Dropdown::Open() {
    GameObject* list = List.TryGet();
    if (!list || Options.empty()) return;
    // Built anew at each opening, so edits to Options and the tint of the chosen row are picked
    // up, and done before the panel is shown.
    BuildRows();
    list->SetActive(true);
}

void Dropdown::Close() {
    if (auto* list = List.TryGet()) list->SetActive(false);
}

void Dropdown::OnPointerUp(const PointerEvent& e) {
    // A release that ends a drag or falls outside does not toggle the list.
    if (!e.Inside || e.Dragged || !IsInteractable()) return;
    if (IsOpen())
        Close();
    else
        Open();
}

void Dropdown::BuildRows() {
    RectTransform* content = Content.TryGet();
    // Without a content box the list still opens, just with no rows made here.
    if (!content) return;
    for (auto& row : _rows)
        if (GameObject* o = row.TryGet()) o->Destroy();
    _rows.clear();
    GameObject& holder = content->Owner();
    // The rows stack; a content box given without a layout gets one.
    if (!holder.GetComponent<LinearLayoutGroup>()) {
        // Added at most once: later rebuilds find this group on the holder and skip the block. The
        // rows share the box's width and take their height from RowHeight, and the fitter lets the
        // box grow with their number.
        auto& column = holder.AddComponent<VerticalLayoutGroup>();
        column.ControlChildWidth = column.ForceExpandWidth = true;
        column.ControlChildHeight = true;
        holder.AddComponent<ContentSizeFitter>().VerticalFit = FitMode::PreferredSize;
    }
    Scene& scene = holder.GetScene();
    for (std::size_t i = 0; i < Options.size(); ++i) {
        GameObject& row = scene.CreateObject("Option" + std::to_string(i), &holder);
        row.AddComponent<RectTransform>();
        row.AddComponent<LayoutElement>().PreferredHeight = RowHeight;
        auto& back = row.AddComponent<Image>();
        back.Tint = static_cast<int>(i) == Value ? Color::FromHex(0xFFF6E5) : Color::FromHex(0xFFFFFF);
        back.Radius = 20;
        auto& button = row.AddComponent<Button>();
        // Copied into the handler by value, so every row keeps its own index after the loop has
        // moved on.
        int index = static_cast<int>(i);
        Ref<Dropdown> self(this);
        button.OnClick.Add(Delegate<void()>::Bound(self, [self, index] {
            self->SetValue(index);
            self->Close();
        }));
        GameObject& text = scene.CreateObject("Label", &row);
        auto& rt = text.AddComponent<RectTransform>();
        rt.Fill();
        rt.SizeDelta = {-48, 0};
        auto& label = text.AddComponent<Label>();
        label.Text = Options[i];
        label.FontSize = FontSize;
        label.Align = Alignment::MiddleLeft;
        label.Wrap = false;
        _rows.emplace_back(&row);
    }
}

}  // namespace engine
