#pragma once

namespace engine {

/// Decides which frames of the game loop are drawn. On a software rasteriser every drawn frame costs
/// every pixel, so once two drawn frames in a row have shown the same picture, the loop stops
/// drawing and leaves that picture on screen; it draws again at once on input or on a change it
/// can see without drawing, and draws a frame now and then to notice a change it cannot.
class IdlePacer {
public:
    /// How long an idle loop goes without drawing at most.
    static constexpr double kProbeSeconds = 0.5;

    /// Input arrived: this frame and the next ones are drawn until the picture settles again.
    void Wake();
    /// Whether the frame at `now` is drawn. `changed` says that something seen without drawing
    /// (the interface's draw list) differs from the last drawn frame.
    bool ShouldDraw(double now, bool changed);
    /// A frame was drawn at `now`; `still` when it showed the same picture as the drawn one before.
    void Drawn(double now, bool still);
    bool Idle() const { return _stillFrames >= kStillFramesToIdle; }

private:
    static constexpr int kStillFramesToIdle = 2;

    int _stillFrames = 0;
    double _lastDrawn = 0.0;
};

}  // namespace engine
