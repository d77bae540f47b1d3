// The embedded sounds keep the wave layouts that the sound code relies on, and their character.

#include <gmock/gmock.h>

#include <QByteArray>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "AssetFiles.h"

using namespace assetfiles;

namespace {

struct ChunkHeader {
    std::string id;
    std::uint32_t size;
    int offset;  // of the chunk's body
};

// A wave file as read from the resources, split into its chunks.
struct Wave {
    // The walk starts at 12, past "RIFF", the size field and "WAVE". Each chunk is an 8-byte
    // header (four-character id, then size) and a body padded to an even length, so the step is 8
    // + size + size % 2. For example, a 7-byte body at 12 puts the next header at 28. The loop
    // stops once fewer than 8 bytes remain.
    explicit Wave(const char* name) : bytes(AssetBytes(name)) {
        int at = 12;
        while (at + 8 <= bytes.size()) {
            const std::uint32_t size = ReadU32(bytes, at + 4);
            chunks.push_back({bytes.mid(at, 4).toStdString(), size, at + 8});
            at += 8 + int(size) + int(size % 2);
        }
    }

    // Returns the first chunk with that id, or nullptr. The pointer points into chunks and stays
    // usable only while this Wave lives and chunks is left unchanged.
    const ChunkHeader* Find(const std::string& id) const {
        const auto found = std::find_if(chunks.begin(), chunks.end(),
                                        [&](const ChunkHeader& c) { return c.id == id; });
        return found == chunks.end() ? nullptr : &*found;
    }

    // The samples scaled to -1..1, read with the sample size that "fmt " gives.
    std::vector<double> Samples() const {
        const ChunkHeader* format = Find("fmt ");
        const ChunkHeader* data = Find("data");
        std::vector<double> out;
        if (format == nullptr || data == nullptr) {
            return out;
        }
        // The bits-per-sample field sits at offset 14 of the "fmt " body, so 8 bits gives 1 byte
        // and 16 bits gives 2. 8-bit samples are unsigned around 128 (0 → -1.0, 255 → 127/128).
        // 16-bit samples are signed (-32768 → -1.0). The loop drops a partial sample at the end of
        // "data".
        const int bytesPerSample = int(ReadU16(bytes, format->offset + 14)) / 8;
        for (int at = data->offset; at + bytesPerSample <= data->offset + int(data->size);
             at += bytesPerSample) {
            out.push_back(bytesPerSample == 1 ? (std::uint8_t(bytes[at]) - 128) / 128.0
                                              : std::int16_t(ReadU16(bytes, at)) / 32768.0);
        }
        return out;
    }

    QByteArray bytes;
    std::vector<ChunkHeader> chunks;
};

// One sound to check: its expected size in bytes, its bits per sample, its sample count, and its
// chunks in file order with the sizes their headers give.
struct WaveCase {
    const char* file;
    const char* name;
    int bits;
    int fileSize;
    int sampleCount;
    std::vector<std::pair<std::string, std::uint32_t>> chunks;
};

// Lets gtest print a case by its name instead of dumping its fields.
void PrintTo(const WaveCase& c, std::ostream* os) {
    *os << c.name;
}

class AssetsWave : public testing::TestWithParam<WaveCase> {
protected:
    // This runs after wave_ is built. Checking the size first stops a test on a missing or
    // different resource before any offsets are read from it.
    void SetUp() override { ASSERT_EQ(wave_.bytes.size(), GetParam().fileSize); }

    const Wave wave_{GetParam().file};
};

TEST_P(AssetsWave, RiffHeaderCountsTheWholeFile) {
    EXPECT_EQ(wave_.bytes.left(4), "RIFF");
    // The RIFF size counts everything after the first 8 bytes, so Whoosh's 1758 bytes give 1750.
    EXPECT_EQ(ReadU32(wave_.bytes, 4), std::uint32_t(wave_.bytes.size() - 8));
    EXPECT_EQ(wave_.bytes.mid(8, 4), "WAVE");
}

TEST_P(AssetsWave, ChunksComeInOrderAndFillTheFile) {
    std::vector<std::pair<std::string, std::uint32_t>> found;
    for (const ChunkHeader& c : wave_.chunks) {
        found.emplace_back(c.id, c.size);
    }
    EXPECT_EQ(found, GetParam().chunks);
    ASSERT_FALSE(wave_.chunks.empty());
    const ChunkHeader& last = wave_.chunks.back();
    // The last chunk's padded end must meet the end of the file, so the walk skipped no trailing
    // bytes. For Whoosh, "fmt " has its body at 20 and ends at 36, and "data" has its body at 44
    // and ends at 44 + 1714 = 1758.
    EXPECT_EQ(last.offset + int(last.size + last.size % 2), wave_.bytes.size());
}

TEST_P(AssetsWave, FormatIsMonoPcmAt11025SamplesASecond) {
    const ChunkHeader* format = wave_.Find("fmt ");
    ASSERT_NE(format, nullptr);
    const QByteArray& bytes = wave_.bytes;
    const int at = format->offset;
    const std::uint32_t bytesPerSample = GetParam().bits / 8;
    // The fields come in this order: format tag, channels, rate, byte rate, block align, bits. For
    // mono, byte rate is rate × bytes per sample, e.g. 22050 for 16 bits.
    EXPECT_EQ(ReadU16(bytes, at), 1u) << "PCM";
    EXPECT_EQ(ReadU16(bytes, at + 2), 1u) << "channels";
    EXPECT_EQ(ReadU32(bytes, at + 4), 11025u) << "sample rate";
    EXPECT_EQ(ReadU32(bytes, at + 8), 11025u * bytesPerSample) << "byte rate";
    EXPECT_EQ(ReadU16(bytes, at + 12), bytesPerSample) << "block align";
    EXPECT_EQ(ReadU16(bytes, at + 14), std::uint32_t(GetParam().bits)) << "bits per sample";
    // An 18-byte "fmt " (only Clap's) carries an extension-size field, which must be 0.
    if (format->size == 18) {
        EXPECT_EQ(ReadU16(bytes, at + 16), 0u) << "extra size";
    }
    // Only Clap has a "fact" chunk; its first word is the sample count.
    if (const ChunkHeader* fact = wave_.Find("fact")) {
        EXPECT_EQ(ReadU32(bytes, fact->offset), std::uint32_t(GetParam().sampleCount));
    }
    // The sample count is the data size over the bytes per sample. For Lowbatt that is 7072 / 2 =
    // 3536; the 8-bit sounds have one sample per byte.
    EXPECT_EQ(wave_.Samples().size(), std::size_t(GetParam().sampleCount));
}

TEST_P(AssetsWave, IsAudibleUnclippedAndStartsAndEndsInSilence) {
    const std::vector<double> s = wave_.Samples();
    ASSERT_FALSE(s.empty());
    const double lowest = *std::min_element(s.begin(), s.end());
    const double highest = *std::max_element(s.begin(), s.end());
    EXPECT_LT(lowest, -0.3);
    EXPECT_GT(highest, 0.3);
    // This is the largest value a sample can take. Reaching it, or -1.0 at the bottom, counts as
    // clipping.
    const double fullScale = GetParam().bits == 8 ? 127.0 / 128 : 32767.0 / 32768;
    EXPECT_LT(highest, fullScale) << "clipped";
    EXPECT_GT(lowest, -1.0) << "clipped";
    // A first or last sample within 0.02 of zero means the sound starts and ends without a jump.
    EXPECT_LE(std::abs(s.front()), 0.02);
    EXPECT_LE(std::abs(s.back()), 0.02);
}

// The name generator gives each instantiation its WaveCase name, e.g. …/Whoosh.
INSTANTIATE_TEST_SUITE_P(
    EverySound, AssetsWave,
    testing::Values(
        WaveCase{"Lowbatt.wav",
                 "Lowbatt",
                 16,
                 7348,
                 3536,
                 {{"fmt ", 16}, {"data", 7072}, {"LIST", 200}, {"DISP", 16}}},
        WaveCase{"WHOOSH.WAV", "Whoosh", 8, 1758, 1714, {{"fmt ", 16}, {"data", 1714}}},
        WaveCase{
            "CLAP.WAV", "Clap", 8, 32136, 32078, {{"fmt ", 18}, {"fact", 4}, {"data", 32078}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AssetsWaveMetadata, LowBatteryCarriesAnInfoListAndADisplayText) {
    const Wave wave("Lowbatt.wav");
    const ChunkHeader* list = wave.Find("LIST");
    ASSERT_NE(list, nullptr);
    // The LIST body is "INFO" followed by sub-chunks laid out like top-level chunks. The walk
    // requires upper-case ids and non-empty bodies, and it must land exactly on the list's end.
    EXPECT_EQ(wave.bytes.mid(list->offset, 4), "INFO");
    const int end = list->offset + int(list->size);
    int at = list->offset + 4;
    int entries = 0;
    while (at + 8 <= end) {
        const QByteArray id = wave.bytes.mid(at, 4);
        EXPECT_TRUE(std::all_of(id.begin(), id.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
            << id.toStdString();
        const int size = int(ReadU32(wave.bytes, at + 4));
        EXPECT_GT(size, 0);
        at += 8 + size + size % 2;
        ++entries;
    }
    EXPECT_EQ(at, end) << "the entries fill the list exactly";
    EXPECT_GE(entries, 2);
    const ChunkHeader* display = wave.Find("DISP");
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(ReadU32(wave.bytes, display->offset), 1u) << "plain text";
}

// Root mean square over the samples [begin, end).
double Rms(const std::vector<double>& s, std::size_t begin, std::size_t end) {
    double sum = 0;
    for (std::size_t i = begin; i < end; ++i) {
        sum += s[i] * s[i];
    }
    return std::sqrt(sum / (end - begin));
}

// Sign changes a second over a stretch: twice the pitch of a tone, high for hiss.
double CrossingsPerSecond(const std::vector<double>& s, std::size_t begin, std::size_t end) {
    // A crossing is counted where neighbours differ in sign, with zero counted as positive. For
    // example, 100 crossings in 1500 samples give 100 × 11025 / 1500 = 735 a second, which is a
    // tone of about 367 Hz.
    int crossings = 0;
    for (std::size_t i = begin + 1; i < end; ++i) {
        crossings += (s[i - 1] < 0) != (s[i] < 0) ? 1 : 0;
    }
    return crossings * 11025.0 / (end - begin);
}

TEST(AssetsSoundCharacter, LowBatteryIsTwoLowTonesFalling) {
    const std::vector<double> s = Wave("Lowbatt.wav").Samples();
    ASSERT_EQ(s.size(), 3536u);
    // Two 1500-sample windows sit inside the two tones, clear of their edges. Halving the
    // crossings gives the pitch, and the first tone must be more than 10% higher.
    const double first = CrossingsPerSecond(s, 100, 1600) / 2;
    const double second = CrossingsPerSecond(s, 1936, 3436) / 2;
    EXPECT_THAT(first, testing::AllOf(testing::Gt(150.0), testing::Lt(600.0)));
    EXPECT_THAT(second, testing::AllOf(testing::Gt(150.0), testing::Lt(600.0)));
    EXPECT_GT(first, second * 1.1);
}

TEST(AssetsSoundCharacter, WhooshIsHissThatSwellsAndDiesAway) {
    const std::vector<double> s = Wave("WHOOSH.WAV").Samples();
    ASSERT_EQ(s.size(), 1714u);
    // The tenth here is 171 samples. The middle RMS (samples 684–1026) must be over three times
    // that of the first and last tenths.
    const std::size_t tenth = s.size() / 10;
    EXPECT_GT(CrossingsPerSecond(s, 0, s.size()), 1500.0);
    const double middle = Rms(s, 4 * tenth, 6 * tenth);
    EXPECT_GT(middle, 3 * Rms(s, 0, tenth));
    EXPECT_GT(middle, 3 * Rms(s, s.size() - tenth, s.size()));
}

TEST(AssetsSoundCharacter, ApplauseIsNoisyAndFadesOut) {
    const std::vector<double> s = Wave("CLAP.WAV").Samples();
    ASSERT_EQ(s.size(), 32078u);
    // The tenth here is 3207 samples. The last tenth must be below a quarter of the first half's
    // RMS, and 70–80% must be quieter than 20–30%.
    const std::size_t tenth = s.size() / 10;
    EXPECT_GT(CrossingsPerSecond(s, 0, s.size() / 2), 1500.0);
    const double start = Rms(s, 0, s.size() / 2);
    EXPECT_GT(start, 0.05);
    EXPECT_LT(Rms(s, s.size() - tenth, s.size()), start / 4);
    EXPECT_LT(Rms(s, 7 * tenth, 8 * tenth), Rms(s, 2 * tenth, 3 * tenth));
}

}  // namespace
