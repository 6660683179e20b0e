#pragma once
#include "game/progress/GeneralStatistic.h"
#include "game/progress/SaveFile.h"

namespace Tessarn {

/// The device statistics and their file ("generalStatistic.bin"), with the same tolerant load and
/// backup rules as the progress. The statistics service drives it.
class StatisticStore {
public:
    static constexpr const char* kFileName = "generalStatistic";

    explicit StatisticStore(platform::DataFolder& folder);

    /// Loads the file or makes new statistics; missing containers become empty, a missing device
    /// id a new one. True when a saved file was loaded.
    bool Load(DateTime now);
    void Save();
    void SaveBackUp();
    /// Writes at once on this thread (quitting).
    void SaveNow();

    GeneralStatistic& Statistic() { return _statistic; }
    SessionStatistic& Session() { return _session; }
    SaveFile& File() { return _file; }

private:
    SaveFile::Visit Writer();

    SaveFile _file;
    GeneralStatistic _statistic;
    SessionStatistic _session;
};

}  // namespace Tessarn
