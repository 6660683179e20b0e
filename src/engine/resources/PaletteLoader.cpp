#include "engine/resources/PaletteLoader.h"

#include "engine/core/Color.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {
/// One entry as written; an entry that is not a text is reported by the reader and left out.
struct PaletteEntry {
    std::string Hex;
    bool Read = false;
};

void Serialize(Archive& a, PaletteEntry& entry) {
    if (!a.IsText()) return a.Fail("expected a #RRGGBB colour");
    a.Value(entry.Hex);
    entry.Read = true;
}
}  // namespace

bool LoadPalette(Resources& resources) {
    tsl::ordered_map<std::string, PaletteEntry> colors;
    bool ok = resources.ReadData("Palette", colors);
    for (const auto& [name, entry] : colors) {
        if (!entry.Read) continue;
        auto color = Color::ParseHex(entry.Hex);
        if (!color) {
            std::string place = "/";
            AppendJsonPointerToken(place, name);
            Log::Error("[Data] assets/Palette.json: {}: \"{}\" is not a #RRGGBB colour", place, entry.Hex);
            ok = false;
            continue;
        }
        Palette::Set(name, *color);
    }
    return ok;
}

}  // namespace engine
