/*
 * Decides whether a feature is on from two sources: a status read from the JSON switch file and a
 * progress flag raised while the game runs. The status rules, and the flag counts only when the
 * status is LockedByProgress. Statuses and flags are created on first use, and subscribers are
 * called when either one changes. A progress load lowers the flags but leaves the statuses as they
 * are.
 */
#include "game/progression/features/FeatureService.h"

#include "engine/core/Application.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "platform/Platform.h"
#include "game/framework/utils/StringUtils.h"
#include "game/progress/ProgressEvents.h"

namespace Tessarn {

namespace {

std::string Magenta(std::string_view text) { return Utils::StringUtils::AddColorTag(text, "FF00FF"); }
std::string Red(std::string_view text) { return Utils::StringUtils::AddColorTag(text, "FF0000"); }

}  // namespace

void FeatureService::Init() {
    Load();
    Subscribe<EventProgressLoaded>(engine::Bind<&FeatureService::OnProgressLoaded>(this));
}

// Flags are lowered rather than erased, which keeps their listeners attached. Code that unlocks a
// feature by progress has to raise its flag again after a load.
void FeatureService::OnProgressLoaded(const EventProgressLoaded&) {
    for (auto& [type, flag] : _progressStatus) flag->SetValue(false);
}

// The initial value matters on the first call for a feature; later calls return the existing
// status unchanged, which is why Load also sets the value itself.
FeatureService::Status& FeatureService::StatusOf(FeatureType featureType, FeatureStatusType initial) {
    auto& status = _featureStatus[featureType];
    if (!status) status = std::make_unique<Status>(initial);
    return *status;
}

FeatureService::Flag& FeatureService::FlagOf(FeatureType featureType) {
    auto& flag = _progressStatus[featureType];
    if (!flag) {
        flag = std::make_unique<Flag>(false);
        // A changed flag changes what the status means, so its listeners hear it again.
        flag->AddListener(engine::Delegate<void(bool)>::Bound(engine::Ref<FeatureService>(this), [this, featureType](bool) {
            // Looked up with find so that raising a flag does not create a status for a feature
            // nobody has named.
            const auto status = _featureStatus.find(featureType);
            if (status == _featureStatus.end()) return;
            // The copy lets a listener subscribe again during the call without disturbing the
            // loop.
            for (const auto& listener : std::vector(_listeners[featureType]))
                if (listener.IsAlive()) listener(status->second->Value());
        }));
    }
    return *flag;
}

// A raised flag turns LockedByProgress into enabled, but a Locked or OnMaintenance feature stays
// off whatever its flag says. A feature without a status is off too, and asking creates no entry.
bool FeatureService::IsFeatureEnable(FeatureType featureType) const {
    const auto status = _featureStatus.find(featureType);
    if (status == _featureStatus.end()) return false;
    switch (status->second->Value()) {
        case FeatureStatusType::Unlocked: return true;
        case FeatureStatusType::LockedByProgress: {
            const auto flag = _progressStatus.find(featureType);
            return flag != _progressStatus.end() && flag->second->Value();
        }
        default: return false;
    }
}

void FeatureService::SubscribeOnFeature(FeatureType featureType, engine::Delegate<void(FeatureStatusType)> listener) {
    Status& status = StatusOf(featureType, FeatureStatusType::LockedByProgress);
    Flag& flag = FlagOf(featureType);
    if (listener.IsEmpty()) return;
    status.AddListener(listener, true);
    _listeners[featureType].push_back(listener);
    // A new subscriber hears the current status a second time through its progress link.
    flag.ForceEvent();
}

// Every status other than Unlocked lowers the flag, and the status from the file is not touched.
void FeatureService::SetFeatureStatusByProgress(FeatureType featureType, FeatureStatusType status) {
    FlagOf(featureType).SetValue(status == FeatureStatusType::Unlocked);
}

void FeatureService::Load(const std::string& assetsRoot) {
    engine::Log::Info("{}", Magenta("FeatureService: Load"));
    // The argument wins over the device's root; when both are empty the path becomes
    // "assets/FeatureStatus.json".
    const std::string root = assetsRoot.empty() ? engine::Application::Current().Device().AssetsRoot : assetsRoot;
    _fileName = (root.empty() ? std::string("assets") : root) + "/" + kFileName;
    std::string text;
    if (!engine::ReadTextFile(_fileName, text)) {
        engine::Log::Warning("[Features] {}: cannot be read; every feature stays off", _fileName);
        return;
    }
    FeatureStatus file;
    if (!engine::FromJson(text, file, {}, kFileName))
        engine::Log::Warning("[Features] {}: not read whole; the items read so far apply", _fileName);
    engine::Log::Info("{}", Magenta("FeatureService: " + Red(_fileName)));
    // Features the file does not list keep their present status, and if one is listed twice the
    // later line stands.
    for (const FeatureStatusItem& item : file.Items) {
        engine::Log::Info("{}", Magenta("FeatureService: " + Red(engine::EnumName(item.Type)) + " | " +
                                        Red(engine::EnumName(item.Status))));
        Status& status = StatusOf(item.Type, item.Status);
        status.SetValue(item.Status);
        // Subscribers hear the file's value even when it did not change.
        status.ForceEvent();
    }
    engine::Log::Info("{}", Magenta("FeatureService: End Load"));
}

}  // namespace Tessarn
