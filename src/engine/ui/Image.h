#pragma once
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <optional>
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

ENGINE_ENUM(FillDirection, int, Horizontal, Vertical)

/// A rounded panel in canvas units: fill colour, radius (or one per corner), an inner outline, a
/// darker lip below for raised buttons, a soft shadow, an optional picture (an SVG or PNG under the
/// assets, optionally 9-sliced) and a fill amount for progress bars.
class Image : public Graphic {
    ENGINE_CLASS(Image, Graphic)
public:
    static void Describe(ClassBuilder<Image>& c);

    float Radius = 0;
    /// Per corner (x top left, y top right, z bottom right, w bottom left); overrides Radius.
    std::optional<glm::vec4> Corners;
    float OutlineWidth = 0;
    Color OutlineColor{0.29f, 0.23f, 0.31f, 1};
    float Lip = 0;
    Color LipColor{0, 0, 0, 0.25f};
    float ShadowBlur = 0;
    /// y up: a drop shadow has a negative y.
    glm::vec2 ShadowOffset{0, -6};
    Color ShadowColor{0.17f, 0.12f, 0.2f, 0.22f};
    /// A picture under the assets: "Icons/coin.svg", "UI/panel.png".
    std::string Sprite;
    /// 9-slice borders in the picture's pixels (left, top, right, bottom); all zero stretches it.
    glm::vec4 Slice{0};
    float FillAmount = 1;
    FillDirection Fill = FillDirection::Horizontal;

    /// 0..1, set by a pressing button: the panel sinks into its lip.
    float PressAmount = 0;

    void Draw(UiDrawContext& context) override;
};

}  // namespace engine
