/*
 * Builds the desktop version of the platform's services and returns them as one Platform. The
 * queue, window, clock and data folder are made before the services that take references to them.
 * The helpers choose the data folder and the random seed. If no data folder can be determined, the
 * exception leaves MakeDesktopPlatform and no Platform is returned.
 */
#include "platform/desktop/DesktopPlatform.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <random>
#include <stdexcept>

#include "platform/FileSystemDataFolder.h"
#include "platform/SeededRandom.h"
#include "platform/desktop/DesktopAdMediation.h"
#include "platform/desktop/DesktopClock.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopInput.h"
#include "platform/desktop/DesktopNetwork.h"
#include "platform/desktop/DesktopStore.h"
#include "platform/desktop/DesktopWindow.h"

namespace platform::desktop {
namespace {

constexpr const char* FolderName = "tessarn-shelter";

// An unset or empty HOME falls back to the user's entry in the password database; the exception
// comes only when that has no folder either.
std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home && *home) return home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir && *entry->pw_dir) return entry->pw_dir;
    throw std::runtime_error("cannot find a data folder: neither $XDG_DATA_HOME nor $HOME is set");
}

// The first match wins: the option as given, then XDG_DATA_HOME, then the home folder. With
// XDG_DATA_HOME at /data the result is /data/tessarn-shelter; a value such as "data" is skipped.
std::string DataFolderPath(const Options& options) {
    if (!options.DataDir.empty()) return options.DataDir;
    // The base directory rules ignore a relative value.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/') return std::string(dataHome) + "/" + FolderName;
    return HomeFolder() + "/.local/share/" + FolderName;
}

std::uint64_t FreshSeed() {
    std::random_device device;
    // Each draw gives 32 bits. The cast must come before the shift, as shifting a 32-bit value by
    // 32 is undefined. Draws of 1 and 2 make 4294967298.
    return (static_cast<std::uint64_t>(device()) << 32u) | device();
}

}  // namespace

Platform MakeDesktopPlatform(const Options& options) {
    Platform made;
    made.MainThread = std::make_unique<MainThreadQueue>();
    made.Screen = std::make_unique<DesktopWindow>(options.WindowSize, options.Title);
    made.Events = std::make_unique<DesktopInput>(*made.Screen);
    made.Time = std::make_unique<DesktopClock>();
    made.Chance = std::make_unique<SeededRandom>(FreshSeed());
    // The references handed out here and below point to heap objects, so they stay valid when the
    // Platform itself is moved.
    made.Data = std::make_unique<FileSystemDataFolder>(DataFolderPath(options), *made.MainThread);
    made.Prefs = std::make_unique<Preferences>(*made.Data);
    made.Net = std::make_unique<DesktopNetwork>(*made.MainThread);
    made.System = std::make_unique<DesktopDevice>(*made.MainThread, options.Title);
    made.Ads = std::make_unique<DesktopAdMediation>(*made.MainThread);
    made.Purchases = std::make_unique<DesktopStore>(*made.Data, *made.MainThread, *made.Time);
    made.AssetsRoot = options.AssetsRoot;
    return made;
}

}  // namespace platform::desktop
