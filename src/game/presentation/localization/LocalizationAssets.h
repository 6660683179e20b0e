/*
 * Describes the two kinds of localization asset: the settings, which Lang reads once when it is
 * built, and the sheets of key and text pairs, read at each language switch. The Describe
 * functions tie the fields to their names in the data.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Reflect.h"
#include "game/presentation/localization/ESheet.h"

namespace Tessarn {

/// Which sheets a language loads, and the language to fall back on.
struct LocalizationSettings {
    // Lang loads these in order, and the look-up without a sheet uses the first.
    std::vector<std::string> sheetTitles;
    bool useSystemLanguagePerDefault = true;
    LanguageCode defaultLangCode = LanguageCode::EN;
    // Searched when the requested sheet lacks the key; it is loaded only if sheetTitles lists it
    // too.
    std::string predefSheetTitle = "Predef";
    std::vector<LanguageCode> availableLanguages;

    static constexpr const char* kResourcePath = "Languages/LocalizationSettings";
    static void Describe(engine::ClassBuilder<LocalizationSettings>& c) {
        c.Field<&LocalizationSettings::sheetTitles>("sheetTitles")
            .Field<&LocalizationSettings::useSystemLanguagePerDefault>("useSystemLanguagePerDefault")
            .Field<&LocalizationSettings::defaultLangCode>("defaultLangCode")
            .Field<&LocalizationSettings::predefSheetTitle>("predefSheetTitle")
            .Field<&LocalizationSettings::availableLanguages>("availableLanguages");
    }
};

struct LanguageData {
    std::string key;
    std::string value;
    static void Describe(engine::ClassBuilder<LanguageData>& c) {
        c.Field<&LanguageData::key>("key").Field<&LanguageData::value>("value");
    }
};

/// One sheet of one language, at "Localization/<code>_<title>".
struct LanguageAsset {
    std::vector<LanguageData> Data;
    static void Describe(engine::ClassBuilder<LanguageAsset>& c) { c.Field<&LanguageAsset::Data>("Data"); }
};

}  // namespace Tessarn
