#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/progress/ProgressModel.h"

namespace Tessarn {

/// Who an adopter is: every text is a key of the sheet Characters, shown localized. Adopters are
/// never saved, so this lives beside its maker rather than in the saved progress.
struct AdopterInfoModel : CharacterInfoModel {
    using Super = CharacterInfoModel;
    NullableText LastName;
    NullableText MaritalStatus;
    NullableText Career;
    /// Which adopter figure of the character visual settings to show.
    std::int32_t VisualIndex = 0;

    /// Marital status, the two biography lines and the career, in that order.
    std::vector<std::string> GetBiographyEntries() const override;
};

}  // namespace Tessarn
