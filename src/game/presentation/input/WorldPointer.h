#pragma once
#include <glm/vec2.hpp>

#include <vector>

#include "engine/core/Lifetime.h"
#include "platform/Input.h"

namespace engine {
class Application;
class Engine;
}  // namespace engine

namespace Tessarn {

/// The pointers over the world as the camera and the tap routing read them during a frame: the
/// engine hands it the input the interface did not take, and the frame's presses, releases and
/// zoom steps are forgotten at the end of the frame. Positions are screen pixels from the top left.
class WorldPointer : public engine::Lifetime {
public:
    /// How far one wheel notch (or pinch step of 1) moves the zoom axis.
    static constexpr float kZoomAxisPerNotch = 0.1f;

    struct Touch {
        int Id = 0;
        glm::vec2 Position{0.0f};
        /// Movement since the previous frame.
        glm::vec2 Delta{0.0f};
    };

    explicit WorldPointer(engine::Application& app);

    /// The application's pointer state, installed on first use.
    static WorldPointer& Of(engine::Application& app);
    /// The current application's, or nullptr when none was installed.
    static WorldPointer* Find();
    /// Listens to the world input of the engine that runs the game.
    void Connect(engine::Engine& engine);

    void Handle(const platform::InputEvent& event);

    /// The pointers held now, in the order they went down.
    const std::vector<Touch>& Touches() const { return _touches; }
    /// Where the primary pointer (the mouse, or the first finger) is or was last.
    glm::vec2 Position() const { return _position; }
    bool PrimaryHeld() const { return _primaryHeld; }
    /// The primary pointer went down, or up, in this frame; the positions where it did.
    bool PrimaryWentDown() const { return _wentDown; }
    bool PrimaryWentUp() const { return _wentUp; }
    glm::vec2 DownPosition() const { return _downPosition; }
    glm::vec2 UpPosition() const { return _upPosition; }
    /// The zoom axis of this frame: positive zooms in.
    float ZoomAxis() const { return _zoomAxis; }
    /// The device back key was released in this frame (its press goes to the interface).
    bool BackWentUp() const { return _backWentUp; }

    /// The size of the drawable the positions refer to: the window's, or the one set here when
    /// there is no window (tests, a device without a screen).
    glm::vec2 ScreenSize() const;
    void SetScreenSize(glm::vec2 size) { _screenSize = size; }

    /// Forgets the frame's presses, releases and zoom steps (run at the end of every frame).
    void EndFrame();

private:
    void Press(int id, glm::vec2 at);
    void Move(int id, glm::vec2 at);
    void Release(int id, glm::vec2 at);
    Touch* Held(int id);

    engine::Application& _app;
    std::vector<Touch> _touches;
    int _primaryId = -1;
    bool _primaryHeld = false;
    bool _wentDown = false;
    bool _wentUp = false;
    glm::vec2 _position{0.0f};
    glm::vec2 _downPosition{0.0f};
    glm::vec2 _upPosition{0.0f};
    float _zoomAxis = 0.0f;
    bool _backWentUp = false;
    glm::vec2 _screenSize{540.0f, 960.0f};
};

}  // namespace Tessarn
