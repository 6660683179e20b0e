#pragma once
#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiGeometry.h"

namespace engine {

class Application;
class Canvas;
class FontLibrary;
class Graphic;
class PictureCache;
class RectTransform;
class UiInput;

/// Seconds since the last frame, unscaled: the interface moves while the game is paused.
float UiDeltaTime();

/// One element under a point, front first.
struct UiHit {
    Graphic* Target = nullptr;
    RectF Screen;
};

/// The interface module: keeps the enabled canvases, lays them out in the late update when
/// something changed, builds the frame's draw list, answers raycasts and owns the pointer input
/// and the font and picture caches. Installed once into the Application.
class UiSystem : public Lifetime {
public:
    /// `assetsRoot` empty: the platform's assets folder.
    explicit UiSystem(Application& app, std::string assetsRoot = "");
    ~UiSystem() override;

    /// The screen in pixels and its safe area; read from the platform's window when it has one.
    void SetScreen(glm::vec2 size) { _screenOverride = size; }
    void SetSafeArea(const RectF& topLeftPixels) { _safeOverride = topLeftPixels, _hasSafeOverride = true; }
    glm::vec2 ScreenSize() const;
    /// Top-left origin, pixels.
    RectF SafeAreaRect() const;

    /// Lays out what changed and places every element (rects, alpha, hit list). Runs in the
    /// late update; raycasts call it when the frame has moved on.
    void Refresh();
    /// The draw list of every active canvas in order, in screen pixels.
    const UiDrawList& BuildDrawList();
    const UiDrawList& DrawList() const { return _drawList; }

    /// Raycast targets under a pixel, front to back, with the filters applied.
    std::vector<UiHit> Raycast(glm::vec2 pixel);

    UiInput& Input() { return *_input; }
    FontLibrary& Fonts() { return *_fonts; }
    PictureCache& Pictures() { return *_pictures; }
    const std::string& AssetsRoot() const { return _assetsRoot; }
    /// Icons for <sprite=N> in labels that list none of their own.
    std::vector<std::string> SharedSprites;

    /// The active outermost canvases, back to front.
    std::vector<Canvas*> SortedCanvases();

    // Canvases announce themselves when enabled.
    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);

private:
    struct HitEntry {
        Ref<Graphic> Target;
        RectF Screen;
        RectF Clip;
    };
    struct Walk;
    void LateUpdate();
    void EndFrame();
    void Place(bool draw);

    Application& _app;
    std::string _assetsRoot;
    std::unique_ptr<FontLibrary> _fonts;
    std::unique_ptr<PictureCache> _pictures;
    std::unique_ptr<UiInput> _input;
    std::vector<Ref<Canvas>> _canvases;
    std::uint64_t _enableCounter = 0;
    std::vector<HitEntry> _hits;
    std::int64_t _placedFrame = -1;
    UiDrawList _drawList;
    glm::vec2 _screenOverride{0};
    RectF _safeOverride;
    bool _hasSafeOverride = false;
};

}  // namespace engine
