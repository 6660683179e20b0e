#pragma once
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace drive {

/// One command of a script as written: its name and its arguments with quotes removed.
struct Command {
    int Line = 0;
    std::string Name;
    std::vector<std::string> Args;
};

/// A line holds a command, nothing (blank or only a comment), or a mistake.
struct ParsedLine {
    std::optional<Command> Parsed;
    /// Set when the line is malformed; says why.
    std::string Error;
};

/// Splits a line into words and checks the command's name and arguments. '#' outside quotes
/// ends the line; a word that starts with a quote ("Take in") runs to the closing quote, with
/// \" and \\ as escapes inside.
ParsedLine ParseLine(std::string_view text, int line);

/// A whole script read up front, so that a mistake on a late line fails before anything runs.
struct ParsedScript {
    std::vector<Command> Commands;
    int ErrorLine = 0;
    std::string Error;
};
ParsedScript ParseScript(std::istream& in);

/// A finite decimal number, read the same in every locale.
std::optional<double> ParseNumber(std::string_view text);

}  // namespace drive
