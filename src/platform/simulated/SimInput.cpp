/*
 * Hands out pushed events first in, first out, whether or not text input is on.
 */
#include "platform/simulated/SimInput.h"

namespace platform::simulated {

bool SimInput::Poll(InputEvent& event) {
    // With nothing queued, the caller's event is left as it was.
    if (_queue.empty()) return false;
    event = std::move(_queue.front());
    _queue.pop_front();
    return true;
}

void SimInput::StartTextInput() { _textInput = true; }
void SimInput::StopTextInput() { _textInput = false; }
void SimInput::Push(InputEvent event) { _queue.push_back(std::move(event)); }
std::size_t SimInput::Pending() const { return _queue.size(); }
bool SimInput::TextInputActive() const { return _textInput; }

}  // namespace platform::simulated
