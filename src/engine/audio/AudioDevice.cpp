#include "engine/audio/AudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/efx.h>

#include "engine/core/Log.h"

namespace engine {

AudioDevice::AudioDevice(Mode mode) {
    if (mode == Mode::Silent) {
        Log::Info("[Audio] sound is off; running silent");
        return;
    }
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        Log::Info("[Audio] no sound device; running silent");
        return;
    }
    // No effects are used: voices without auxiliary sends are smaller.
    const ALCint attributes[] = {ALC_MAX_AUXILIARY_SENDS, 0, 0};
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context || alcMakeContextCurrent(context) != ALC_TRUE) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        Log::Info("[Audio] the sound device would not start; running silent");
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
