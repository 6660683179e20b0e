#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

/// A local report outlet: JSON lines appended to one file of the data folder, which is kept below
/// a size cap by moving it aside once (to NAME.1, replacing the older one) when the next line
/// would pass the cap. Nothing leaves the machine. Writes are small and made on the calling thread.
class ReportFile {
public:
    static constexpr std::size_t kDefaultMaxBytes = 1u << 20;

    /// `name` must be a plain file name; a folder path that is empty leaves the outlet mute.
    ReportFile(std::string folder, std::string name, std::size_t maxBytes = kDefaultMaxBytes);

    /// Appends one line (a line break is added; line breaks inside are replaced by spaces). False
    /// when the file could not be written; the line is then lost.
    bool Append(const std::string& line);
    /// The last `count` lines, oldest first, from the moved-aside file and the current one.
    std::vector<std::string> LastLines(std::size_t count) const;

    /// Lines appended by this object since it was made.
    std::int64_t LinesWritten() const { return _linesWritten; }
    std::string CurrentPath() const;
    std::string RotatedPath() const;

private:
    std::string _folder;
    std::string _name;
    std::size_t _maxBytes;
    std::int64_t _linesWritten = 0;
};

}  // namespace platform
