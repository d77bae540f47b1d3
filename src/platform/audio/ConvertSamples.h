#pragma once

#include <QByteArray>

class QAudioFormat;

namespace platform {

struct WaveImage;

// The samples of the image in the given format (UInt8, Int16, Int32 or Float, any rate and channel
// count): linear resampling; mono goes to the first two channels, stereo to one channel is mixed
// down, other channels stay silent. Empty when the format cannot be produced. Used when the device
// does not take the image's own format.
QByteArray ConvertSamples(const WaveImage& image, const QAudioFormat& format);

}  // namespace platform
