/*
 * Plays script commands against a game target, frame by frame at a fixed step. Execute starts the
 * target when needed, passes the command to Dispatch, turns exceptions into failures and then
 * charges any logged errors to that command. Handlers send input, run frames and look at
 * Visible(), HitTest() or the JSON from State(); waiting is counted in frames, not in wall time.
 * The _started flag decides who still has to stop the target, and errors reach the runner through
 * a locked sink that the log listener shares. Finish stops the target and reports expected errors
 * that never came.
 */
#include "Runner.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <fstream>
#include <mutex>
#include <random>
#include <nlohmann/json.hpp>

#include "Names.h"
#include "Png.h"
#include "engine/core/Log.h"

namespace drive {
namespace {

constexpr double kDragSeconds = 0.3;
constexpr int kRevealDragsPerDirection = 8;
constexpr int kRevealDrags = 24;
constexpr int kStatsDrawnFrames = 30;
// Deep enough for a fragment that includes its own parts; deeper is a script that includes itself.
constexpr size_t kMaxIncludeDepth = 4;

Outcome Fail(std::string reason) {
    Outcome outcome;
    outcome.Ok = false;
    outcome.Reason = std::move(reason);
    return outcome;
}

float CentreX(const Thing& thing) { return thing.Rect.X + thing.Rect.Width * 0.5f; }
float CentreY(const Thing& thing) { return thing.Rect.Y + thing.Rect.Height * 0.5f; }

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    // Sorts its own copy, so the caller's samples keep their order. An even count averages the
    // middle two: 1, 2, 3, 10 gives 2.5.
    std::sort(values.begin(), values.end());
    size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// Nearest rank: the smallest value that at least p of the values do not exceed.
double Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    // For 150 values and p = 0.99 the rank is ceil(148.5) = 149, which is index 148. The clamp
    // keeps p = 0 from giving index -1.
    size_t rank = static_cast<size_t>(std::ceil(p * values.size()));
    return values[std::clamp<size_t>(rank, 1, values.size()) - 1];
}

double ResidentMb() {
    std::ifstream statm("/proc/self/statm");
    long long size = 0, resident = 0;
    // The second field of statm counts resident pages, hence the page size below. Where the file
    // cannot be read the result is 0.
    if (!(statm >> size >> resident)) return 0;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

/// Every thread of the process, the GL driver's rasterisers included.
double ProcessCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) * 1e-6;
}

// The consent prompt's accept button: a tappable thing named "Accept" inside the window "GDPRWindow".
const Thing* ConsentAccept(const std::vector<Thing>& things) {
    for (auto& thing : things) {
        std::string_view path = thing.Path;
        // The window may be at the root of the path or at any depth below it. The pointer returned
        // leads into the given list.
        bool inPrompt = IsWithin(path, "GDPRWindow") || path.find("/GDPRWindow/") != std::string_view::npos;
        if (!thing.Tappable || !inPrompt) continue;
        if (path.ends_with("/Accept")) return &thing;
    }
    return nullptr;
}

// Everything on screen and where, so that reveal can tell when a drag no longer moves anything.
std::string Layout(const std::vector<Thing>& things) {
    std::string layout;
    // Only paths and rectangles go in, so a label whose text changes in place does not count as
    // movement.
    for (auto& t : things) layout += fmt::format("{}|{},{},{},{};", t.Path, t.Rect.X, t.Rect.Y, t.Rect.Width, t.Rect.Height);
    return layout;
}

std::string Describe(const Thing& t) {
    std::string line = t.Tappable ? "control " : "label ";
    if (!t.Text.empty()) line += fmt::format("\"{}\" ", t.Text);
    line += fmt::format("{} [{} {} {} {}]", t.Path, t.Rect.X, t.Rect.Y, t.Rect.Width, t.Rect.Height);
    if (!t.Interactable) line += " disabled";
    if (t.World) line += " world";
    return line;
}

template <class T>
bool Compare(const T& a, const std::string& op, const T& b) {
    // Texts compare character by character, so "10" is less than "9". An operator that is none of
    // the first five is treated as ">=".
    if (op == "==") return a == b;
    if (op == "!=") return a != b;
    if (op == "<") return a < b;
    if (op == "<=") return a <= b;
    if (op == ">") return a > b;
    return a >= b;
}

}  // namespace

// Errors arrive from any thread; the runner takes them after each command.
struct Runner::ErrorSink {
    std::mutex Mutex;
    std::vector<std::string> Pending;
};

Runner::Runner(Target& target, RunOptions options)
    : _target(target), _options(std::move(options)), _errors(std::make_shared<ErrorSink>()) {
    // Written as a negation so that NaN is replaced too, not just zero and negative steps;
    // RunFrames and others divide by this value.
    if (!(_options.Step > 0)) _options.Step = 1.0 / 60.0;
    // The listener holds its own share of the sink and no pointer to the runner, so a message that
    // arrives while the runner is being destroyed still has a live place to go.
    _listener = engine::Log::AddListener([sink = _errors](engine::LogLevel level, std::string_view message) {
        if (level != engine::LogLevel::Error) return;
        std::lock_guard lock(sink->Mutex);
        sink->Pending.emplace_back(message);
    });
}

Runner::~Runner() {
    engine::Log::RemoveListener(_listener);
    // Finish clears the flag before it stops the target, so a finished run is not stopped a second
    // time here.
    if (_started) {
        try {
            _target.Stop();
        } catch (...) {
            // Finish reports a failing stop; here the run is already over.
        }
    }
}

Outcome Runner::Execute(const Command& command) {
    Outcome outcome;
    try {
        // An expectation does not start the target, so one placed at the top of a script is
        // already registered when the start itself logs the error.
        if (command.Name != "expect-error") EnsureStarted();
        outcome = Dispatch(command);
    } catch (const std::exception& e) {
        outcome = Fail(e.what());
    }
    // Runs after an exception as well, so the failure's reason can carry both what was thrown and
    // what was logged.
    CheckErrors(outcome);
    return outcome;
}

Outcome Runner::Finish(bool checkExpectations) {
    Outcome outcome;
    if (_started) {
        // Cleared before Stop() so that a stop that throws is not tried again by the destructor.
        _started = false;
        try {
            _target.Stop();
        } catch (const std::exception& e) {
            outcome = Fail(e.what());
        }
    }
    // Collects what was logged while stopping. This may still meet an open expectation, so it has
    // to come before the loop that looks for unmet ones.
    CheckErrors(outcome);
    if (!outcome.Ok) {
        outcome.Reason = "at end: " + outcome.Reason;
        return outcome;
    }
    if (!checkExpectations) return outcome;
    for (auto& e : _expectations)
        if (!e.Met) return Fail(fmt::format("line {}: no error containing \"{}\" was logged", e.Line, e.Text));
    return outcome;
}

void Runner::CheckErrors(Outcome& outcome) {
    std::vector<std::string> errors;
    {
        // The lock is held just for the swap; matching works on the local list while other threads
        // go on logging.
        std::lock_guard lock(_errors->Mutex);
        errors.swap(_errors->Pending);
    }
    std::vector<std::string> unexpected;
    for (auto& message : errors) {
        // An expectation is used up by one message, in script order. Two errors with the same text
        // need two expect-error commands, or the second counts as unexpected.
        auto open = std::find_if(_expectations.begin(), _expectations.end(),
                                 [&](auto& e) { return !e.Met && message.find(e.Text) != std::string::npos; });
        if (open != _expectations.end())
            open->Met = true;
        else
            unexpected.push_back(message);
    }
    // Expectations are marked as met above even when other errors are allowed, so Finish can still
    // check them.
    if (unexpected.empty() || _options.AllowErrors) return;

    std::string reason = "error logged: " + unexpected.front();
    if (unexpected.size() > 1) reason += fmt::format(" (and {} more)", unexpected.size() - 1);
    outcome.Ok = false;
    // A command that failed already keeps its own reason in front: "Shop is not visible; error
    // logged: ...".
    outcome.Reason = outcome.Reason.empty() ? reason : outcome.Reason + "; " + reason;
}

void Runner::EnsureStarted() {
    if (_started) return;
    // The flag is set after Start() returns, so if the start throws, the next command tries again
    // and the destructor does not stop a target that never ran.
    _target.Start(_options.Start);
    _started = true;
}

void Runner::Frame(bool draw) { _target.Frame(_options.Step, draw); }

void Runner::RunFrames(double seconds) {
    // Rounds to whole frames: 0.25 s at a step of 1/60 s is 15 frames, and 0 s is none.
    auto frames = std::llround(seconds / _options.Step);
    for (long long i = 0; i < frames; ++i) Frame();
}

// Picks the handler for a command and fills in optional arguments. It neither starts the target
// nor checks for errors; that is left to Execute, which is why If can call it for the command it
// guards.
Outcome Runner::Dispatch(const Command& c) {
    auto number = [&](size_t i) { return *ParseNumber(c.Args.at(i)); };
    auto& n = c.Name;
    if (n == "boot") return Boot(c.Args.empty() ? 30.0 : number(0));
    if (n == "wait") return Wait(number(0));
    // Two arguments are a position, one is a name.
    if (n == "tap") return c.Args.size() == 2 ? TapAt(number(0), number(1)) : TapName(c.Args[0]);
    if (n == "drag") return Drag(number(0), number(1), number(2), number(3));
    if (n == "zoom") return Zoom(static_cast<int>(number(0)));
    if (n == "back") return Back();
    if (n == "type") return Type(c.Args[0]);
    if (n == "reveal") return Reveal(c.Args[0]);
    if (n == "see") return See(c.Args[0], true);
    if (n == "not") return See(c.Args[0], false);
    if (n == "until") return Until(c.Args[0], c.Args.size() > 1 ? number(1) : 30.0);
    if (n == "ui") return Ui();
    if (n == "state") return State();
    if (n == "expect") return Expect(c.Args[0], c.Args[1], c.Args[2]);
    if (n == "await") return Await(c.Args[0], c.Args[1], c.Args[2], c.Args.size() > 3 ? std::stod(c.Args[3]) : 60.0);
    if (n == "expect-error") return ExpectError(c.Line, c.Args[0]);
    if (n == "away") return Away(number(0));
    if (n == "restart") return Restart(c.Args.empty() ? 0.0 : number(0));
    if (n == "fresh") return Fresh();
    if (n == "shot") return Shot(c.Args[0]);
    if (n == "stats") return Stats(number(0));
    if (n == "monkey") return Monkey(static_cast<int>(number(0)));
    if (n == "disk") return Disk(c.Args[0]);
    if (n == "store") return Store(c.Args[0]);
    if (n == "shop") return Shop(c.Args[0]);
    if (n == "tutorial") return Tutorial(c.Args[0]);
    if (n == "buy") return Buy(c.Args[0]);
    if (n == "graph") return Graph(c.Args[0]);
    if (n == "pet") return Pet(c.Args[0]);
    if (n == "offer") return Offer(c.Args[0]);
    if (n == "truck") return Truck(c.Args[0]);
    if (n == "adopt") return Adopt(static_cast<int>(number(0)));
    if (n == "spend") return Spend(number(0));
    if (n == "places") return Places(c.Args[0]);
    if (n == "close") return Close(c.Args[0]);
    if (n == "if") return If(c);
    if (n == "include") return Include(c.Args[0]);
    if (n == "cards") return Cards(c.Args[0], c.Args[1], c.Args.size() > 2 ? static_cast<int>(number(2)) : 0);
    return Fail("unknown command " + n);
}

bool Runner::OnScreen(float x, float y) const {
    auto size = _options.Start.Size;
    // The far edges are outside: in a window 540 wide, x = 539.9 is on screen and x = 540 is not.
    return x >= 0 && y >= 0 && x < size.Width && y < size.Height;
}

bool Runner::OnScreen(const Thing& thing) const { return OnScreen(CentreX(thing), CentreY(thing)); }

const Thing* Runner::FindOnScreen(const std::vector<Thing>& things, const std::string& name) const {
    // Keeps the order of the list, so the front-most match wins, but passes over those whose
    // centre is off screen. The result points into things, which the caller must keep alive.
    for (auto* thing : FindByName(things, name))
        if (OnScreen(*thing)) return thing;
    return nullptr;
}

Outcome Runner::Boot(double seconds) {
    auto frames = std::llround(seconds / _options.Step);
    bool accepted = false;
    // The target is asked before the limit is tested, so one that has already booted passes even
    // with 0 seconds.
    for (long long i = 0; !_target.Booted(); ++i) {
        if (i >= frames) return Fail(fmt::format("the first location did not load within {} s", seconds));
        if (!accepted) {
            auto things = _target.Visible();
            if (const Thing* accept = ConsentAccept(things)) {
                // A consent button that is shown but cannot be tapped fails the boot at once
                // instead of running out the time.
                if (auto blocker = Blocker(*accept); !blocker.empty()) return Fail(blocker);
                Press(CentreX(*accept), CentreY(*accept));
                accepted = true;
                // Press has run four frames of its own, yet they count as one turn against the
                // limit.
                continue;
            }
        }
        Frame();
    }
    return {};
}

Outcome Runner::Wait(double seconds) {
    RunFrames(seconds);
    return {};
}

// Holds the finger down for two frames and runs two more after lifting it, so what the release
// sets off has had two updates before the caller looks again.
void Runner::Press(float x, float y) {
    _target.Input(platform::PointerDown{0, x, y});
    Frame();
    Frame();
    _target.Input(platform::PointerUp{0, x, y});
    Frame();
    Frame();
}

// Tells why a tap at the centre of the thing would not reach it, or returns an empty string if it
// would. TapName, Boot and Monkey ask this before they press, because Press itself sends the input
// to whatever lies there.
std::string Runner::Blocker(const Thing& thing) {
    float x = CentreX(thing), y = CentreY(thing);
    if (!OnScreen(x, y)) return fmt::format("{} is off screen at {:.0f},{:.0f}", thing.Path, x, y);
    if (!thing.Interactable) return fmt::format("{} is disabled", thing.Path);
    auto hit = _target.HitTest(x, y);
    // A world object takes the taps that no interface element takes.
    if (thing.World) return hit ? fmt::format("{} is covered by {}", thing.Path, *hit) : std::string();
    if (!hit) return fmt::format("nothing takes a tap on {} at {:.0f},{:.0f}", thing.Path, x, y);
    // A control takes taps on its own parts; a label passes them to the control it sits in.
    bool reached = IsWithin(*hit, thing.Path) || (!thing.Tappable && IsWithin(thing.Path, *hit));
    // A hit on "Bar/Buy/Icon" reaches the control "Bar/Buy", and a label "Bar/Buy/Text" is reached
    // by a hit on "Bar/Buy". A hit on "Bar/BuyAll" reaches neither, as IsWithin stops at '/'
    // boundaries.
    if (!reached) return fmt::format("{} is covered by {}", thing.Path, *hit);
    return {};
}

Outcome Runner::TapName(const std::string& name) {
    // The match lists below hold pointers into this vector, so it must stay unchanged until the
    // tap is done.
    auto things = _target.Visible();
    auto found = FindByName(things, name);
    if (found.empty()) return Fail(fmt::format("{} is not visible", name));

    // The front-most tappable match that a tap would reach; two such are a guess, so they fail.
    std::vector<const Thing*> reachable;
    std::string firstBlocker;
    for (auto* thing : found) {
        if (!thing->Tappable) continue;
        auto blocker = Blocker(*thing);
        if (blocker.empty())
            reachable.push_back(thing);
        else if (firstBlocker.empty())
            firstBlocker = blocker;
    }
    if (reachable.size() > 1) {
        std::string paths;
        for (auto* thing : reachable) paths += (paths.empty() ? "" : ", ") + thing->Path;
        return Fail(fmt::format("{} is ambiguous: {} (name more of the path)", name, paths));
    }
    const Thing* chosen = reachable.empty() ? nullptr : reachable.front();
    // A blocked control takes precedence over a matching label: the command fails with the first
    // blocker rather than tapping the label.
    if (!chosen && !firstBlocker.empty()) return Fail(firstBlocker);
    if (!chosen) {
        // Only labels match: the tap goes to whatever holds the front-most one.
        if (auto blocker = Blocker(*found.front()); !blocker.empty()) return Fail(blocker);
        chosen = found.front();
    }
    float x = CentreX(*chosen), y = CentreY(*chosen);
    // Asked before the press, since the press may close or change what is there. With no interface
    // element at that point, as for a world object, the note gives the chosen thing's own path.
    auto reached = _target.HitTest(x, y).value_or(chosen->Path);
    Press(x, y);
    Outcome outcome;
    outcome.Note = reached;
    return outcome;
}

Outcome Runner::TapAt(float x, float y) {
    // Only the position is checked; unlike a tap by name, this one may land on nothing or on a
    // disabled control.
    if (!OnScreen(x, y)) return Fail(fmt::format("{:.0f},{:.0f} is off screen", x, y));
    Press(x, y);
    return {};
}

void Runner::Stroke(float x1, float y1, float x2, float y2, double holdSeconds) {
    _target.Input(platform::PointerDown{0, x1, y1});
    Frame();
    // 0.3 s at a step of 1/60 s makes 18 moves, one per frame. At least one is made even if the
    // step is longer than the drag, so the pointer gets to the end point before it is lifted.
    int moves = std::max(1, static_cast<int>(std::lround(kDragSeconds / _options.Step)));
    for (int i = 1; i <= moves; ++i) {
        float t = static_cast<float>(i) / moves;
        _target.Input(platform::PointerMove{0, x1 + (x2 - x1) * t, y1 + (y2 - y1) * t});
        Frame();
    }
    // The finger rests at the end point for these frames, with no further moves, before it is
    // lifted.
    RunFrames(holdSeconds);
    _target.Input(platform::PointerUp{0, x2, y2});
    Frame();
    Frame();
}

Outcome Runner::Drag(float x1, float y1, float x2, float y2) {
    // Both ends are checked before any input is sent; the points between lie on a straight line
    // and so are inside the window too.
    if (!OnScreen(x1, y1)) return Fail(fmt::format("{:.0f},{:.0f} is off screen", x1, y1));
    if (!OnScreen(x2, y2)) return Fail(fmt::format("{:.0f},{:.0f} is off screen", x2, y2));
    Stroke(x1, y1, x2, y2, 0);
    return {};
}

Outcome Runner::Zoom(int notches) {
    float x = _options.Start.Size.Width * 0.5f, y = _options.Start.Size.Height * 0.5f;
    // The sign gives the direction and the loop the amount: -3 sends three pinches of -1 at the
    // centre, one per frame. Zero sends none and just runs the closing frame.
    float amount = notches > 0 ? 1.0f : -1.0f;
    for (int i = 0; i < std::abs(notches); ++i) {
        _target.Input(platform::Pinch{amount, x, y});
        Frame();
    }
    Frame();
    return {};
}

Outcome Runner::Back() {
    _target.Input(platform::KeyDown{platform::Key::Back});
    // The press and the release fall in different frames, so the game gets an update with the key
    // held.
    Frame();
    _target.Input(platform::KeyUp{platform::Key::Back});
    Frame();
    Frame();
    return {};
}

Outcome Runner::Type(const std::string& text) {
    _target.Input(platform::TextInput{text});
    Frame();
    Frame();
    return {};
}

Outcome Runner::Reveal(const std::string& name) {
    float w = static_cast<float>(_options.Start.Size.Width), h = static_cast<float>(_options.Start.Size.Height);
    float cx = w * 0.5f, cy = h * 0.5f;
    // Finger up first (what lies below comes into view), then down, left and right; a direction
    // ends when a drag no longer changes what is on screen.
    struct Direction {
        float Dx, Dy;
    };
    // Offsets of the finger, 35% of the window. In a window 960 high the first stroke goes from
    // 648 up to 312, evenly about the centre at 480.
    const Direction directions[] = {{0, -0.35f * h}, {0, 0.35f * h}, {-0.35f * w, 0}, {0.35f * w, 0}};
    int drags = 0;
    auto things = _target.Visible();
    // A world object under a panel of the interface is not in view yet: a tap would reach the panel.
    auto revealed = [&](const std::vector<Thing>& seen) {
        const Thing* thing = FindOnScreen(seen, name);
        return thing && (!thing->World || !_target.HitTest(CentreX(*thing), CentreY(*thing)));
    };
    for (auto& d : directions) {
        // Four directions of 8 drags would make 32, but the total stops at 24: if the first three
        // use up their share, the last is not tried.
        for (int i = 0; i < kRevealDragsPerDirection && drags < kRevealDrags; ++i) {
            // Tested before a drag, so a thing already in view succeeds with "after 0 drag(s)".
            if (revealed(things)) break;
            auto before = Layout(things);
            // Holding still before lifting the finger keeps a list or the camera from flinging past.
            Stroke(cx - d.Dx / 2, cy - d.Dy / 2, cx + d.Dx / 2, cy + d.Dy / 2, 0.1);
            RunFrames(0.2);
            ++drags;
            things = _target.Visible();
            // Anything else that moves on screen also changes the layout and keeps the direction
            // going; the drag limits end it then.
            if (Layout(things) == before) break;
        }
        if (revealed(things)) {
            Outcome outcome;
            outcome.Note = fmt::format("after {} drag(s)", drags);
            return outcome;
        }
    }
    return Fail(fmt::format("{} did not come into view after {} drag(s)", name, drags));
}

Outcome Runner::See(const std::string& name, bool wanted) {
    auto things = _target.Visible();
    // Whether something covers the thing is not asked. With wanted false, a match whose centre is
    // off screen counts as not visible, so the command passes.
    const Thing* thing = FindOnScreen(things, name);
    if (wanted && !thing) return Fail(fmt::format("{} is not visible", name));
    if (!wanted && thing) return Fail(fmt::format("{} is visible at {}", name, thing->Path));
    return {};
}

Outcome Runner::Until(const std::string& name, double seconds) {
    auto frames = std::llround(seconds / _options.Step);
    for (long long i = 0;; ++i) {
        auto things = _target.Visible();
        if (FindOnScreen(things, name)) return {};
        // The limit is tested after the look, so there is one more look than frames: 0 seconds
        // still looks once, and the last frame's result is seen too.
        if (i >= frames) break;
        Frame();
    }
    return Fail(fmt::format("{} did not show within {} s", name, seconds));
}

Outcome Runner::Ui() {
    Outcome outcome;
    // Lists what Visible() gives without the on-screen test that see makes.
    for (auto& thing : _target.Visible()) outcome.Lines.push_back(Describe(thing));
    return outcome;
}

Outcome Runner::State() {
    Outcome outcome;
    outcome.Output = _target.State();
    return outcome;
}

// Walks the key one part at a time and returns a pointer into state, which must outlive it, or
// null as soon as a part is not found. A part that steps into a number, text or null also ends in
// null.
static const nlohmann::json* FindStateKey(const nlohmann::json& state, const std::string& key) {
    // "buildings.Canteen.level": a dot steps into an object by name, or into a list by an entry's
    // "id" or by position.
    const nlohmann::json* at = &state;
    std::size_t start = 0;
    while (at) {
        const std::size_t dot = key.find('.', start);
        const std::string part = key.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        const nlohmann::json* next = nullptr;
        if (at->is_object()) {
            auto it = at->find(part);
            if (it != at->end()) next = &*it;
        } else if (at->is_array()) {
            // The loop does not stop at a match, so of several entries with the same id the last
            // one counts.
            for (const auto& entry : *at)
                if (entry.is_object() && entry.contains("id") && entry["id"] == part) next = &entry;
            // An id goes before a position: in [{"id":"1"},{"id":"a"}] the part "1" finds the
            // first entry by its id, not the second by its index. "0" matches no id there and
            // falls back to the first entry by position.
            const auto index = ParseNumber(part);
            if (!next && index && *index >= 0 && *index < static_cast<double>(at->size()))
                next = &(*at)[static_cast<std::size_t>(*index)];
        }
        at = next;
        // Leaves after the last part, with at as the value found or null.
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return at;
}

// Separates two answers: the outcome fails when the comparison cannot be made (no such key, wrong
// kind of value), while holds says whether it came out true. If relies on this to skip a false
// condition but report a mistyped key.
Outcome Runner::Holds(const std::string& key, const std::string& op, const std::string& value, bool& holds) {
    holds = false;
    // Told not to throw, the parser marks bad text as discarded, which the next line turns into a
    // failure.
    auto state = nlohmann::json::parse(_target.State(), nullptr, false);
    if (state.is_discarded() || !state.is_object()) return Fail("the state is not a JSON object");
    const nlohmann::json* found = FindStateKey(state, key);
    if (!found) return Fail(fmt::format("the state has no {}", key));
    const nlohmann::json& actual = *found;

    if (actual.is_number()) {
        // The type in the state decides how the script's word is read: 3 is compared as a number
        // with a level, but as the text "3" with a name.
        auto expected = ParseNumber(value);
        if (!expected) return Fail(fmt::format("{} is a number, {} is not", key, value));
        holds = Compare(actual.get<double>(), op, *expected);
        return {};
    }
    if (actual.is_string()) {
        holds = Compare(actual.get<std::string>(), op, value);
        return {};
    }
    // Booleans, lists and objects compare whole, as JSON.
    auto expected = nlohmann::json::parse(value, nullptr, false);
    // A word that is no JSON is a text: a key that is null now (a place not yet taken) differs from it.
    if (expected.is_discarded()) expected = value;
    if (op != "==" && op != "!=") return Fail(fmt::format("{} is {}; only == and != compare it", key, actual.type_name()));
    // Equal and "==", or different and "!=", both hold: for true != false, the two sides are false
    // and false, which gives true.
    holds = (actual == expected) == (op == "==");
    return {};
}

Outcome Runner::Expect(const std::string& key, const std::string& op, const std::string& value) {
    bool holds = false;
    // Returns both when the question could not be asked and when the answer is yes; the rest just
    // builds the message.
    if (auto outcome = Holds(key, op, value, holds); !outcome.Ok || holds) return outcome;
    // Read again to quote the actual value. No frame has run in between.
    auto state = nlohmann::json::parse(_target.State(), nullptr, false);
    const nlohmann::json* found = state.is_object() ? FindStateKey(state, key) : nullptr;
    return Fail(fmt::format("{} is {}, expected {} {}", key, found ? found->dump() : "gone", op, value));
}

Outcome Runner::If(const Command& command) {
    bool holds = false;
    // A false condition returns a passing outcome, so the command is skipped without failing the
    // script.
    if (auto outcome = Holds(command.Args[0], command.Args[1], command.Args[2], holds); !outcome.Ok || !holds)
        return outcome;
    Command then;
    then.Line = command.Line;
    then.Name = command.Args[3];
    // In "if level >= 3 tap Shop" the first three arguments are the condition, "tap" becomes the
    // name and "Shop" its only argument. The line number is kept for a guarded expect-error, which
    // stores it for its report.
    then.Args.assign(command.Args.begin() + 4, command.Args.end());
    // Goes to Dispatch because the Execute around this call already catches exceptions and
    // collects errors.
    return Dispatch(then);
}

Outcome Runner::Include(const std::string& file) {
    namespace fs = std::filesystem;
    // The stack holds one folder per script being included, so four may be nested and a fifth is
    // refused. This is what ends a script that includes itself.
    if (_includes.size() >= kMaxIncludeDepth)
        return Fail(fmt::format("include {}: scripts are included more than {} deep", file, kMaxIncludeDepth));
    std::error_code error;
    const fs::path root = fs::weakly_canonical(_options.ScriptFolder, error);
    // A nested include is resolved from the folder of the script that names it, while the limit
    // below stays the top script folder.
    const fs::path base = _includes.empty() ? root : _includes.back();
    const fs::path path = fs::weakly_canonical(base / file, error);
    // Both paths are resolved first, so links and ".." are already followed. A file outside the
    // root then gives a relative path that starts with "..", and one with no common root gives an
    // empty path.
    const fs::path inside = path.lexically_relative(root);
    if (error || inside.empty() || *inside.begin() == "..")
        return Fail(fmt::format("include {}: only files in {} can be included", file, root.string()));
    // A folder opens as a stream that reads nothing, so it is refused by name.
    std::ifstream in;
    if (fs::is_regular_file(path, error)) in.open(path);
    if (!in.is_open()) return Fail(fmt::format("include {}: cannot read {}", file, path.string()));
    auto script = ParseScript(in);
    if (!script.Error.empty()) return Fail(fmt::format("{} line {}: {}", file, script.ErrorLine, script.Error));

    // Pushed only once the script has been read and parsed, so the early returns above need no
    // pop. Execute turns standard exceptions into failures, and the loop leaves by break, so the
    // pop below is reached.
    _includes.push_back(path.parent_path());
    Outcome result;
    for (auto& command : script.Commands) {
        // Through Execute, so an error is charged to the command inside the script that logged it.
        // It is taken out of the sink there and does not count again for the include itself.
        auto outcome = Execute(command);
        // An include returns one outcome, so the lines and output of its commands are gathered in
        // order, those of a failing command included.
        for (auto& line : outcome.Lines) result.Lines.push_back(std::move(line));
        if (!outcome.Output.empty()) result.Lines.push_back(std::move(outcome.Output));
        if (!outcome.Ok) {
            result.Ok = false;
            result.Reason = fmt::format("{} line {}: {}", file, command.Line, outcome.Reason);
            break;
        }
    }
    _includes.pop_back();
    return result;
}

Outcome Runner::Await(const std::string& key, const std::string& op, const std::string& value, double seconds) {
    const auto frames = std::llround(seconds / _options.Step);
    for (long long i = 0;; ++i) {
        // A failure of any kind is retried, so a key that does not exist yet is waited for as
        // well. The last look's reason goes into the final message.
        Outcome outcome = Expect(key, op, value);
        if (outcome.Ok) return outcome;
        if (i >= frames) return Fail(fmt::format("{} within {} s", outcome.Reason, seconds));
        Frame();
    }
}

Outcome Runner::ExpectError(int line, const std::string& text) {
    // Only registers the text. CheckErrors marks it when a matching error turns up, and Finish
    // reports it if none does.
    _expectations.push_back({line, text, false});
    return {};
}

Outcome Runner::Away(double seconds) {
    // One frame hands the game the news (it saves, as on a phone), then no frame runs while away.
    _target.Input(platform::FocusChanged{false});
    _target.Input(platform::PauseChanged{true});
    Frame();
    // The clock moves while the game is paused, so the whole absence shows up as one jump at the
    // next frame.
    _target.AdvanceClock(seconds);
    _target.Input(platform::PauseChanged{false});
    _target.Input(platform::FocusChanged{true});
    Frame();
    Frame();
    return {};
}

Outcome Runner::Restart(double seconds) {
    // The clock has to be read while the target still runs; the new start continues from this time
    // plus the absence.
    auto now = _target.UtcNowMs();
    // Lowered during the change, so that if Stop() or Start() throws, the destructor leaves the
    // target alone and the next command starts it again.
    _started = false;
    _target.Stop();
    // A copy, so the start time in the options stays as given.
    StartOptions start = _options.Start;
    start.NowUtcMs = now + std::llround(seconds * 1000.0);
    _target.Start(start);
    _started = true;
    return {};
}

Outcome Runner::Fresh() {
    // Remembered once, because the options' folder is replaced below. Without it the second fresh
    // player would get a folder inside the first one's instead of beside it.
    if (_firstDataDir.empty()) _firstDataDir = _options.Start.DataDir;
    const std::filesystem::path folder = _firstDataDir / fmt::format("fresh-player-{}", ++_freshPlayers);
    std::error_code failed;
    std::filesystem::remove_all(folder, failed);
    // create_directories returns false for a folder that already exists, so one that could not be
    // removed fails here and old data is not taken for a fresh player's. The running game has not
    // been stopped at this point.
    if (!std::filesystem::create_directories(folder, failed))
        return Fail(fmt::format("fresh: cannot make the data folder {}: {}", folder.string(), failed.message()));
    auto now = _target.UtcNowMs();
    _started = false;
    _target.Stop();
    // Changed in the options themselves, so a later restart comes back to this player's data. The
    // start time goes into the copy only.
    _options.Start.DataDir = folder.string();
    StartOptions start = _options.Start;
    start.NowUtcMs = now;
    _target.Start(start);
    _started = true;
    return {};
}

Outcome Runner::Disk(const std::string& state) {
    if (state != "full" && state != "free") return Fail("disk takes full or free, not " + state);
    _target.SetDiskFull(state == "full");
    return {};
}

Outcome Runner::Store(const std::string& next) {
    // The target decides which words it knows; any it turns down gives this message.
    if (!_target.TellStore(next)) return Fail("store takes buy, cancel, fail or late, not " + next);
    return {};
}

Outcome Runner::Shop(const std::string& what) {
    if (what != "open") return Fail("shop takes open, not " + what);
    // The word was checked first, so a refusal by the target can only concern the game's state.
    // The other commands of this kind keep the same order, and most then run a frame so that the
    // next command sees the effect.
    if (!_target.OpenShopOffers()) return Fail("the shop's catalogue is not loaded yet");
    Frame();
    return {};
}

Outcome Runner::Tutorial(const std::string& state) {
    // "lessons": past the start chain, with the triggered lessons still to come; "passed": past them all.
    if (state != "passed" && state != "lessons") return Fail("tutorial takes passed or lessons, not " + state);
    // Done for both words; "passed" then marks the remaining lessons on top of it.
    if (!_target.PassStartTutorial()) return Fail("the game has no progress to mark yet");
    if (state == "passed" && !_target.PassAllTutorials()) return Fail("the game has no tutorial to mark yet");
    // A start chain that was running is stopped: its dialogue takes a moment to fade out.
    RunFrames(0.25);
    return {};
}

Outcome Runner::Graph(const std::string& what) {
    if (what != "show") return Fail("graph takes show, not " + what);
    if (!_target.ShowWalkingGraph()) return Fail("no walking graph is loaded to show");
    Frame();
    return {};
}

Outcome Runner::Pet(const std::string& what) {
    if (what == "grow") {
        if (!_target.GrowPet()) return Fail("no pet short of its last level is there to grow");
        Frame();
        return {};
    }
    if (what != "place") return Fail("pet takes place or grow, not " + what);
    if (!_target.PlacePet()) return Fail("no location is loaded to place a pet in");
    Frame();
    return {};
}

Outcome Runner::Cards(const std::string& what, const std::string& type, int shards) {
    if (what == "upgrade") {
        if (!_target.RequestCardUpgrade(type)) return Fail("no card " + type + " to upgrade");
        Frame();
        return {};
    }
    if (what != "give") return Fail("cards takes give or upgrade, not " + what);
    // A give without a number arrives as 0 from Dispatch and is refused here. An upgrade has
    // returned above and ignores the number.
    if (shards <= 0) return Fail("cards give takes a number of shards above 0");
    if (!_target.GiveCardShards(type, shards)) return Fail("no card " + type + " to give shards to");
    Frame();
    return {};
}

Outcome Runner::Offer(const std::string& what) {
    if (what != "grant") return Fail("offer takes grant, not " + what);
    if (!_target.GrantManagerOffer()) return Fail("every manager offer is owned already");
    Frame();
    return {};
}

Outcome Runner::Adopt(int count) {
    // Dispatch cuts the fraction off, so 2.9 counts as 2 and 0.5 becomes 0 and is refused.
    if (count <= 0) return Fail("adopt takes a number of adoptions above 0");
    if (!_target.CountAdoptions(count)) return Fail("no game runs to count adoptions in");
    Frame();
    return {};
}

Outcome Runner::Spend(double coins) {
    // The negated test refuses NaN along with zero and negative amounts.
    if (!(coins > 0)) return Fail("spend takes a number of coins above 0");
    if (!_target.SpendCoins(coins)) return Fail("the wallet holds fewer coins than that");
    Frame();
    return {};
}

Outcome Runner::Truck(const std::string& how) {
    if (how != "arrive" && how != "leave") return Fail("truck takes arrive or leave, not " + how);
    if (!_target.DriveTruck(how)) return Fail("no location is loaded, or no truck is there to leave");
    Frame();
    return {};
}

Outcome Runner::Places(const std::string& what) {
    if (what != "show") return Fail("places takes show, not " + what);
    if (!_target.ShowPlaces()) return Fail("no use-places are loaded to show");
    Frame();
    return {};
}

Outcome Runner::Buy(const std::string& economyId) {
    if (!_target.RequestPurchase(economyId)) return Fail("no location is loaded to buy " + economyId + " in");
    Frame();
    return {};
}

Outcome Runner::Shot(const std::string& file) {
    // A frame is drawn first so that the screenshot shows the present state; it also moves the
    // game on by one step.
    Frame(true);
    auto error = WritePng(_target.Screenshot(), file);
    if (!error.empty()) return Fail(error);
    return {};
}

// Compares frames that only update with frames that also draw. A drawn frame contains an update as
// well, so the cost of drawing is the difference of the two medians, kept from going below 0 when
// noise reverses them.
Outcome Runner::Stats(double seconds) {
    auto frames = std::max<long long>(1, std::llround(seconds / _options.Step));
    // Some 30 frames spread over the run are drawn; the others time the update alone.
    long long every = std::max<long long>(2, frames / kStatsDrawnFrames);
    std::vector<double> update, drawn, drawnCpu;
    FrameStats counts;
    for (long long i = 0; i < frames; ++i) {
        // The second part serves a run of a single frame: no frame matches the spacing, so the
        // last is drawn. The update list is then empty, the drawn one stands in for it, and drawMs
        // comes out as 0.
        bool draw = i % every == every - 1 || (i == frames - 1 && drawn.empty());
        auto begin = std::chrono::steady_clock::now();
        // CPU time adds up all threads, so cpuMs can be larger than the wall time of the same
        // frame.
        const double cpuBegin = ProcessCpuMs();
        Frame(draw);
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
        (draw ? drawn : update).push_back(ms);
        if (draw) drawnCpu.push_back(ProcessCpuMs() - cpuBegin);
        // Overwritten each time, so the counts reported are those of the last drawn frame, not an
        // average.
        if (draw) counts = _target.Stats();
    }
    double updateMs = Median(update.empty() ? drawn : update);
    double drawMs = std::max(0.0, Median(drawn) - updateMs);
    Outcome outcome;
    outcome.Output = fmt::format(
        "{{\"updateMs\":{:.3f},\"updateP99Ms\":{:.3f},\"drawMs\":{:.3f},\"cpuMs\":{:.3f},\"triangles\":{},"
        "\"drawCalls\":{},\"objects\":{},\"residentMb\":{:.1f}}}",
        updateMs, Percentile(update.empty() ? drawn : update, 0.99), drawMs, Median(drawnCpu), counts.Triangles,
        counts.DrawCalls, counts.Objects, ResidentMb());
    return outcome;
}

Outcome Runner::Close(const std::string& window) {
    if (!_target.CloseWindow(window)) return Fail("no " + window + " window is shown");
    Frame();
    return {};
}

Outcome Runner::Monkey(int steps) {
    // Seeded by the run's seed, so a failing run plays the same way again.
    std::mt19937_64 random(_options.Start.Seed * 0x9E3779B97F4A7C15ull + 1);
    auto uniform = [&random](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); };
    const float w = static_cast<float>(_options.Start.Size.Width), h = static_cast<float>(_options.Start.Size.Height);
    // Braces fix the order of evaluation: x is drawn before y, as a repeatable run needs.
    auto anywhere = [&] { return std::pair{static_cast<float>(uniform(0, w - 1)), static_cast<float>(uniform(0, h - 1))}; };
    std::vector<std::string> recent;
    int taps = 0, aimed = 0, drags = 0, backs = 0, waits = 0, absences = 0, restarts = 0, quits = 0;
    // Aimed taps in a row that found nothing to reach: a screen locked for good.
    constexpr int kLockedLooks = 150;
    int emptyLooks = 0;
    // A player being taught has no developer tools: the lessons expect the world as they left it.
    auto developerTool = [](const std::string& path) {
        return path.starts_with("DeveloperTools/") || path.find("/BuildingCheats/") != std::string::npos;
    };
    for (int step = 1; step <= steps; ++step) {
        // Out of 100: 50 aimed taps, 12 taps anywhere, 12 drags, 5 zooms, 8 backs, 9 waits, 3
        // absences and 1 restart. One number picks the action, and further ones are drawn only by
        // the branch taken.
        const double roll = uniform(0, 100);
        std::string did;
        const bool taught = _target.TutorialRunning();
        if (roll < 62) {
            // Mostly a control a player can reach; otherwise anywhere at all.
            std::vector<Thing> reachable;
            if (roll < 50) {
                for (const Thing& thing : _target.Visible())
                    if (thing.Tappable && Blocker(thing).empty() && !(taught && developerTool(thing.Path)))
                        reachable.push_back(thing);
                // Only aimed looks change this count; other steps leave it alone. As about half
                // the steps aim, 150 empty looks in a row take some 300 steps.
                emptyLooks = reachable.empty() ? emptyLooks + 1 : 0;
                if (emptyLooks >= kLockedLooks)
                    return Fail(fmt::format("step {} of {}: nothing could be tapped for {} looks in a row", step, steps,
                                            kLockedLooks));
            }
            if (!reachable.empty()) {
                // Rounding can make the distribution return its upper bound; the remainder then
                // turns an index equal to the size into 0.
                const Thing& thing = reachable[static_cast<std::size_t>(uniform(0, static_cast<double>(reachable.size())))
                                               % reachable.size()];
                Press(CentreX(thing), CentreY(thing));
                did = "tap " + thing.Path;
                ++aimed;
            } else {
                auto [x, y] = anywhere();
                auto hit = taught ? _target.HitTest(x, y) : std::nullopt;
                // A tap that would hit a developer tool during a lesson is left out, yet it is
                // still recorded and counted as a tap.
                if (!hit || !developerTool(*hit)) Press(x, y);
                did = fmt::format("tap {:.0f} {:.0f}", x, y);
            }
            ++taps;
        } else if (roll < 74) {
            auto [x1, y1] = anywhere();
            auto [x2, y2] = anywhere();
            Stroke(x1, y1, x2, y2, 0);
            did = fmt::format("drag {:.0f} {:.0f} {:.0f} {:.0f}", x1, y1, x2, y2);
            ++drags;
        } else if (roll < 79) {
            // Splits the zoom band of 74 to 79 in half. Zooms have no counter, so the totals
            // reported can add up to fewer than the steps.
            const int notches = roll < 76.5 ? 1 : -1;
            Zoom(notches);
            did = fmt::format("zoom {}", notches);
        } else if (roll < 87) {
            Back();
            did = "back";
            ++backs;
        } else if (roll < 96) {
            const double seconds = uniform(0.1, 2.0);
            RunFrames(seconds);
            did = fmt::format("wait {:.1f}", seconds);
            ++waits;
        } else if (roll < 99) {
            // Up to four hours of game clock, though Away runs just three frames for it.
            const double seconds = uniform(1, 4 * 3600);
            Away(seconds);
            did = fmt::format("away {:.0f}", seconds);
            ++absences;
        } else {
            const double seconds = uniform(0, 600);
            Restart(seconds);
            did = fmt::format("restart {:.0f}", seconds);
            ++restarts;
        }
        // A player who confirmed leaving comes back later.
        if (_target.QuitRequested()) {
            Restart(uniform(1, 600));
            did += ", quit and started again";
            ++quits;
        }
        recent.push_back(did);
        // Keeps the last eight steps for the failure message.
        if (recent.size() > 8) recent.erase(recent.begin());
        Outcome outcome;
        // Checked after each step and not just at the end of the command, so the failure can name
        // the step and the actions that led to it.
        CheckErrors(outcome);
        if (!outcome.Ok) {
            std::string trail;
            for (const auto& r : recent) trail += (trail.empty() ? "" : "; ") + r;
            return Fail(fmt::format("step {} of {}: {} (last steps: {})", step, steps, outcome.Reason, trail));
        }
    }
    Outcome outcome;
    outcome.Output = fmt::format(
        "{{\"steps\":{},\"taps\":{},\"aimed\":{},\"drags\":{},\"backs\":{},\"waits\":{},\"absences\":{},"
        "\"restarts\":{},\"quits\":{}}}",
        steps, taps, aimed, drags, backs, waits, absences, restarts, quits);
    return outcome;
}

}  // namespace drive
