/*
 * Converts a surface to one byte order and copies its pixels into an engine image.
 */
#include "engine/ui/SurfaceImage.h"

#include <SDL2/SDL_surface.h>

#include <algorithm>

#include "engine/ui/UiDrawList.h"

namespace engine {

Shared<UiImage> TakeSurface(SDL_Surface* surface) {
    if (!surface) return {};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    // Freed before the check, so a failed conversion releases it too.
    SDL_FreeSurface(surface);
    if (!rgba) return {};
    auto picture = UiImage::Make(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    // Rows go one at a time because pitch may exceed width * 4.
    for (int y = 0; y < rgba->h; ++y)
        std::copy_n(static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                    rgba->w * 4, picture->Rgba.data() + static_cast<std::ptrdiff_t>(y) * rgba->w * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return picture;
}

}  // namespace engine
