#include "engine/ui/PictureCache.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/ui/SurfaceImage.h"
#include "engine/ui/UiDrawList.h"

namespace engine {
namespace {

bool EndsWith(std::string_view s, std::string_view end) {
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

/// Paths from data stay under the assets root.
bool SafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    return path.find("..") == std::string_view::npos;
}

/// Pictures drawn at their own size are made no larger than this on a side.
constexpr int kLargestSide = 4096;

/// A length in pixels from an SVG size attribute ("48", "48px", "36pt", "2in"); none when it has a
/// unit the size of which is not fixed (a percentage) or is no number.
std::optional<double> SvgLength(std::string_view text) {
    std::string s(text);
    char* end = nullptr;
    double value = std::strtod(s.c_str(), &end);
    if (end == s.c_str()) return std::nullopt;
    std::string_view unit(end);
    static const std::pair<std::string_view, double> kUnits[] = {
        {"", 1}, {"px", 1}, {"pt", 96.0 / 72}, {"pc", 16}, {"mm", 96 / 25.4}, {"cm", 96 / 2.54}, {"in", 96}};
    for (const auto& [name, pixels] : kUnits)
        if (unit == name) return value * pixels;
    return std::nullopt;
}

/// The value of an attribute inside one tag's text, without its quotes.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
    for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        const bool starts = at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1]));
        std::size_t eq = at + name.size();
        while (eq < tag.size() && std::isspace(static_cast<unsigned char>(tag[eq]))) ++eq;
        if (!starts || eq >= tag.size() || tag[eq] != '=') continue;
        std::size_t quote = tag.find_first_of("\"'", eq);
        if (quote == std::string_view::npos) return std::nullopt;
        std::size_t close = tag.find(tag[quote], quote + 1);
        if (close == std::string_view::npos) return std::nullopt;
        return tag.substr(quote + 1, close - quote - 1);
    }
    return std::nullopt;
}

/// The size a picture declares for itself, read before it is decoded, so that a file claiming
/// thousands of pixels a side is refused instead of filling the memory: a PNG's header, an SVG's
/// width and height (or its view box). None when the file does not say.
std::optional<std::pair<double, double>> DeclaredSize(const std::string& data, bool svg) {
    if (!svg) {
        static const char kSignature[] = "\x89PNG\r\n\x1a\n";
        if (data.size() < 24 || data.compare(0, 8, kSignature, 8) != 0) return std::nullopt;
        // Width and height are big-endian words in the header chunk, which comes first.
        auto word = [&](std::size_t at) {
            std::uint32_t value = 0;
            for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<std::uint8_t>(data[at + i]);
            return static_cast<double>(value);
        };
        return std::make_pair(word(16), word(20));
    }
    std::size_t open = data.find("<svg");
    std::size_t close = open == std::string::npos ? open : data.find('>', open);
    if (close == std::string::npos) return std::nullopt;
    std::string_view tag = std::string_view(data).substr(open, close - open);
    auto length = [&](std::string_view name) {
        auto attribute = Attribute(tag, name);
        return attribute ? SvgLength(*attribute).value_or(-1) : -1;
    };
    double w = length("width"), h = length("height");
    if (auto box = Attribute(tag, "viewBox"); box && (w < 0 || h < 0)) {
        double x = 0, y = 0, bw = 0, bh = 0;
        if (std::sscanf(std::string(*box).c_str(), "%lf%*[ ,]%lf%*[ ,]%lf%*[ ,]%lf", &x, &y, &bw, &bh) == 4) {
            if (w < 0) w = bw;
            if (h < 0) h = bh;
        }
    }
    if (w < 0 || h < 0) return std::nullopt;
    return std::make_pair(w, h);
}

}  // namespace

Shared<UiImage> PictureCache::Load(std::string_view path, int width, int height) {
    width = std::clamp(width, 0, 4096);
    height = std::clamp(height, 0, 4096);
    std::string key(path);
    if (_failed.count(key)) return {};
    auto it = _pictures.find({key, width, height});
    if (it != _pictures.end()) return it->second;
    auto picture = Make(key, width, height);
    if (!picture) {
        _failed.insert(key);
        return {};
    }
    _pictures.emplace(std::make_tuple(key, width, height), picture);
    return picture;
}

Shared<UiImage> PictureCache::Make(const std::string& path, int width, int height) {
    if (!SafePath(path)) {
        Log::Error("[Picture] {}: a picture path must stay inside the assets", path);
        return {};
    }
    std::string full = _root + "/" + path;
    std::ifstream file(full, std::ios::binary);
    if (!file) {
        Log::Error("[Picture] {}: picture not found", full);
        return {};
    }
    std::stringstream bytes;
    bytes << file.rdbuf();
    std::string data = bytes.str();
    const bool svg = EndsWith(path, ".svg");
    // The SVG reader accepts almost anything and draws nothing for it; refuse what is not one.
    if (svg && data.find("<svg") == std::string::npos) {
        Log::Error("[Picture] {}: not an SVG document", full);
        return {};
    }
    auto size = DeclaredSize(data, svg);
    // Without a size the SVG reader measures the drawing itself, and keeps what it read when that fails.
    if (svg && !(size && size->first > 0 && size->second > 0)) {
        Log::Error("[Picture] {}: the SVG document declares no size (width and height, or a viewBox)", full);
        return {};
    }
    // Only an SVG is drawn at the size asked; anything else comes at its own.
    if (size && (!svg || width == 0 || height == 0) && !(size->first <= kLargestSide && size->second <= kLargestSide)) {
        Log::Error("[Picture] {}: a picture of {} x {} pixels is larger than {} a side", full, size->first, size->second,
                   kLargestSide);
        return {};
    }
    SDL_Surface* surface = nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
    if (svg) {
        surface = IMG_LoadSizedSVG_RW(rw, width, height);
        if (rw) SDL_RWclose(rw);
    } else {
        surface = IMG_Load_RW(rw, 1);
    }
    if (!surface || surface->w <= 0 || surface->h <= 0) {
        if (surface) SDL_FreeSurface(surface);
        Log::Error("[Picture] {}: cannot read the picture: {}", full, IMG_GetError());
        return {};
    }
    return TakeSurface(surface);
}

}  // namespace engine
