#pragma once
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/UiGeometry.h"

namespace engine {

/// An RGBA picture made on the CPU (a run of text, an icon at the size it is drawn): rows of
/// straight-alpha bytes, top row first. The renderer keeps its texture in RendererData.
struct UiImage {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Rgba;
    /// Set by the renderer on first use; released with the image.
    mutable std::shared_ptr<void> RendererData;

    static Shared<UiImage> Make(int width, int height) {
        auto image = MakeShared<UiImage>();
        image->Width = width;
        image->Height = height;
        image->Rgba.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
        return image;
    }
};

/// How a rounded panel is drawn, in screen pixels. Colours have straight alpha.
struct PanelStyle {
    glm::vec4 Fill{1.0f};
    /// Corner radii: top left, top right, bottom right, bottom left.
    glm::vec4 Radii{0.0f};
    float OutlineWidth = 0.0f;
    glm::vec4 OutlineColor{0, 0, 0, 1};
    /// A darker band of this height shown below the panel (raised buttons).
    float LipHeight = 0.0f;
    glm::vec4 LipColor{0, 0, 0, 1};
    float ShadowBlur = 0.0f;
    glm::vec2 ShadowOffset{0.0f, 4.0f};
    glm::vec4 ShadowColor{0, 0, 0, 0.25f};
};

/// One thing to draw. Rects are screen pixels from the top left.
struct UiDrawCommand {
    enum class Kind { RoundedRect, Image, NineSlice, PushClip, PopClip };
    Kind What = Kind::RoundedRect;
    RectF Rect;
    PanelStyle Style;               // RoundedRect
    Shared<UiImage> Picture;        // Image, NineSlice
    glm::vec4 Tint{1.0f};           // Image, NineSlice
    glm::vec4 Uv{0, 0, 1, 1};       // Image: u0, v0, u1, v1 (v down)
    glm::vec4 Slice{0.0f};          // NineSlice: left, top, right, bottom in picture pixels
    float SliceScale = 1.0f;        // NineSlice: corner size factor
    float Spin = 0.0f;              // Image: turn about the rect's centre, radians, counter-clockwise
};

/// What the interface draws in a frame, in order, in screen pixels. The UI produces it; a small
/// adapter in the renderer turns it into batched quads.
class UiDrawList {
public:
    void Clear() { _commands.clear(); }
    void RoundedRect(const RectF& rect, const PanelStyle& style);
    void Image(const Shared<UiImage>& picture, const RectF& rect, const glm::vec4& tint, const glm::vec4& uv = {0, 0, 1, 1},
               float spin = 0.0f);
    void NineSlice(const Shared<UiImage>& picture, const RectF& rect, const glm::vec4& slice, const glm::vec4& tint,
                   float scale);
    void PushClip(const RectF& rect);
    void PopClip();

    const std::vector<UiDrawCommand>& Commands() const { return _commands; }
    std::size_t Size() const { return _commands.size(); }

private:
    std::vector<UiDrawCommand> _commands;
};

}  // namespace engine
