/*
 * Uploads RGBA pixels to a GL texture whose colours are multiplied by their alpha. The constructor
 * records just a size; Update does the GL work, creating the texture on its first call with a
 * context and reusing that name afterwards. Width, height and handle are the state kept between
 * calls, while the pixels themselves are not retained.
 */
#include "engine/render/Texture.h"

#include <vector>

#include "engine/render/Gl.h"

namespace engine {

Shared<Texture> Texture::FromRgba(int width, int height, const std::uint8_t* pixels, bool premultiplied) {
    auto texture = MakeShared<Texture>(width, height);
    texture->Update(width, height, pixels, premultiplied);
    return texture;
}

Texture::Texture(int width, int height) : _width(width > 0 ? width : 0), _height(height > 0 ? height : 0) {}

Texture::~Texture() {
    if (_handle) glDeleteTextures(1, &_handle);
}

void Texture::Update(int width, int height, const std::uint8_t* pixels, bool premultiplied) {
    if (width <= 0 || height <= 0 || pixels == nullptr) return;
    // Compared before the members are overwritten, since the old size decides between a new
    // allocation and writing into the existing one.
    const bool resized = width != _width || height != _height;
    _width = width;
    _height = height;
    // No context (a window without graphics): keep the size only.
    if (glGetString(GL_VERSION) == nullptr) return;

    std::vector<std::uint8_t> converted;
    const std::uint8_t* upload = pixels;
    if (!premultiplied) {
        converted.assign(pixels, pixels + static_cast<std::size_t>(width) * height * 4);
        for (std::size_t i = 0; i < converted.size(); i += 4) {
            const unsigned alpha = converted[i + 3];
            // Adding 127 rounds to the nearest value instead of down: channel 100 at alpha 129
            // gives 13027 / 255 = 51, where plain division would give 50.
            for (int c = 0; c < 3; ++c) converted[i + c] = static_cast<std::uint8_t>((converted[i + c] * alpha + 127) / 255);
        }
        upload = converted.data();
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (_handle == 0) {
        glGenTextures(1, &_handle);
        glBindTexture(GL_TEXTURE_2D, _handle);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, upload);
        // The first upload has already allocated the storage, so neither path below is needed.
        return;
    }
    glBindTexture(GL_TEXTURE_2D, _handle);
    if (resized) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, upload);
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, upload);
    }
}

}  // namespace engine
