#include "game/presentation/widgets/ExtendedButton.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace Tessarn {

void ExtendedButton::Describe(engine::ClassBuilder<ExtendedButton>& c) {
    c.Field<&ExtendedButton::HasSpriteSwapTransition>("HasSpriteSwapTransition")
        .Field<&ExtendedButton::HighlightedSprite>("HighlightedSprite")
        .Field<&ExtendedButton::PressedSprite>("PressedSprite")
        .Field<&ExtendedButton::SelectedSprite>("SelectedSprite")
        .Field<&ExtendedButton::DisabledSprite>("DisabledSprite");
}

void ExtendedButton::Awake() {
    engine::Button::Awake();
    if (auto* image = Owner().GetComponent<engine::Image>()) _normalSprite = _shownSprite = image->Sprite;
}

void ExtendedButton::Update(float dt) {
    engine::Button::Update(dt);
    if (!HasSpriteSwapTransition) return;
    auto* image = Owner().GetComponent<engine::Image>();
    if (!image) return;
    // A picture set on the image by anyone but this swap is the image's own from then on.
    if (image->Sprite != _shownSprite) _normalSprite = image->Sprite;
    // A state without its own picture shows the image's own.
    const std::string& state = !IsInteractable() ? DisabledSprite : Pressed() ? PressedSprite : _normalSprite;
    _shownSprite = state.empty() ? _normalSprite : state;
    image->Sprite = _shownSprite;
}

}  // namespace Tessarn
