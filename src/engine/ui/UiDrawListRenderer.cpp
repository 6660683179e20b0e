/*
 * Replays a recorded draw list through the renderer between one Begin and one End. Each command is
 * translated to the renderer's own types, and order is kept because later commands draw over
 * earlier ones and clips apply to what follows them. Pictures become textures the first time they
 * are drawn.
 */
#include "engine/ui/UiDrawListRenderer.h"

// The renderer's interface pass lives in engine/render; where it is not built, neither is this.
#if __has_include("engine/render/UiRenderer.h")
#include "engine/render/Texture.h"
#include "engine/render/UiRenderer.h"
#include "engine/ui/UiDrawList.h"

namespace engine {
namespace {

UiRect ToRect(const RectF& r) { return {r.X, r.Y, r.Width, r.Height}; }

// The texture is made once and cached in the picture, so later changes to Rgba do not reach it.
// The cast back from void relies on RendererData holding nothing but a Texture.
const Texture& TextureOf(const UiImage& picture) {
    if (!picture.RendererData) {
        Shared<Texture> texture = Texture::FromRgba(picture.Width, picture.Height, picture.Rgba.data());
        picture.RendererData = texture.Std();
    }
    return *static_cast<const Texture*>(picture.RendererData.get());
}

}  // namespace

void DrawUiList(UiRenderer& renderer, const UiDrawList& list, platform::Size target) {
    renderer.Begin(target);
    // Counts the clips open now, so that a pop without a push is skipped and pushes left open are
    // closed before End.
    int clips = 0;
    for (const UiDrawCommand& c : list.Commands()) {
        switch (c.What) {
            case UiDrawCommand::Kind::RoundedRect: {
                RoundedRectStyle style;
                style.Fill = c.Style.Fill;
                style.Radii = {c.Style.Radii.x, c.Style.Radii.y, c.Style.Radii.z, c.Style.Radii.w};
                style.OutlineWidth = c.Style.OutlineWidth;
                style.OutlineColor = c.Style.OutlineColor;
                style.LipHeight = c.Style.LipHeight;
                style.LipColor = c.Style.LipColor;
                style.ShadowBlur = c.Style.ShadowBlur;
                style.ShadowOffset = c.Style.ShadowOffset;
                style.ShadowColor = c.Style.ShadowColor;
                renderer.DrawRoundedRect(ToRect(c.Rect), style);
                break;
            }
            case UiDrawCommand::Kind::Image:
                // Picture is not checked here: UiDrawList records no picture command with a null
                // picture.
                renderer.DrawTexture(TextureOf(*c.Picture), ToRect(c.Rect), c.Tint, UvRect{c.Uv.x, c.Uv.y, c.Uv.z, c.Uv.w}, c.Spin);
                break;
            case UiDrawCommand::Kind::NineSlice:
                renderer.DrawNineSlice(TextureOf(*c.Picture), ToRect(c.Rect), SliceInsets{c.Slice.x, c.Slice.y, c.Slice.z, c.Slice.w},
                                       c.Tint, c.SliceScale);
                break;
            case UiDrawCommand::Kind::PushClip:
                renderer.PushClip(ToRect(c.Rect));
                ++clips;
                break;
            case UiDrawCommand::Kind::PopClip:
                if (clips > 0) renderer.PopClip(), --clips;
                break;
        }
    }
    while (clips-- > 0) renderer.PopClip();
    renderer.End();
}

}  // namespace engine
#endif
