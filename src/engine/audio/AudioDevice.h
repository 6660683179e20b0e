#pragma once
#include "engine/core/Lifetime.h"

namespace engine {

/// The sound output: OpenAL's default device and a context on it. Having no device is normal (a
/// server, a test, a machine without sound): the device is then closed and every user stays silent.
class AudioDevice : public Lifetime {
public:
    enum class Mode { Default, Silent };
    explicit AudioDevice(Mode mode = Mode::Default);
    ~AudioDevice() override;
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool IsOpen() const { return _context != nullptr; }
    /// Makes this device's context the one OpenAL calls go to; false when silent.
    bool MakeCurrent() const;

private:
    void* _device = nullptr;   // ALCdevice
    void* _context = nullptr;  // ALCcontext
};

}  // namespace engine
