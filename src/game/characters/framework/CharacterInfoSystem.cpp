/*
 * Makes up random identities for pets and adopters and builds the text lines that describe
 * volunteers. A random trait is a numbered text key: an economy constant named like the key's
 * prefix holds the count of variants, and one number up to that count is drawn. An adopter's
 * traits stay keys until the biography lines are built, while a cat's name is localized as soon as
 * it is drawn. A missing or malformed constant is logged and replaced by a fallback, so a
 * character still comes out.
 */
#include "game/characters/framework/CharacterInfoSystem.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <optional>

#include "engine/core/Application.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "game/assembly/SettingsLinker.h"
#include "game/economy/files/EconomyConstants.h"
#include "game/economy/files/EconomyUtils.h"
#include "game/economy/files/GlobalEconomy.h"
#include "game/framework/services/Get.h"
#include "game/framework/utils/NumberParse.h"
#include "game/framework/utils/RandomUtil.h"
#include "game/framework/utils/TextFormat.h"
#include "game/presentation/localization/Lang.h"
#include "game/progression/cards/Card.h"
#include "platform/Platform.h"

namespace Tessarn {

namespace {

// With no economy the callers see the same empty result as for an absent constant, so both end in
// their fallback.
std::optional<std::string> GlobalConstantText(std::string_view key) {
    const engine::Shared<GlobalEconomy> economy = Get::GlobalEconomy();
    if (!economy) return std::nullopt;
    return economy->GetGameConstantValue(key);
}

// Empty text counts as blank too. The unsigned char parameter matters: std::isspace is undefined
// for the negative values that non-ASCII bytes can have as plain char.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// "Character_Age" is [lower, upper) of whole years; a missing or malformed pair is a data error.
std::int32_t DrawAge() {
    constexpr std::int32_t kLow = 20;
    constexpr std::int32_t kHigh = 60;
    const std::optional<std::string> text = GlobalConstantText(GlobalConstant::CharacterAge);
    // Parsing with exceptions off turns malformed text into a discarded value, which fails the
    // array test below just as the null of a missing constant does.
    const nlohmann::json range = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    std::int32_t low = kLow;
    std::int32_t high = kHigh;
    if (range.is_array() && range.size() == 2 && range[0].is_number_integer() && range[1].is_number_integer()) {
        low = range[0].get<std::int32_t>();
        high = range[1].get<std::int32_t>();
    } else {
        engine::Log::Error("[Characters] GlobalEconomy.json: constant \"{}\" is {}, not [low, high]; ages use [{}, {}]",
                           GlobalConstant::CharacterAge, text ? "\"" + *text + "\"" : std::string("missing"), kLow,
                           kHigh);
    }
    // An empty or reversed range skips the draw: [30, 30] gives 30 and [40, 20] gives 40.
    if (high <= low) return low;
    return engine::Application::Current().Device().Chance->Range(low, high);
}

}  // namespace

std::int32_t CharacterInfoSystem::DrawFromOne(std::int32_t count) {
    if (count <= 1) return 1;
    return 1 + RandomUtil::UniformIndex(count);
}

// The prefix is both the constant's name and the stem of the key. With the constant at "7", a draw
// of 4 gives the prefix followed by "_4"; a count of "0" or unreadable text gives "_1".
std::string CharacterInfoSystem::NumberedKey(std::string_view prefix) {
    const std::optional<std::string> text = GlobalConstantText(prefix);
    const std::optional<std::int32_t> count = text ? Utils::NumberParse::Int32(*text) : std::nullopt;
    if (!count || *count < 1) {
        engine::Log::Error("[Characters] GlobalEconomy.json: constant \"{}\" is {}, not a count of 1 or more; "
                           "using 1",
                           prefix, text ? "\"" + *text + "\"" : std::string("missing"));
        return fmt::format("{}_1", prefix);
    }
    return fmt::format("{}_{}", prefix, DrawFromOne(*count));
}

engine::Shared<PetInfoModel> CharacterInfoSystem::GetRandomCatInfo() const {
    auto info = engine::MakeShared<PetInfoModel>();
    info->IsMale = engine::Application::Current().Device().Chance->Value() > 0.5f;
    // The sex must be drawn first, since it picks the name list. The name is stored as localized
    // text, unlike the two info keys below.
    info->Name = GetRandomCatName(info->IsMale);
    info->Info1 = NumberedKey(GlobalConstant::PetInfo1);
    info->Info2 = NumberedKey(GlobalConstant::PetInfo2);
    return info;
}

std::string CharacterInfoSystem::GetRandomCatName(bool isMale) const {
    return Lang::Get(NumberedKey(isMale ? GlobalConstant::CatNameM : GlobalConstant::CatNameF), ESheet::Characters);
}

AdopterInfoModel CharacterInfoSystem::GetRandomAdopterInfo(bool isMale) const {
    AdopterInfoModel info;
    info.IsMale = isMale;
    std::vector<std::int32_t> figures;
    if (const SettingsLinker* settings = Get::Settings())
        for (const AdopterVisualData& adopter : settings->CharacterVisualSettings.Adopters)
            if (adopter.IsMale == isMale) figures.push_back(adopter.Index);
    // Without settings, or with no figure of this sex, the list is empty and index 0 is used.
    info.VisualIndex = RandomUtil::GetRandom(figures).value_or(0);
    info.Name = NumberedKey(isMale ? GlobalConstant::CharacterNameM : GlobalConstant::CharacterNameF);
    info.LastName = NumberedKey(GlobalConstant::CharacterLastName);
    info.MaritalStatus = NumberedKey(GlobalConstant::CharacterStatus);
    info.Info1 = NumberedKey(GlobalConstant::CharacterInfo1);
    info.Info2 = NumberedKey(GlobalConstant::CharacterInfo2);
    info.Career = NumberedKey(GlobalConstant::CharacterCareer);
    info.Age = DrawAge();
    return info;
}

std::vector<std::string> CharacterInfoSystem::GetVolunteerBio(const CardGlobalEconomyData& data,
                                                              const VolunteerCardViewOrigin& viewOrigin) const {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < data.Levels.size(); ++i) {
        // Levels count from 0 and the current one is included: at level 2, records 0, 1 and 2 are
        // considered. The signed cast keeps a negative level from comparing as a huge unsigned
        // number.
        if (static_cast<std::int64_t>(i) > viewOrigin.Level.Value()) break;
        const std::string& record = data.Levels[i].BioRecord;
        if (!IsBlank(record)) lines.push_back(Lang::Get(record, ESheet::Characters));
    }
    return lines;
}

std::vector<std::string> CharacterInfoSystem::GetVolunteerStats(const VolunteerCardViewOrigin& viewOrigin) const {
    // The callback may be unset, in which case the working speed line is formatted with an empty
    // bonus.
    const std::string bonus = viewOrigin.BonusDescription ? viewOrigin.BonusDescription() : std::string();
    return {
        Lang::Get("Volunteer." + engine::EnumName(viewOrigin.GlobalEconomy.InteractableType), ESheet::Interface),
        Utils::TextFormat::Format(Lang::Get("VolunteersWindow.WorkingSpeedFormat", ESheet::Interface), bonus),
        Utils::TextFormat::Format(Lang::Get("VolunteersWindow.MovementSpeedFormat", ESheet::Interface),
                                  fmt::format("{}", viewOrigin.MoveSpeed)),
    };
}

std::vector<std::string> AdopterInfoModel::GetBiographyEntries() const {
    std::vector<std::string> lines;
    // A null field is looked up with an empty key rather than skipped, so the list has four
    // entries and positions stay fixed.
    for (const NullableText* key : {&MaritalStatus, &Info1, &Info2, &Career})
        lines.push_back(Lang::Get(key->value_or(""), ESheet::Characters));
    return lines;
}

}  // namespace Tessarn
