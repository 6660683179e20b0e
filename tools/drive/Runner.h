#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "DriveTarget.h"
#include "Script.h"

namespace drive {

struct RunOptions {
    StartOptions Start;
    /// Virtual seconds per frame.
    double Step = 1.0 / 60.0;
    /// Errors in the game's log do not fail the run (expect-error still must be met).
    bool AllowErrors = false;
    /// The folder of the script being played: `include` reads files in it and below it only.
    std::filesystem::path ScriptFolder = ".";
};

/// What a command did, or why it failed.
struct Outcome {
    bool Ok = true;
    std::string Reason;
    /// A one-line result (state, stats): printed alone from a file, after "ok " from standard input.
    std::string Output;
    /// A listing (ui), printed before the answer.
    std::vector<std::string> Lines;
    /// A remark for the "ok" answer to standard input only (what a tap reached).
    std::string Note;
};

/// Carries out script commands on a target and watches the log for errors. The game is started
/// by the first command that needs it, so an expect-error on the first lines covers start-up.
class Runner {
public:
    Runner(Target& target, RunOptions options);
    ~Runner();
    Runner(const Runner&) = delete;
    Runner& operator=(const Runner&) = delete;

    /// Runs one command. An error logged meanwhile that no expect-error allows fails it.
    Outcome Execute(const Command& command);
    /// Ends the game; with checkExpectations, fails for every expect-error that was never met.
    /// The reason names its line ("line 4: ...") or says "at end: ...".
    Outcome Finish(bool checkExpectations = true);

private:
    struct ErrorSink;
    struct Expectation {
        int Line = 0;
        std::string Text;
        bool Met = false;
    };

    Outcome Dispatch(const Command& command);
    void EnsureStarted();
    void RunFrames(double seconds);
    void Frame(bool draw = false);
    void CheckErrors(Outcome& outcome);

    Outcome Boot(double seconds);
    Outcome Wait(double seconds);
    Outcome TapName(const std::string& name);
    Outcome TapAt(float x, float y);
    Outcome Drag(float x1, float y1, float x2, float y2);
    Outcome Zoom(int notches);
    Outcome Back();
    Outcome Type(const std::string& text);
    Outcome Reveal(const std::string& name);
    Outcome See(const std::string& name, bool wanted);
    Outcome Until(const std::string& name, double seconds);
    Outcome Ui();
    Outcome State();
    Outcome Expect(const std::string& key, const std::string& op, const std::string& value);
    /// Compares one key of the state; fails only when the state cannot be compared at all.
    Outcome Holds(const std::string& key, const std::string& op, const std::string& value, bool& holds);
    /// Runs the command that follows the comparison only when the comparison holds.
    Outcome If(const Command& command);
    /// Plays another script's commands here, as if they stood in place of the line.
    Outcome Include(const std::string& file);
    Outcome ExpectError(int line, const std::string& text);
    /// Runs frames until the state meets the expectation, for at most `seconds`.
    Outcome Await(const std::string& key, const std::string& op, const std::string& value, double seconds);
    Outcome Away(double seconds);
    Outcome Restart(double seconds);
    /// Closes the game and starts it again, on the same clock, as a new player on an empty data folder.
    Outcome Fresh();
    Outcome Disk(const std::string& state);
    Outcome Store(const std::string& next);
    Outcome Shop(const std::string& what);
    Outcome Tutorial(const std::string& state);
    Outcome Buy(const std::string& economyId);
    Outcome Graph(const std::string& what);
    Outcome Pet(const std::string& what);
    Outcome Offer(const std::string& what);
    Outcome Truck(const std::string& how);
    Outcome Adopt(int count);
    Outcome Spend(double coins);
    Outcome Cards(const std::string& what, const std::string& type, int shards);
    Outcome Places(const std::string& what);
    Outcome Close(const std::string& window);
    Outcome Shot(const std::string& file);
    Outcome Stats(double seconds);
    Outcome Monkey(int steps);

    void Press(float x, float y);
    void Stroke(float x1, float y1, float x2, float y2, double holdSeconds);
    bool OnScreen(float x, float y) const;
    bool OnScreen(const Thing& thing) const;
    /// Why a tap on the thing would not reach it (off screen, disabled, covered), or empty.
    std::string Blocker(const Thing& thing);
    const Thing* FindOnScreen(const std::vector<Thing>& things, const std::string& name) const;

    Target& _target;
    RunOptions _options;
    std::shared_ptr<ErrorSink> _errors;
    int _listener = 0;
    bool _started = false;
    /// Where the script's first player keeps its data; each fresh player gets a folder inside it.
    std::filesystem::path _firstDataDir;
    int _freshPlayers = 0;
    std::vector<Expectation> _expectations;
    /// The folders of the scripts being included, innermost last.
    std::vector<std::filesystem::path> _includes;
};

}  // namespace drive
