#pragma once
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine {

/// Text in an element's box, in the interface font. Size is in canvas units and rasterised at
/// the real pixel size. Supports the markup of ParseRichText; <sprite=N> shows `sprites[N]`
/// (an SVG path under the assets), falling back to the interface's shared icon list.
class Label : public Graphic {
    ENGINE_CLASS(Label, Graphic)
public:
    ENGINE_COMPONENT_KIND(Label, kKindLabel)
    static void Describe(ClassBuilder<Label>& c);
    Label();

    std::string Text;
    float FontSize = 34;
    Alignment Align = Alignment::MiddleCenter;
    bool Wrap = true;
    TextOverflow Overflow = TextOverflow::Ellipsis;
    /// Shrink-to-fit stops at this size (canvas units).
    float MinFontSize = 28;
    bool RichText = true;
    std::vector<std::string> Sprites;

    void SetText(std::string text) { Text = std::move(text); }
    void Draw(UiDrawContext& context) override;
    glm::vec2 PreferredSize(UiSystem& ui, float pixelScale, float width) override;
    /// The text as laid out for the last drawn box (pixels from the box's top left).
    const TextLayoutResult& Laid() const { return _laid; }
    /// The id of the <link=ID> under a screen pixel of the text as last drawn; empty when the
    /// pixel is on no link.
    std::string LinkAt(glm::vec2 pixel) const;

private:
    TextLayoutRequest Request(float pixelScale) const;
    const TextLayoutResult& LayOut(UiSystem& ui, float pixelScale, glm::vec2 boxPixels);
    TextLayoutResult _laid;
    std::string _laidKey;
};

/// An SVG picture from the assets, rasterised at the pixel size it is drawn at and tinted.
class Icon : public Graphic {
    ENGINE_CLASS(Icon, Graphic)
public:
    static void Describe(ClassBuilder<Icon>& c);
    Icon() { RaycastTarget = false; }

    /// Under the assets: "Icons/coin.svg" (".svg" may be left out).
    std::string Svg;
    bool PreserveAspect = true;

    void Draw(UiDrawContext& context) override;
};

}  // namespace engine
