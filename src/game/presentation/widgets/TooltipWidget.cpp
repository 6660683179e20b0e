/*
 * Publishes a request with the content source and the widget's rect on the view bus when its
 * button is clicked, listening to the button only while enabled.
 */
#include "game/presentation/widgets/TooltipWidget.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/events/ViewEventBus.h"
#include "game/presentation/widgets/TooltipEvents.h"

namespace Tessarn {

void TooltipWidget::Describe(engine::ClassBuilder<TooltipWidget>& c) {
    c.Field<&TooltipWidget::_clickButton>("_clickButton").Field<&TooltipWidget::_rectTransform>("_rectTransform");
}

void TooltipWidget::Awake() {
    // Authored references are kept; the owner's own components only fill the gaps.
    if (!_rectTransform) _rectTransform = Owner().GetComponent<engine::RectTransform>();
    if (!_clickButton) _clickButton = Owner().GetComponent<engine::Button>();
}

void TooltipWidget::OnEnable() {
    if (auto* button = _clickButton.TryGet()) button->OnClick.Add(engine::Bind<&TooltipWidget::OnClick>(this));
}

void TooltipWidget::OnDisable() {
    if (auto* button = _clickButton.TryGet()) button->OnClick.Remove(engine::Bind<&TooltipWidget::OnClick>(this));
}

void TooltipWidget::OnClick() {
    // Until a source is registered a click does nothing, so a published request always has a
    // container.
    if (!TooltipContainer) return;
    EventRequestShowTooltip request;
    request.Tooltip = TooltipContainer;
    request.HolderTransform = _rectTransform;
    ViewEventBus::Publish(request);
}

}  // namespace Tessarn
