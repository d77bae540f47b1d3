#pragma once

#include <QByteArray>
#include <QIODevice>

namespace platform {

// What the audio sink reads: the samples over and over, or once and then silence for good. It
// never comes to an end. At an end, Qt 6.4's PulseAudio sink asks the server to drain the stream
// with a callback to the sink itself, which can arrive after the sink has been destroyed and then
// crashes the program; so the output stops the sink itself once the pass has been heard. The
// endless loop also repeats without a gap.
class SampleSource final : public QIODevice {
public:
    // samples must not be empty; silence is the byte value of a silent sample in their format.
    SampleSource(QByteArray samples, bool loop, char silence);

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    const QByteArray samples_;
    const bool loop_;
    const char silence_;
    qint64 pos_ = 0;  // the next byte of the samples to hand out; their size once a pass is over
};

}  // namespace platform
