/*
 * Turns a press and release over the button into a click and runs what is bound to it. Awake
 * resolves the onClick texts once into pairs of component and operation. Pointer events set a
 * pressed flag, and a release inside without a drag goes to Click, which invokes OnClick first and
 * the resolved operations after it. Update moves the press amount toward the flag over several
 * frames, and ApplyPress shows it through the image's lip or the rect's scale.
 */
#include "engine/ui/Button.h"

#include <algorithm>

#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {
constexpr float kPressSeconds = 0.06f;
// Without a lip a button shrinks a little instead.
constexpr float kPressShrink = 0.04f;

// Climbs the base chain, so a text naming a base class also matches components derived from it:
// "Selectable" finds a Button.
bool IsClass(const Component& c, std::string_view name) {
    for (const ClassInfo* info = &c.GetClass(); info; info = info->Base)
        if (info->Name == name) return true;
    return false;
}
}  // namespace

void Button::Describe(ClassBuilder<Button>& c) {
    // Click as an operation lets a template route a tap made elsewhere (a tutorial overlay) to this button.
    c.Field<&Button::Operations>("onClick").Operation<&Button::Click>("Click");
}

// An entry that does not resolve is logged and left out, so the remaining ones still run on a
// click.
void Button::Awake() {
    _bound.clear();
    for (const auto& text : Operations) {
        Bound b;
        if (Resolve(text, b, true)) _bound.push_back(b);
    }
}

// "Panel/List:Window.Close" splits into path "Panel/List", class "Window" and operation "Close".
// Without a colon the path stays empty and the search looks at this object and its ancestors
// themselves.
bool Button::Resolve(const std::string& text, Bound& out, bool report) {
    std::string path, rest = text;
    if (auto colon = text.find(':'); colon != std::string::npos) path = text.substr(0, colon), rest = text.substr(colon + 1);
    auto dot = rest.rfind('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == rest.size()) {
        if (report) Log::Error("[Button] {}: onClick \"{}\" is not Class.Operation", Owner().Path(), text);
        return false;
    }
    std::string className = rest.substr(0, dot), operation = rest.substr(dot + 1);
    for (GameObject* o = &Owner(); o; o = o->Parent()) {
        GameObject* target = path.empty() ? o : o->Find(path);
        if (!target) continue;
        for (const auto& c : target->Components()) {
            if (c->IsDestroyed() || !IsClass(*c, className)) continue;
            const OperationInfo* op = c->GetClass().FindOperation(operation);
            if (!op) {
                if (report) Log::Error("[Button] {}: {} has no operation {}", Owner().Path(), className, operation);
                // The nearest component of the class decides: if it lacks the operation, ancestors
                // further up are not tried.
                return false;
            }
            out = Bound{Ref<Component>(c.get()), op};
            return true;
        }
        // With a path, the first ancestor it can be followed from is the only one searched for the
        // class.
        if (!path.empty()) break;
    }
    if (report) Log::Error("[Button] {}: onClick \"{}\": no {} found", Owner().Path(), text, className);
    return false;
}

void Button::Click() {
    if (!IsInteractable()) return;
    OnClick.Invoke();
    // A click may close the window that holds the button: walk a copy.
    auto bound = _bound;
    for (std::size_t i = 0; i < bound.size(); ++i) {
        Component* target = bound[i].Target.TryGet();
        // An operation earlier in the list may have destroyed this target, so each one is checked
        // just before its call.
        if (!target || target->IsDestroyed()) continue;
        Guarded("Button", fmt::format("{} failed", bound[i].Operation->Name),
                [&] { bound[i].Operation->Call(target); });
    }
}

void Button::OnPointerDown(const PointerEvent&) {
    if (!IsInteractable()) return;
    _pressed = true;
}

void Button::OnPointerUp(const PointerEvent& e) {
    bool wasPressed = _pressed;
    // Cleared before Click, so handlers already see the button as released.
    _pressed = false;
    if (wasPressed && e.Inside && !e.Dragged) Click();
}

void Button::OnPointerCancel(const PointerEvent&) { _pressed = false; }

// Drops the press without easing, so the button does not come back half sunk when it is enabled
// again.
void Button::OnDisable() {
    _pressed = false;
    _press = 0;
    ApplyPress();
}

void Button::Update(float dt) {
    Selectable::Update(dt);
    float step = UiDeltaTime() / kPressSeconds;
    float target = _pressed ? 1.0f : 0.0f;
    // The exact comparison works because min and max below land precisely on 0 or 1.
    if (_press == target) return;
    _press = _press < target ? std::min(target, _press + step) : std::max(target, _press - step);
    ApplyPress();
}

void Button::ApplyPress() {
    auto* rt = Owner().GetComponent<RectTransform>();
    auto* image = Owner().GetComponent<Image>();
    if (!rt) return;
    if (image && image->Lip > 0) {
        image->PressAmount = _press;
        // With a lip of 8 and a press of 0.5 the panel moves down by 4, while Image draws the lip
        // 4 high instead of 8, so the lower edge of the whole shape stays in place.
        rt->VisualOffset.y = -image->Lip * _press;
    } else {
        float s = 1.0f - kPressShrink * _press;
        rt->VisualScale = {s, s};
    }
}

}  // namespace engine
