#pragma once
#include "engine/core/Ref.h"

struct SDL_Surface;

namespace engine {

struct UiImage;

/// Copies an SDL surface of any format into straight-alpha RGBA bytes and frees it; null when
/// the surface is null or cannot be converted.
Shared<UiImage> TakeSurface(SDL_Surface* surface);

}  // namespace engine
