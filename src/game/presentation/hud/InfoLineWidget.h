#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Multicast.h"
#include "engine/core/Ref.h"
#include "game/presentation/icons/IconTypes.h"
#include "game/presentation/views/AbstractBaseView.h"

namespace engine {
class Button;
class Icon;
class Image;
class Label;
}  // namespace engine

namespace Tessarn {

/// A pooled notice line: a text with icons, optionally a background and a button.
class InfoLineWidget : public AbstractBaseViewUI {
    ENGINE_CLASS(InfoLineWidget, AbstractBaseViewUI)
public:
    static void Describe(engine::ClassBuilder<InfoLineWidget>& c);

    void SetText(const std::string& text);
    /// Sets icon `index`; past the list nothing happens. SVG icons have no pixel size of their own,
    /// so the native size is the icon box the template gives.
    void SetIcon(std::size_t index, const Sprite& sprite, bool isNativeSize);
    void SetIcon(const Sprite& sprite, bool isNativeSize) { SetIcon(0, sprite, isNativeSize); }
    void SetTextColor(const engine::Color& color);
    void SetBackgroundColor(const engine::Color& color);

    /// Raised by a click on the line's button while the line is enabled.
    engine::Multicast<> OnEventLineClicked;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClick();

    engine::Ref<engine::Label> _infoText;
    std::vector<engine::Ref<engine::Icon>> _images;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Image> _background;
};

}  // namespace Tessarn
