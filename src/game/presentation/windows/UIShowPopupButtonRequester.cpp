/*
 * Turns a click on a button into a request on the view event bus to open one window type,
 * listening while the component is enabled.
 */
#include "game/presentation/windows/UIShowPopupButtonRequester.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/framework/events/ViewEventBus.h"
#include "game/presentation/windows/PopupQueueEvents.h"

namespace Tessarn {

void UIShowPopupButtonRequester::Describe(engine::ClassBuilder<UIShowPopupButtonRequester>& c) {
    c.Field<&UIShowPopupButtonRequester::_popupTypeForOpenRequest>("_popupTypeForOpenRequest")
        .Field<&UIShowPopupButtonRequester::_button>("_button")
        .Operation<&UIShowPopupButtonRequester::OnClick>("OnClick");
}

void UIShowPopupButtonRequester::OnEnable() {
    // A button set on the template wins; otherwise the one found here is kept for later enables.
    if (!_button) _button = Owner().GetComponent<engine::Button>();
    if (auto* button = _button.TryGet()) button->OnClick.Add(engine::Bind<&UIShowPopupButtonRequester::OnClick>(this));
}

void UIShowPopupButtonRequester::OnDisable() {
    // Must bind the same method and object as OnEnable did, so that Remove matches that listener.
    if (auto* button = _button.TryGet())
        button->OnClick.Remove(engine::Bind<&UIShowPopupButtonRequester::OnClick>(this));
}

void UIShowPopupButtonRequester::OnClick() { ViewEventBus::Publish(EventRequestShowPopup(_popupTypeForOpenRequest)); }

}  // namespace Tessarn
