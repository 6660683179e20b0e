/*
 * Fills the parts of a notice line and passes on clicks of its button. Every part is an optional
 * reference, so a setter whose part is absent from the template does nothing. The button is
 * listened to only between OnEnable and OnDisable.
 */
#include "game/presentation/hud/InfoLineWidget.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Tessarn {

void InfoLineWidget::Describe(engine::ClassBuilder<InfoLineWidget>& c) {
    c.Field<&InfoLineWidget::_infoText>("_infoText")
        .Field<&InfoLineWidget::_images>("_images")
        .Field<&InfoLineWidget::_button>("_button")
        .Field<&InfoLineWidget::_background>("_background");
}

void InfoLineWidget::SetText(const std::string& text) {
    if (auto* label = _infoText.TryGet()) label->SetText(text);
}

void InfoLineWidget::SetIcon(std::size_t index, const Sprite& sprite, bool isNativeSize) {
    (void)isNativeSize;
    // With two images, indexes 0 and 1 are valid and 2 is ignored; an empty list ignores every
    // icon.
    if (index >= _images.size()) return;
    if (auto* icon = _images[index].TryGet()) icon->Svg = sprite;
}

// The tint stays until it is set again, so whoever reuses a pooled line should set the colour
// along with the text.
void InfoLineWidget::SetTextColor(const engine::Color& color) {
    if (auto* label = _infoText.TryGet()) label->Tint = color;
}

void InfoLineWidget::SetBackgroundColor(const engine::Color& color) {
    if (auto* background = _background.TryGet()) background->Tint = color;
}

void InfoLineWidget::OnEnable() {
    if (auto* button = _button.TryGet()) button->OnClick.Add(engine::Bind<&InfoLineWidget::OnClick>(this));
}

void InfoLineWidget::OnDisable() {
    // Must bind the same method and object as OnEnable, as that pair identifies the listener to
    // remove.
    if (auto* button = _button.TryGet()) button->OnClick.Remove(engine::Bind<&InfoLineWidget::OnClick>(this));
}

void InfoLineWidget::OnClick() { OnEventLineClicked.Invoke(); }

}  // namespace Tessarn
