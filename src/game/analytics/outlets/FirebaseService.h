#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Multicast.h"
#include "engine/core/Ref.h"
#include "game/framework/services/Service.h"

namespace platform {
class ReportFile;
}

namespace Tessarn {

class GameStatisticService;
class IapItemsService;
class ProgressSurfingService;
struct AnalyticsEventData;
struct EventProgressLoaded;

/// The analytics outlet. On the desktop nothing leaves the machine: every event becomes one JSON
/// line of "analytics.jsonl" in the data folder (capped, with one older file kept), and only after
/// the player's consent while analytics is enabled. No identifier is written: the user id stays in
/// memory, as a device's SDK would hold it.
class FirebaseService : public Service {
public:
    /// Texts this many code points long or longer are cut to one code point less.
    static constexpr std::size_t kMaxTextLength = 100;
    static constexpr const char* kFileName = "analytics.jsonl";
    /// Crash-log breadcrumbs kept in memory for a crash report.
    static constexpr std::size_t kCrashLogLines = 64;

    FirebaseService();
    ~FirebaseService() override;

    /// The device's advertising id as the attribution SDK reports it; empty until known (always on
    /// the desktop, which has none).
    std::string GPS_adid;
    /// Raised once the outlet is ready.
    engine::Multicast<> OnInnited;

    void PreInit(EventVariable<int>& lockInteger) override;

    /// One crash-log breadcrumb (the window manager sends one for every show); kept once the outlet
    /// is ready and consent is given.
    void SendCrashlyticsLog(std::string_view text);
    /// Delivers one event with its values typed; an event holding a missing value is dropped whole.
    void SendEvent(const AnalyticsEventData& eventData);
    /// Recomputes the user properties, then the attribution session parameters.
    void UpdateUserProperty();
    void SetFirebaseUserProperty(const std::string& name, const std::string& value);

    /// The outlet's file, which the analytics debug window reads; none before PreInit.
    const platform::ReportFile* File() const { return _file.get(); }
    /// Events written to the file by this run.
    std::int64_t EventsWritten() const { return _eventsWritten; }
    const std::deque<std::string>& CrashLog() const { return _crashLog; }
    bool IsReady() const { return _ready; }

    /// `text` cut to `maxCodePoints - 1` code points when it has `maxCodePoints` or more; a UTF-8
    /// sequence is never split.
    static std::string CutText(const std::string& text, std::size_t maxCodePoints);

private:
    /// Consent given and analytics enabled: the only state in which anything is kept.
    bool MayRecord() const;
    void OnProgressLoaded(const EventProgressLoaded& e);
    void UpdateRevenueProperty();
    void UpdateAdjustParameter();
    bool Write(const std::string& line);

    std::unique_ptr<platform::ReportFile> _file;
    engine::Ref<GameStatisticService> _gameStatisticService;
    engine::Ref<ProgressSurfingService> _progressSurfingService;
    engine::Ref<IapItemsService> _iapItemsService;
    std::string _userId;
    std::deque<std::string> _crashLog;
    std::int64_t _eventsWritten = 0;
    bool _ready = false;
};

}  // namespace Tessarn
