/*
 * Stands in for the game when the script runner is tested, without an engine or a screen. Calls
 * that change the fake are mostly written to one text log in order, while questions are answered
 * from public fields that a test sets directly. Time moves only through Frame and AdvanceClock,
 * and OnFrame lets a test change the scene or raise an error at a chosen frame.
 */
#pragma once
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include <fmt/core.h>

#include "DriveTarget.h"

namespace drivetest {

// A few things with rectangles on a 540x960 screen. A tap reaches the front-most tappable thing
// under it, so a thing in front covers the ones behind. Things whose path starts "List/" scroll
// with vertical drags and are listed only while they overlap the screen.
class FakeTarget : public drive::Target {
public:
    // Front-most first: HitTest returns the first match, so a cover must be placed before what it
    // covers.
    std::vector<drive::Thing> Things;
    std::vector<std::string> Calls;
    // Holds a number, a string, an array and a boolean, so that comparisons of each kind can be
    // tried.
    std::string StateJson = R"({"coins":120,"location":"Town","windows":["Shop"],"tutorial":false})";
    std::function<void(FakeTarget&)> OnFrame;
    drive::StartOptions Started;
    std::int64_t Now = 0;
    int Frames = 0;
    int DrawnFrames = 0;
    bool IsBooted = false;
    bool Quit = false;
    bool DiskFull = false;

    // Leaves Things, Frames and IsBooted as they were, so frame counts run on across a restart.
    void Start(const drive::StartOptions& options) override {
        Started = options;
        Now = options.NowUtcMs;
        Quit = false;
        Calls.push_back("start");
    }
    void Stop() override { Calls.push_back("stop"); }
    void Frame(double seconds, bool draw) override {
        ++Frames;
        DrawnFrames += draw;
        // Whole milliseconds only: a step of 0.25 s adds 250, one of 1/60 s adds 16.
        Now += static_cast<std::int64_t>(seconds * 1000);
        Calls.push_back(draw ? "draw" : "frame");
        // Runs last, so the hook sees this frame already counted and logged.
        if (OnFrame) OnFrame(*this);
    }
    void Input(const platform::InputEvent& event) override {
        std::visit([this](auto& e) { Record(e); }, event);
    }
    void AdvanceClock(double seconds) override {
        Now += static_cast<std::int64_t>(seconds * 1000);
        Calls.push_back(fmt::format("advance {}", seconds));
    }
    std::int64_t UtcNowMs() override { return Now; }
    std::vector<drive::Thing> Visible() override {
        std::vector<drive::Thing> shown;
        // A row that only touches an edge is left out: at Y -100 with height 100 its bottom is 0,
        // which is not above 0. Things outside the list are listed even when off screen.
        for (auto& t : Things)
            if (!t.Path.starts_with("List/") || (t.Rect.Y + t.Rect.Height > 0 && t.Rect.Y < 960)) shown.push_back(t);
        return shown;
    }
    std::optional<std::string> HitTest(float x, float y) override {
        // Right and bottom edges are exclusive, so neighbours never both claim a point.
        // Interactable is not looked at: a disabled control still takes the hit and covers what
        // lies behind.
        for (auto& t : Visible())
            if (t.Tappable && x >= t.Rect.X && y >= t.Rect.Y && x < t.Rect.X + t.Rect.Width && y < t.Rect.Y + t.Rect.Height)
                return t.Path;
        return std::nullopt;
    }
    bool Booted() override { return IsBooted; }
    bool QuitRequested() override { return Quit; }
    std::string State() override { return StateJson; }
    drive::Image Screenshot() override {
        drive::Image image{3, 2, {}};
        // The red values run 0, 40, 80 in the top row and 120, 160, 200 in the second, so a
        // flipped or shifted picture shows.
        for (int i = 0; i < 6; ++i) image.Rgba.insert(image.Rgba.end(), {std::uint8_t(i * 40), 10, 200, 255});
        return image;
    }
    drive::FrameStats Stats() override { return {1200, 14, 300}; }
    void SetDiskFull(bool full) override { DiskFull = full; }

    // Calls other than frames, in order.
    std::vector<std::string> Inputs() const {
        std::vector<std::string> inputs;
        for (auto& c : Calls)
            if (c != "draw" && c != "frame") inputs.push_back(c);
        return inputs;
    }

    FakeTarget& Add(std::string path, platform::PixelRect rect, bool tappable = true, std::string text = "") {
        Things.push_back({std::move(path), std::move(text), rect, tappable, true, false});
        return *this;
    }

private:
    void Record(const platform::PointerDown& e) { Calls.push_back(fmt::format("down {},{}", e.X, e.Y)); _lastY = e.Y; }
    void Record(const platform::PointerMove& e) {
        Calls.push_back(fmt::format("move {},{}", e.X, e.Y));
        // Rows follow the pointer: a move from 600 to 500 shifts each by -100.
        for (auto& t : Things)
            if (t.Path.starts_with("List/")) t.Rect.Y += static_cast<int>(e.Y - _lastY);
        _lastY = e.Y;
    }
    void Record(const platform::PointerUp& e) { Calls.push_back(fmt::format("up {},{}", e.X, e.Y)); }
    void Record(const platform::Pinch& e) { Calls.push_back(fmt::format("pinch {} at {},{}", e.Amount, e.X, e.Y)); }
    void Record(const platform::KeyDown& e) { Calls.push_back(fmt::format("keydown {}", int(e.Code))); }
    void Record(const platform::KeyUp& e) { Calls.push_back(fmt::format("keyup {}", int(e.Code))); }
    void Record(const platform::TextInput& e) { Calls.push_back("text " + e.Utf8); }
    void Record(const platform::FocusChanged& e) { Calls.push_back(fmt::format("focus {}", e.Focused)); }
    void Record(const platform::PauseChanged& e) { Calls.push_back(fmt::format("pause {}", e.Paused)); }
    // Catches the event types without an overload above, so that std::visit compiles for the whole
    // variant.
    template <class E>
    void Record(const E&) { Calls.push_back("other"); }

    float _lastY = 0;
};

}  // namespace drivetest
