#pragma once
#include <string>
#include <vector>

#include "engine/core/Reflect.h"

namespace Tessarn {

/// A spreadsheet sheet an economy file was made from.
struct ParsingFileAsset {
    std::string SheetId;
    std::string TextAsset;
};

/// The spreadsheet document and sheets behind an economy file.
struct EconomyFilesContainer {
    std::string DocumentId;
    std::vector<ParsingFileAsset> FileAssets;
};

/// Base of every economy file. `WebAssets` serves only the making of the files: it has no key,
/// so no JSON form holds it and nothing reads it while the game runs.
struct EconomyFile {
    virtual ~EconomyFile() = default;
    EconomyFilesContainer WebAssets;
    static void Describe(engine::ClassBuilder<EconomyFile>&) {}
};

/// A named constant of an economy file; each reader parses its text.
struct GameConstantEconomy {
    std::string id;
    std::string value;
    static void Describe(engine::ClassBuilder<GameConstantEconomy>& c) {
        c.Field<&GameConstantEconomy::id>("id").Field<&GameConstantEconomy::value>("value");
    }
};

/// The `value` of the first entry whose `id` equals `key` (exact comparison); none when absent.
const std::string* FindConstant(const std::vector<GameConstantEconomy>& table, std::string_view key);

}  // namespace Tessarn
