#pragma once
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Window.h"

namespace engine {

class Renderer;
class Texture;

/// A rectangle in target pixels, origin at the top left.
struct UiRect {
    float X = 0.0f;
    float Y = 0.0f;
    float Width = 0.0f;
    float Height = 0.0f;
};

struct CornerRadii {
    float TopLeft = 0.0f;
    float TopRight = 0.0f;
    float BottomRight = 0.0f;
    float BottomLeft = 0.0f;

    static CornerRadii All(float radius) { return {radius, radius, radius, radius}; }
};

/// A rounded panel: fill, optional inner outline, an optional darker lip below (raised buttons) and
/// an optional soft drop shadow. Colours have straight alpha.
struct RoundedRectStyle {
    glm::vec4 Fill{1.0f};
    CornerRadii Radii;
    float OutlineWidth = 0.0f;
    glm::vec4 OutlineColor{0.0f, 0.0f, 0.0f, 1.0f};
    /// Height of the lip showing below the rect, drawn in LipColor with the same corners.
    float LipHeight = 0.0f;
    glm::vec4 LipColor{0.0f, 0.0f, 0.0f, 1.0f};
    /// Blur radius of the drop shadow (0: none), its offset and colour.
    float ShadowBlur = 0.0f;
    glm::vec2 ShadowOffset{0.0f, 4.0f};
    glm::vec4 ShadowColor{0.0f, 0.0f, 0.0f, 0.25f};
};

/// The part of a texture a quad shows, in 0..1 texture coordinates (v down).
struct UvRect {
    float U0 = 0.0f;
    float V0 = 0.0f;
    float U1 = 1.0f;
    float V1 = 1.0f;
};

/// Border sizes in texture pixels for 9-slice drawing.
struct SliceInsets {
    float Left = 0.0f;
    float Top = 0.0f;
    float Right = 0.0f;
    float Bottom = 0.0f;
};

struct UiStats {
    std::size_t Quads = 0;
    std::size_t DrawCalls = 0;
    /// Vertex uploads: one a frame that draws anything.
    std::size_t Uploads = 0;
};

/// Draws the interface over the resolved world: batched screen-space quads in pixels, rounded
/// rectangles anti-aliased by signed distance, textured quads (glyphs, icons) with tint and 9-slice,
/// and a stack of clip rectangles. Quads are drawn in call order; a new texture or clip starts a new
/// batch. The frame's quads are uploaded once, in End, and every batch is drawn from its offset in
/// that one buffer. Does nothing when the renderer has no GL context.
class UiRenderer {
public:
    explicit UiRenderer(Renderer& renderer);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    /// Starts drawing into the renderer's present target of this size in real pixels.
    void Begin(platform::Size target);
    void DrawRoundedRect(const UiRect& rect, const RoundedRectStyle& style);
    /// tint multiplies the texture (straight alpha; alpha fades it).
    /// spin turns the picture about the rect's centre (radians, counter-clockwise on screen).
    void DrawTexture(const Texture& texture, const UiRect& rect, const glm::vec4& tint = glm::vec4(1.0f),
                     const UvRect& uv = {}, float spin = 0.0f);
    /// Corners keep their size (times scale), edges stretch along one axis, the centre along both.
    void DrawNineSlice(const Texture& texture, const UiRect& rect, const SliceInsets& insets,
                       const glm::vec4& tint = glm::vec4(1.0f), float scale = 1.0f);
    /// Clips what follows to the rect, intersected with the current clip.
    void PushClip(const UiRect& rect);
    void PopClip();
    /// Uploads and draws the frame's quads.
    void End();

    const UiStats& Stats() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace engine
