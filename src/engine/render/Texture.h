#pragma once
#include <cstdint>

#include "engine/core/Ref.h"

namespace engine {

/// An RGBA texture with linear filtering, stored with premultiplied alpha (glyphs and icons from
/// surfaces with straight alpha are premultiplied on upload). Needs the GL context current; without
/// one it keeps its size but draws nothing.
class Texture {
public:
    /// Pixels are rows of RGBA bytes, top row first, straight alpha unless premultiplied says otherwise.
    static Shared<Texture> FromRgba(int width, int height, const std::uint8_t* pixels, bool premultiplied = false);

    Texture(int width, int height);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// Replaces the pixels; a different size reallocates.
    void Update(int width, int height, const std::uint8_t* pixels, bool premultiplied = false);

    int Width() const { return _width; }
    int Height() const { return _height; }
    /// Renderer plumbing: the GL texture name (0 without a context).
    std::uint32_t Handle() const { return _handle; }

private:
    int _width;
    int _height;
    std::uint32_t _handle = 0;
};

}  // namespace engine
