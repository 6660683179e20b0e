#pragma once
#include <string>

#include "engine/core/Multicast.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Label;

/// What a field accepts: any text, or a whole number (digits after an optional minus).
ENGINE_ENUM(InputContent, int, Standard, IntegerNumber)

/// A line of text the player types: a tap focuses it and starts the platform's text input, typed
/// text goes to `textLabel`, `placeholder` shows while it is empty, a caret blinks at the end.
/// Enter or a tap elsewhere ends editing.
class InputField : public Selectable {
    ENGINE_CLASS(InputField, Selectable)
public:
    static void Describe(ClassBuilder<InputField>& c);

    std::string Text;
    /// In characters; 0 for no limit.
    int MaxLength = 0;
    /// A number field drops what is not part of a whole number, and typing over its lone "0"
    /// replaces it, so that "0" and 5 make "5" rather than "05".
    InputContent Content = InputContent::Standard;
    Ref<Label> TextLabel;
    Ref<Label> Placeholder;
    Multicast<const std::string&> OnValueChanged;
    Multicast<const std::string&> OnEndEdit;

    bool Focused() const { return _focused; }
    void SetText(std::string text);
    /// Appends typed text, cut to the length limit.
    void Type(const std::string& utf8);
    /// Handles an editing key (platform Key codes); true when used.
    bool Key(int code);
    void SetFocused(bool focused);

    void OnPointerUp(const PointerEvent& e) override;
    void Update(float dt) override;

protected:
    void Awake() override { Show(); }
    void OnDisable() override;

private:
    void Show();
    bool _focused = false;
    float _blink = 0;
};

}  // namespace engine
