/*
 * Chooses a language, loads its text sheets into memory and answers look-ups by sheet and key.
 * Construction reads the settings and picks a language; each switch runs through SwitchTo, which
 * stores the choice, reloads the sheets, rebuilds the plural rules, refreshes the registered
 * labels and then raises OnSuccessSwitch. The static Get functions and GetPluralized work on the
 * one instance that Current installs in the application.
 */
#include "game/presentation/localization/Lang.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/economy/files/DesignerData.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"

namespace Tessarn {

namespace Log = engine::Log;

namespace {
constexpr std::string_view kInvariantCulture = "iv";
constexpr std::string_view kPluralRulesKey = "plural_forms";
constexpr std::string_view kPluralRulesSheet = "common";
}  // namespace

PluralisationForms::PluralisationForms(std::string_view rules) {
    std::size_t start = 0;
    while (true) {
        std::size_t semicolon = rules.find(';', start);
        std::string piece(rules.substr(start, semicolon == std::string_view::npos ? std::string_view::npos : semicolon - start));
        try {
            // An empty piece is a valid expression that matches every number, so rules after it
            // are never reached.
            _rules.emplace_back(std::regex(piece, std::regex::ECMAScript));
        } catch (const std::regex_error&) {
            Log::Warning("[Text] plural_forms: rule \"{}\" is not a valid expression and matches nothing", piece);
            // The empty slot keeps later rules at their own index: if the second of three rules is
            // invalid, the third still gives ".pf2".
            _rules.emplace_back(std::nullopt);
        }
        if (semicolon == std::string_view::npos) break;
        start = semicolon + 1;
    }
}

std::string PluralisationForms::GetPluralizedKey(std::string_view key, std::string_view number) const {
    // With the rules "^1$;^[2-4]$", 1 gives ".pf0", 3 gives ".pf1" and 7, matched by none, ".pf2".
    // The search is not anchored: a bare "1" would also match 21.
    std::size_t index = 0;
    std::string text(number);
    for (; index < _rules.size(); ++index)
        if (_rules[index] && std::regex_search(text, *_rules[index])) break;
    return std::string(key) + ".pf" + std::to_string(index);
}

Lang::Lang(Sources sources) : _sources(std::move(sources)) {
    auto settings = _sources.Assets
                        ? ReadDesignerFile<LocalizationSettings>(*_sources.Assets, LocalizationSettings::kResourcePath)
                        : engine::Shared<LocalizationSettings>();
    if (!settings) {
        Log::Error("[Text] assets/{}.json: the localization settings are missing or damaged; texts show their keys",
                   LocalizationSettings::kResourcePath);
        return;
    }
    _settings = *settings;
    _hasSettings = true;

    std::string stored = _sources.Prefs ? _sources.Prefs->GetString(kPreferenceKey) : "";
    // GetLanguageEnum turns a text that names no member into EN, so such a stored value still
    // counts as a choice while EN is available.
    if (!stored.empty() && IsLanguageAvailable(GetLanguageEnum(stored))) {
        SwitchLanguage(stored);
        return;
    }
    LanguageCode choice = _settings.defaultLangCode;
    if (_settings.useSystemLanguagePerDefault) {
        // The language name is tried first, and the culture code only when it gives N. The
        // invariant culture stays N, as GetLanguageEnum would turn it into EN.
        LanguageCode candidate = LanguageNameToCode(_sources.SystemLanguage);
        if (candidate == LanguageCode::N)
            candidate = _sources.CultureCode == kInvariantCulture ? LanguageCode::N : GetLanguageEnum(_sources.CultureCode);
        if (IsLanguageAvailable(candidate)) choice = candidate;
    }
    SwitchLanguage(choice, false);
}

Lang& Lang::Current() {
    auto& app = engine::Application::Current();
    if (Lang* lang = app.Find<Lang>()) return *lang;
    auto& device = app.Device();
    Sources sources{&engine::InstallResources(app), device.Prefs.get(),
                    device.System ? device.System->SystemLanguage() : "",
                    device.System ? device.System->CultureCode() : ""};
    return app.Install(std::make_unique<Lang>(std::move(sources)));
}

std::string Lang::Get(std::string_view key, ESheet sheet, bool returnNullWhenNotFound) {
    return Current().Text(key, engine::EnumName(sheet), returnNullWhenNotFound);
}

std::string Lang::Get(std::string_view key, std::string_view sheetTitle, bool returnNullWhenNotFound) {
    return Current().Text(key, sheetTitle, returnNullWhenNotFound);
}

bool Lang::Has(std::string_view key, std::string_view sheetTitle) const {
    auto sheet = _sheets.find(std::string(sheetTitle));
    return sheet != _sheets.end() && sheet->second.contains(std::string(key));
}

bool Lang::Has(std::string_view key) const {
    return !_settings.sheetTitles.empty() && Has(key, _settings.sheetTitles.front());
}

std::string Lang::Text(std::string_view key, std::string_view sheetTitle, bool returnNullWhenNotFound) const {
    if (Has(key, sheetTitle)) return _sheets.at(std::string(sheetTitle)).at(std::string(key));
    // The fallback works only if the predefined title is also among sheetTitles, since LoadSheets
    // reads no others.
    if (Has(key, _settings.predefSheetTitle)) return _sheets.at(_settings.predefSheetTitle).at(std::string(key));
    if (returnNullWhenNotFound) return {};
    return "#!#" + std::string(key) + "#!#";
}

LanguageCode Lang::GetLanguageEnum(std::string_view langCode) {
    std::string upper(langCode);
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    return engine::ParseEnum<LanguageCode>(upper).value_or(LanguageCode::EN);
}

bool Lang::IsLanguageAvailable(LanguageCode code) const {
    return std::find(_filter.begin(), _filter.end(), code) != _filter.end();
}

bool Lang::SwitchLanguage(std::string_view langCode) { return SwitchLanguage(GetLanguageEnum(langCode), false); }

bool Lang::SwitchLanguage(LanguageCode code, bool ignoreCurrent) {
    if (code == _current && !ignoreCurrent) return false;
    if (IsLanguageAvailable(code)) {
        DoSwitch(code);
        return true;
    }
    // Before the first switch no texts are loaded, so the first available language is taken; the
    // result is still false because the requested one was not set. _filter must not be empty here.
    if (_current == LanguageCode::N) DoSwitch(_filter.front());
    return false;
}

void Lang::DoSwitch(LanguageCode code) {
    Log::Info("[Text] Language.DoSwitch: {}", engine::EnumName(code));
    SwitchTo(code);
}

void Lang::DoSwitchAdditive(LanguageCode code, bool) { SwitchTo(code); }

void Lang::OnCompleteLoadAdditiveLanguage(LanguageCode code) { SwitchTo(code); }

void Lang::SwitchTo(LanguageCode code) {
    std::string name = engine::EnumName(code);
    if (_sources.Prefs) _sources.Prefs->SetString(kPreferenceKey, name);
    _current = code;
    // The sheets come first: the plural rules are a text in them, and labels and listeners may
    // need both.
    LoadSheets(name);
    _plural = PluralisationForms(Text(kPluralRulesKey, kPluralRulesSheet));
    // A label may remove itself, or another, while it localizes.
    std::vector<ILocalizable*> labels(_localizables.begin(), _localizables.end());
    // A label removed during the walk may already be destroyed, so it is looked up in the live set
    // before the call.
    for (ILocalizable* label : labels)
        if (_localizables.contains(label)) label->Localize();
    OnSuccessSwitch.Invoke();
}

void Lang::LoadSheets(const std::string& codeName) {
    // The old texts go first, so a key the new language lacks falls back to the predefined sheet
    // or the framed key, not to the earlier language.
    _sheets.clear();
    if (!_sources.Assets) return;
    for (const auto& title : _settings.sheetTitles) {
        std::string path = "Localization/" + codeName + "_" + title;
        // A missing sheet is skipped quietly; a damaged one has said why.
        auto asset = ReadDesignerFile<LanguageAsset>(*_sources.Assets, path);
        if (!asset) continue;
        auto& sheet = _sheets[title];
        for (auto& entry : asset->Data) {
            if (entry.key.empty()) {
                Log::Warning("[Text] assets/{}.json: an entry without a key is skipped", path);
                continue;
            }
            // The key is copied, not moved, because the warning still prints it.
            if (!sheet.emplace(entry.key, std::move(entry.value)).second)
                Log::Warning("[Text] assets/{}.json: key \"{}\" repeats; the first text is kept", path, entry.key);
        }
    }
}

void Lang::AddLocalizable(ILocalizable& localizable) {
    // The set keeps a bare pointer and holds each label once. The first fill happens here, without
    // waiting for a switch.
    _localizables.insert(&localizable);
    localizable.Localize();
}

void Lang::RemoveLocalizable(ILocalizable& localizable) { _localizables.erase(&localizable); }

std::string GetPluralized(std::string_view key, std::string_view sheetTitle, std::int32_t numeral) {
    Lang& lang = Lang::Current();
    // If 3 falls under the second rule, the key "coin" is looked up as "coin.pf1".
    return lang.Text(lang.CurrPlForm().GetPluralizedKey(key, std::to_string(numeral)), sheetTitle);
}

LanguageCode LanguageNameToCode(std::string_view systemLanguage) {
    return systemLanguage == "English" ? LanguageCode::EN : LanguageCode::N;
}

}  // namespace Tessarn
