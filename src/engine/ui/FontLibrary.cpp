/*
 * Opens one font file at the pixel sizes asked for and serves measurements and rendered runs of
 * text from it. Every query goes through Font, which opens a size on first use and returns null
 * once opening has failed, so callers fall back to estimates or to no picture. Rendered runs stay
 * in a cache stamped with a frame counter that EndFrame advances.
 */
#include "engine/ui/FontLibrary.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/SurfaceImage.h"
#include "engine/ui/UiDrawList.h"

namespace engine {
namespace {
constexpr std::size_t kCacheSoftLimit = 600;
constexpr std::int64_t kUnusedFrames = 120;

// Counts the bytes that are not UTF-8 continuation bytes, so a two-byte "é" counts as one
// character.
std::size_t Codepoints(std::string_view s) {
    return static_cast<std::size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}
}  // namespace

FontLibrary::FontLibrary(std::string fontPath) : _path(std::move(fontPath)) {
    if (!TTF_WasInit()) {
        if (TTF_Init() != 0) {
            Log::Error("[Font] {}: the text engine did not start: {}", _path, TTF_GetError());
            _failed = true;
            return;
        }
        // Remembers who started SDL_ttf, so the destructor shuts it down only if this object did.
        _ownsTtf = true;
    }
}

FontLibrary::~FontLibrary() {
    _runs.clear();
    // Fonts have to be closed while SDL_ttf is still running, hence before TTF_Quit.
    for (auto& [size, font] : _fonts)
        if (font) TTF_CloseFont(font);
    if (_ownsTtf) TTF_Quit();
}

_TTF_Font* FontLibrary::Font(int pixelSize) {
    if (_failed) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, 1024);
    auto it = _fonts.find(pixelSize);
    if (it != _fonts.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(_path.c_str(), pixelSize);
    if (!font) {
        Log::Error("[Font] {}: cannot open the font: {}", _path, TTF_GetError());
        // One failure switches the library off for good: every later call returns null at the top,
        // without retrying or logging again.
        _failed = true;
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    _fonts.emplace(pixelSize, font);
    return font;
}

bool FontLibrary::Available() { return Font(32) != nullptr; }

glm::vec2 FontLibrary::Measure(int pixelSize, std::string_view text) {
    TTF_Font* font = Font(pixelSize);
    // Ten characters at size 20 are estimated as 110 x 25, so layout still works without a font.
    if (!font) return {0.55f * pixelSize * static_cast<float>(Codepoints(text)), 1.25f * pixelSize};
    int w = 0, h = 0;
    // A string_view need not end in a null character, which the SDL_ttf call requires.
    std::string s(text);
    TTF_SizeUTF8(font, s.c_str(), &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

float FontLibrary::Ascent(int pixelSize) {
    TTF_Font* font = Font(pixelSize);
    return font ? static_cast<float>(TTF_FontAscent(font)) : pixelSize * 1.0f;
}

float FontLibrary::LineHeight(int pixelSize) {
    TTF_Font* font = Font(pixelSize);
    return font ? static_cast<float>(TTF_FontLineSkip(font)) : pixelSize * 1.25f;
}

bool FontLibrary::HasGlyph(int pixelSize, char32_t codepoint) {
    TTF_Font* font = Font(pixelSize);
    return font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(codepoint));
}

Shared<UiImage> FontLibrary::Render(int pixelSize, std::string_view text) {
    if (text.empty()) return {};
    TTF_Font* font = Font(pixelSize);
    if (!font) return {};
    // The separator keeps size and text apart: size 1 with "2a" and size 12 with "a" would
    // otherwise share a key.
    std::string key = std::to_string(pixelSize) + '\x1f' + std::string(text);
    auto it = _runs.find(key);
    if (it != _runs.end()) {
        it->second.LastUsed = _frame;
        return it->second.Picture;
    }
    std::string s(text);
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, s.c_str(), SDL_Color{255, 255, 255, 255});
    // A failed render is not cached, so the next request tries again.
    if (!rendered) return {};
    auto picture = TakeSurface(rendered);
    if (!picture) return {};
    _runs.emplace(std::move(key), Entry{picture, _frame});
    return picture;
}

void FontLibrary::EndFrame() {
    ++_frame;
    if (_runs.size() < kCacheSoftLimit) return;
    // A run last used at frame 10 goes when the counter reaches 131. Below the limit nothing is
    // dropped, and runs still in use stay even above it.
    std::erase_if(_runs, [&](const auto& kv) { return _frame - kv.second.LastUsed > kUnusedFrames; });
}

}  // namespace engine
