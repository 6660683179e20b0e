/*
 * Appends lines to a size-capped file and reads the newest ones back across that file and its one
 * predecessor. An empty _folder is the mute state: Append then returns false and the paths and
 * LastLines come back empty.
 */
#include "platform/ReportFile.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/DataFolder.h"

namespace platform {

namespace {
// Keeps a sliding window: once there are more than count lines the oldest falls out, so memory
// stays bounded however long the file is. Blank lines are skipped.
void ReadLinesInto(const std::string& path, std::deque<std::string>& lines, std::size_t count) {
    std::ifstream in(path, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        lines.push_back(std::move(line));
        if (lines.size() > count) lines.pop_front();
    }
}
}  // namespace

ReportFile::ReportFile(std::string folder, std::string name, std::size_t maxBytes)
    : _folder(std::move(folder)), _name(std::move(name)), _maxBytes(std::max<std::size_t>(maxBytes, 1)) {
    // A name that is not plain mutes the outlet instead of writing elsewhere.
    if (!IsPlainFileName(_name)) _folder.clear();
}

std::string ReportFile::CurrentPath() const { return _folder.empty() ? std::string() : _folder + "/" + _name; }

std::string ReportFile::RotatedPath() const { return _folder.empty() ? std::string() : CurrentPath() + ".1"; }

bool ReportFile::Append(const std::string& line) {
    if (_folder.empty()) return false;
    std::string text = line;
    std::replace(text.begin(), text.end(), '\n', ' ');
    std::replace(text.begin(), text.end(), '\r', ' ');
    text += '\n';

    std::error_code error;
    const auto path = CurrentPath();
    const auto size = std::filesystem::file_size(path, error);
    // With a cap of 100, a file of 88 bytes takes a 12-byte line, break included; one of 89 is
    // moved aside first. A missing file sets error and skips this. A line longer than the cap is
    // still written whole.
    if (!error && size + text.size() > _maxBytes) {
        std::filesystem::rename(path, RotatedPath(), error);
        if (error) return false;
    }
    std::ofstream out(path, std::ios::binary | std::ios::app);
    if (!out) return false;
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Forces buffered bytes out, so that a failed write shows in the check below and the line is
    // not counted.
    out.flush();
    if (!out) return false;
    ++_linesWritten;
    return true;
}

std::vector<std::string> ReportFile::LastLines(std::size_t count) const {
    if (_folder.empty() || count == 0) return {};
    std::deque<std::string> lines;
    // The older file goes first into the same window. With a, b there and c, d in the current
    // file, a count of 3 gives b, c, d.
    ReadLinesInto(RotatedPath(), lines, count);
    ReadLinesInto(CurrentPath(), lines, count);
    return {lines.begin(), lines.end()};
}

}  // namespace platform
