#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Archive;

/// A colour with straight (not premultiplied) alpha, components 0..1.
struct Color {
    float R = 1, G = 1, B = 1, A = 1;

    static Color FromHex(std::uint32_t rgb, float alpha = 1);
    /// "#RRGGBB" or "#RRGGBBAA"; none when malformed.
    static std::optional<Color> ParseHex(std::string_view text);
    std::string ToHex() const;
    Color WithAlpha(float a) const { return {R, G, B, a}; }
    bool operator==(const Color&) const = default;
};

Color Lerp(const Color& a, const Color& b, float t);

/// The named colours of the look ("coral", "cream", "ink"...), loaded once from the assets.
/// Data names colours by these names or by "#RRGGBB".
namespace Palette {
void Set(std::string name, Color color);
std::optional<Color> Find(std::string_view name);
/// A palette name or a hex text.
std::optional<Color> Parse(std::string_view text);
void Clear();
std::size_t Count();
}  // namespace Palette

/// Colours are written as "#RRGGBB(AA)" and read from a palette name or a hex text.
void Serialize(Archive& a, Color& color);

}  // namespace engine
