#pragma once

// The three sounds as wave files: mono PCM at 11025 samples a second, synthesised as floats in
// -1..1.

#include <QByteArray>

namespace assets {

// Two falling tones, 16 bits, with an INFO list and a display text.
QByteArray LowBatteryFile();

// A sweep of noise, 8 bits.
QByteArray WhooshFile();

// Applause, 8 bits, with an 18-byte format chunk and a "fact" chunk.
QByteArray ClapFile();

}  // namespace assets
