#pragma once
#include <cstdint>
#include <string>
#include <variant>

namespace platform {

/// Keys the game reacts to; everything else arrives as text.
enum class Key : std::uint8_t { Unknown, Back, Enter, Backspace, Delete, Left, Right, Home, End, Tab };

/// A finger or the mouse's left button. Positions are window pixels from the top left.
struct PointerDown { int Id = 0; float X = 0, Y = 0; };
struct PointerMove { int Id = 0; float X = 0, Y = 0; };
struct PointerUp { int Id = 0; float X = 0, Y = 0; };
/// A pinch zoom around a point: positive Amount zooms in. One wheel notch is 1.
struct Pinch { float Amount = 0; float X = 0, Y = 0; };
struct KeyDown { Key Code = Key::Unknown; };
struct KeyUp { Key Code = Key::Unknown; };
struct TextInput { std::string Utf8; };
struct FocusChanged { bool Focused = true; };
/// Minimised or sent to the background (Paused), and back.
struct PauseChanged { bool Paused = false; };
struct WindowResized { int Width = 0, Height = 0; };
/// The window's close button: the game asks to quit.
struct QuitRequested {};

using InputEvent = std::variant<PointerDown, PointerMove, PointerUp, Pinch, KeyDown, KeyUp, TextInput,
                                FocusChanged, PauseChanged, WindowResized, QuitRequested>;

/// Source of input events, polled once per frame on the main thread.
class Input {
public:
    virtual ~Input() = default;
    /// Takes the next pending event; false when none is left this frame.
    virtual bool Poll(InputEvent& event) = 0;
    virtual void StartTextInput() = 0;
    virtual void StopTextInput() = 0;
};

}  // namespace platform
