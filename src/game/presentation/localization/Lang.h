#pragma once
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Lifetime.h"
#include "game/presentation/localization/ESheet.h"
#include "game/presentation/localization/LocalizationAssets.h"

namespace platform {
class Preferences;
}

namespace Tessarn {

/// A label that sets its own text from a key; re-localized at every language switch.
class ILocalizable : public engine::Lifetime {
public:
    virtual void Localize() = 0;
};

/// The plural-form rules of a language: regular expressions tried in order against a number.
class PluralisationForms {
public:
    PluralisationForms() = default;
    /// Rules separated by ";" (empty pieces included).
    explicit PluralisationForms(std::string_view rules);
    /// key + ".pf" + the index of the first rule that matches anywhere in `number`, or the
    /// number of rules when none does.
    std::string GetPluralizedKey(std::string_view key, std::string_view number) const;
    std::size_t Count() const { return _rules.size(); }

private:
    std::vector<std::optional<std::regex>> _rules;
};

/// The texts of the current language by sheet and key, with the predefined sheet as fallback
/// and "#!#key#!#" for a key found nowhere. One per application.
class Lang {
public:
    /// Where a language comes from: the assets, the stored choice, the device.
    struct Sources {
        std::string AssetsRoot;
        platform::Preferences* Prefs = nullptr;
        std::string SystemLanguage;
        std::string CultureCode;
    };
    static constexpr const char* kPreferenceKey = "last_lang";

    /// Loads the settings and chooses the language: the stored one, else the device's, else
    /// the settings' default. Without the settings asset nothing loads and every key is framed.
    explicit Lang(Sources sources);

    /// The application's instance, made from its platform on first use.
    static Lang& Current();
    static std::string Get(std::string_view key, ESheet sheet, bool returnNullWhenNotFound = false);
    /// The plural form of `key` for `numeral`, in the sheet.
    static std::string GetPluralized(std::string_view key, std::string_view sheetTitle, std::int32_t numeral);

    std::string Text(std::string_view key, std::string_view sheetTitle, bool returnNullWhenNotFound = false) const;
    bool Has(std::string_view key, std::string_view sheetTitle) const;
    bool Has(std::string_view key) const;
    bool SwitchLanguage(std::string_view langCode);
    bool SwitchLanguage(LanguageCode code, bool ignoreCurrent);
    static LanguageCode GetLanguageEnum(std::string_view langCode);
    bool IsLanguageAvailable(LanguageCode code) const;
    /// "English" gives EN, anything else N.
    static LanguageCode LanguageNameToCode(std::string_view systemLanguage);

    void AddLocalizable(ILocalizable& localizable);
    void RemoveLocalizable(ILocalizable& localizable);

    LanguageCode CurrLanguage() const { return _current; }
    const PluralisationForms& CurrPlForm() const { return _plural; }
    const std::vector<LanguageCode>& LanguageFilter() const { return _filter; }
    const LocalizationSettings& Settings() const { return _settings; }
    bool HasSettings() const { return _hasSettings; }
    /// Listeners called after every completed switch.
    std::vector<std::function<void()>> OnSuccessSwitch;

private:
    void DoSwitch(LanguageCode code);

    Sources _sources;
    LocalizationSettings _settings;
    bool _hasSettings = false;
    std::vector<LanguageCode> _filter{LanguageCode::EN};
    LanguageCode _current = LanguageCode::N;
    std::unordered_map<std::string, std::unordered_map<std::string, std::string>> _sheets;
    PluralisationForms _plural;
    std::unordered_set<ILocalizable*> _localizables;
};

}  // namespace Tessarn
