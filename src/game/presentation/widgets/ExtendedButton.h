#pragma once
#include <string>

#include "engine/ui/Button.h"

namespace Tessarn {

/// A button that can also swap its image's picture by state: pressed, disabled and the rest.
class ExtendedButton : public engine::Button {
    ENGINE_CLASS(ExtendedButton, engine::Button)
public:
    static void Describe(engine::ClassBuilder<ExtendedButton>& c);

    bool HasSpriteSwapTransition = false;
    std::string HighlightedSprite;
    std::string PressedSprite;
    std::string SelectedSprite;
    std::string DisabledSprite;

    void Update(float dt) override;

protected:
    void Awake() override;

private:
    std::string _normalSprite;
    /// What the swap last put on the image.
    std::string _shownSprite;
};

}  // namespace Tessarn
