/*
 * Draws an element's box either as a picture or as a styled panel. Draw first cuts the box to the
 * fill amount, then a non-empty sprite name takes the picture path and returns; otherwise radius,
 * outline, lip and shadow are scaled from canvas units to pixels and sent as one rounded
 * rectangle. The draw list in the context receives the result.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/ui/UiDrawList.h"
#include "engine/ui/PictureCache.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {
glm::vec4 ToVec(const Color& c) { return {c.R, c.G, c.B, c.A}; }
}  // namespace

void Image::Describe(ClassBuilder<Image>& c) {
    c.Field<&Image::Radius>("radius")
        .Field<&Image::Corners>("corners")
        .Field<&Image::OutlineWidth>("outlineWidth")
        .Field<&Image::OutlineColor>("outlineColor")
        .Field<&Image::Lip>("lip")
        .Field<&Image::LipColor>("lipColor")
        .Field<&Image::ShadowBlur>("shadowBlur")
        .Field<&Image::ShadowOffset>("shadowOffset")
        .Field<&Image::ShadowColor>("shadowColor")
        .Field<&Image::Sprite>("sprite")
        .Field<&Image::Slice>("slice")
        .Field<&Image::FillAmount>("fillAmount")
        .Field<&Image::Fill>("fillDirection");
}

void Image::Draw(UiDrawContext& context) {
    RectF box = context.Screen;
    float fill = std::clamp(FillAmount, 0.0f, 1.0f);
    // At zero fill nothing at all is drawn, shadow and outline included.
    if (fill <= 0) return;
    if (Fill == FillDirection::Horizontal) {
        box.Width *= fill;
    } else {
        float h = box.Height * fill;
        // Screen y runs downwards, so the top edge moves to let the bar grow from the bottom: a
        // box at y 10, 100 high and a quarter full, becomes y 85, height 25.
        box.Y += box.Height - h;
        box.Height = h;
    }
    const float k = context.PixelScale * context.MotionScale.y;
    const float alpha = context.Alpha;
    Color color = EffectiveColor(Tint, alpha);

    if (!Sprite.empty()) {
        // Dividing by the motion scale gives the size at rest, so a running animation does not ask
        // for a new raster size each frame. It starts from the uncut screen box, so the fill
        // amount does not change the raster size either.
        int w = std::max(1, static_cast<int>(context.Screen.Width / context.MotionScale.x + 0.5f));
        int h = std::max(1, static_cast<int>(context.Screen.Height / context.MotionScale.y + 0.5f));
        bool sliced = Slice != glm::vec4(0);
        // A 9-sliced picture is rasterised once at its border size, not at every box size.
        auto picture = sliced ? context.Ui.Pictures().Load(Sprite, 0, 0) : context.Ui.Pictures().Load(Sprite, w, h);
        glm::vec4 tint = ToVec(color);
        if (!picture) {
            // A picture that could not be loaded leaves a faint panel in its place, so the element
            // stays visible.
            context.Out.RoundedRect(box, PanelStyle{ToVec(Color{0.45f, 0.39f, 0.48f, 0.3f * alpha}), glm::vec4(8.0f * k)});
        } else if (sliced) {
            context.Out.NineSlice(picture, box, Slice, tint, context.PixelScale * context.MotionScale.x);
        } else {
            context.Out.Image(picture, box, tint, {0, 0, 1, 1}, context.Spin);
        }
        // The panel settings below, such as radius, lip and shadow, have no effect on a picture.
        return;
    }

    PanelStyle style;
    style.Fill = ToVec(color);
    glm::vec4 radii = Corners ? *Corners : glm::vec4(Radius);
    // A radius larger than half the box would turn the shape inside out.
    float limit = std::min(box.Width, box.Height) * 0.5f;
    style.Radii = glm::min(radii * k, glm::vec4(limit));
    style.OutlineWidth = OutlineWidth * k;
    style.OutlineColor = ToVec(EffectiveColor(OutlineColor, alpha));
    float press = std::clamp(PressAmount, 0.0f, 1.0f);
    // A full press removes the lip entirely; Button moves the panel down by the matching amount.
    style.LipHeight = Lip * (1.0f - press) * k;
    style.LipColor = ToVec(EffectiveColor(LipColor, alpha));
    style.ShadowBlur = ShadowBlur * k;
    // The offset is authored with y up and drawn with y down, so -6 lands 6 units below the panel.
    style.ShadowOffset = glm::vec2(ShadowOffset.x, -ShadowOffset.y) * k;
    style.ShadowColor = ToVec(ShadowColor);
    // The shadow takes the group alpha but not the disabled fade, unlike the other colours.
    style.ShadowColor.a *= alpha;
    context.Out.RoundedRect(box, style);
}

}  // namespace engine
