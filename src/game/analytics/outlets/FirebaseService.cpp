/*
 * Turns game events and facts about the player into JSON lines appended to one report file.
 * PreInit fetches the services it reads, creates the file object and sets _ready, which MayRecord
 * combines with the reporting permission before anything is stored. Loaded progress sets the user
 * id and recomputes the user properties, a pass that ends by giving the attribution service its
 * session parameters. The revenue property is separate: it is recomputed when the shop catalogue
 * reports that it is initialised.
 */
#include "game/analytics/outlets/FirebaseService.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "game/analytics/consent/GDPRService.h"
#include "game/analytics/events/AnalyticsEventData.h"
#include "game/analytics/outlets/AdjustEventService.h"
#include "game/economy/files/EconomyUtils.h"
#include "game/framework/services/Get.h"
#include "game/framework/time/DateTimeUtils.h"
#include "game/progress/GameStatisticService.h"
#include "game/progress/ProgressEvents.h"
#include "game/progress/ProgressModel.h"
#include "game/progress/ProgressSurfingService.h"
#include "game/shop/catalogue/IapItemsService.h"
#include "game/shop/catalogue/ShopEconomy.h"
#include "platform/Platform.h"
#include "platform/ReportFile.h"

namespace Tessarn {

namespace {
constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;
constexpr const char* kRegistrationDay = "RegistrationDay";
constexpr const char* kLastLoginDay = "LastLoginDay";
constexpr const char* kLastPurchaseDay = "LastPurchaseDay";

// Counts full 24-hour spans, not calendar days: 47 hours give 1. A moment in the future, as after
// the clock was set back, gives 0 instead of a negative number.
std::int64_t WholeDaysSince(std::int64_t unixSeconds) {
    return std::max<std::int64_t>(0, (DateTimeUtils::GetCurrentTime() - unixSeconds) / kSecondsPerDay);
}

// In UTF-8, bytes of the form 10xxxxxx continue a character, so counting the other bytes counts
// code points. For the two bytes C3 A9, the first masks to C0 and counts, the second masks to 80
// and does not.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Only text is cut; other present values go to the JSON library as they are, so a number stays a
// number in the file.
nlohmann::ordered_json TypedValue(const AnalyticsValue& value) {
    return std::visit(
        [](const auto& v) -> nlohmann::ordered_json {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>)
                return nullptr;
            else if constexpr (std::is_same_v<V, std::string>)
                return FirebaseService::CutText(v, FirebaseService::kMaxTextLength);
            else
                return v;
        },
        value);
}
}  // namespace

// The header only forward-declares ReportFile, and destroying the unique_ptr needs its full
// definition, so both members are defined here, where it is included.
FirebaseService::FirebaseService() = default;
FirebaseService::~FirebaseService() = default;

std::string FirebaseService::CutText(const std::string& text, std::size_t maxCodePoints) {
    std::size_t codePoints = 0, cut = text.size();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsContinuationByte(text[i])) continue;
        // Remembers the byte offset where the last allowed code point begins, which is used only
        // if the text turns out long enough. With a limit of 4, "abcd" becomes "abc", while "abc"
        // is returned whole.
        if (codePoints == maxCodePoints - 1) cut = i;
        ++codePoints;
    }
    return codePoints >= maxCodePoints ? text.substr(0, cut) : text;
}

void FirebaseService::PreInit(EventVariable<int>& lockInteger) {
    Service::PreInit(lockInteger);
    _gameStatisticService = Get::Service<GameStatisticService>();
    _progressSurfingService = Get::Service<ProgressSurfingService>();
    _iapItemsService = Get::Service<IapItemsService>();
    // The listener holds a Ref and checks it when called, so a catalogue that initialises after
    // this service is gone changes nothing here.
    if (auto* catalogue = _iapItemsService.TryGet())
        catalogue->AddInitializedListener([self = engine::Ref<FirebaseService>(this)] {
            if (auto* alive = self.TryGet()) alive->UpdateRevenueProperty();
        });

    // The local outlet is ready as soon as it has a data folder to write into.
    std::string folder;
    if (engine::Application::Exists())
        if (auto* data = engine::Application::Current().Device().Data.get()) folder = data->Path();
    // Created even for an empty folder, so File() is not null after PreInit; _ready then stays
    // false and MayRecord keeps Write from being reached.
    _file = std::make_unique<platform::ReportFile>(folder, kFileName);
    if (folder.empty()) {
        engine::Log::Warning("[Analytics] no data folder; analytics stays off for this run");
    } else {
        _ready = true;
        OnInnited.Invoke();
    }
    // Subscribed last, so the service references and _file are set before OnProgressLoaded can use
    // them.
    Subscribe<EventProgressLoaded>(engine::Bind<&FirebaseService::OnProgressLoaded>(this));
}

bool FirebaseService::MayRecord() const { return _ready && GDPRService::IsReportingAllowed(); }

// Dereferences _file unchecked: callers must pass MayRecord first, which is false until PreInit
// has created the file.
bool FirebaseService::Write(const std::string& line) {
    if (_file->Append(line)) return true;
    engine::Log::Warning("[Analytics] {} could not be written; the record is lost", _file->CurrentPath());
    return false;
}

void FirebaseService::SendCrashlyticsLog(std::string_view text) {
    if (!MayRecord()) return;
    _crashLog.emplace_back(text);
    // Drops the oldest line, so the 65th breadcrumb pushes out the first.
    if (_crashLog.size() > kCrashLogLines) _crashLog.pop_front();
}

void FirebaseService::SendEvent(const AnalyticsEventData& eventData) {
    if (!_ready) {
        engine::Log::Info("[Analytics] the analytics outlet is not initialised; \"{}\" dropped", eventData.Title);
        return;
    }
    if (!MayRecord()) return;
    // Runs before the breadcrumb and the record are made, so a refused event leaves neither
    // behind.
    for (const auto& [name, value] : eventData.Data) {
        if (!std::holds_alternative<std::monostate>(value)) continue;
        engine::Log::Error("[Analytics] unsupported parameter type (missing value) in event \"{}\", parameter \"{}\"; "
                           "event dropped",
                           eventData.Title, name);
        return;
    }

    engine::Attempt(
        [&] {
            // Kept first, so the breadcrumb remains even if building the record fails.
            SendCrashlyticsLog(eventData.Title);
            nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
            std::string trace;
            for (const auto& [name, value] : eventData.Data) {
                parameters[name] = TypedValue(value);
                const std::string text = AnalyticsEventData::ValueText(value);
                trace += fmt::format("{}{}={}", trace.empty() ? "" : ", ", name,
                                     std::holds_alternative<std::string>(value) ? CutText(text, kMaxTextLength) : text);
            }
            // The same record in the game's own log, for whoever follows a run there.
            engine::Log::Info("[Analytics] {} {{{}}}", eventData.Title, trace);
            nlohmann::ordered_json line{{"event", eventData.Title}, {"params", std::move(parameters)}};
            // Indent -1 keeps the record on one line, as the file format needs. Invalid UTF-8 is
            // replaced, because the default handler would throw and the whole event would be lost.
            // Only a successful append is counted.
            if (Write(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace))) ++_eventsWritten;
        },
        [&](std::string_view reason) {
            // The names only: the values may hold what no log should keep.
            std::string names;
            for (const auto& [name, value] : eventData.Data) names += (names.empty() ? "" : ", ") + name;
            engine::Log::Error("[Analytics] --------> {} (values: {}) was lost: {}", eventData.Title, names, reason);
        });
}

void FirebaseService::OnProgressLoaded(const EventProgressLoaded& e) {
    engine::Guarded("Analytics", "setting up the analytics user id failed", [&] {
        // Kept in memory for the outlet, never written.
        _userId = e.Progress ? e.Progress->UserID.value_or("") : std::string();
        // Must follow the assignment above, since this call ends by passing _userId on as a
        // session parameter.
        UpdateUserProperty();
    });
}

void FirebaseService::SetFirebaseUserProperty(const std::string& name, const std::string& value) {
    engine::Log::Info("[Analytics] user property {} = {}", name, value);
    if (!MayRecord()) return;
    nlohmann::ordered_json line{{"userProperty", name}, {"value", value}};
    Write(line.dump());
}

void FirebaseService::UpdateUserProperty() {
    auto* surfing = _progressSurfingService.TryGet();
    const auto progress = surfing ? surfing->Progress() : engine::Shared<PlayerProgressData>{};
    auto* statistics = _gameStatisticService.TryGet();
    // Leaving here also skips the attribution session parameters, which are refreshed at the end.
    if (!progress || !statistics) return;

    auto& moments = progress->ActionEventUnixTime;
    // A moment that was never recorded gives 0, the same as one less than a day old.
    auto daysSince = [&moments](const char* key) -> std::int64_t {
        const auto found = moments.find(key);
        return found == moments.end() ? 0 : WholeDaysSince(found->second);
    };
    const std::int64_t retentionDay = daysSince(kRegistrationDay);
    const std::int64_t sinceLogin = daysSince(kLastLoginDay);
    // Moves the login moment only after sinceLogin was computed; the other order would make it 0.
    // As `moments` refers into the shared progress, the change is made there, and a second call
    // soon after reports 0 days. A missing entry is not created.
    if (moments.find(kLastLoginDay) != moments.end()) moments[kLastLoginDay] = DateTimeUtils::GetCurrentTime();
    const std::int64_t sinceTransaction = daysSince(kLastPurchaseDay);
    const auto& managers = progress->Managers;
    const bool hasNoAds = std::find(managers.begin(), managers.end(), ManagerOfferType::AdsOff) != managers.end();
    // Adds up purchase counts, not distinct items: 2 of one store id and 3 of another make 5.
    std::int64_t transactions = 0;
    for (const auto& [storeId, count] : statistics->GeneralStatistic().IapPurchaseData) transactions += count;

    SetFirebaseUserProperty("RetentionDay", std::to_string(retentionDay));
    SetFirebaseUserProperty("HasNoAds", hasNoAds ? "True" : "False");
    SetFirebaseUserProperty("IApsTransactions", std::to_string(transactions));
    SetFirebaseUserProperty("DaysSinceLastLogin", std::to_string(sinceLogin));
    SetFirebaseUserProperty("DaysSinceLastTransaction", std::to_string(sinceTransaction));
    UpdateAdjustParameter();
}

void FirebaseService::UpdateRevenueProperty() {
    auto* statistics = _gameStatisticService.TryGet();
    const auto shop = EconomyUtils::GetEconomy<ShopEconomy>();
    if (!statistics || !shop) return;
    float revenue = 0;
    for (const auto& [storeId, count] : statistics->GeneralStatistic().IapPurchaseData) {
        const auto& entries = shop->IapsEconomy;
        const auto entry = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.StoreId == storeId; });
        // Uses the price now in the shop economy, and a store id it does not list adds nothing. An
        // item at 2.5 bought twice and one at 1 bought once give 6.
        if (entry != entries.end()) revenue += entry->Price * static_cast<float>(count);
    }
    SetFirebaseUserProperty("IApsRevenue", fmt::format("{}", revenue));
}

void FirebaseService::UpdateAdjustParameter() {
    engine::Guarded("Analytics", "setting the attribution session parameters failed", [&] {
        auto* attribution = Get::Service<AdjustEventService>();
        if (!attribution) return;
        attribution->AddSessionParameter("UserId", _userId);
        // The desktop has no advertising id to ask for: GPS_adid stays empty and is passed as it is.
        attribution->AddSessionParameter("gps_adid", GPS_adid);
        attribution->AddSessionParameter("adid", attribution->Adid());
        attribution->AddSessionParameter("idfa", attribution->Idfa());
    });
}

}  // namespace Tessarn
