#pragma once

namespace engine {

class Resources;

/// Fills engine::Palette from "Palette.json" ({"coral": "#FF8A70", ...}); called once at start.
/// A malformed colour is one logged error and is left out; false when any entry failed.
bool LoadPalette(Resources& resources);

}  // namespace engine
