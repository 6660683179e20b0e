/*
 * Checks how a run of failures is thinned out in the log: the first is written, later ones are
 * counted and reported at intervals, and a recovery is written once. The time of each failure is
 * passed in as seconds, so three minutes pass without any waiting. AllLines collects the log in
 * memory for comparison.
 */
#include "platform/RepeatedFailureLog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

using platform::RepeatedFailureLog;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// Every line from information up, as the player's log file would hold it.
class AllLines {
public:
    // Adds a sink to the default logger for as long as the object lives. The ring holds 64 lines,
    // after which the oldest drop out.
    AllLines() : _sink(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(64)) {
        _sink->set_level(spdlog::level::info);
        _sink->set_pattern("%v");
        spdlog::default_logger()->sinks().push_back(_sink);
        // The logger's own level is checked before its sinks see a line, so it has to be set to
        // info too. The old level is kept for the destructor, as it is shared by the whole
        // process.
        _level = spdlog::get_level();
        spdlog::set_level(spdlog::level::info);
    }
    ~AllLines() {
        std::erase(spdlog::default_logger()->sinks(), _sink);
        spdlog::set_level(_level);
    }
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines = _sink->last_formatted();
        // The formatted lines carry the platform's line ending, which is stripped so that tests
        // can compare whole lines.
        for (auto& line : lines)
            while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
        return lines;
    }

private:
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> _sink;
    spdlog::level::level_enum _level;
};

}  // namespace

TEST(RepeatedFailureLog, LogsOnceThenOncePerIntervalWithACountThenTheRecovery) {
    AllLines log;
    RepeatedFailureLog failures("disk");
    // A write every five seconds for three minutes, as the periodic save on a full disk.
    int logged = 0;
    // Failed returns whether it wrote a line. The calls at 0, 5, up to 175 seconds make 36
    // failures, of which three are written.
    for (int second = 0; second < 180; second += 5) logged += failures.Failed("no space", second);
    EXPECT_EQ(logged, 3);
    EXPECT_TRUE(failures.IsFailing());
    failures.Succeeded();
    // The second success in a row writes nothing, as the single recovery line below shows.
    failures.Succeeded();
    EXPECT_FALSE(failures.IsFailing());
    EXPECT_TRUE(failures.Failed("no space", 181)) << "a failure after a recovery is news again";

    EXPECT_THAT(log.Lines(), ElementsAre("disk: no space", "disk: no space (failed 12 more times since the last report)",
                                         "disk: no space (failed 12 more times since the last report)",
                                         "disk: works again after 36 failures", "disk: no space"));
}

TEST(RepeatedFailureLog, AChangingReasonDoesNotStartTheCountAgain) {
    AllLines log;
    RepeatedFailureLog failures("[NetworkTime]", spdlog::level::info);
    // The reason alternates on each call and the last one comes at 39 * 1.5 = 58.5 seconds. One
    // line in total shows that a new reason does not count as a new failure.
    for (int attempt = 0; attempt < 40; ++attempt)
        failures.Failed(attempt % 2 ? "the time server did not answer" : "the web service did not answer",
                        attempt * 1.5);
    EXPECT_EQ(log.Lines().size(), 1u);
}
