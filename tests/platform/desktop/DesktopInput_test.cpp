/*
 * Puts hand-made events into SDL's own queue and checks what DesktopInput turns them into. Push
 * adds an event, Drain polls until nothing is left, and the results are compared by position, so
 * an event that should have been ignored shows up as a wrong count. No real window or device is
 * needed: FixedWindow supplies a size, and SDL is started with its event part only.
 */
#include "platform/desktop/DesktopInput.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/Window.h"

using namespace platform;
using platform::desktop::DesktopInput;

namespace {

/// Only the size matters to the input: touch positions arrive as fractions of it.
class FixedWindow : public Window {
public:
    // Finger positions scale with this: 0.5 across and 0.25 down become 200 and 200.
    Size GetSize() const override { return {400, 800}; }
    Size GetDrawableSize() const override { return GetSize(); }
    void SetSize(Size) override {}
    PixelRect GetSafeArea() const override { return {0, 0, 400, 800}; }
    float GetPixelDensity() const override { return 1; }
    void SetTitle(const std::string&) override {}
    void Present() override {}
    void* GetProcAddress(const char*) const override { return nullptr; }
};

class DesktopInputTest : public testing::Test {
protected:
    // The fixture's members are built before SetUp runs, so DesktopInput is constructed here
    // before SDL has started. SDL_Quit in TearDown also empties the queue, so no event reaches the
    // next test.
    void SetUp() override { ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError(); }
    void TearDown() override { SDL_Quit(); }

    // SDL copies the event, so passing a local is enough. It returns 1 when the event was queued,
    // 0 when a filter dropped it and a negative number on failure.
    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

    static SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y) {
        // SDL_Event is a union, and its type lies at the same place in each member. Fields not
        // named here are zero, so the event does not carry the id that marks SDL's copies of
        // touches.
        return SDL_Event{.button = {.type = type, .button = button, .x = x, .y = y}};
    }
    static SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
        return SDL_Event{.tfinger = {.type = type, .fingerId = finger, .x = x, .y = y}};
    }
    static SDL_Event WindowEvent(Uint8 what, int width = 0, int height = 0) {
        return SDL_Event{.window = {.type = SDL_WINDOWEVENT, .event = what, .data1 = width, .data2 = height}};
    }
    static SDL_Event KeyEvent(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
        return SDL_Event{.key = {.type = type, .repeat = repeat, .keysym = {.sym = key}}};
    }

    std::vector<InputEvent> Drain() {
        std::vector<InputEvent> events;
        InputEvent event;
        while (input.Poll(event)) events.push_back(event);
        return events;
    }

    FixedWindow window;
    DesktopInput input{window};
};

}  // namespace

TEST_F(DesktopInputTest, MouseAndFingersBecomePointersWithTheirOwnIds) {
    Push(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20));
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    // In a motion event this is a mask of the buttons held down, not a single button.
    move.motion.state = SDL_BUTTON_LMASK;
    move.motion.x = 15;
    move.motion.y = 25;
    Push(move);
    move.motion.state = 0;  // hovering without a button is no pointer
    Push(move);
    Push(MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 15, 25));
    SDL_Event copied = MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 1);
    copied.button.which = SDL_TOUCH_MOUSEID;  // SDL's mouse copy of a finger
    Push(copied);
    Push(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1, 1));
    // Zero is a valid finger id in SDL, yet the mouse already uses pointer 0. Fingers are
    // therefore numbered from 1 by the lowest free id: 0 gets 1, 99 gets 2, and 7 gets 1 again
    // once finger 0 is lifted.
    Push(Finger(SDL_FINGERDOWN, 0, 0.5f, 0.25f));
    Push(Finger(SDL_FINGERDOWN, 99, 0.1f, 0.1f));
    Push(Finger(SDL_FINGERUP, 0, 0.5f, 0.5f));
    Push(Finger(SDL_FINGERDOWN, 7, 0.0f, 1.0f));
    Push(Finger(SDL_FINGERMOTION, 99, 0.2f, 0.1f));

    std::vector<InputEvent> events = Drain();
    // Eleven events went in and three are dropped: the hover, SDL's mouse copy of a finger and the
    // right button.
    ASSERT_EQ(events.size(), 8u);
    // std::get throws when the event is of another kind, so each of these lines checks the kind as
    // well as the value.
    EXPECT_EQ(std::get<PointerDown>(events[0]).X, 10);
    EXPECT_EQ(std::get<PointerMove>(events[1]).Y, 25);
    EXPECT_EQ(std::get<PointerUp>(events[2]).Id, 0);
    const auto& firstFinger = std::get<PointerDown>(events[3]);
    EXPECT_EQ(firstFinger.Id, 1);
    EXPECT_EQ(firstFinger.X, 200);
    EXPECT_EQ(firstFinger.Y, 200);
    EXPECT_EQ(std::get<PointerDown>(events[4]).Id, 2);
    EXPECT_EQ(std::get<PointerUp>(events[5]).Id, 1);
    // A released finger's id is free for the next one.
    EXPECT_EQ(std::get<PointerDown>(events[6]).Id, 1);
    EXPECT_EQ(std::get<PointerDown>(events[6]).Y, 800);
    // A finger keeps its id for as long as it is down, even though others came and went in
    // between.
    EXPECT_EQ(std::get<PointerMove>(events[7]).Id, 2);
}

TEST_F(DesktopInputTest, KeysWheelGesturesAndWindowChangesReachTheGame) {
    Push(KeyEvent(SDL_KEYDOWN, SDLK_ESCAPE));
    // The repeat of a held Escape is dropped, so holding it goes back only once. Backspace repeats
    // are passed on below, so holding that key keeps deleting.
    Push(KeyEvent(SDL_KEYDOWN, SDLK_ESCAPE, 1));
    Push(KeyEvent(SDL_KEYUP, SDLK_ESCAPE));
    Push(KeyEvent(SDL_KEYDOWN, SDLK_BACKSPACE, 1));
    Push(KeyEvent(SDL_KEYDOWN, SDLK_a));
    // This extra mouse button acts as the Back key and makes no pointer.
    Push(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 0, 0));
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = -2;
    // Flipped means that the system reports the wheel with its sign reversed, so -2 reaches the
    // game as 2.
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    Push(wheel);
    SDL_Event gesture{};
    gesture.type = SDL_MULTIGESTURE;
    // The change in finger distance is scaled by 50, so -0.01 becomes -0.5. The centre is a
    // fraction of the window, and 0.5 * 400 gives 200.
    gesture.mgesture.dDist = -0.01f;
    gesture.mgesture.x = 0.5f;
    gesture.mgesture.y = 0.5f;
    Push(gesture);
    Push(WindowEvent(SDL_WINDOWEVENT_RESTORED));  // from maximised: no resume
    Push(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
    Push(WindowEvent(SDL_WINDOWEVENT_RESTORED));
    Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    Push(WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 300, 600));
    Push(WindowEvent(SDL_WINDOWEVENT_CLOSE));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // The text lies in a fixed array inside the event, so it is copied in with that array's size
    // as the limit.
    SDL_strlcpy(text.text.text, "ü", sizeof text.text.text);
    Push(text);
    Push(quit);

    std::vector<InputEvent> events = Drain();
    // Of 17 events, four bring nothing of their own: the repeated Escape, the letter key, the
    // first restore, and one of the close and the quit that follows it.
    ASSERT_EQ(events.size(), 13u);
    EXPECT_EQ(std::get<KeyDown>(events[0]).Code, Key::Back);
    EXPECT_EQ(std::get<KeyUp>(events[1]).Code, Key::Back);
    EXPECT_EQ(std::get<KeyDown>(events[2]).Code, Key::Backspace);
    EXPECT_EQ(std::get<KeyDown>(events[3]).Code, Key::Back);
    EXPECT_EQ(std::get<Pinch>(events[4]).Amount, 2);
    const auto& pinch = std::get<Pinch>(events[5]);
    EXPECT_FLOAT_EQ(pinch.Amount, -0.5f);
    EXPECT_EQ(pinch.X, 200);
    EXPECT_TRUE(std::get<PauseChanged>(events[6]).Paused);
    EXPECT_FALSE(std::get<PauseChanged>(events[7]).Paused);
    EXPECT_FALSE(std::get<FocusChanged>(events[8]).Focused);
    EXPECT_EQ(std::get<WindowResized>(events[9]).Height, 600);
    // Closing the window brings a close and a quit; the game hears one request for each.
    EXPECT_TRUE(std::holds_alternative<QuitRequested>(events[10]));
    EXPECT_EQ(std::get<TextInput>(events[11]).Utf8, "ü");
    EXPECT_TRUE(std::holds_alternative<QuitRequested>(events[12]));
}
