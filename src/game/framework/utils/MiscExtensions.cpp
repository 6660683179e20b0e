/*
 * Builds coloured text and shortens UTF-8 text by characters, not bytes.
 */
#include "game/framework/utils/MiscExtensions.h"

namespace Tessarn {

std::string MiscExtensions::SetColorTag(std::string_view s, std::string_view color) {
    if (s.empty()) return {};
    return "<color=" + std::string(color) + ">" + std::string(s) + "</color>";
}

std::string MiscExtensions::Truncate(std::string_view s, std::int32_t maxLength) {
    if (maxLength < 0) maxLength = 0;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // A continuation byte (10xxxxxx) belongs to the character before it.
        if ((static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) continue;
        // The cut falls where the next character starts, so the previous one keeps all its bytes:
        // "héllo" cut to 2 gives the three bytes of "hé".
        if (characters == static_cast<std::size_t>(maxLength)) return std::string(s.substr(0, i));
        ++characters;
    }
    return std::string(s);
}

}  // namespace Tessarn
