#include "engine/ui/PictureCache.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <fstream>
#include <sstream>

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
        Log::Error("{}: a picture path must stay inside the assets", path);
        return {};
    }
    std::string full = _root + "/" + path;
    std::ifstream file(full, std::ios::binary);
    if (!file) {
        Log::Error("{}: picture not found", full);
        return {};
    }
    std::stringstream bytes;
    bytes << file.rdbuf();
    std::string data = bytes.str();
    SDL_Surface* surface = nullptr;
    if (EndsWith(path, ".svg")) {
        // The SVG reader accepts almost anything and draws nothing for it; refuse what is not one.
        if (data.find("<svg") == std::string::npos) {
            Log::Error("{}: not an SVG document", full);
            return {};
        }
        SDL_RWops* rw = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
        surface = IMG_LoadSizedSVG_RW(rw, width, height);
        SDL_RWclose(rw);
    } else {
        SDL_RWops* rw = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
        surface = IMG_Load_RW(rw, 1);
    }
    if (!surface || surface->w <= 0 || surface->h <= 0) {
        if (surface) SDL_FreeSurface(surface);
        Log::Error("{}: cannot read the picture: {}", full, IMG_GetError());
        return {};
    }
    return TakeSurface(surface);
}

}  // namespace engine
