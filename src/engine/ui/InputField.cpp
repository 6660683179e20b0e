/*
 * Edits a single line of text at its end, with a blinking caret and a placeholder. A tap asks
 * UiInput for the focus, and SetFocused then switches the platform's text input and the display.
 * While focused, Type appends and Key deletes, both by way of SetText, which filters, limits and
 * stores the text before it notifies listeners. Show writes the result to the labels.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiSystem.h"
#include "platform/Input.h"
#include "platform/Platform.h"

namespace engine {
namespace {

std::size_t CountCodepoints(const std::string& s) {
    std::size_t n = 0;
    // The cast keeps the test independent of whether char is signed; continuation bytes are
    // skipped, so characters are counted rather than bytes.
    for (char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

/// The first `count` characters of a UTF-8 text.
std::string FirstCodepoints(const std::string& s, std::size_t count) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            // Cuts where the next character starts, so a multi-byte one is never split: two
            // characters of "añb" give "añ", which is three bytes.
            if (seen == count) return s.substr(0, i);
            ++seen;
        }
    }
    return s;
}

}  // namespace

void InputField::Describe(ClassBuilder<InputField>& c) {
    c.Field<&InputField::Text>("text")
        .Field<&InputField::MaxLength>("maxLength")
        .Field<&InputField::Content>("contentType")
        .Field<&InputField::TextLabel>("textLabel")
        .Field<&InputField::Placeholder>("placeholder");
}

void InputField::SetText(std::string text) {
    // Control characters from a paste would break the line.
    std::erase_if(text, [](char c) { return static_cast<unsigned char>(c) < 0x20; });
    // A MaxLength of zero or less means no limit.
    if (MaxLength > 0 && CountCodepoints(text) > static_cast<std::size_t>(MaxLength))
        text = FirstCodepoints(text, static_cast<std::size_t>(MaxLength));
    // Compared after filtering and cutting, so typing into a full field raises no change event.
    if (text == Text) return;
    Text = std::move(text);
    Show();
    OnValueChanged.Invoke(Text);
}

void InputField::Type(const std::string& utf8) {
    if (!_focused || !IsInteractable()) return;
    if (Content == InputContent::Standard) return SetText(Text + utf8);
    // A lone zero gives way to what is typed: "0" and then 5 becomes "5", and "-0" becomes "-5". A
    // minus is accepted only as the first character.
    std::string number = Text == "0" ? std::string() : Text == "-0" ? std::string("-") : Text;
    for (char c : utf8) {
        if (c >= '0' && c <= '9') {
            number += c;
        } else if (c == '-' && number.empty()) {
            number += c;
        }
    }
    // Nothing usable typed leaves the field as it was, its zero included.
    if (number.empty()) return;
    SetText(number);
}

bool InputField::Key(int code) {
    if (!_focused) return false;
    auto key = static_cast<platform::Key>(code);
    if (key == platform::Key::Backspace) {
        std::size_t n = CountCodepoints(Text);
        if (n > 0) SetText(FirstCodepoints(Text, n - 1));
        // Backspace counts as handled even in an empty field.
        return true;
    }
    if (key == platform::Key::Enter || key == platform::Key::Back) {
        // Focus is given up through UiInput, which keeps track of the focused field, rather than
        // by clearing the flag here.
        if (Application::Exists())
            if (auto* ui = Application::Current().Find<UiSystem>()) ui->Input().Focus(nullptr);
        return true;
    }
    return false;
}

void InputField::SetFocused(bool focused) {
    // Repeated calls with the same state do nothing, so OnEndEdit is raised once for each loss of
    // focus.
    if (_focused == focused) return;
    _focused = focused;
    // Restarts the blink, so the caret is visible the moment the field gains focus.
    _blink = 0;
    if (Application::Exists()) {
        if (auto& events = Application::Current().Device().Events) {
            if (focused)
                events->StartTextInput();
            else
                events->StopTextInput();
        }
    }
    Show();
    // Raised last, when text input has stopped and the label no longer shows the caret.
    if (!focused) OnEndEdit.Invoke(Text);
}

void InputField::OnPointerUp(const PointerEvent& e) {
    if (!e.Inside || e.Dragged || !IsInteractable()) return;
    if (Application::Exists())
        if (auto* ui = Application::Current().Find<UiSystem>()) ui->Input().Focus(this);
}

void InputField::OnDisable() {
    if (_focused && Application::Exists())
        if (auto* ui = Application::Current().Find<UiSystem>(); ui && ui->Input().Focused() == this) ui->Input().Focus(nullptr);
}

void InputField::Update(float dt) {
    Selectable::Update(dt);
    if (!_focused) return;
    _blink += UiDeltaTime();
    // Needed each frame for the caret alone; an unfocused field is redrawn only when its text or
    // focus changes.
    Show();
}

void InputField::Show() {
    if (auto* label = TextLabel.TryGet()) {
        // The caret is a bar after the text, shown half of each second.
        bool caret = _focused && std::fmod(_blink, 1.0f) < 0.5f;
        label->Text = Text + (caret ? "|" : "");
        // Typed text is shown as it stands, so markup in it is not interpreted.
        label->RichText = false;
    }
    // The hint disappears as soon as the field is focused, even before anything is typed.
    if (auto* placeholder = Placeholder.TryGet()) placeholder->Owner().SetActive(Text.empty() && !_focused);
}

}  // namespace engine
