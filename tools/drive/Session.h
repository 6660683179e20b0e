#pragma once
#include <istream>
#include <ostream>

#include "Runner.h"

namespace drive {

/// Runs a script file: every line is checked before the first runs, and the first failure ends
/// the run with "fail line N: reason" on err. Returns the exit status (0 when all passed).
int RunScriptFile(Runner& runner, std::istream& script, std::ostream& out, std::ostream& err);
/// The same for a script already read (a bad line in it fails before anything runs).
int RunScriptFile(Runner& runner, const ParsedScript& script, std::ostream& out, std::ostream& err);

/// Reads commands one at a time and answers each on out, "ok [...]" or "fail line N: reason",
/// before reading the next; a failure does not end the session. Returns 1 if anything failed.
int RunInteractive(Runner& runner, std::istream& in, std::ostream& out);

}  // namespace drive
