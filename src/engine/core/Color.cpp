/*
 * Converts colours between floats, hex text and palette names, and passes them through an Archive.
 * One process-wide table holds the named colours, so a name resolves only after Set has added it,
 * while hex text needs no table. The parsers give none on bad text; Serialize reports that as an
 * archive failure and leaves the colour as it was.
 */
#include "engine/core/Color.h"

#include <fmt/core.h>
#include <tsl/ordered_map.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Reflect.h"

namespace engine {

Color Color::FromHex(std::uint32_t rgb, float alpha) {
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
}

std::optional<Color> Color::ParseHex(std::string_view text) {
    if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t value = 0;
    for (char c : text.substr(1)) {
        int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
        if (digit < 0) return std::nullopt;
        // At most eight digits get here, which fill the 32 bits exactly.
        value = value * 16 + static_cast<std::uint32_t>(digit);
    }
    if (text.size() == 7) return FromHex(value);
    // Alpha is the lowest byte: "#FF000080" splits into 0xFF0000 and 0x80, an alpha of 128 / 255,
    // about 0.5.
    return FromHex(value >> 8, (value & 0xFF) / 255.0f);
}

std::string Color::ToHex() const {
    // Rounds to the nearest byte, so 0.5 becomes 127.5 and then 128, written as 80. Components
    // outside 0..1 are clamped.
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    if (A >= 1) return fmt::format("#{:02X}{:02X}{:02X}", byte(R), byte(G), byte(B));
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(R), byte(G), byte(B), byte(A));
}

// t is not clamped: values outside 0..1 go beyond the two colours.
Color Lerp(const Color& a, const Color& b, float t) {
    return {a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t, a.A + (b.A - a.A) * t};
}

namespace Palette {
namespace {
tsl::ordered_map<std::string, Color>& Colors() {
    // Built on first use, so it is ready even for a caller that runs during static initialisation.
    static tsl::ordered_map<std::string, Color> colors;
    return colors;
}
}  // namespace
void Set(std::string name, Color color) { Colors().insert_or_assign(std::move(name), color); }
std::optional<Color> Find(std::string_view name) {
    auto it = Colors().find(std::string(name));
    if (it == Colors().end()) return std::nullopt;
    return it->second;
}
std::optional<Color> Parse(std::string_view text) {
    if (!text.empty() && text[0] == '#') return Color::ParseHex(text);
    // "coral/0.5": a palette colour with an alpha.
    auto slash = text.find('/');
    // Without a slash, substr takes the whole text as the name.
    auto base = Find(text.substr(0, slash));
    if (!base || slash == std::string_view::npos) return base;
    // stof throws when there is no number or it is out of range; both give none.
    try {
        return base->WithAlpha(std::stof(std::string(text.substr(slash + 1))));
    } catch (...) {
        return std::nullopt;
    }
}
void Clear() { Colors().clear(); }
std::size_t Count() { return Colors().size(); }
}  // namespace Palette

void Serialize(Archive& a, Color& color) {
    std::string text;
    if (!a.IsReading()) {
        text = color.ToHex();
        a.Value(text);
        return;
    }
    if (!a.IsText()) return a.Fail("expected a colour name or #RRGGBB");
    a.Value(text);
    if (auto parsed = Palette::Parse(text))
        color = *parsed;
    else
        a.Fail("unknown colour \"" + text + "\"");
}

}  // namespace engine
