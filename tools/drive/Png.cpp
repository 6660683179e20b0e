/*
 * Checks the pixel buffer against its stated size, makes the parent folder, then lends the pixels
 * to an SDL surface that SDL_image saves; a step that fails returns its reason at once.
 */
#include "Png.h"

#include <SDL2/SDL_image.h>
#include <fmt/core.h>

#include <filesystem>
#include <system_error>

namespace drive {

std::string WritePng(const Image& image, const std::string& path) {
    if (image.Width <= 0 || image.Height <= 0) return "the screenshot is empty";
    // SDL reads Width * 4 bytes for each row from the borrowed buffer, so a shorter one would be
    // read past its end.
    if (image.Rgba.size() != static_cast<size_t>(image.Width) * image.Height * 4)
        return fmt::format("the screenshot holds {} bytes, not {}x{}x4", image.Rgba.size(), image.Width, image.Height);

    std::error_code ec;
    auto parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    // Stays clear when the path has no folder part.
    if (ec) return fmt::format("cannot make the folder {}: {}", parent.string(), ec.message());

    // The surface only borrows the pixels; RGBA32 is R, G, B, A in memory order on any machine.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.Rgba.data()), image.Width,
                                                              image.Height, 32, image.Width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return fmt::format("cannot wrap the screenshot: {}", SDL_GetError());
    int result = IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
    if (result != 0) return fmt::format("cannot write {}: {}", path, IMG_GetError());
    return {};
}

}  // namespace drive
