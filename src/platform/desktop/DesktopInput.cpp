/*
 * Pulls events from SDL's queue and turns each into at most one game event, dropping those the
 * game has no use for. Poll feeds Translate, which passes window and finger events to helpers of
 * their own. Some answers depend on earlier events: whether a close was just reported, whether the
 * window is minimised, and which finger holds which pointer id. Each SDL event must therefore go
 * through Translate exactly once and in order.
 */
#include "platform/desktop/DesktopInput.h"

#include <SDL2/SDL.h>

#include "platform/Window.h"

namespace platform::desktop {
namespace {

// A two-finger gesture reports the change of finger distance relative to the screen's diagonal.
constexpr float PinchDistancePerNotch = 0.02f;

// Keys outside this list become Unknown, which Translate drops; typed characters arrive separately
// as SDL_TEXTINPUT.
Key KeyFor(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_TAB: return Key::Tab;
        default: return Key::Unknown;
    }
}

}  // namespace

DesktopInput::DesktopInput(const Window& window) : _window(window) {}

bool DesktopInput::Poll(InputEvent& event) {
    SDL_Event raw;
    while (SDL_PollEvent(&raw)) {
        std::optional<InputEvent> translated = Translate(raw);
        // An event without a translation does not end the poll, so false means that SDL's queue is
        // empty, not that one event was ignored.
        if (!translated) continue;
        event = std::move(*translated);
        return true;
    }
    return false;
}

void DesktopInput::StartTextInput() { SDL_StartTextInput(); }
void DesktopInput::StopTextInput() { SDL_StopTextInput(); }

std::optional<InputEvent> DesktopInput::Translate(const SDL_Event& event) {
    bool closeSent = _closeSent;
    // The flag is taken and cleared for every event, so a close silences a quit only when the quit
    // is the very next event. A quit that comes by itself is still reported.
    _closeSent = false;
    switch (event.type) {
        case SDL_QUIT:
            if (closeSent) return std::nullopt;
            return QuitRequested{};
        case SDL_WINDOWEVENT: return TranslateWindowEvent(event);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // SDL also reports touches as a made-up mouse; letting those through would count each
            // finger twice, once as pointer 0.
            if (event.button.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            bool down = event.type == SDL_MOUSEBUTTONDOWN;
            auto x = static_cast<float>(event.button.x), y = static_cast<float>(event.button.y);
            if (event.button.button == SDL_BUTTON_X1) {
                if (down) return KeyDown{Key::Back};
                return KeyUp{Key::Back};
            }
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            if (down) return PointerDown{0, x, y};
            return PointerUp{0, x, y};
        }
        case SDL_MOUSEMOTION:
            // A mouse moving without the left button held sends nothing, so a PointerMove implies
            // a press, as it does for fingers.
            if (event.motion.which == SDL_TOUCH_MOUSEID || !(event.motion.state & SDL_BUTTON_LMASK))
                return std::nullopt;
            return PointerMove{0, static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)};
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            float amount = event.wheel.preciseY;
            // With natural scrolling SDL reports the values reversed; this makes the sign mean the
            // same on every system.
            if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) amount = -amount;
            // Purely horizontal scrolling has no vertical part and ends here.
            if (amount == 0) return std::nullopt;
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            return Pinch{amount, static_cast<float>(x), static_cast<float>(y)};
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return TranslateFinger(event);
        case SDL_MULTIGESTURE: {
            if (event.mgesture.dDist == 0) return std::nullopt;
            Size size = _window.GetSize();
            // Brings gestures to the scale of wheel notches: a dDist of 0.05 gives 2.5. The centre
            // comes as fractions of the window, so 0.5 across a width of 800 is 400.
            return Pinch{event.mgesture.dDist / PinchDistancePerNotch, event.mgesture.x * static_cast<float>(size.Width),
                         event.mgesture.y * static_cast<float>(size.Height)};
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            Key key = KeyFor(event.key.keysym.sym);
            if (key == Key::Unknown) return std::nullopt;
            if (event.type == SDL_KEYUP) return KeyUp{key};
            // Held editing keys repeat; a held Back must not close one window after another.
            if (event.key.repeat && key == Key::Back) return std::nullopt;
            return KeyDown{key};
        }
        case SDL_TEXTINPUT: return TextInput{event.text.text};
        default: return std::nullopt;
    }
}

std::optional<InputEvent> DesktopInput::TranslateWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: return FocusChanged{true};
        case SDL_WINDOWEVENT_FOCUS_LOST: return FocusChanged{false};
        case SDL_WINDOWEVENT_MINIMIZED:
            _minimized = true;
            return PauseChanged{true};
        case SDL_WINDOWEVENT_RESTORED:
            // Restoring from maximised is not a resume.
            if (!_minimized) return std::nullopt;
            _minimized = false;
            return PauseChanged{false};
        // SDL sends this for size changes made by code as well as by the user; data1 is the new
        // width and data2 the new height.
        case SDL_WINDOWEVENT_SIZE_CHANGED: return WindowResized{event.window.data1, event.window.data2};
        case SDL_WINDOWEVENT_CLOSE:
            _closeSent = true;
            return QuitRequested{};
        default: return std::nullopt;
    }
}

std::optional<InputEvent> DesktopInput::TranslateFinger(const SDL_Event& event) {
    Size size = _window.GetSize();
    // SDL gives finger positions as fractions of the window: 0.25 across a width of 1280 is 320.
    // The size is asked for on each event, so a resize needs no extra handling.
    float x = event.tfinger.x * static_cast<float>(size.Width);
    float y = event.tfinger.y * static_cast<float>(size.Height);
    bool released = event.type == SDL_FINGERUP;
    int id = PointerIdForFinger(event.tfinger.fingerId, released);
    if (event.type == SDL_FINGERDOWN) return PointerDown{id, x, y};
    if (released) return PointerUp{id, x, y};
    return PointerMove{id, x, y};
}

// Gives a finger the same id from its first event to its release. With two fingers holding 1 and
// 2, lifting the first leaves the second at 2, and the next finger down gets 1.
int DesktopInput::PointerIdForFinger(std::int64_t finger, bool released) {
    auto found = _fingerIds.find(finger);
    int id = 0;
    if (found != _fingerIds.end()) {
        id = found->second;
        // The id was copied out first because erasing invalidates the iterator.
        if (released) _fingerIds.erase(found);
        return id;
    }
    // The lowest id not held by another finger keeps ids small and stable while a finger is down.
    auto taken = [this](int candidate) {
        for (const auto& entry : _fingerIds)
            if (entry.second == candidate) return true;
        return false;
    };
    id = 1;
    while (taken(id)) ++id;
    // A release from a finger not in the map still gets an id but is not stored, since no later
    // event would free it.
    if (!released) _fingerIds[finger] = id;
    return id;
}

}  // namespace platform::desktop
