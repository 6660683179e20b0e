#pragma once
#include <deque>

#include "platform/Input.h"

namespace platform::simulated {

/// Input that a test or the driver pushes; the game polls it as it polls a real device.
class SimInput : public Input {
public:
    bool Poll(InputEvent& event) override;
    void StartTextInput() override;
    void StopTextInput() override;

    void Push(InputEvent event);
    /// Events pushed and not yet polled.
    std::size_t Pending() const;
    /// Whether the game has asked for text (an on-screen keyboard would show).
    bool TextInputActive() const;

private:
    std::deque<InputEvent> _queue;
    bool _textInput = false;
};

}  // namespace platform::simulated
