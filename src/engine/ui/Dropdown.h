#pragma once
#include <string>
#include <vector>

#include "engine/core/Multicast.h"
#include "engine/ui/Selectable.h"

namespace engine {

class GameObject;
class Label;
class RectTransform;

/// A button showing the chosen option; a tap opens `list` (a hidden panel, usually a scroll view)
/// with one row per option in `content`; a tap on a row chooses it and closes the list.
class Dropdown : public Selectable {
    ENGINE_CLASS(Dropdown, Selectable)
public:
    static void Describe(ClassBuilder<Dropdown>& c);

    std::vector<std::string> Options;
    int Value = 0;
    Ref<Label> Caption;
    Ref<GameObject> List;
    Ref<RectTransform> Content;
    float RowHeight = 96;
    float FontSize = 34;
    Multicast<int> OnValueChanged;

    void SetValue(int value);
    bool IsOpen() const;
    void Open();
    void Close();

    void OnPointerUp(const PointerEvent& e) override;

protected:
    void Awake() override;
    void OnDisable() override { Close(); }

private:
    void BuildRows();
    void ShowCaption();
    std::vector<Ref<GameObject>> _rows;
};

}  // namespace engine
