/*
 * Announces a control to the tap-hint registry by publishing EventRegisterHintClickElement on the
 * view bus, where HintClickService listens. The default id can follow enabling and disabling,
 * while an owner's id is swapped through SetAndRegisterId; both routes end in Send.
 */
#include "game/progression/tutorial/HintClickElement.h"

#include "engine/scene/GameObject.h"
#include "game/framework/events/ViewEventBus.h"
#include "game/progression/tutorial/TutorialEvents.h"

namespace Tessarn {

void HintClickElement::Describe(engine::ClassBuilder<HintClickElement>& c) {
    c.Field<&HintClickElement::_type>("_type")
        .Field<&HintClickElement::_showTapCircle>("_showTapCircle")
        .Field<&HintClickElement::_flipHorizontally>("_flipHorizontally")
        .Field<&HintClickElement::_flipVertically>("_flipVertically")
        .Field<&HintClickElement::_registerSelfOnEnable>("_registerSelfOnEnable")
        .Operation<&HintClickElement::Register>("Register");
}

void HintClickElement::OnEnable() {
    if (_registerSelfOnEnable) SendDefaultRegistrationEvent(true);
}

void HintClickElement::OnDisable() {
    if (_registerSelfOnEnable) SendDefaultRegistrationEvent(false);
}

void HintClickElement::SendDefaultRegistrationEvent(bool isRegistering) { Send(isRegistering, DefaultId()); }

void HintClickElement::SetAndRegisterId(const std::string& id) {
    // The old id goes first: the registry keeps the first entry of an id, so registering the same
    // id again would otherwise leave its earlier data in place.
    if (!_lastRegisteredId.empty()) Send(false, _lastRegisteredId);
    // Type CurrencyPanelEnergy with id "3" gives "CurrencyPanelEnergy_3"; type None gives "3".
    _lastRegisteredId = _type == HintClickElementType::None ? id : DefaultId() + "_" + id;
    Send(true, _lastRegisteredId);
}

void HintClickElement::Send(bool isRegistering, const std::string& id) {
    EventRegisterHintClickElement e;
    e.IsRegistering = isRegistering;
    e.HintClickId = id;
    // A withdrawal needs just the id, as the registry erases by key.
    if (isRegistering) {
        e.HintClickData.Element = engine::Ref<HintClickElement>(this);
        e.HintClickData.ShowTapCircle = _showTapCircle;
        e.HintClickData.FlipHorizontally = _flipHorizontally;
        e.HintClickData.FlipVertically = _flipVertically;
    }
    ViewEventBus::Publish(e);
}

}  // namespace Tessarn
