#pragma once
#include <cstdint>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/core/Multicast.h"
#include "engine/core/Ref.h"
#include "game/presentation/localization/ESheet.h"
#include "game/presentation/localization/LocalizationAssets.h"

namespace engine {
class Resources;
}
namespace platform {
class Preferences;
}

namespace Tessarn {

/// A label that sets its own text from a key; re-localized at every language switch. It must
/// remove itself from Lang before it goes.
class ILocalizable {
public:
    virtual ~ILocalizable() = default;
    virtual void Localize() = 0;
};

/// The plural-form rules of a language: regular expressions tried in order against a number.
class PluralisationForms {
public:
    PluralisationForms() = default;
    /// Rules separated by ";" (empty pieces included). A rule that is no valid expression
    /// matches nothing, with a warning.
    explicit PluralisationForms(std::string_view rules);
    /// key + ".pf" + the index of the first rule found anywhere in `number`, or the number of
    /// rules when none is.
    std::string GetPluralizedKey(std::string_view key, std::string_view number) const;
    std::size_t Count() const { return _rules.size(); }

private:
    std::vector<std::optional<std::regex>> _rules;
};

/// The texts of the current language by sheet and key, with the predefined sheet as fallback
/// and "#!#key#!#" for a key found nowhere. One per application.
class Lang : public engine::Lifetime {
public:
    /// Where a language comes from: the assets, the stored choice, the device.
    struct Sources {
        engine::Resources* Assets = nullptr;
        platform::Preferences* Prefs = nullptr;
        std::string SystemLanguage;
        std::string CultureCode;
    };
    static constexpr const char* kPreferenceKey = "last_lang";

    /// Loads the settings and chooses the language: the stored one, else the device's, else the
    /// settings' default. Without the settings asset nothing loads (logged) and keys are framed.
    explicit Lang(Sources sources);

    /// The application's instance, made from its platform on first use.
    static Lang& Current();
    static std::string Get(std::string_view key, ESheet sheet, bool returnNullWhenNotFound = false);
    static std::string Get(std::string_view key, std::string_view sheetTitle, bool returnNullWhenNotFound = false);

    /// The look-up in one sheet, then the predefined sheet; an empty text or the framed key.
    std::string Text(std::string_view key, std::string_view sheetTitle, bool returnNullWhenNotFound = false) const;
    bool Has(std::string_view key, std::string_view sheetTitle) const;
    /// In the first sheet title of the settings.
    bool Has(std::string_view key) const;
    bool SwitchLanguage(std::string_view langCode);
    bool SwitchLanguage(LanguageCode code, bool ignoreCurrent);
    /// The member named by the upper-cased text; EN when none is.
    static LanguageCode GetLanguageEnum(std::string_view langCode);
    bool IsLanguageAvailable(LanguageCode code) const;

    void AddLocalizable(ILocalizable& localizable);
    void RemoveLocalizable(ILocalizable& localizable);

    // Languages come whole with the game: these hooks of downloaded languages do nothing.
    void DoSwitchAdditive(LanguageCode code, bool withoutPopup);
    void OnCompleteLoadAdditiveLanguage(LanguageCode code);
    bool IsNeedSwitchAdditive() const { return false; }
    bool CanOpenServiceDownloadPopup() const { return false; }
    void CloseServiceDownloadPopup() {}
    void CheckInternetConnection(const engine::Delegate<void(bool)>&) {}
    void LoadFontResources(LanguageCode) {}
    void BlockLanguageChanges(bool) {}

    LanguageCode CurrLanguage() const { return _current; }
    const std::unordered_map<std::string, std::unordered_map<std::string, std::string>>& CurrEntrySheets() const {
        return _sheets;
    }
    const PluralisationForms& CurrPlForm() const { return _plural; }
    const std::vector<LanguageCode>& LanguageFilter() const { return _filter; }
    const LocalizationSettings& Settings() const { return _settings; }
    bool HasSettings() const { return _hasSettings; }
    /// Raised after every completed switch.
    engine::Multicast<> OnSuccessSwitch;

private:
    void DoSwitch(LanguageCode code);
    void SwitchTo(LanguageCode code);
    void LoadSheets(const std::string& codeName);

    Sources _sources;
    LocalizationSettings _settings;
    bool _hasSettings = false;
    std::vector<LanguageCode> _filter{LanguageCode::EN};
    LanguageCode _current = LanguageCode::N;
    std::unordered_map<std::string, std::unordered_map<std::string, std::string>> _sheets;
    PluralisationForms _plural;
    std::unordered_set<ILocalizable*> _localizables;
};

/// The plural form of `key` for `numeral`, looked up in the sheet.
std::string GetPluralized(std::string_view key, std::string_view sheetTitle, std::int32_t numeral);
/// "English" gives EN, every other device language N.
LanguageCode LanguageNameToCode(std::string_view systemLanguage);

}  // namespace Tessarn
