/*
 * Builds small WAV files byte by byte, intact or damaged in one chosen way, and feeds them to the
 * reader from memory and from disk. Good input must give back its format and samples; bad input
 * must give no result and exactly one log line. WavBytes supplies the bytes, WriteFile puts them
 * on disk, and LogCapture collects what the reader logs while it is in scope.
 */
#include "engine/audio/WavFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Copies exactly four bytes, so a three-letter literal also contributes its terminating zero.
void Put(Bytes& b, const char* tag) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(tag[i]));
}
// Little-endian, as WAV requires: 1000 (0x03E8) is stored as E8 03. Put32 writes the low half
// first for the same reason.
void Put16(Bytes& b, std::uint16_t v) { b.push_back(v & 0xFF), b.push_back(v >> 8); }
void Put32(Bytes& b, std::uint32_t v) { Put16(b, v & 0xFFFF), Put16(b, v >> 16); }

/// A WAV file as bytes: the format's fields, extra chunks before the samples, and a data chunk
/// whose declared size may differ from what follows it.
struct WavBytes {
    std::uint16_t Tag = 1, Channels = 1, Bits = 16;
    std::uint32_t Rate = 44100;
    std::vector<std::int16_t> Samples = {0, 1000, -1000, 32767, -32768, 0};
    bool ListChunk = false;
    std::uint32_t ExtraDeclared = 0;  // declared beyond the samples present

    Bytes Build() const {
        Bytes b;
        Put(b, "RIFF");
        // The RIFF size stays 0, so the tests that expect success also show that the reader
        // doesn't depend on it.
        Put32(b, 0);
        Put(b, "WAVE");
        Put(b, "fmt ");
        Put32(b, 16);
        Put16(b, Tag), Put16(b, Channels), Put32(b, Rate);
        // Bytes per second, then bytes per frame: 44100 Hz, mono, 16-bit gives 88200 and 2.
        Put32(b, Rate * Channels * Bits / 8), Put16(b, static_cast<std::uint16_t>(Channels * Bits / 8)), Put16(b, Bits);
        if (ListChunk) {
            Put(b, "LIST");
            Put32(b, 3);  // odd: padded to 4
            Put(b, "abc");  // three bytes and the pad
        }
        Put(b, "data");
        // Samples are written as 16-bit whatever Bits says. The default six declare 12 bytes; an
        // ExtraDeclared of 1000 claims 1012 with only 12 present.
        Put32(b, static_cast<std::uint32_t>(Samples.size() * 2) + ExtraDeclared);
        for (auto s : Samples) Put16(b, static_cast<std::uint16_t>(s));
        return b;
    }
};

/// Writes bytes to a file of their own in the temporary folder and gives its path.
std::string WriteFile(const std::string& name, const Bytes& bytes) {
    const auto path = std::filesystem::temp_directory_path() / ("wavfile_test_" + name);
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // a caller opens it.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path.string();
}

struct LogCapture {
    std::vector<std::string> Lines;
    // Lines is declared first so that it exists before the listener can append to it. The listener
    // holds `this`, so a capture must not be copied or moved.
    int Id = engine::Log::AddListener([this](engine::LogLevel, std::string_view m) { Lines.emplace_back(m); });
    ~LogCapture() { engine::Log::RemoveListener(Id); }
};

TEST(WavFile, ReadsMonoAndStereoPcmPastOtherChunks) {
    WavBytes mono;
    mono.ListChunk = true;
    auto wav = engine::ParseWav(mono.Build(), "mono.wav");
    ASSERT_TRUE(wav);
    EXPECT_EQ(wav->Channels, 1);
    EXPECT_EQ(wav->Samples, mono.Samples);

    WavBytes stereo;
    stereo.Channels = 2;
    stereo.Rate = 22050;
    wav = engine::ParseWav(stereo.Build(), "stereo.wav");
    ASSERT_TRUE(wav);
    // Six samples over two channels make three frames.
    EXPECT_EQ(wav->Frames(), 3u);
    EXPECT_EQ(wav->SampleRate, 22050);
    EXPECT_DOUBLE_EQ(wav->Seconds(), 3.0 / 22050);
}

struct BadInput {
    const char* Name;
    Bytes Data;
    const char* Problem;
};

Bytes Cut(Bytes b, std::size_t size) {
    b.resize(size);
    return b;
}

TEST(WavFile, RefusesDamagedOrForeignFilesWithOneLineNamingTheFileAndTheProblem) {
    WavBytes good;
    WavBytes eightBit;
    eightBit.Bits = 8;
    WavBytes adpcm;
    adpcm.Tag = 2;
    WavBytes floats;
    floats.Tag = 3;
    floats.Bits = 32;
    WavBytes surround;
    surround.Channels = 6;
    WavBytes shortData;
    shortData.ExtraDeclared = 1000;
    WavBytes empty;
    empty.Samples.clear();
    Bytes notRiff = good.Build();
    notRiff[0] = 'X';
    Bytes notWave = good.Build();
    // Byte 8 is the first letter of WAVE, after the RIFF tag and its four-byte size.
    notWave[8] = 'A';

    // The default file is 56 bytes: 12 of RIFF header, 24 of format chunk, 8 of data header and 12
    // of samples. Cutting at 8 ends inside the first part, at 24 inside the format fields, and at
    // 36 just before the data chunk; taking off 3 leaves 9 of the 12 sample bytes.
    const std::vector<BadInput> cases = {
        {"empty.wav", {}, "truncated header"},
        {"tiny.wav", Cut(good.Build(), 8), "truncated header"},
        {"cut-in-format.wav", Cut(good.Build(), 24), "truncated header"},
        {"no-data.wav", Cut(good.Build(), 36), "truncated data"},
        {"short-data.wav", shortData.Build(), "truncated data"},
        {"cut-in-data.wav", Cut(good.Build(), good.Build().size() - 3), "truncated data"},
        {"not-riff.wav", notRiff, "not a RIFF file"},
        {"not-wave.wav", notWave, "not WAVE"},
        {"eight-bit.wav", eightBit.Build(), "8-bit"},
        {"adpcm.wav", adpcm.Build(), "ADPCM"},
        {"float.wav", floats.Build(), "floating-point"},
        {"surround.wav", surround.Build(), "6 channels"},
        {"silent.wav", empty.Build(), "no samples"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // From memory, and from a file read in pieces (with and without its samples).
        const std::string path = WriteFile(c.Name, c.Data);
        for (int way = 0; way < 3; ++way) {
            // A new capture for each way, so each must log its own single line.
            LogCapture log;
            // The limit of 0.0 seconds makes the last way skip loading samples; damage must be
            // found even then.
            const bool read = way == 0   ? engine::ParseWav(c.Data, c.Name).has_value()
                              : way == 1 ? engine::ReadWav(path).has_value()
                                         : engine::ReadWav(path, 0.0).has_value();
            EXPECT_FALSE(read) << "way " << way;
            ASSERT_EQ(log.Lines.size(), 1u);
            // The temporary file's name ends with c.Name, so this check holds for both the path
            // and the bare name.
            EXPECT_NE(log.Lines[0].find(c.Name), std::string::npos) << log.Lines[0];
            EXPECT_NE(log.Lines[0].find(c.Problem), std::string::npos) << log.Lines[0];
        }
        std::filesystem::remove(path);
    }
}

TEST(WavFile, LeavesTheSamplesOfALongClipInItsFile) {
    WavBytes clip;
    clip.Channels = 2;
    clip.ListChunk = true;
    clip.Rate = 1000;
    clip.Samples.assign(4000, 7);  // two seconds
    const std::string path = WriteFile("long.wav", clip.Build());

    // The limit is inclusive: a two-second clip is loaded at 2.0 and left in its file at 1.5.
    auto whole = engine::ReadWav(path, 2.0);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->Samples, clip.Samples);

    auto shape = engine::ReadWav(path, 1.5);
    ASSERT_TRUE(shape);
    EXPECT_TRUE(shape->Samples.empty());
    // With no samples in memory, the count has to come from the data chunk's size: 8000 bytes at 4
    // per frame.
    EXPECT_EQ(shape->Frames(), 2000u);
    EXPECT_DOUBLE_EQ(shape->Seconds(), 2.0);
    EXPECT_EQ(shape->DataOffset, whole->DataOffset);
    EXPECT_EQ(shape->DataOffset, 12u + 24u + 12u + 8u);  // RIFF, format, the padded list, data's header
    std::filesystem::remove(path);
}

TEST(WavFile, AMissingFileIsOneLineAndNone) {
    LogCapture log;
    EXPECT_FALSE(engine::ReadWav("/nonexistent/meow.wav"));
    ASSERT_EQ(log.Lines.size(), 1u);
    EXPECT_NE(log.Lines[0].find("/nonexistent/meow.wav"), std::string::npos);
}

}  // namespace
