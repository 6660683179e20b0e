#pragma once
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/core/Ref.h"

namespace engine {

struct UiImage;

/// Icons and panel pictures from the assets: SVG files rasterised at the pixel size they are
/// drawn at, PNG files as they are; each (path, size) made once. A missing or broken file is
/// logged once and gives null, which graphics draw as a quiet placeholder.
class PictureCache {
public:
    explicit PictureCache(std::string assetsRoot) : _root(std::move(assetsRoot)) {}

    /// `path` is relative to the assets ("Icons/coin.svg"). Width and height 0: the file's own size.
    Shared<UiImage> Load(std::string_view path, int width, int height);
    void Clear() { _pictures.clear(); }
    std::size_t Count() const { return _pictures.size(); }

private:
    Shared<UiImage> Make(const std::string& path, int width, int height);
    std::string _root;
    std::map<std::tuple<std::string, int, int>, Shared<UiImage>> _pictures;
    std::set<std::string> _failed;
};

}  // namespace engine
