#pragma once
#include <string>
#include <vector>

#include "engine/core/Multicast.h"
#include "engine/ui/Selectable.h"

namespace engine {

struct OperationInfo;

/// A raised control that clicks when a press is released over it without having become a drag.
/// It sinks into its lip while pressed and rises on release. Besides OnClick for code, `onClick`
/// lists operations by name for templates: "Class.Operation" runs it on the nearest component of
/// that class on this object or above (e.g. "Window.Close"), "Path/To/Object:Class.Operation" on
/// the object at that path below the nearest ancestor that has it.
class Button : public Selectable {
    ENGINE_CLASS(Button, Selectable)
public:
    static void Describe(ClassBuilder<Button>& c);

    std::vector<std::string> Operations;
    Multicast<> OnClick;

    bool Pressed() const { return _pressed; }
    /// Clicks as a tap would (the driver and tests use the real path through UiInput instead).
    void Click();

    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnPointerCancel(const PointerEvent& e) override;
    void Update(float dt) override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    struct Bound {
        Ref<Component> Target;
        const OperationInfo* Operation = nullptr;
    };
    bool Resolve(const std::string& text, Bound& out, bool report);
    void ApplyPress();
    std::vector<Bound> _bound;
    bool _pressed = false;
    float _press = 0;
};

}  // namespace engine
