/*
 * Turns script text into commands whose names and arguments have already been checked. ParseLine
 * has Tokenize split a line into words, takes the first as the name and passes the result to
 * CheckCommand, which looks it up in a constant table of argument counts and kinds. ParseScript
 * repeats this over a stream and gives up at the first mistake. Errors travel as strings, where
 * empty means success, and no state is kept between calls.
 */
#include "Script.h"

#include <fmt/core.h>

#include <array>
#include <charconv>
#include <cmath>

namespace drive {
namespace {

// Argument kinds: t text (a name, a file, a key), n number, d duration (a number >= 0),
// i whole number, c count (1 to a million), o comparison.
struct CommandShape {
    std::string_view Name;
    int Min;
    int Max;
    // One letter per argument, indexed by position, so it must be at least Max letters long. The
    // exceptions are tap and if, which CheckCommand handles before its general loop.
    std::string_view Kinds;
};

constexpr std::array kCommands{
    CommandShape{"boot", 0, 1, "d"},
    CommandShape{"wait", 1, 1, "d"},         CommandShape{"tap", 1, 2, "t"},      CommandShape{"drag", 4, 4, "nnnn"},
    CommandShape{"zoom", 1, 1, "i"},         CommandShape{"back", 0, 0, ""},       CommandShape{"type", 1, 1, "t"},
    CommandShape{"reveal", 1, 1, "t"},       CommandShape{"see", 1, 1, "t"},       CommandShape{"not", 1, 1, "t"},
    CommandShape{"until", 1, 2, "td"},       CommandShape{"ui", 0, 0, ""},         CommandShape{"state", 0, 0, ""},
    CommandShape{"expect", 3, 3, "tot"},     CommandShape{"expect-error", 1, 1, "t"}, CommandShape{"away", 1, 1, "d"},
    CommandShape{"restart", 0, 1, "d"},      CommandShape{"fresh", 0, 0, ""},      CommandShape{"shot", 1, 1, "t"},      CommandShape{"stats", 1, 1, "d"},
    CommandShape{"monkey", 1, 1, "c"},      CommandShape{"disk", 1, 1, "t"},
    CommandShape{"store", 1, 1, "t"},
    CommandShape{"shop", 1, 1, "t"},
    CommandShape{"tutorial", 1, 1, "t"},     CommandShape{"close", 1, 1, "t"},     CommandShape{"buy", 1, 1, "t"},
    CommandShape{"graph", 1, 1, "t"},       CommandShape{"pet", 1, 1, "t"},
    CommandShape{"truck", 1, 1, "t"},       CommandShape{"places", 1, 1, "t"},
    CommandShape{"cards", 2, 3, "tti"},
    CommandShape{"offer", 1, 1, "t"},
    CommandShape{"adopt", 1, 1, "i"},       CommandShape{"spend", 1, 1, "d"},
    CommandShape{"await", 3, 4, "totd"},
    CommandShape{"include", 1, 1, "t"},
    // if KEY OP VALUE COMMAND ARGS...: the command's own arguments are checked as its own.
    CommandShape{"if", 4, 64, "tot"},
};

constexpr std::array<std::string_view, 6> kOps{"==", "!=", "<", "<=", ">", ">="};

// The carriage return counts as space because getline leaves it at the end of a line written with
// CRLF.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// A word that starts with a quote runs to the closing quote; elsewhere a quote is a plain
// character, so JSON such as ["Shop"] stays as written.
bool Tokenize(std::string_view text, std::vector<std::string>& words, std::string& error) {
    size_t i = 0;
    while (i < text.size()) {
        if (IsSpace(text[i])) {
            ++i;
            continue;
        }
        if (text[i] == '#') break;
        std::string word;
        if (text[i] != '"') {
            // A '#' ends the word even with no space before it: in tap Shop#main the words are tap
            // and Shop, and the outer loop then stops at the '#'.
            for (; i < text.size() && !IsSpace(text[i]) && text[i] != '#'; ++i) word += text[i];
            words.push_back(std::move(word));
            continue;
        }
        bool closed = false;
        for (++i; i < text.size(); ++i) {
            char c = text[i];
            if (c == '"') {
                closed = true;
                ++i;
                break;
            }
            // Stepping past the backslash here keeps an escaped quote from closing the word.
            // Before any other character the backslash stays as written, so "a\b" keeps all three
            // characters.
            if (c == '\\' && i + 1 < text.size() && (text[i + 1] == '"' || text[i + 1] == '\\')) c = text[++i];
            word += c;
        }
        if (!closed) {
            error = "a quote is not closed";
            return false;
        }
        // Refuses "Take"in, which would otherwise split into two words. A comment may follow the
        // closing quote directly.
        if (i < text.size() && !IsSpace(text[i]) && text[i] != '#') {
            error = "a closing quote must end the word";
            return false;
        }
        // A quoted word is added even when empty, so "" counts as an argument; kind t then refuses
        // it.
        words.push_back(std::move(word));
    }
    return true;
}

// Returns an empty string when the argument fits its kind. The position counts from 1 and serves
// only the message.
std::string CheckArgument(char kind, const std::string& arg, int position) {
    auto number = ParseNumber(arg);
    switch (kind) {
        case 't':
            if (arg.empty()) return fmt::format("argument {} is empty", position);
            return {};
        case 'n':
            if (!number) return fmt::format("argument {} is not a number: {}", position, arg);
            return {};
        case 'd':
            if (!number || *number < 0) return fmt::format("argument {} is not a number of seconds: {}", position, arg);
            return {};
        case 'i':
            // The value is tested, not the spelling: 3.0 and 1e2 pass, 2.5 does not. The range is
            // -1000 to 1000, both ends included.
            if (!number || *number != std::trunc(*number) || std::fabs(*number) > 1000)
                return fmt::format("argument {} is not a whole number: {}", position, arg);
            return {};
        case 'c':
            if (!number || *number != std::trunc(*number) || *number < 1 || *number > 1e6)
                return fmt::format("argument {} is not a count from 1 to 1000000: {}", position, arg);
            return {};
        case 'o':
            for (auto op : kOps)
                if (arg == op) return {};
            return fmt::format("unknown comparison {} (use == != < <= > >=)", arg);
    }
    return {};
}

std::string CheckCommand(const Command& command) {
    const CommandShape* shape = nullptr;
    for (auto& s : kCommands)
        if (s.Name == command.Name) shape = &s;
    if (!shape) return fmt::format("unknown command {}", command.Name);

    int count = static_cast<int>(command.Args.size());
    // This must come before the code below, which indexes Args without checking its size again.
    if (count < shape->Min || count > shape->Max) {
        if (shape->Min == shape->Max) return fmt::format("{} takes {} argument(s), not {}", command.Name, shape->Min, count);
        return fmt::format("{} takes {} to {} arguments, not {}", command.Name, shape->Min, shape->Max, count);
    }
    // tap takes a name or two coordinates.
    if (command.Name == "tap" && count == 2) {
        // An unquoted name of two words also lands here: tap Take in fails on Take as a number,
        // hence the hint about quotes.
        for (int i = 0; i < 2; ++i)
            if (auto e = CheckArgument('n', command.Args[i], i + 1); !e.empty()) return e + " (quote a name with spaces)";
        return {};
    }
    if (command.Name == "if") {
        for (int i = 0; i < 3; ++i)
            if (auto e = CheckArgument(shape->Kinds[i], command.Args[i], i + 1); !e.empty()) return e;
        // For if coins >= 100 wait 2, the inner command is wait with the single argument 2. Min is
        // 4, so Args[3] exists, and with exactly four arguments the inner list is empty. The line
        // number is carried over to the inner command.
        Command then{command.Line, command.Args[3], {command.Args.begin() + 4, command.Args.end()}};
        // Refusing a nested if also keeps the recursive call below to one level.
        if (then.Name == "if") return "if cannot hold another if";
        if (auto e = CheckCommand(then); !e.empty()) return "if: " + e;
        return {};
    }
    // Runs over the arguments given, so an optional one that was left out is not checked.
    for (int i = 0; i < count; ++i)
        if (auto e = CheckArgument(shape->Kinds[i], command.Args[i], i + 1); !e.empty()) return e;
    return {};
}

}  // namespace

std::optional<double> ParseNumber(std::string_view text) {
    // from_chars does not accept a leading plus, so it is dropped first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so 12px is refused. from_chars can read inf and nan, which
    // the isfinite test turns away.
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

ParsedLine ParseLine(std::string_view text, int line) {
    ParsedLine result;
    std::vector<std::string> words;
    if (!Tokenize(text, words, result.Error)) return result;
    // For a blank line both Parsed and Error stay empty, so callers test Error first and then
    // Parsed.
    if (words.empty()) return result;

    Command command;
    command.Line = line;
    command.Name = words.front();
    command.Args.assign(words.begin() + 1, words.end());
    result.Error = CheckCommand(command);
    if (result.Error.empty()) result.Parsed = std::move(command);
    return result;
}

ParsedScript ParseScript(std::istream& in) {
    ParsedScript script;
    std::string text;
    // Blank lines advance the count too, so the numbers match the lines of the text.
    for (int line = 1; std::getline(in, text); ++line) {
        auto parsed = ParseLine(text, line);
        if (!parsed.Error.empty()) {
            script.ErrorLine = line;
            script.Error = parsed.Error;
            // Drops the commands read so far, so a script with a mistake holds nothing to run.
            script.Commands.clear();
            return script;
        }
        if (parsed.Parsed) script.Commands.push_back(std::move(*parsed.Parsed));
    }
    return script;
}

}  // namespace drive
