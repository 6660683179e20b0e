#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

/// A stretch of text with one style, or one inline icon.
struct TextRun {
    std::string Text;
    std::optional<Color> Tint;   // none: the label's colour
    std::optional<float> Size;   // canvas units; none: the label's size
    bool Bold = false;
    int Sprite = -1;             // >= 0: an icon from the label's sprite list instead of text
    std::string Link;            // the id of the link the run belongs to; empty outside links
    bool operator==(const TextRun&) const = default;
};

/// Reads the markup of labels: <color=#RRGGBB> or <color=name> ... </color>, <b> ... </b>,
/// <size=N> ... </size>, <link=ID> ... </link> (ID of letters, digits, '_' and '-') and
/// <sprite=N>. Anything that is not a well-formed known tag, or a
/// closing tag with nothing open, stays in the text as written.
std::vector<TextRun> ParseRichText(std::string_view text);

}  // namespace engine
