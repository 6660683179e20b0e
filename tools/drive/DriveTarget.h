#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Input.h"
#include "platform/Window.h"

namespace drive {

/// One thing on screen as a player sees it: a label with its text, or something that takes taps.
struct Thing {
    /// Scene path of the object, "Root/Window/Button".
    std::string Path;
    /// The label's visible text; empty for controls and world objects.
    std::string Text;
    /// Window pixels, origin at the top left.
    platform::PixelRect Rect;
    /// Takes taps itself (a button, a toggle, a tappable world object).
    bool Tappable = false;
    /// False when the control, or the control a label belongs to, is disabled.
    bool Interactable = true;
    /// Lives in the world (drawn by the camera) rather than in the interface.
    bool World = false;
};

/// How the game is started. The driver owns the data folder; the target never makes one.
struct StartOptions {
    std::string DataDir;
    std::uint64_t Seed = 1;
    /// The virtual wall clock at start, milliseconds since 1970 UTC.
    std::int64_t NowUtcMs = 1893488400000;  // 2030-01-01T09:00:00Z
    platform::Size Size{540, 960};
    /// Opens the engine's showcase room instead of the game.
    bool Showcase = false;
};

/// RGBA pixels, four bytes each, top row first.
struct Image {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Rgba;
};

/// What the last drawn frame cost the renderer and the scene.
struct FrameStats {
    std::int64_t Triangles = 0;
    std::int64_t DrawCalls = 0;
    std::int64_t Objects = 0;
};

/// The running game as the driver sees it. Everything happens on the caller's thread.
class Target {
public:
    virtual ~Target() = default;
    /// Starts the game on the simulated device; the clock begins at options.NowUtcMs.
    virtual void Start(const StartOptions& options) = 0;
    /// Ends the game as a process would end: pending saves are written, then everything goes.
    virtual void Stop() = 0;
    /// One frame of virtual time. A drawn frame is finished (glFinish) before this returns.
    virtual void Frame(double seconds, bool draw) = 0;
    /// Queues an event on the same path as a finger, the mouse or a key; the next frame delivers it.
    virtual void Input(const platform::InputEvent& event) = 0;
    /// Moves the virtual wall clock and uptime with no frame, as while the game is away.
    virtual void AdvanceClock(double seconds) = 0;
    /// The virtual wall clock now, milliseconds since 1970 UTC.
    virtual std::int64_t UtcNowMs() = 0;
    /// Every visible label and tappable thing, front-most first.
    virtual std::vector<Thing> Visible() = 0;
    /// The path of what a tap at x,y would reach (the control that takes it), if anything.
    virtual std::optional<std::string> HitTest(float x, float y) = 0;
    /// True once the game's start has run to its end: the first location is loaded under the HUD.
    virtual bool Booted() = 0;
    /// True once the game asked to quit (the player confirmed leaving).
    virtual bool QuitRequested() { return false; }
    /// The state as one JSON object on one line; its keys grow with the game.
    virtual std::string State() = 0;
    /// The last drawn frame.
    virtual Image Screenshot() = 0;
    /// The last drawn frame's counts. Timing is measured by the driver.
    virtual FrameStats Stats() = 0;
    /// Makes the device's storage full, so that every write of the data folder fails, or frees
    /// it again. Holds across restarts.
    virtual void SetDiskFull(bool full) = 0;
    /// Marks the start tutorial done in the saved progress, as a player who finished it has; false
    /// before the progress is loaded.
    virtual bool PassStartTutorial() { return false; }
    /// Marks every tutorial module done as well, the triggered lessons and the locations' welcomes, so
    /// that none of them interrupts play; false before the progress is loaded.
    virtual bool PassAllTutorials() { return false; }
    /// Asks for the purchase of the loaded location's closed building of that economy id, as the
    /// management window's buy button does; false before a location is loaded.
    virtual bool RequestPurchase(const std::string& economyId) {
        (void)economyId;
        return false;
    }
    /// Draws the loaded location's walking graph over it (a dot a node, a bar a link) for the
    /// next shots; false when no graph is loaded.
    virtual bool ShowWalkingGraph() { return false; }
    /// Places a new pet at the loaded location, as the developer menu does; false without one.
    virtual bool PlacePet() { return false; }
    /// Brings the first pet short of its last level to the level before it with every task done,
    /// so one paid upgrade makes it ready for adoption; false without such a pet.
    virtual bool GrowPet() { return false; }
    /// Gives shards to the volunteer card of that kind (its name), as a chest would; false when
    /// there is no such card.
    virtual bool GiveCardShards(const std::string& type, int shards) {
        (void)type;
        (void)shards;
        return false;
    }
    /// Asks for the upgrade of the card of that kind, as its window's upgrade button does; false
    /// when there is no such card. The card service decides whether it can be paid and made.
    virtual bool RequestCardUpgrade(const std::string& type) {
        (void)type;
        return false;
    }
    /// Owns the next paid manager offer, as the developer menu does; false when all are owned.
    virtual bool GrantManagerOffer() { return false; }
    /// Counts `count` adoptions, as the adopters' leaving does; false when no game runs.
    virtual bool CountAdoptions(int count) {
        (void)count;
        return false;
    }
    /// Spends `coins` from the wallet, as a purchase in coins does; false when the wallet is short.
    virtual bool SpendCoins(double coins) {
        (void)coins;
        return false;
    }
    /// Brings the animal-service truck from the location's truck spawn point to its stop
    /// ("arrive") or sends the truck there away to the exit ("leave"); false when no location is
    /// loaded, or, to leave, when no truck is there.
    virtual bool DriveTruck(const std::string& how) {
        (void)how;
        return false;
    }
    /// Marks every use-place of the loaded location in the world by its state; false without any.
    virtual bool ShowPlaces() { return false; }
    /// A tutorial lesson is running now.
    virtual bool TutorialRunning() { return false; }
    /// Closes the shown window of that type as its own close button does, whatever covers it (a
    /// player's hurried tap between two frames); false when no such window is shown.
    virtual bool CloseWindow(const std::string& type) {
        (void)type;
        return false;
    }
    /// How the store answers the next purchase: "buy", "cancel", "fail" or "late" (completed, but
    /// delivered only after the next restart); false for another word or before the start.
    virtual bool TellStore(const std::string& next) {
        (void)next;
        return false;
    }
    /// Opens every gem pack and paid manager entry of the catalogue that is not open yet, as the
    /// open-offer check does for entries without conditions; false before the catalogue is loaded.
    virtual bool OpenShopOffers() { return false; }
};

/// The real game on the simulated platform.
std::unique_ptr<Target> MakeGameTarget();

}  // namespace drive
