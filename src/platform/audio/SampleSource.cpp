/*
 * Hands the samples to the audio sink in reads of any size, wrapping to the start when looping;
 * after a single pass, reads are filled with the silence byte.
 */
#include "platform/audio/SampleSource.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace platform {

SampleSource::SampleSource(QByteArray samples, bool loop, char silence)
    : samples_(std::move(samples)), loop_(loop), silence_(silence) {}

qint64 SampleSource::bytesAvailable() const {
    return samples_.size() + QIODevice::bytesAvailable();
}

qint64 SampleSource::readData(char* data, qint64 maxSize) {
    qint64 done = 0;
    while (done < maxSize && pos_ < samples_.size()) {
        const qint64 n = std::min(maxSize - done, samples_.size() - pos_);
        std::memcpy(data + done, samples_.constData() + pos_, n);
        done += n;
        pos_ += n;
        if (loop_ && pos_ == samples_.size()) {
            pos_ = 0;
        }
    }
    std::memset(data + done, silence_, maxSize - done);
    // Always returns the full size asked for, so the reader never meets an end of data.
    return maxSize;
}

}  // namespace platform
