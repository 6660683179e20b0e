/*
 * Gives two image objects the same sprite and shows one of them depending on a flag.
 */
#include "game/presentation/widgets/ToggleableImageWidget.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace Tessarn {

void ToggleableImageWidget::Describe(engine::ClassBuilder<ToggleableImageWidget>& c) {
    c.Field<&ToggleableImageWidget::ActiveImage>("ActiveImage").Field<&ToggleableImageWidget::DisabledImage>("DisabledImage");
}

void ToggleableImageWidget::SetIcon(const std::string& sprite) {
    // The inactive image gets the sprite too, so Set can switch between them without assigning it
    // again.
    if (auto* image = ActiveImage.TryGet()) image->Sprite = sprite;
    if (auto* image = DisabledImage.TryGet()) image->Sprite = sprite;
}

void ToggleableImageWidget::Set(bool active) {
    if (auto* image = ActiveImage.TryGet()) image->Owner().SetActive(active);
    if (auto* image = DisabledImage.TryGet()) image->Owner().SetActive(!active);
}

}  // namespace Tessarn
