#include "engine/audio/AudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/efx.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.h"

namespace engine {
namespace {

/// While it lives, what the sound libraries print to the standard error goes nowhere. Looking
/// for a device tries one sound system after another, and on a machine without a sound card each
/// of them prints its own failure; the game says it once. Someone who sets ALSOFT_LOGLEVEL
/// wants to read them, and then they are left alone.
class QuietSoundLibraries {
public:
    QuietSoundLibraries() {
        // Asked once, before our own setting below could be taken for the player's.
        static const bool wanted = std::getenv("ALSOFT_LOGLEVEL") != nullptr;
        if (wanted) return;
        // Read when the library first starts: its own log stays quiet for the whole run.
        ::setenv("ALSOFT_LOGLEVEL", "0", 0);
        int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (nowhere < 0) return;
        std::fflush(stderr);
        _saved = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
        if (_saved >= 0) ::dup2(nowhere, STDERR_FILENO);
        ::close(nowhere);
    }
    ~QuietSoundLibraries() {
        if (_saved < 0) return;
        std::fflush(stderr);
        ::dup2(_saved, STDERR_FILENO);
        ::close(_saved);
    }
    QuietSoundLibraries(const QuietSoundLibraries&) = delete;
    QuietSoundLibraries& operator=(const QuietSoundLibraries&) = delete;

private:
    int _saved = -1;
};

ALCdevice* OpenDefaultDevice() {
    QuietSoundLibraries quiet;
    return alcOpenDevice(nullptr);
}

}  // namespace

AudioDevice::AudioDevice(Mode mode) {
    if (mode == Mode::Silent) {
        Log::Info("[Audio] sound off as asked");
        return;
    }
    ALCdevice* device = OpenDefaultDevice();
    if (!device) {
        Log::Info("[Audio] no sound device, sound off");
        return;
    }
    // No effects are used: voices without auxiliary sends are smaller.
    const ALCint attributes[] = {ALC_MAX_AUXILIARY_SENDS, 0, 0};
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context || alcMakeContextCurrent(context) != ALC_TRUE) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        Log::Info("[Audio] the sound device would not start, sound off");
        return;
    }
    _device = device;
    _context = context;
}

AudioDevice::~AudioDevice() {
    EndLifetime();
    if (!_context) return;
    auto* context = static_cast<ALCcontext*>(_context);
    if (alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(static_cast<ALCdevice*>(_device));
}

bool AudioDevice::MakeCurrent() const {
    if (!_context) return false;
    auto* context = static_cast<ALCcontext*>(_context);
    return alcGetCurrentContext() == context || alcMakeContextCurrent(context) == ALC_TRUE;
}

}  // namespace engine
