#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace Tessarn {

class ITooltipContainer;

/// A button that asks for a tooltip about its widget, once a content source is registered.
class TooltipWidget : public engine::Component {
    ENGINE_CLASS(TooltipWidget, engine::Component)
public:
    static void Describe(engine::ClassBuilder<TooltipWidget>& c);

    /// The source must outlive the widget or be registered again (with nullptr) before it goes.
    void RegisterContainer(ITooltipContainer* container) { TooltipContainer = container; }
    ITooltipContainer* TooltipContainer = nullptr;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClick();
    engine::Ref<engine::Button> _clickButton;
    engine::Ref<engine::RectTransform> _rectTransform;
};

}  // namespace Tessarn
