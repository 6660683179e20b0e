/*
 * Turns a RIFF WAVE, held in memory or on disk, into a WavData with its shape, its place and, when
 * wanted, its samples. Both entry points wrap their source in a small reader with a Size and a
 * bounds-checked Read, so the same templates serve either one. ReadLayout must come first:
 * ReadSamples relies on the frame count, channels and offset it stored. A refusal is logged where
 * it is found, so the entry points pass a failed layout on without logging again.
 */
#include "engine/audio/WavFile.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <fstream>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kExtensible = 0xFFFE;
constexpr std::size_t kFormatBytes = 40;  // the longest format chunk read: the extensible one

// WAV numbers are little-endian; building them byte by byte gives the same result on any host and
// at any alignment. The bytes 44 AC make 0xAC44, which is 44100.
std::uint16_t U16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
std::uint32_t U32(const std::uint8_t* p) {
    // Each byte is widened before its shift, because a top byte of 0x80 or more shifted as an int
    // would reach the sign bit.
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
    Log::Error("[Audio] cannot load '{}': {}", name, problem);
    return std::nullopt;
}

/// The bytes of a whole file in memory.
class MemoryBytes {
public:
    explicit MemoryBytes(std::span<const std::uint8_t> bytes) : _bytes(bytes) {}
    std::size_t Size() const { return _bytes.size(); }
    bool Read(std::size_t offset, void* out, std::size_t count) {
        // Testing in two halves avoids offset + count, which could wrap round. Once the first half
        // has passed, the subtraction can't go below zero: with 10 bytes, an offset of 8 and a
        // count of 4, 4 > 2 refuses the read.
        if (offset > _bytes.size() || count > _bytes.size() - offset) return false;
        std::memcpy(out, _bytes.data() + offset, count);
        return true;
    }

private:
    std::span<const std::uint8_t> _bytes;
};

/// The bytes of a file on disk, read only where asked: a long clip's samples are never loaded.
class FileBytes {
public:
    explicit FileBytes(std::ifstream& file) : _file(file) {
        _file.seekg(0, std::ios::end);
        const std::streamoff end = _file.tellg();
        // tellg gives -1 on failure. That becomes a size of 0, so the first header read fails and
        // the file is refused as truncated.
        _size = end > 0 ? static_cast<std::size_t>(end) : 0;
    }
    std::size_t Size() const { return _size; }
    bool Read(std::size_t offset, void* out, std::size_t count) {
        if (offset > _size || count > _size - offset) return false;
        // Clears the flags an earlier failed read may have left, since a read on a failed stream
        // gives nothing.
        _file.clear();
        _file.seekg(static_cast<std::streamoff>(offset));
        _file.read(static_cast<char*>(out), static_cast<std::streamsize>(count));
        return static_cast<bool>(_file);
    }

private:
    // Held by reference: the stream must outlive this reader.
    std::ifstream& _file;
    std::size_t _size = 0;
};

/// Walks the chunks of a RIFF WAVE to its format and its samples and checks both; the samples
/// themselves are left where they are.
template <class Bytes>
std::optional<WavData> ReadLayout(Bytes& bytes, const std::string& name) {
    std::uint8_t riff[12];
    if (!bytes.Read(0, riff, sizeof riff)) return Refuse(name, "truncated header");
    if (std::memcmp(riff, "RIFF", 4) != 0) return Refuse(name, "not a RIFF file");
    if (std::memcmp(riff + 8, "WAVE", 4) != 0) return Refuse(name, "a RIFF file but not WAVE");

    std::uint8_t fmt[kFormatBytes] = {};
    std::uint32_t fmtSize = 0;
    bool haveFormat = false;
    std::size_t dataOffset = 0, dataSize = 0;
    bool haveData = false;
    std::size_t pos = 12;
    // The two chunks may come in either order, and the walk ends once both are found. Fewer than 8
    // bytes left can't hold another chunk header.
    while (pos + 8 <= bytes.Size() && !(haveFormat && haveData)) {
        std::uint8_t chunk[8];
        if (!bytes.Read(pos, chunk, sizeof chunk)) return Refuse(name, "unreadable chunk header");
        const std::uint32_t size = U32(chunk + 4);
        // Can't go below zero, as the loop condition has just shown that 8 bytes follow pos.
        const std::size_t remaining = bytes.Size() - pos - 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size > remaining) return Refuse(name, "truncated header (the format chunk is cut short)");
            fmtSize = size;
            // Copies at most kFormatBytes, so a longer chunk can't overrun the buffer; fmtSize
            // keeps the declared size for the checks below.
            haveFormat = bytes.Read(pos + 8, fmt, std::min<std::size_t>(size, kFormatBytes));
            if (!haveFormat) return Refuse(name, "truncated header (the format chunk can't be read)");
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (size > remaining)
                return Refuse(name, fmt::format("truncated data: {} bytes of samples declared, {} present", size, remaining));
            dataOffset = pos + 8, dataSize = size, haveData = true;
        } else if (size > remaining) {
            // Nothing can follow a chunk that runs past the end. The format or the data is still
            // missing here, so the checks after the loop name the problem.
            break;
        }
        // A chunk of 5 bytes moves pos by 8 + 5 + 1 = 14. A missing last pad byte leaves pos one
        // past the end, which the loop condition handles.
        pos += 8 + static_cast<std::size_t>(size) + (size & 1);  // chunks are padded to even sizes
    }
    if (!haveFormat) return Refuse(name, "truncated header (no format chunk)");
    if (fmtSize < 16) return Refuse(name, "truncated header (the format chunk is too short)");

    std::uint16_t tag = U16(fmt);
    // An extensible chunk that is too short keeps the tag 0xFFFE and is refused below as an
    // unknown encoding.
    if (tag == kExtensible && fmtSize >= 40) tag = U16(fmt + 24);  // the sub-format's first two bytes
    const std::uint16_t channels = U16(fmt + 2);
    const std::uint32_t rate = U32(fmt + 4);
    const std::uint16_t bits = U16(fmt + 14);
    if (tag != kPcm) return Refuse(name, fmt::format("{} samples; only 16-bit PCM is supported", EncodingName(tag)));
    if (bits != 16) return Refuse(name, fmt::format("{}-bit samples; only 16-bit PCM is supported", bits));
    if (channels != 1 && channels != 2) return Refuse(name, fmt::format("{} channels; only mono and stereo are supported", channels));
    // The range also keeps the rate above zero, which Seconds() divides by, and within an int.
    if (rate < 1000 || rate > 192000) return Refuse(name, fmt::format("a sample rate of {} Hz", rate));
    if (!haveData) return Refuse(name, "truncated data (no data chunk)");

    WavData wav;
    wav.Channels = channels;
    wav.SampleRate = static_cast<int>(rate);
    // Counts whole frames only: 10 bytes of stereo make 10 / 4 = 2 frames, and the last 2 bytes
    // are left out.
    wav.FrameCount = dataSize / (2u * channels);
    wav.DataOffset = dataOffset;
    if (wav.FrameCount == 0) return Refuse(name, "no samples");
    return wav;
}

/// Reads the samples the layout points at, which the walk has found present in full.
template <class Bytes>
bool ReadSamples(Bytes& bytes, WavData& wav) {
    wav.Samples.resize(wav.FrameCount * static_cast<std::size_t>(wav.Channels));
    if (!bytes.Read(wav.DataOffset, wav.Samples.data(), wav.Samples.size() * sizeof(std::int16_t))) return false;
    // The file's samples are little-endian, so a big-endian host has to swap the two bytes of
    // each; elsewhere this block is compiled out.
    if constexpr (std::endian::native == std::endian::big) {
        for (std::int16_t& sample : wav.Samples) {
            const auto raw = static_cast<std::uint16_t>(sample);
            sample = static_cast<std::int16_t>((raw >> 8) | (raw << 8));
        }
    }
    return true;
}

}  // namespace

std::optional<WavData> ParseWav(std::span<const std::uint8_t> bytes, const std::string& name) {
    MemoryBytes memory(bytes);
    auto wav = ReadLayout(memory, name);
    if (!wav) return std::nullopt;
    if (!ReadSamples(memory, *wav)) return Refuse(name, "the samples can't be read");
    return wav;
}

std::optional<WavData> ReadWav(const std::string& path, double loadSecondsAtMost) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Refuse(path, "no such file, or it can't be read");
    FileBytes file(in);
    auto wav = ReadLayout(file, path);
    if (!wav) return std::nullopt;
    // A clip of exactly the limit is still loaded. A longer one is returned with Samples empty but
    // FrameCount and DataOffset filled, which is a success and not an error.
    if (wav->Seconds() > loadSecondsAtMost) return wav;
    if (!ReadSamples(file, *wav)) return Refuse(path, "the samples can't be read");
    return wav;
}

}  // namespace engine
