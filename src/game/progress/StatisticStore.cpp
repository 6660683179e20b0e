/*
 * Holds the device and session statistics in memory and moves the device part to and from one save
 * file. The three save methods share one visitor, so they write the same data.
 */
#include "game/progress/StatisticStore.h"

namespace Tessarn {

StatisticStore::StatisticStore(platform::DataFolder& folder) : _file(folder, kFileName) {}

SaveFile::Visit StatisticStore::Writer() {
    return [this](engine::Archive& a) {
        using engine::Serialize;
        Serialize(a, _statistic);
    };
}

bool StatisticStore::Load(DateTime now) {
    // Reading fills a local, so a failed attempt never leaves partial data in _statistic.
    GeneralStatistic loaded;
    auto outcome = _file.Load(
        [&](engine::Archive& a) {
            using engine::Serialize;
            Serialize(a, loaded);
        },
        [&] { loaded = GeneralStatistic{}; });
    bool fromFile = outcome == SaveLoadOutcome::Loaded || outcome == SaveLoadOutcome::LoadedBackup;
    _statistic = fromFile ? std::move(loaded) : GeneralStatistic::New(now);
    // A new id stays in memory only until the next save.
    if (!_statistic.DeviceID || _statistic.DeviceID->empty()) _statistic.DeviceID = NewGuid();
    _session = SessionStatistic{};
    return fromFile;
}

void StatisticStore::Save() { _file.Write(Writer()); }
void StatisticStore::SaveBackUp() { _file.WriteBackup(Writer()); }
void StatisticStore::SaveNow() { _file.WriteNow(Writer()); }

}  // namespace Tessarn
