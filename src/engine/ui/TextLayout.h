#pragma once
#include <glm/vec2.hpp>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiGeometry.h"

namespace engine {

class FontLibrary;

ENGINE_ENUM(TextOverflow, int, Overflow, Ellipsis, Shrink)

/// One piece of laid-out text: a run of one style on one line, or an inline icon. Positions are
/// pixels from the top left of the text box.
struct TextPiece {
    std::string Text;
    int PixelSize = 0;
    std::optional<Color> Tint;
    int Sprite = -1;
    /// The id of the link the piece belongs to; empty outside links.
    std::string Link;
    glm::vec2 Position{0};
    glm::vec2 Size{0};
};

struct TextLayoutResult {
    std::vector<TextPiece> Pieces;
    glm::vec2 Extent{0};   // pixels taken by the text
    int PixelSize = 0;     // base size after shrinking
    bool Truncated = false;
};

struct TextLayoutRequest {
    std::vector<TextRun> Runs;
    float PixelSize = 34;          // base size in pixels
    float MinPixelSize = 28;       // shrink-to-fit stops here
    float UnitsToPixels = 1;       // for <size=N>, which is in canvas units
    glm::vec2 Box{0};              // pixels; width <= 0 means unbounded
    bool Wrap = true;
    TextOverflow Overflow = TextOverflow::Overflow;
    Alignment Align = Alignment::UpperLeft;
};

/// Breaks styled runs into lines at spaces (never at a no-break space), fits them to a box by
/// ellipsis or shrinking, and aligns them.
TextLayoutResult LayOutText(FontLibrary& fonts, const TextLayoutRequest& request);

}  // namespace engine
