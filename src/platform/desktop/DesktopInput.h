#pragma once
#include <cstdint>
#include <optional>
#include <unordered_map>

#include "platform/Input.h"

union SDL_Event;

namespace platform {
class Window;
}

namespace platform::desktop {

/// Turns SDL's events into the game's: the left mouse button and fingers as pointers, the wheel and
/// two-finger gestures as pinches, Escape and the mouse's back button as Back.
class DesktopInput : public Input {
public:
    /// Touch positions are scaled by the window's size; the window must outlive the input.
    explicit DesktopInput(const Window& window);

    bool Poll(InputEvent& event) override;
    void StartTextInput() override;
    void StopTextInput() override;

private:
    std::optional<InputEvent> Translate(const SDL_Event& event);
    std::optional<InputEvent> TranslateWindowEvent(const SDL_Event& event);
    std::optional<InputEvent> TranslateFinger(const SDL_Event& event);
    int PointerIdForFinger(std::int64_t finger, bool released);

    const Window& _window;
    /// Fingers get ids from 1 on; 0 is the mouse.
    std::unordered_map<std::int64_t, int> _fingerIds;
    bool _minimized = false;
    /// Closing the only window brings both a close event and a quit event: the game hears one.
    bool _closeSent = false;
};

}  // namespace platform::desktop
