/*
 * Feeds commands to a Runner and turns the outcomes into text and a result of 0 or 1. A script is
 * parsed whole and stops at its first failure, while interactive input is parsed line by line and
 * carries on after one. Once commands can run, both paths end with Finish.
 */
#include "Session.h"

#include <string>

namespace drive {
namespace {

void PrintListing(const Outcome& outcome, std::ostream& out) {
    for (auto& line : outcome.Lines) out << line << '\n';
}

}  // namespace

int RunScriptFile(Runner& runner, std::istream& script, std::ostream& out, std::ostream& err) {
    return RunScriptFile(runner, ParseScript(script), out, err);
}

int RunScriptFile(Runner& runner, const ParsedScript& parsed, std::ostream& out, std::ostream& err) {
    // Returns before the runner is touched, so a malformed script runs no command.
    if (!parsed.Error.empty()) {
        err << "fail line " << parsed.ErrorLine << ": " << parsed.Error << '\n';
        return 1;
    }
    for (auto& command : parsed.Commands) {
        auto outcome = runner.Execute(command);
        PrintListing(outcome, out);
        if (!outcome.Output.empty()) out << outcome.Output << '\n';
        // Flushed before a failure goes to the other stream, so the output comes first.
        out.flush();
        if (!outcome.Ok) {
            err << "fail line " << command.Line << ": " << outcome.Reason << '\n';
            // Passing false leaves out unmet expectations; the failure just reported stands alone.
            runner.Finish(false);
            return 1;
        }
    }
    auto end = runner.Finish();
    if (!end.Ok) {
        // The reason already says where it belongs, so no line number is added.
        err << "fail " << end.Reason << '\n';
        return 1;
    }
    return 0;
}

int RunInteractive(Runner& runner, std::istream& in, std::ostream& out) {
    bool failed = false;
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        auto parsed = ParseLine(text, line);
        if (!parsed.Error.empty()) {
            out << "fail line " << line << ": " << parsed.Error << std::endl;
            failed = true;
            continue;
        }
        // Blank and comment lines get no answer.
        if (!parsed.Parsed) continue;
        auto outcome = runner.Execute(*parsed.Parsed);
        PrintListing(outcome, out);
        if (!outcome.Ok) {
            out << "fail line " << line << ": " << outcome.Reason << std::endl;
            failed = true;
            continue;
        }
        std::string answer = "ok";
        if (!outcome.Output.empty()) answer += " " + outcome.Output;
        if (!outcome.Note.empty()) answer += " " + outcome.Note;
        // endl flushes, so a program waiting on the other end gets its answer at once.
        out << answer << std::endl;
    }
    auto end = runner.Finish();
    if (!end.Ok) {
        out << "fail " << end.Reason << std::endl;
        failed = true;
    }
    return failed ? 1 : 0;
}

}  // namespace drive
