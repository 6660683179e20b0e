#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Reflect.h"
#include "game/progress/ProgressModel.h"

namespace Tessarn {

/// The economy variant that the configuration selects.
ENGINE_ENUM(ABGroup, std::int32_t, Empty = -1, GroupA = 0, GroupB = 1, GroupC = 2, GroupD = 3)

/// One store-id test: `OldStoreId` is sold as `NewStoreId` while the test runs.
struct StoreIdsConfigData {
    std::string OldStoreId;
    std::string NewStoreId;
    std::vector<std::string> Tests;
    static void Describe(engine::ClassBuilder<StoreIdsConfigData>& c) {
        c.Field<&StoreIdsConfigData::OldStoreId>("OldStoreId")
            .Field<&StoreIdsConfigData::NewStoreId>("NewStoreId")
            .Field<&StoreIdsConfigData::Tests>("Tests");
    }
};

/// The fifteen configuration keys with their built-in texts, in the order they are inserted.
const std::vector<std::pair<std::string, std::string>>& GameConfigDefaults();

/// Adds every missing key with its default; present entries are never overwritten.
void ApplyGameConfigDefaults(TextMap<std::string>& configs);

/// A member name or a decimal number. A text that is neither gives GroupA with a warning naming `key`.
ABGroup ParseAbGroup(std::string_view text, std::string_view key);

/// The store-id test list; a blank text gives an empty list, a bad one an empty list with a warning.
std::vector<StoreIdsConfigData> ParseStoreIdsConfig(std::string_view text);

}  // namespace Tessarn
