/*
 * Collects input events into a per-frame picture of the pointers that other code polls. Handle
 * sorts each event into Press, Move or Release, or into the zoom and back-key state. Every held
 * pointer has its own entry, while a single primary pointer drives the down, up and position
 * values. EndFrame clears what belongs to one frame, so readers must look before it runs.
 */
#include "game/presentation/input/WorldPointer.h"

#include <algorithm>
#include <memory>
#include <type_traits>
#include <variant>

#include "engine/Engine.h"
#include "engine/core/Application.h"
#include "platform/Platform.h"

namespace Tessarn {

WorldPointer::WorldPointer(engine::Application& app) : _app(app) {}

// The frame step is added only along with the installation, so EndFrame is registered once however
// often this is called.
WorldPointer& WorldPointer::Of(engine::Application& app) {
    if (WorldPointer* existing = app.Find<WorldPointer>()) return *existing;
    WorldPointer& made = app.Install(std::make_unique<WorldPointer>(app));
    app.AddFrameStep(engine::FramePhase::EndOfFrame, engine::Bind<&WorldPointer::EndFrame>(&made));
    return made;
}

// Unlike Of, never installs anything, and may be called when no application exists.
WorldPointer* WorldPointer::Find() {
    return engine::Application::Exists() ? engine::Application::Current().Find<WorldPointer>() : nullptr;
}

void WorldPointer::Connect(engine::Engine& engine) { engine.WorldInput.Add<&WorldPointer::Handle>(this); }

void WorldPointer::Handle(const platform::InputEvent& event) {
    std::visit(
        [this](const auto& e) {
            using E = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<E, platform::PointerDown>) {
                Press(e.Id, {e.X, e.Y});
            } else if constexpr (std::is_same_v<E, platform::PointerMove>) {
                Move(e.Id, {e.X, e.Y});
            } else if constexpr (std::is_same_v<E, platform::PointerUp>) {
                Release(e.Id, {e.X, e.Y});
            } else if constexpr (std::is_same_v<E, platform::Pinch>) {
                // Steps add up within a frame: two of 1 and one of -1 leave the axis at 0.1.
                _zoomAxis += e.Amount * kZoomAxisPerNotch;
            } else if constexpr (std::is_same_v<E, platform::KeyUp>) {
                if (e.Code == platform::Key::Back) _backWentUp = true;
            }
        },
        event);
}

// The result points into _touches and holds only until an entry is added or removed.
WorldPointer::Touch* WorldPointer::Held(int id) {
    auto it = std::find_if(_touches.begin(), _touches.end(), [id](const Touch& t) { return t.Id == id; });
    return it == _touches.end() ? nullptr : &*it;
}

void WorldPointer::Press(int id, glm::vec2 at) {
    if (Touch* held = Held(id)) {
        // A press without its release (the window lost it): the pointer starts again here.
        held->Position = at;
    } else {
        _touches.push_back(Touch{id, at, {0.0f, 0.0f}});
    }
    // A second finger gets its own entry but leaves the primary pointer and its press position
    // alone.
    if (_primaryHeld) return;
    _primaryId = id;
    _primaryHeld = true;
    _wentDown = true;
    _downPosition = _position = at;
}

void WorldPointer::Move(int id, glm::vec2 at) {
    if (Touch* held = Held(id)) {
        // Summed, since several moves can arrive in one frame: from x 10 to 14 and then 20 gives 4
        // + 6 = 10.
        held->Delta += at - held->Position;
        held->Position = at;
    }
    // The mouse moves with no button held too; a finger that is not the primary one does not.
    if (id == _primaryId || !_primaryHeld) _position = at;
}

void WorldPointer::Release(int id, glm::vec2 at) {
    std::erase_if(_touches, [id](const Touch& t) { return t.Id == id; });
    // When the primary finger lifts, one still held is not promoted; the next press becomes
    // primary.
    if (!_primaryHeld || id != _primaryId) return;
    _primaryHeld = false;
    _wentUp = true;
    _upPosition = _position = at;
}

glm::vec2 WorldPointer::ScreenSize() const {
    const platform::Platform& device = _app.Device();
    // Without a screen, or with an empty drawable such as 0 by 0, the stored size is used, so
    // callers don't get a zero size from the device.
    if (!device.Screen) return _screenSize;
    platform::Size size = device.Screen->GetDrawableSize();
    if (size.Width <= 0 || size.Height <= 0) return _screenSize;
    return {static_cast<float>(size.Width), static_cast<float>(size.Height)};
}

void WorldPointer::EndFrame() {
    _wentDown = _wentUp = _backWentUp = false;
    _zoomAxis = 0.0f;
    for (Touch& t : _touches) t.Delta = {0.0f, 0.0f};
}

}  // namespace Tessarn
