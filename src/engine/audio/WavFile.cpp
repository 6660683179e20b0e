#include "engine/audio/WavFile.h"

#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kExtensible = 0xFFFE;

std::uint16_t U16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
std::uint32_t U32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

const char* EncodingName(std::uint16_t tag) {
    switch (tag) {
        case 2: return "Microsoft ADPCM";
        case 3: return "floating-point";
        case 6: return "A-law";
        case 7: return "mu-law";
        case 0x11: return "IMA ADPCM";
        case 0x55: return "MP3";
        default: return "an unknown encoding";
    }
}

std::optional<WavData> Refuse(const std::string& name, const std::string& problem) {
    Log::Error("Audio: cannot load '{}': {}", name, problem);
    return std::nullopt;
}

}  // namespace

std::optional<WavData> ParseWav(std::span<const std::uint8_t> bytes, const std::string& name) {
    if (bytes.size() < 12) return Refuse(name, "truncated header");
    if (std::memcmp(bytes.data(), "RIFF", 4) != 0) return Refuse(name, "not a RIFF file");
    if (std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) return Refuse(name, "a RIFF file but not WAVE");

    const std::uint8_t* fmt = nullptr;
    std::uint32_t fmtSize = 0;
    const std::uint8_t* data = nullptr;
    std::uint32_t dataSize = 0;
    std::size_t pos = 12;
    while (pos + 8 <= bytes.size() && !(fmt && data)) {
        const std::uint8_t* chunk = bytes.data() + pos;
        std::uint32_t size = U32(chunk + 4);
        std::size_t remaining = bytes.size() - pos - 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size > remaining) return Refuse(name, "truncated header (the format chunk is cut short)");
            fmt = chunk + 8, fmtSize = size;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (size > remaining)
                return Refuse(name, fmt::format("truncated data: {} bytes of samples declared, {} present", size, remaining));
            data = chunk + 8, dataSize = size;
        } else if (size > remaining) {
            break;
        }
        pos += 8 + static_cast<std::size_t>(size) + (size & 1);  // chunks are padded to even sizes
    }
    if (!fmt) return Refuse(name, "truncated header (no format chunk)");
    if (fmtSize < 16) return Refuse(name, "truncated header (the format chunk is too short)");

    std::uint16_t tag = U16(fmt);
    if (tag == kExtensible && fmtSize >= 40) tag = U16(fmt + 24);  // the sub-format's first two bytes
    std::uint16_t channels = U16(fmt + 2);
    std::uint32_t rate = U32(fmt + 4);
    std::uint16_t bits = U16(fmt + 14);
    if (tag != kPcm) return Refuse(name, fmt::format("{} samples; only 16-bit PCM is supported", EncodingName(tag)));
    if (bits != 16) return Refuse(name, fmt::format("{}-bit samples; only 16-bit PCM is supported", bits));
    if (channels != 1 && channels != 2) return Refuse(name, fmt::format("{} channels; only mono and stereo are supported", channels));
    if (rate < 1000 || rate > 192000) return Refuse(name, fmt::format("a sample rate of {} Hz", rate));
    if (!data) return Refuse(name, "truncated data (no data chunk)");

    const std::size_t frameBytes = 2u * channels;
    const std::size_t frames = dataSize / frameBytes;
    if (frames == 0) return Refuse(name, "no samples");
    WavData wav;
    wav.Channels = channels;
    wav.SampleRate = static_cast<int>(rate);
    wav.DataOffset = static_cast<std::size_t>(data - bytes.data());
    wav.Samples.resize(frames * channels);
    for (std::size_t i = 0; i < wav.Samples.size(); ++i) wav.Samples[i] = static_cast<std::int16_t>(U16(data + 2 * i));
    return wav;
}

std::optional<WavData> ReadWav(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Refuse(path, "no such file, or it can't be read");
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return ParseWav(bytes, path);
}

}  // namespace engine
