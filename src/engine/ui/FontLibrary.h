#pragma once
#include <glm/vec2.hpp>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Ref.h"

struct _TTF_Font;

namespace engine {

struct UiImage;

/// The interface font opened at each pixel size it is drawn at, so text is rasterised at the
/// real size and stays sharp in any window. Runs of text are rendered white (labels tint them)
/// and cached per (pixel size, text); entries unused for a while are dropped.
class FontLibrary {
public:
    explicit FontLibrary(std::string fontPath);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    /// False when the font could not be opened (logged once); text then measures by estimate
    /// and draws nothing.
    bool Available();

    glm::vec2 Measure(int pixelSize, std::string_view text);
    float Ascent(int pixelSize);
    float LineHeight(int pixelSize);
    bool HasGlyph(int pixelSize, char32_t codepoint);
    /// White text on transparent; null for empty text or without a font.
    Shared<UiImage> Render(int pixelSize, std::string_view text);

    /// Ages the cache; call once a frame.
    void EndFrame();
    std::size_t CachedRuns() const { return _runs.size(); }

private:
    _TTF_Font* Font(int pixelSize);
    struct Entry {
        Shared<UiImage> Picture;
        std::int64_t LastUsed = 0;
    };
    std::string _path;
    bool _ownsTtf = false;
    bool _failed = false;
    std::map<int, _TTF_Font*> _fonts;
    std::unordered_map<std::string, Entry> _runs;
    std::int64_t _frame = 0;
};

}  // namespace engine
