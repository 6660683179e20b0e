/*
 * Draws text and SVG pictures into the box an element has on screen. A Label turns its text into a
 * layout request, keeps the laid-out pieces in `_laid` under a key and paints them one by one.
 * LinkAt searches those kept pieces, so it depends on an earlier Draw. Label and Icon both
 * rasterise for the size at rest and apply MotionScale only when placing, so an animation need not
 * make new pictures for every frame.
 */
#include "engine/ui/Label.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/PictureCache.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {
glm::vec4 ToVec(const Color& c) { return {c.R, c.G, c.B, c.A}; }

// "Icons/coin" becomes "Icons/coin.svg", while a path that has the ending stays as it is. The
// match is case-sensitive.
std::string SvgPath(const std::string& path) {
    if (path.size() >= 4 && path.compare(path.size() - 4, 4, ".svg") == 0) return path;
    return path + ".svg";
}
}  // namespace

void Label::Describe(ClassBuilder<Label>& c) {
    c.Field<&Label::Text>("text")
        .Field<&Label::FontSize>("fontSize")
        .Field<&Label::Align>("alignment")
        .Field<&Label::Wrap>("wrap")
        .Field<&Label::Overflow>("overflow")
        .Field<&Label::MinFontSize>("minFontSize")
        .Field<&Label::RichText>("richText")
        .Field<&Label::Sprites>("sprites");
}

Label::Label() {
    MarkKind(kKind);
    // Labels sit on buttons and panels; the panel takes the pointer.
    RaycastTarget = false;
    Tint = Color::FromHex(0x4A3B4F);
}

// Lays the text out again only when the key built from its inputs differs from the last one. The
// returned reference is to `_laid`, so the next layout overwrites what it shows.
const TextLayoutResult& Label::LayOut(UiSystem& ui, float pixelScale, glm::vec2 boxPixels) {
    std::string key = fmt::format("{}|{}|{}|{}|{}|{}|{}|{}|{}", Text, FontSize, pixelScale, boxPixels.x, boxPixels.y,
                                  static_cast<int>(Align), Wrap, static_cast<int>(Overflow), RichText);
    if (key == _laidKey) return _laid;
    TextLayoutRequest request = Request(pixelScale);
    request.MinPixelSize = MinFontSize * pixelScale;
    request.Box = boxPixels;
    request.Wrap = Wrap;
    request.Overflow = Overflow;
    request.Align = Align;
    _laid = LayOutText(ui.Fonts(), request);
    _laidKey = std::move(key);
    return _laid;
}

// The part of a request that drawing and measuring share; the callers add box and wrapping. A font
// size of 34 at a pixel scale of 2 asks for 68 pixels.
TextLayoutRequest Label::Request(float pixelScale) const {
    TextLayoutRequest request;
    // With markup off the whole text is one run, so angle brackets show as typed.
    if (RichText)
        request.Runs = ParseRichText(Text);
    else
        request.Runs.push_back(TextRun{Text});
    request.PixelSize = FontSize * pixelScale;
    request.UnitsToPixels = pixelScale;
    return request;
}

// Measures with a local layout and leaves `_laid` alone, so that a layout pass cannot change what
// LinkAt finds. At scale 2 a width of 200 gives a box of 400 pixels, and an extent of 300 pixels
// comes back as 150 units.
glm::vec2 Label::PreferredSize(UiSystem& ui, float pixelScale, float width) {
    TextLayoutRequest request = Request(pixelScale);
    // Zero stands for no limit here: the height is always open, and so is the width when wrapping
    // is off or no width is given.
    request.Box = {Wrap && width > 0 ? width * pixelScale : 0.0f, 0.0f};
    request.Wrap = Wrap;
    auto laid = LayOutText(ui.Fonts(), request);
    return laid.Extent / pixelScale;
}

void Label::Draw(UiDrawContext& context) {
    if (Text.empty()) return;
    // Dividing the motion out keeps line breaks steady: a box of 220 pixels at a motion scale of
    // 1.1 is laid out as 200.
    glm::vec2 rest{context.Screen.Width / context.MotionScale.x, context.Screen.Height / context.MotionScale.y};
    const auto& laid = LayOut(context.Ui, context.PixelScale, rest);
    Color base = EffectiveColor(Tint, context.Alpha);
    for (const TextPiece& piece : laid.Pieces) {
        RectF at{context.Screen.X + piece.Position.x * context.MotionScale.x,
                 context.Screen.Y + piece.Position.y * context.MotionScale.y, 0, 0};
        if (piece.Sprite >= 0) {
            // A label's own list replaces the shared one as a whole; an index past its end draws
            // nothing and does not fall back.
            const std::vector<std::string>& list = Sprites.empty() ? context.Ui.SharedSprites : Sprites;
            if (static_cast<std::size_t>(piece.Sprite) >= list.size()) continue;
            // At least 1, because PictureCache reads 0 as the file's own size.
            int px = std::max(1, static_cast<int>(std::lround(piece.Size.y)));
            auto picture = context.Ui.Pictures().Load(SvgPath(list[piece.Sprite]), px, px);
            at.Width = piece.Size.x * context.MotionScale.x;
            at.Height = piece.Size.y * context.MotionScale.y;
            // White keeps the picture's own colours; only the label's opacity carries over.
            glm::vec4 tint{1, 1, 1, base.A};
            context.Out.Image(picture, at, tint);
            continue;
        }
        auto picture = context.Ui.Fonts().Render(piece.PixelSize, piece.Text);
        if (!picture) continue;
        at.Width = static_cast<float>(picture->Width) * context.MotionScale.x;
        at.Height = static_cast<float>(picture->Height) * context.MotionScale.y;
        Color c = piece.Tint ? EffectiveColor(*piece.Tint, context.Alpha) : base;
        // Whole pixels at rest keep the glyphs crisp.
        if (context.MotionScale == glm::vec2(1.0f)) at.X = std::round(at.X), at.Y = std::round(at.Y);
        context.Out.Image(picture, at, ToVec(c));
    }
}

// `pixel` is made relative to the box, as piece positions are. A piece 40 pixels high also answers
// 10 pixels above and below; where two such zones overlap, the earlier piece wins.
std::string Label::LinkAt(glm::vec2 pixel) const {
    const auto* rect = Owner().GetComponent<RectTransform>();
    if (!rect) return {};
    const glm::vec2 inBox = pixel - glm::vec2(rect->ScreenRect().X, rect->ScreenRect().Y);
    for (const TextPiece& piece : _laid.Pieces) {
        if (piece.Link.empty()) continue;
        // A little slack above and below: a finger is larger than a line of text.
        const float slack = piece.Size.y * 0.25f;
        if (inBox.x >= piece.Position.x && inBox.x <= piece.Position.x + piece.Size.x &&
            inBox.y >= piece.Position.y - slack && inBox.y <= piece.Position.y + piece.Size.y + slack)
            return piece.Link;
    }
    return {};
}

void Icon::Describe(ClassBuilder<Icon>& c) {
    c.Field<&Icon::Svg>("svg").Field<&Icon::PreserveAspect>("preserveAspect");
}

void Icon::Draw(UiDrawContext& context) {
    if (Svg.empty()) return;
    RectF box = context.Screen;
    int w = std::max(1, static_cast<int>(std::lround(box.Width / context.MotionScale.x)));
    int h = std::max(1, static_cast<int>(std::lround(box.Height / context.MotionScale.y)));
    // The shorter side bounds both: a 100 by 60 box asks for a 60 by 60 picture.
    if (PreserveAspect) w = h = std::min(w, h);
    auto picture = context.Ui.Pictures().Load(SvgPath(Svg), w, h);
    Color c = EffectiveColor(Tint, context.Alpha);
    if (!picture) {
        // Stands in for a picture that failed to load, and fades with the icon.
        context.Out.RoundedRect(box, PanelStyle{glm::vec4(0.45f, 0.39f, 0.48f, 0.3f * c.A), glm::vec4(box.Height * 0.2f)});
        return;
    }
    // Centre the picture in the box at its own aspect.
    float pw = static_cast<float>(picture->Width) * context.MotionScale.x;
    float ph = static_cast<float>(picture->Height) * context.MotionScale.y;
    RectF at{box.X + (box.Width - pw) * 0.5f, box.Y + (box.Height - ph) * 0.5f, pw, ph};
    if (context.MotionScale == glm::vec2(1.0f) && context.Spin == 0.0f) at.X = std::round(at.X), at.Y = std::round(at.Y);
    context.Out.Image(picture, at, ToVec(c), {0, 0, 1, 1}, context.Spin);
}

}  // namespace engine
