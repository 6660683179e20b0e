#include "engine/resources/PaletteLoader.h"

#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace engine {

bool LoadPalette(Resources& resources) {
    tsl::ordered_map<std::string, std::string> colors;
    bool ok = resources.ReadData("Palette", colors);
    for (const auto& [name, hex] : colors) {
        auto color = Color::ParseHex(hex);
        if (!color) {
            Log::Error("assets/Palette.json: /{}: \"{}\" is not a #RRGGBB colour", name, hex);
            ok = false;
            continue;
        }
        Palette::Set(name, *color);
    }
    return ok;
}

}  // namespace engine
