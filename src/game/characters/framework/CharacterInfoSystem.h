#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "game/characters/framework/CharacterInfoModels.h"
#include "game/framework/services/Service.h"

namespace Tessarn {

struct CardGlobalEconomyData;
class VolunteerCardViewOrigin;

/// Draws who a new pet or adopter is from the numbered texts of the sheet Characters, whose
/// counts are constants of the global economy, and builds the biography and stat lines of
/// volunteer cards.
class CharacterInfoSystem : public Service {
public:
    /// A new pet's sex, localized name and two biography keys, drawn in that order.
    engine::Shared<PetInfoModel> GetRandomCatInfo() const;
    /// A localized name: "CatName_M_<n>" or "CatName_F_<n>" with n from 1 to the count constant.
    std::string GetRandomCatName(bool isMale) const;
    /// A new adopter of that sex: figure, name, last name, status, biography, career and age.
    AdopterInfoModel GetRandomAdopterInfo(bool isMale) const;
    /// The biography texts of every level row up to the card's level that names one.
    std::vector<std::string> GetVolunteerBio(const CardGlobalEconomyData& data,
                                             const VolunteerCardViewOrigin& viewOrigin) const;
    /// The kind of place served, the working speed and the walking speed.
    std::vector<std::string> GetVolunteerStats(const VolunteerCardViewOrigin& viewOrigin) const;

    /// `prefix` + "_" + a whole number from 1 to the count constant named `prefix`. A count that
    /// is missing or below 1 is a data error: it is logged and 1 is used, so the key still names
    /// the first text.
    static std::string NumberedKey(std::string_view prefix);
    /// A whole number from 1 to `count`, both included.
    static std::int32_t DrawFromOne(std::int32_t count);
};

}  // namespace Tessarn
