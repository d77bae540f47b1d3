#include "Sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

#include "ExactMath.h"
#include "WaveBytes.h"

namespace assets {

namespace {

using wavebytes::Chunk;
using wavebytes::U16;
using wavebytes::U32;

constexpr int kRate = 11025;
using Samples = std::vector<double>;

// Raised-cosine ramps over the first and last `length` samples, so the ends do not click.
void FadeEnds(Samples& samples, int begin, int end, int length) {
    for (int i = 0; i < length; ++i) {
        const double s = Sine(kPi / 2 * (i + 0.5) / length);
        const double gain = s * s;
        samples[begin + i] *= gain;
        samples[end - 1 - i] *= gain;
    }
}

void Normalize(Samples& samples, double peak) {
    double loudest = 0;
    for (const double s : samples) {
        loudest = std::max(loudest, std::abs(s));
    }
    for (double& s : samples) {
        s *= peak / loudest;
    }
}

// Lifts the quiet parts towards the peaks, x -> (1 + drive) x / (1 + drive |x|) on the normalised
// signal: claps are all peaks and would otherwise sound faint.
void Compress(Samples& samples, double drive) {
    Normalize(samples, 1.0);
    for (double& s : samples) {
        s = (1 + drive) * s / (1 + drive * std::abs(s));
    }
}

// Chamberlin state-variable band-pass; stable while 2 sin(pi f / rate) stays well below 2.
class BandPass {
public:
    double Step(double input, double frequency, double damping) {
        const double f = 2 * Sine(kPi * frequency / kRate);
        low_ += f * band_;
        const double high = input - low_ - damping * band_;
        band_ += f * high;
        return band_;
    }

private:
    double low_ = 0;
    double band_ = 0;
};

// Two falling tones with a short break, a little square-ish so they carry on small speakers.
Samples LowBatteryBeep() {
    constexpr int kCount = 3536;
    constexpr int kToneLength = 1700;
    constexpr int kSecondStart = kCount - kToneLength;
    Samples samples(kCount, 0.0);
    const auto tone = [&](int begin, double frequency) {
        double phase = 0;
        for (int i = begin; i < begin + kToneLength; ++i) {
            samples[i] = 0.6 * (Sine(phase) + 0.3 * Sine(3 * phase));
            phase += 2 * kPi * frequency / kRate;
        }
        FadeEnds(samples, begin, begin + kToneLength, 60);
    };
    tone(0, 370.0);
    tone(kSecondStart, 277.0);
    return samples;
}

// Noise through a band-pass sweeping up and back down, swelling and dying away.
Samples Whoosh() {
    constexpr int kCount = 1714;
    Prng prng(0x5EED0001);
    BandPass filter;
    Samples samples(kCount);
    for (int i = 0; i < kCount; ++i) {
        const double t = (i + 0.5) / kCount;
        const double sweep = Sine(kPi * t);
        const double frequency = 350 + 1500 * sweep * sweep;
        const double swell = t < 0.35 ? Sine(kPi / 2 * t / 0.35) : Sine(kPi / 2 * (1 - t) / 0.65);
        samples[i] = swell * swell * filter.Step(prng.Noise(), frequency, 0.5);
    }
    Normalize(samples, 0.78);
    FadeEnds(samples, 0, kCount, 40);
    return samples;
}

// One clap: a burst of filtered noise with a sharp attack and a quick decay, added at `start`.
void AddClap(Samples& samples, int start, double loudness, Prng& prng) {
    const double centre = prng.Between(700, 2400);
    const double decay = 1 - 1 / prng.Between(0.006, 0.016) / kRate;
    constexpr int kAttack = 10;
    constexpr int kLength = 500;
    BandPass filter;
    double envelope = loudness;
    for (int i = 0; i < kLength && start + i < static_cast<int>(samples.size()); ++i) {
        const double attack = i < kAttack ? (i + 1.0) / kAttack : 1.0;
        samples[start + i] += attack * envelope * filter.Step(prng.Noise(), centre, 0.9);
        if (i >= kAttack) {
            envelope *= decay;
        }
    }
}

// A crowd of clappers, each at its own pace with a little jitter, stopping one by one; the
// whole fades out over its last 1.7 seconds.
Samples Applause() {
    constexpr int kCount = 32078;
    constexpr int kClappers = 28;
    Prng prng(0x5EED0002);
    Samples samples(kCount, 0.0);
    for (int person = 0; person < kClappers; ++person) {
        const double period = prng.Between(0.17, 0.36) * kRate;
        const double loudness = prng.Between(0.5, 1.0);
        const double stop = prng.Between(0.7, 1.0) * kCount;
        for (double t = prng.Between(0.0, 0.3) * kRate; t < stop;
             t += period + prng.Between(-0.035, 0.035) * kRate) {
            AddClap(samples, static_cast<int>(t), loudness * prng.Between(0.7, 1.0), prng);
        }
    }
    for (int i = 0; i < kCount; ++i) {
        const double t = static_cast<double>(i) / kCount;
        samples[i] *= t < 0.4 ? 1.0 : (1 - t) / 0.6;
    }
    Compress(samples, 1.5);
    Normalize(samples, 0.8);
    FadeEnds(samples, 0, kCount, 60);
    return samples;
}

QByteArray Pcm16(const Samples& samples) {
    QByteArray out;
    for (const double s : samples) {
        out += U16(static_cast<std::uint16_t>(std::clamp(RoundToInt(s * 32767), -32767, 32767)));
    }
    return out;
}

QByteArray Pcm8(const Samples& samples) {
    QByteArray out;
    for (const double s : samples) {
        out.append(char(std::clamp(128 + RoundToInt(s * 127), 1, 255)));
    }
    return out;
}

// The "fmt " chunk of mono PCM at our rate; the extended format adds the size of its (empty)
// extra fields.
QByteArray Format(int bits, bool extended) {
    const QByteArray body = wavebytes::FmtBody(wavebytes::Pcm(1, kRate, bits));
    return Chunk("fmt ", extended ? body + U16(0) : body);
}

// A text entry of exactly `size` bytes, the text padded with zeros.
QByteArray TextChunk(std::string_view id, std::string_view text, int size) {
    QByteArray padded(text.data(), text.size());
    padded.append(QByteArray(size - padded.size(), '\0'));
    return Chunk(QByteArrayView(id.data(), 4), padded);
}

// A LIST/INFO chunk of exactly 200 bytes: the comment takes up what the other entries leave.
QByteArray InfoList() {
    constexpr int kSize = 200;
    QByteArray out("INFO");
    out.append(TextChunk("INAM", "Low battery", 12));
    out.append(TextChunk("ISFT", "Tumbix make_assets", 20));
    out.append(TextChunk("ICOP", "Zendrel", 8));
    const int commentSize = kSize - out.size() - 8;
    out.append(TextChunk("ICMT", "Two falling tones: the move is refused.", commentSize));
    return Chunk("LIST", out);
}

QByteArray DisplayChunk() {
    constexpr std::uint32_t kClipboardText = 1;
    return Chunk("DISP", U32(kClipboardText) + QByteArray("Low battery", 11) + '\0');
}

}  // namespace

QByteArray LowBatteryFile() {
    return wavebytes::Riff(Format(16, false) + Chunk("data", Pcm16(LowBatteryBeep())) + InfoList() +
                           DisplayChunk());
}

QByteArray WhooshFile() {
    return wavebytes::Riff(Format(8, false) + Chunk("data", Pcm8(Whoosh())));
}

QByteArray ClapFile() {
    const QByteArray data = Pcm8(Applause());
    return wavebytes::Riff(Format(8, true) + Chunk("fact", U32(data.size())) + Chunk("data", data));
}

}  // namespace assets
