/*
 * Runs the content check over an assets folder and a source folder and returns how many errors
 * were logged. DesignerFiles goes through the JSON files once, reads the designer files among
 * them, lists the rest as templates and then serves as the common store for the rules.
 * CheckContent sets the order: reading comes first, because the checks of economies and texts look
 * up what it stored. Rules do not hand their faults back; they log them as errors, and
 * FaultCounter, which listens to the log, adds them up. Bad content therefore does not stop the
 * run, and one run can report many faults.
 */
#include "tools/content/TutorialRules.h"
#include "tools/content/ContentCheck.h"
#include "tools/content/PlaceRules.h"
#include "tools/content/VolunteerPostRules.h"

#include "tools/content/BuildingRules.h"
#include "tools/content/CardRules.h"
#include "tools/content/ChestRules.h"
#include "tools/content/QuestRules.h"
#include "tools/content/PetProgressionRules.h"
#include "tools/content/ArrivalRules.h"
#include "tools/content/WalkingGraphRules.h"
#include "tools/content/TutorialActionRules.h"
#include "tools/content/StoryRules.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"
#include "game/economy/CurrencyType.h"
#include "game/economy/files/DesignerData.h"
#include "game/economy/files/EconomyConstants.h"
#include "game/economy/files/GlobalEconomy.h"
#include "game/economy/files/LocationEconomy.h"
#include "game/framework/utils/NumberParse.h"
#include "game/economy/rewards/RewardTypes.h"
#include "game/assembly/SettingsLinker.h"
#include "game/presentation/localization/LocalizationAssets.h"
#include "game/progression/features/FeatureService.h"
#include "game/world/locations/LocationInfo.h"
#include "game/world/useplaces/InteractableTypes.h"
#include "tools/content/RewardIds.h"
#include "tools/content/PiggyBankRules.h"
#include "tools/content/ShopRules.h"

namespace content {

namespace fs = std::filesystem;
using namespace Tessarn;

namespace {

// The one language whose sheets are accepted; ReadSheet reports a sheet file with another prefix.
constexpr const char* kLanguage = "EN";

/// Counts the errors logged while it lives: every reader reports its own faults.
class FaultCounter {
public:
    // The listener holds a pointer to this object, so the counter must stay where it was built
    // until the destructor removes the listener. Faults already has its 0 when this body runs.
    // Other log levels are ignored.
    FaultCounter() {
        _id = engine::Log::AddListener([this](engine::LogLevel level, std::string_view) {
            if (level == engine::LogLevel::Error) ++Faults;
        });
    }
    ~FaultCounter() { engine::Log::RemoveListener(_id); }
    int Faults = 0;

private:
    int _id;
};

// With position 0, rfind can match only at the start, so the rest of a long text is not searched.
bool StartsWith(const std::string& text, std::string_view prefix) { return text.rfind(prefix, 0) == 0; }

/// The designer files, read strictly; the economy files also pass their designer checks.
class DesignerFiles {
public:
    explicit DesignerFiles(const std::string& assetsRoot) : _resources(assetsRoot) {}

    // Must run before the checks, which look only at what was stored here. The listed paths carry
    // no ".json"; the messages add it.
    void ReadAll() {
        for (const auto& path : _resources.List("", ".json")) Read(path);
    }

    void CheckConstants() const {
        // No null test is needed, as Read stores only economies that could be read.
        for (const auto& [path, economy] : _globals)
            for (std::string_view key : GlobalConstant::All())
                if (!economy->GetGameConstantValue(key))
                    engine::Log::Error("assets/{}.json: the constant \"{}\" is missing", path, key);
        for (const auto& [path, economy] : _locations)
            for (const std::string& key : LocationConstant::All())
                if (!economy->GetLocationConstantValue(key))
                    engine::Log::Error("assets/{}.json: the location constant \"{}\" is missing", path, key);
        if (!_hasSettingsLinker) engine::Log::Error("assets/SettingsLinker.json: missing or not readable");
        // GroupA is the one group that must exist; another group may be absent without a fault.
        if (_globals.find("GroupA/GlobalEconomy") == _globals.end())
            engine::Log::Error("assets/GroupA/GlobalEconomy.json: missing");
    }

    /// The constants whose values the economy relies on: skips never free, a tick that pays, whole
    /// incomes, a coin price curve that can be inverted and no negative start coins.
    void CheckConstantValues() const {
        for (const auto& [path, economy] : _globals)
            for (const ValueRule& rule : kGlobalRules) CheckValue(path, rule, economy->GetGameConstantValue(rule.Key));
        for (const auto& [path, economy] : _locations)
            for (const ValueRule& rule : kLocationRules) CheckValue(path, rule, economy->GetLocationConstantValue(rule.Key));
    }

    /// The numbered character texts: a count constant N of the global file asks for the texts
    /// "<constant>_1" to "<constant>_N" in the sheet Characters.
    void CheckCountedTexts() const {
        static constexpr std::string_view kCounted[] = {
            GlobalConstant::PetInfo1,         GlobalConstant::PetInfo2,          GlobalConstant::CatNameM,
            GlobalConstant::CatNameF,         GlobalConstant::CharacterNameM,    GlobalConstant::CharacterNameF,
            GlobalConstant::CharacterLastName, GlobalConstant::CharacterStatus,  GlobalConstant::CharacterInfo1,
            GlobalConstant::CharacterInfo2,   GlobalConstant::CharacterCareer};
        // Bounds the loop below, so that a mistyped count cannot ask for millions of texts.
        constexpr int kMaxCount = 1000;
        for (const auto& [path, economy] : _globals)
            for (std::string_view key : kCounted) {
                auto value = economy->GetGameConstantValue(key);
                if (!value) continue;  // reported as a missing constant
                int count = 0;
                // from_chars skips no spaces and stops at the first character that does not fit,
                // so the end must be tested too: "12" passes, while "12a" gives 12 but ends early
                // and is a fault.
                auto [end, error] = std::from_chars(value->data(), value->data() + value->size(), count);
                if (error != std::errc() || end != value->data() + value->size() || count < 1 || count > kMaxCount) {
                    engine::Log::Error("assets/{}.json: the constant \"{}\" is not a count from 1 to {}", path, key,
                                       kMaxCount);
                    continue;
                }
                // Numbering starts at 1: a count of 3 asks for the texts _1, _2 and _3. Texts
                // beyond the count are not looked for.
                for (int i = 1; i <= count; ++i) {
                    std::string text = std::string(key) + "_" + std::to_string(i);
                    if (!HasText("Characters", text))
                        engine::Log::Error("assets/{}.json: the text key \"{}\" of \"{}\" is missing from the sheet "
                                           "Characters", path, text, key);
                }
            }
    }

    /// The text of `key` in the sheet, or in the predefined sheet.
    bool HasText(const std::string& sheet, const std::string& key) const {
        // The named sheet is tried first; a sheet that does not exist is simply a miss, and the
        // predefined one still gets its turn. Both the sheets and _predefTitle are filled by
        // ReadAll, so an earlier call would find nothing.
        for (const std::string& title : {sheet, _predefTitle}) {
            auto found = _sheets.find(title);
            if (found != _sheets.end() && found->second.contains(key)) return true;
        }
        return false;
    }

    void CheckSheetsListed() const {
        if (!_settings) return engine::Log::Error("assets/{}.json: missing", LocalizationSettings::kResourcePath);
        // Compares in one direction: a sheet file that the settings do not list raises no fault
        // here.
        for (const auto& title : _settings->sheetTitles)
            if (!_sheets.contains(title))
                engine::Log::Error("assets/Localization/{}_{}.json: listed in the settings but missing", kLanguage, title);
    }

    /// Every location of the list has its name and description; one with a scene names a template
    /// that exists.
    void CheckLocationList() {
        if (!_locationList) return engine::Log::Error("assets/{}.json: missing or not readable", kLocationListPath);
        for (const auto& info : _locationList->Locations) {
            if (!info) continue;
            for (const char* part : {".Name", ".Description"})
                if (!HasText("Locations", info->Id + part))
                    engine::Log::Error("the text key \"{}{}\" is missing from the sheet Locations", info->Id, part);
            const std::string scene = "Locations/" + info->ViewTemplateName;
            // A location without a view template passes; the name built above is then not used.
            if (info->HasViewTemplate() && !_resources.Exists<engine::Template>(scene))
                engine::Log::Error("assets/{}.json: location {} names the missing scene template {}", kLocationListPath,
                                   info->Id, scene);
        }
    }

    /// The building rules of every location economy, with its scene when the list names one.
    void CheckBuildings(const std::string& assetsRoot) {
        // Declared outside the loop, so the ids of earlier files are known when a later file is
        // checked.
        std::set<std::string> researchIds;
        for (const auto& [path, economy] : _locations) {
            const std::string file = "assets/" + path + ".json";
            std::optional<SceneBuildings> scene;
            std::string scenePath;
            // Economy is matched against the end of the path, so one list entry serves the same
            // file name in every group: "Location2Economy" fits both "GroupA/Location2Economy" and
            // "GroupB/Location2Economy". The added slash makes sure that the whole file name is
            // compared.
            if (_locationList)
                for (const auto& info : _locationList->Locations)
                    if (info && info->HasViewTemplate() && path.ends_with("/" + info->Economy)) {
                        scenePath = "Locations/" + info->ViewTemplateName;
                        scene = ReadSceneBuildings(scenePath);
                    }
            // The icon folder given here is never an empty string, so the icon rules always run. A
            // scene that could not be read leaves `scene` empty and skips the comparison with the
            // scene.
            CheckLocationBuildings(file, *economy, scene, (fs::path(assetsRoot) / "Icons").string());
            // The scene path is passed on only when the scene was read; otherwise the rule gets an
            // empty string.
            CheckLocationPlaces(file, *economy, assetsRoot, scene ? scenePath : std::string());
            CheckResearchIdsAcrossLocations(file, *economy, researchIds);
            CheckPetProgression(file, *economy);
            CheckArrivals(file, *economy);
            CheckVolunteerPosts(file, *economy);
        }
    }

    // The accessors give references or pointers into this object, so their results must not
    // outlive it.
    const std::vector<std::string>& Templates() const { return _templates; }
    const GlobalFiles& Globals() const { return _globals; }
    const LocationFiles& Locations() const { return _locations; }
    const ShopFiles& Shops() const { return _shops; }
    const PiggyBankFiles& PiggyBanks() const { return _piggyBanks; }
    engine::Resources& Assets() { return _resources; }
    /// The settings asset, or none when it is missing or unreadable.
    const SettingsLinker* Settings() const { return _settingsLinker.TryGet(); }

private:
    /// The location index and the building views of a scene template and the templates it
    /// instances; none when the template is missing.
    std::optional<SceneBuildings> ReadSceneBuildings(const std::string& path) {
        // Filled step by step by all templates that are read; it is given back only if the
        // outermost one could be read.
        SceneBuildings scene;
        std::set<std::string> visited;
        // A std::function, because the lambda must call itself by name.
        std::function<bool(const std::string&)> read = [&](const std::string& templatePath) {
            // The path is recorded before the file is opened, so templates that name each other in
            // a circle end the recursion, and one reached twice is read once.
            if (!visited.insert(templatePath).second || !_resources.Exists<engine::Template>(templatePath)) return false;
            std::ifstream in(_resources.FileOf(templatePath, ".json"));
            // The last argument turns parse exceptions off; text that is not JSON gives a
            // discarded value, which counts as not read.
            nlohmann::json tree = nlohmann::json::parse(in, nullptr, false);
            if (tree.is_discarded()) return false;
            CollectScene(tree, scene);
            // The result of this inner read is ignored, so a missing inner template does not undo
            // what the outer one gave.
            if (tree.is_object() && tree.contains("template") && tree["template"].is_string())
                read(tree["template"].get<std::string>());
            return true;
        };
        if (!read(path)) return std::nullopt;
        return scene;
    }

    // Visits objects and arrays at any depth, so the two components are found wherever they sit.
    // Values of another type are passed over without a fault, and equal BuildingIds merge in the
    // set.
    static void CollectScene(const nlohmann::json& node, SceneBuildings& scene) {
        if (node.is_object()) {
            if (auto view = node.find("BuildingView"); view != node.end() && view->is_object())
                if (auto id = view->find("BuildingId"); id != view->end() && id->is_string()) scene.ViewIds.insert(id->get<std::string>());
            if (auto location = node.find("LocationView"); location != node.end() && location->is_object())
                if (auto index = location->find("LocationIndex"); index != location->end() && index->is_number_integer())
                    scene.LocationIndex = index->get<int>();
        }
        if (node.is_structured())
            for (const auto& child : node) CollectScene(child, scene);
    }

    // Chooses a reader by the path, and the first match wins. The broad "Group" prefix must stay
    // behind the group patterns, or it would report every economy file as unknown. A path that
    // fits no branch is taken for a template.
    void Read(const std::string& path) {
        if (path == LocalizationSettings::kResourcePath) {
            _settings = ReadDesignerFile<LocalizationSettings>(_resources, path);
            if (_settings) _predefTitle = _settings->predefSheetTitle;
        } else if (path == kLocationListPath) {
            _locationList = ReadDesignerFile<GlobalLocationData>(_resources, path);
        } else if (path == "FeatureStatus") {
            // The value is dropped; the file is read only so that the reader can log its faults.
            ReadDesignerFile<FeatureStatus>(_resources, path);
        } else if (path == "SettingsLinker") {
            _settingsLinker = ReadDesignerFile<SettingsLinker>(_resources, path);
            _hasSettingsLinker = static_cast<bool>(_settingsLinker);
        } else if (StartsWith(path, "Localization/")) {
            ReadSheet(path);
        } else if (std::regex_match(path, std::regex("Group[A-D]/GlobalEconomy"))) {
            // The pattern must fit the whole path: "GroupD/GlobalEconomy" arrives here, while
            // "GroupE/GlobalEconomy" falls through to the "Group" fault further down.
            if (auto economy = ReadDesignerFile<GlobalEconomy>(_resources, path)) {
                // The economy is stored whatever this check logs, so the later rules still see it.
                economy->SanityCheck();
                _globals.emplace(path, economy);
            }
        } else if (std::regex_match(path, std::regex("Group[A-D]/ShopEconomy"))) {
            if (auto shop = ReadDesignerFile<ShopEconomy>(_resources, path)) _shops.emplace(path, shop);
        } else if (std::regex_match(path, std::regex("Group[A-D]/PiggyBankEconomyData"))) {
            if (auto bank = ReadDesignerFile<PiggyBankEconomyData>(_resources, path)) _piggyBanks.emplace(path, bank);
        } else if (std::regex_match(path, std::regex("Group[A-D]/Location[0-9]+Economy"))) {
            if (auto economy = ReadDesignerFile<LocationEconomy>(_resources, path)) {
                economy->EconomySanityCheck();
                _locations.emplace(path, economy);
            }
        } else if (StartsWith(path, "Tutorials/Modules/")) {
            // Read by the tutorial rules.
        } else if (StartsWith(path, "Group")) {
            engine::Log::Error("assets/{}.json: no kind of economy file has this name", path);
        } else {
            // Only the path is kept; CheckTemplateTextKeys opens the file later.
            _templates.push_back(path);
        }
    }

    // Cuts the folder and the language from the path to get the sheet's title:
    // "Localization/EN_Interface" becomes "Interface". Only the keys are kept, since the checks
    // ask whether a text exists and not what it says.
    void ReadSheet(const std::string& path) {
        std::string title = path.substr(std::string("Localization/").size());
        std::string prefix = std::string(kLanguage) + "_";
        if (!StartsWith(title, prefix)) return engine::Log::Error("assets/{}.json: not a sheet of {}", path, kLanguage);
        auto sheet = ReadDesignerFile<LanguageAsset>(_resources, path);
        if (!sheet) return;
        // The lookup creates the entry even when the sheet has no keys, so an empty sheet still
        // counts as present in CheckSheetsListed.
        auto& keys = _sheets[title.substr(prefix.size())];
        for (const auto& entry : sheet->Data) {
            // An empty key is not stored, so HasText is false for it in every sheet.
            if (entry.key.empty()) engine::Log::Error("assets/{}.json: an entry without a key", path);
            else if (!keys.insert(entry.key).second)
                engine::Log::Error("assets/{}.json: the key \"{}\" repeats", path, entry.key);
        }
    }

    // Whole is parsed as a 32-bit integer and Number as a double. Both are then compared as
    // doubles, which hold every 32-bit integer exactly.
    enum class ValueForm { Whole, Number };
    struct ValueRule {
        std::string_view Key;
        ValueForm Form;
        double Least;      // the smallest value allowed
        // True allows Least itself, false asks for more: with a Least of 0, the text "0" passes
        // for TimeSkipBase and fails for TimeSkipPower.
        bool LeastIncluded;
        const char* Rule;  // what the message says the value must be
    };
    // A further constant needs only a row here. Its message text must be kept in step with the
    // bound by hand, as nothing ties the two together.
    static constexpr ValueRule kGlobalRules[] = {
        {GlobalConstant::IncomeGeneration, ValueForm::Whole, 0, false, "a whole number of game minutes above 0"},
        {GlobalConstant::TimeSkipBase, ValueForm::Number, 0, true, "a number of at least 0"},
        {GlobalConstant::TimeSkipPower, ValueForm::Number, 0, false, "a number above 0, so that skips are never free"},
        {GlobalConstant::TimeSkipMultiplier, ValueForm::Number, 0, false, "a number above 0, so that skips are never free"},
    };
    // BaseLocationIncome has the lowest 32-bit integer as an included bound, so any value that
    // parses passes and the rule asks for the form alone. The start coins may be 0 but not
    // negative.
    static constexpr ValueRule kLocationRules[] = {
        {LocationConstant::SoftCurrencyStartValue, ValueForm::Whole, 0, true, "a whole number of at least 0"},
        {LocationConstant::BaseLocationIncome, ValueForm::Whole, -2147483648.0, true, "a whole number"},
        {LocationConstant::NotEnoughCoinsParamA, ValueForm::Number, 0, false, "a number above 0"},
        {LocationConstant::NotEnoughCoinsParamB, ValueForm::Number, 0, false, "a number above 0"},
    };

    static void CheckValue(const std::string& path, const ValueRule& rule, const std::optional<std::string>& text) {
        if (!text) return;  // reported as a missing constant
        // Stays empty when the text does not parse, and then fails below just like a number out of
        // bounds.
        std::optional<double> value;
        if (rule.Form == ValueForm::Whole) {
            if (auto whole = Utils::NumberParse::Int32(*text)) value = *whole;
        } else {
            value = Utils::NumberParse::Double(*text);
        }
        // The value is tested for presence before it is read. isfinite turns away infinity, which
        // would pass any lower bound.
        const bool fits = value && std::isfinite(*value) && (rule.LeastIncluded ? *value >= rule.Least : *value > rule.Least);
        if (!fits)
            engine::Log::Error("assets/{}.json: the constant \"{}\" is \"{}\", not {}", path, rule.Key, *text, rule.Rule);
    }

    static constexpr const char* kLocationListPath = "Locations/GlobalLocationData";

    engine::Resources _resources;
    engine::Shared<LocalizationSettings> _settings;
    engine::Shared<GlobalLocationData> _locationList;
    // Holds until the settings are read, and stays in use when they cannot be.
    std::string _predefTitle = "Predef";
    GlobalFiles _globals;
    LocationFiles _locations;
    // From the sheet title without its language prefix to the keys of that sheet.
    std::map<std::string, std::set<std::string>> _sheets;
    ShopFiles _shops;
    PiggyBankFiles _piggyBanks;
    std::vector<std::string> _templates;
    bool _hasSettingsLinker = false;
    engine::Shared<SettingsLinker> _settingsLinker;
};

/// Text keys that code names with TextKey(ESheet::Sheet, "key") or looks up as Lang::Get("key", ESheet::Sheet).
void CheckCodeTextKeys(const DesignerFiles& files, const std::string& sourceRoot) {
    // Both patterns see only keys written as literals; a key put together at run time is not
    // found. The sheet is the first group here and the second in the next pattern, which is why
    // `check` takes the group numbers.
    static const std::regex marked(R"re(TextKey\(\s*ESheet::(\w+)\s*,\s*"([^"]*)"\s*\))re");
    // Ends at the sheet's name and asks for no closing bracket, so a call with further arguments
    // matches too.
    static const std::regex looked(R"re(Lang::Get\(\s*"([^"]*)"\s*,\s*ESheet::(\w+))re");
    for (const auto& entry : fs::recursive_directory_iterator(sourceRoot)) {
        auto extension = entry.path().extension();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        // Must live as long as the search, since the regex iterators refer to positions inside it.
        // The text is searched as it stands, so a match inside a source comment counts as well.
        std::string source = text.str();
        auto check = [&](const std::regex& use, int sheetGroup, int keyGroup) {
            for (auto it = std::sregex_iterator(source.begin(), source.end(), use); it != std::sregex_iterator(); ++it) {
                // For TextKey(ESheet::Interface, "Ok") the sheet is "Interface" and the key "Ok":
                // the enumerator's name is taken as the sheet title.
                std::string sheet = (*it)[sheetGroup], key = (*it)[keyGroup];
                if (!files.HasText(sheet, key))
                    engine::Log::Error("{}: the text key \"{}\" is missing from the sheet {}",
                                       fs::relative(entry.path(), sourceRoot).string(), key, sheet);
            }
        };
        check(marked, 1, 2);
        check(looked, 2, 1);
    }
}

/// The title and description of every member of E: "<prefix><name>.Title" and ".Description".
template <class E>
void CheckMemberTexts(const DesignerFiles& files, const std::string& prefix) {
    // With the prefix "Currency.", a member named Soft asks for "Currency.Soft.Title" and
    // "Currency.Soft.Description". New members are picked up without a change here.
    for (const auto& [name, value] : engine::EnumOf<E>().Members)
        for (const char* part : {".Title", ".Description"})
            if (!files.HasText("InventoryItems", prefix + name + part))
                engine::Log::Error("the text key \"{}{}{}\" is missing from the sheet InventoryItems", prefix, name, part);
}

/// Text keys that code builds from enumeration names.
void CheckNamedTextKeys(const DesignerFiles& files) {
    // Each prefix brings its own separator, a dot or an underscore, because CheckMemberTexts adds
    // none before the name.
    CheckMemberTexts<CurrencyType>(files, "Currency.");
    CheckMemberTexts<TokenType>(files, "Token.");
    CheckMemberTexts<RarityType>(files, "CardChest_");
    // A volunteer's first stat line names the kind of place it serves.
    for (const auto& [name, value] : engine::EnumOf<InteractableObjectActionType>().Members)
        if (!files.HasText("Interface", "Volunteer." + name))
            engine::Log::Error("the text key \"Volunteer.{}\" is missing from the sheet Interface", name);
}

/// Text keys of the self-localizing labels in templates.
void CheckTemplateNode(const DesignerFiles& files, const std::string& path, const nlohmann::json& node) {
    // A LocalizedText counts only inside the "components" object of a node; the same name
    // elsewhere is passed over.
    if (node.is_object()) {
        auto components = node.find("components");
        if (components != node.end() && components->is_object()) {
            auto localized = components->find("LocalizedText");
            if (localized != components->end() && localized->is_object()) {
                // A label without a key yields an empty string, which no sheet holds, so it is
                // reported as missing.
                std::string key = localized->value("key", "");
                std::string sheet = "Interface";
                // The sheet may be written as a name or as a number of ESheet. A number is turned
                // into its name, because sheets are stored by title; with no sheet given,
                // Interface stands.
                if (auto s = localized->find("sheet"); s != localized->end()) {
                    if (s->is_string()) sheet = s->get<std::string>();
                    else if (s->is_number_integer())
                        sheet = engine::EnumName(static_cast<ESheet>(s->get<std::int32_t>()));
                }
                if (!files.HasText(sheet, key))
                    engine::Log::Error("assets/{}.json: the text key \"{}\" is missing from the sheet {}", path, key, sheet);
            }
        }
    }
    // Goes on into every child, also below a node that has a label of its own, so nested labels
    // are reached at any depth.
    if (node.is_structured())
        for (const auto& child : node) CheckTemplateNode(files, path, child);
}

void CheckTemplateTextKeys(DesignerFiles& files) {
    for (const auto& path : files.Templates()) {
        std::ifstream in(files.Assets().FileOf(path, ".json"));
        nlohmann::json tree = nlohmann::json::parse(in, nullptr, false);
        // A broken file costs one fault and is left; the walk goes on with the next template.
        if (tree.is_discarded()) {
            engine::Log::Error("assets/{}.json: not JSON", path);
            continue;
        }
        CheckTemplateNode(files, path, tree);
    }
}

}  // namespace

int CheckContent(const std::string& assetsRoot, const std::string& sourceRoot) {
    // Declared first, so that it hears the faults logged during reading and is destroyed after
    // `files`.
    FaultCounter counter;
    DesignerFiles files(assetsRoot);
    // Fills the stores for everything below; without it each text would count as missing and the
    // loops over economies would have nothing to walk.
    files.ReadAll();
    files.CheckSheetsListed();
    files.CheckConstants();
    files.CheckConstantValues();
    files.CheckCountedTexts();
    files.CheckLocationList();
    files.CheckBuildings(assetsRoot);
    CheckCodeTextKeys(files, sourceRoot);
    CheckNamedTextKeys(files);
    CheckTemplateTextKeys(files);
    CheckRewardIds(files.Globals(), files.Locations());
    // The rules get a lookup function instead of the store. It refers to `files`, which lives
    // until this function returns.
    CheckCards(files.Globals(), files.Locations(),
               [&files](const std::string& sheet, const std::string& key) { return files.HasText(sheet, key); });
    CheckChests(files.Globals(), [&files](const std::string& sheet, const std::string& key) { return files.HasText(sheet, key); });
    // A missing settings asset is handed over as a null pointer; CheckConstants has already logged
    // it by then.
    CheckStories(files.Locations(), files.Settings() ? &files.Settings()->CharacterVisualSettings : nullptr, assetsRoot,
                 [&files](const std::string& sheet, const std::string& key) { return files.HasText(sheet, key); });
    CheckQuests(files.Locations(),
                [&files](const std::string& sheet, const std::string& key) { return files.HasText(sheet, key); });
    CheckShopCatalogue(files.Shops(),
                       [&files](const std::string& sheet, const std::string& key) { return files.HasText(sheet, key); });
    CheckPiggyBanks(files.PiggyBanks());
    CheckBundleOffers(files.Shops(), files.Settings() ? &files.Settings()->BundleSettings : nullptr, assetsRoot);
    // From here the rules get the assets folder and not the stored economies.
    CheckWalkingGraphs(assetsRoot);
    CheckTutorialModules(assetsRoot);
    CheckTutorialActions(assetsRoot,
                         [&files](const std::string& sheet, const std::string& key) { return files.HasText(sheet, key); });
    // The number of error lines, so 0 means that none was logged. One mistake can count several
    // times, as when two labels use the same missing key.
    return counter.Faults;
}

}  // namespace content
