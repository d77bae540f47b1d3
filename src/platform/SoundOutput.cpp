#include "platform/SoundOutput.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMediaDevices>
#include <QSemaphore>
#include <QThread>
#include <QTimer>
#include <QtEndian>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "platform/WaveImage.h"

namespace platform {

namespace {

using std::chrono::microseconds;
using std::chrono::milliseconds;
using namespace std::chrono_literals;

// A synchronous caller waits at most this long past the sound's own length, so that a device that
// stalls can never hold the user interface for good.
constexpr auto kGrace = 3s;
// How soon the end of a pass is looked at again when the device is behind.
constexpr auto kRecheck = 10ms;
// Qt 6.4 drops its PulseAudio connection at exit without holding the lock of the connection's
// thread; if the server is still telling it about a stream that just closed, the two collide and
// libpulse aborts. Pausing this long after our last stream has gone lets that traffic settle.
constexpr auto kSettleBeforeExit = 200ms;
// A converted copy larger than this is not worth the memory: such a sound is refused.
constexpr qsizetype kMaxConvertedBytes = qsizetype{1} << 30;

microseconds PlayTime(qint64 bytes, const QAudioFormat& format) {
    const qint64 frames = bytes / format.bytesPerFrame();
    return microseconds(frames * 1'000'000 / format.sampleRate());
}

float ReadSample(const WaveImage& image, qint64 frame, int channel) {
    const char* at = image.samples.constData() + frame * image.BytesPerFrame() +
                     channel * (image.bitsPerSample / 8);
    if (image.bitsPerSample == 8) {
        return (static_cast<quint8>(*at) - 128) / 128.0f;
    }
    qint16 value = 0;
    std::memcpy(&value, at, sizeof value);
    return qFromLittleEndian(value) / 32768.0f;
}

// One output channel's value at an input frame: mono feeds the first two channels, stereo to mono
// is mixed down, and any further channel (centre, surround) stays silent.
float ChannelSample(const WaveImage& image, qint64 frame, int channel, int outChannels) {
    if (channel >= 2) {
        return 0.0f;
    }
    if (image.channels == 1) {
        return ReadSample(image, frame, 0);
    }
    if (outChannels == 1) {
        return (ReadSample(image, frame, 0) + ReadSample(image, frame, 1)) / 2;
    }
    return ReadSample(image, frame, channel);
}

template <typename T>
void Store(char* at, T value) {
    std::memcpy(at, &value, sizeof value);
}

void WriteSample(char* at, QAudioFormat::SampleFormat format, float value) {
    const double v = std::clamp(static_cast<double>(value), -1.0, 1.0);
    switch (format) {
        case QAudioFormat::UInt8:
            Store(at, static_cast<quint8>(std::clamp(std::lround(v * 128) + 128, 0L, 255L)));
            break;
        case QAudioFormat::Int16:
            Store(at, static_cast<qint16>(std::clamp(std::lround(v * 32768), -32768L, 32767L)));
            break;
        case QAudioFormat::Int32:
            Store(at, static_cast<qint32>(std::clamp(std::llround(v * 2147483648.0),
                                                     qint64{std::numeric_limits<qint32>::min()},
                                                     qint64{std::numeric_limits<qint32>::max()})));
            break;
        default:
            Store(at, static_cast<float>(v));
            break;
    }
}

// Tells callers that wait for a synchronous sound when its pass has been heard. Tickets grow with
// each request; ending one ends every ticket before it too.
class Completion {
public:
    void Finish(quint64 ticket) {
        {
            const std::lock_guard lock(mutex_);
            finished_ = std::max(finished_, ticket);
        }
        ended_.notify_all();
    }

    void Wait(quint64 ticket, microseconds bound) {
        std::unique_lock lock(mutex_);
        ended_.wait_for(lock, bound, [&] { return finished_ >= ticket; });
    }

private:
    std::mutex mutex_;
    std::condition_variable ended_;
    quint64 finished_ = 0;
};

// Hands out the samples over and over: the sink never meets an end, so the repeat has no gap.
class LoopingSource final : public QIODevice {
public:
    explicit LoopingSource(QByteArray samples) : samples_(std::move(samples)) {}

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return samples_.size() + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        qint64 done = 0;
        while (done < maxSize) {
            const qint64 n = std::min(maxSize - done, samples_.size() - pos_);
            std::memcpy(data + done, samples_.constData() + pos_, n);
            done += n;
            pos_ = (pos_ + n) % samples_.size();
        }
        return done;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    const QByteArray samples_;  // never empty: an image has at least one frame
    qint64 pos_ = 0;
};

// Plays one sound at a time. Lives on the output thread, where its sink, the sink's source and its
// timer are made and destroyed.
class SoundPlayer final : public QObject {
public:
    explicit SoundPlayer(Completion& completion) : completion_(completion) {
        passEnd_.setSingleShot(true);
        passEnd_.setTimerType(Qt::PreciseTimer);
        connect(&passEnd_, &QTimer::timeout, this, &SoundPlayer::CheckPassEnd);
    }
    ~SoundPlayer() override { Stop(); }

    // Stops what plays and starts the image. Returns the request's ticket, or 0 when the device
    // does not take the sound.
    quint64 Start(const QAudioDevice& device, const WaveImage& image, bool loop) {
        Stop();
        const quint64 ticket = ++lastTicket_;

        QAudioFormat format;
        format.setSampleRate(image.sampleRate);
        format.setChannelCount(image.channels);
        format.setSampleFormat(image.bitsPerSample == 8 ? QAudioFormat::UInt8
                                                        : QAudioFormat::Int16);
        QByteArray samples = image.samples;
        if (!device.isFormatSupported(format)) {
            format = device.preferredFormat();
            samples = ConvertSamples(image, format);
            if (samples.isEmpty()) {
                completion_.Finish(ticket);
                return 0;
            }
        }

        loop_ = loop;
        passLength_ = PlayTime(samples.size(), format);
        if (loop) {
            source_ = std::make_unique<LoopingSource>(std::move(samples));
        } else {
            auto buffer = std::make_unique<QBuffer>();
            buffer->setData(samples);
            source_ = std::move(buffer);
        }
        source_->open(QIODevice::ReadOnly);
        sink_ = std::make_unique<QAudioSink>(device, format);
        connect(sink_.get(), &QAudioSink::stateChanged, this, &SoundPlayer::StateChanged);
        ticket_ = ticket;
        sink_->start(source_.get());
        if (sink_->error() != QAudio::NoError || sink_->state() == QAudio::StoppedState) {
            Stop();
            return 0;
        }
        // A device that never gets there must not keep us looking forever.
        giveUp_.setRemainingTime(std::chrono::ceil<milliseconds>(passLength_ + kGrace));
        ArmPassEnd(passLength_);
        return ticket;
    }

    // Ends the sound that plays, if any, and releases its stream. The sink's destructor handles
    // pending events, which may start the next sound from in here: so only locals are torn down
    // after that point, and the waiting caller is told last.
    void Stop() {
        passEnd_.stop();
        const quint64 ticket = std::exchange(ticket_, 0);
        std::unique_ptr<QAudioSink> sink = std::move(sink_);
        const std::unique_ptr<QIODevice> source = std::move(source_);
        if (sink) {
            sink->disconnect(this);
            sink->stop();
            sink.reset();
        }
        if (ticket != 0) {
            completion_.Finish(ticket);
        }
    }

private:
    void EndPass() {
        if (ticket_ != 0) {
            completion_.Finish(ticket_);
            ticket_ = 0;
        }
    }

    // The timer takes an int of milliseconds: very long sounds are looked at again on the way.
    void ArmPassEnd(microseconds remaining) {
        passEnd_.start(std::clamp(std::chrono::ceil<milliseconds>(remaining),
                                  milliseconds(kRecheck), milliseconds(1h)));
    }

    // The sink goes idle once it has handed its last bytes to the server, while they are still
    // ahead of the speaker; what has really been played is its processed time, so that decides.
    void CheckPassEnd() {
        if (!sink_) {
            return;
        }
        const microseconds played(sink_->processedUSecs());
        if (played < passLength_ && !giveUp_.hasExpired()) {
            ArmPassEnd(passLength_ - played);
            return;
        }
        if (loop_) {
            EndPass();
        } else {
            Stop();
        }
    }

    void StateChanged(QAudio::State state) {
        if (state == QAudio::StoppedState && sink_ && sink_->error() != QAudio::NoError) {
            // The server went away or refused the stream: nothing more will be heard.
            passEnd_.stop();
            EndPass();
        }
    }

    Completion& completion_;
    QTimer passEnd_;
    QDeadlineTimer giveUp_;
    quint64 lastTicket_ = 0;
    quint64 ticket_ = 0;  // the request playing its first pass, 0 once that has been heard
    bool loop_ = false;
    microseconds passLength_{0};
    std::unique_ptr<QIODevice> source_;
    std::unique_ptr<QAudioSink> sink_;  // declared after its source, so it goes first
};

// The thread the sound plays on, with its player, which lives and dies on it.
class OutputThread final : public QThread {
public:
    OutputThread() {
        setObjectName(QStringLiteral("Sound output"));
        start();
        ready_.acquire();
    }
    ~OutputThread() override {
        quit();
        wait();
    }

    quint64 Start(const QAudioDevice& device, const WaveImage& image, bool loop) {
        quint64 ticket = 0;
        QMetaObject::invokeMethod(
            player_, [&] { return player_->Start(device, image, loop); },
            Qt::BlockingQueuedConnection, &ticket);
        return ticket;
    }

    void WaitForPass(quint64 ticket, microseconds bound) { completion_.Wait(ticket, bound); }

protected:
    void run() override {
        SoundPlayer player(completion_);
        player_ = &player;
        ready_.release();
        exec();
    }

private:
    Completion completion_;
    QSemaphore ready_;
    SoundPlayer* player_ = nullptr;  // set before ready_ is released, used until quit()
};

// The documented seam and the one process-wide output.
struct Output {
    std::mutex mutex;
    SoundHook hook;
    std::unique_ptr<OutputThread> thread;
    std::uint64_t requests = 0;
    bool played = false;  // a stream has been opened on the server
};

Output& TheOutput() {
    static Output output;
    return output;
}

SoundHook CurrentHook() {
    Output& output = TheOutput();
    const std::lock_guard lock(output.mutex);
    return output.hook;
}

// Runs as the application object is destroyed: the thread and its sink must not outlive it.
void ShutDownOutput() {
    bool played = false;
    {
        std::unique_ptr<OutputThread> thread;
        Output& output = TheOutput();
        const std::lock_guard lock(output.mutex);
        thread = std::move(output.thread);
        played = std::exchange(output.played, false);
    }  // joined here, outside the lock
    if (played) {
        std::this_thread::sleep_for(kSettleBeforeExit);
    }
}

OutputThread& StartedOutput() {
    Output& output = TheOutput();
    const std::lock_guard lock(output.mutex);
    ++output.requests;
    if (!output.thread) {
        output.thread = std::make_unique<OutputThread>();
        qAddPostRoutine(ShutDownOutput);
    }
    return *output.thread;
}

void MarkPlayed() {
    Output& output = TheOutput();
    const std::lock_guard lock(output.mutex);
    output.played = true;
}

}  // namespace

bool PlayWaveImage(QByteArrayView image, unsigned flags) {
    if (const SoundHook hook = CurrentHook()) {
        return hook(image.toByteArray(), flags);
    }
    if ((flags & SND_MEMORY) == 0) {
        return false;
    }
    const std::optional<WaveImage> wave = ParseWaveImage(image);
    // The output's thread ends with the application object: without one there is none.
    if (!wave || QCoreApplication::instance() == nullptr) {
        return false;
    }
    OutputThread& output = StartedOutput();
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        return false;
    }
    const quint64 ticket = output.Start(device, *wave, (flags & SND_LOOP) != 0);
    if (ticket == 0) {
        return false;
    }
    MarkPlayed();
    if ((flags & SND_ASYNC) == 0) {
        // Looped and synchronous would never return: the caller gets back control after the first
        // pass, and the loop goes on until the next request.
        output.WaitForPass(ticket, microseconds(wave->DurationMs() * 1000) + kGrace);
    }
    return true;
}

void SetSoundHook(SoundHook hook) {
    Output& output = TheOutput();
    const std::lock_guard lock(output.mutex);
    output.hook = std::move(hook);
}

std::uint64_t SoundOutputRequestCount() {
    Output& output = TheOutput();
    const std::lock_guard lock(output.mutex);
    return output.requests;
}

QByteArray ConvertSamples(const WaveImage& image, const QAudioFormat& format) {
    const int outChannels = format.channelCount();
    const int outRate = format.sampleRate();
    const qint64 inFrames = image.FrameCount();
    if (outChannels < 1 || outRate < 1 || format.sampleFormat() == QAudioFormat::Unknown ||
        image.sampleRate < 1 || inFrames < 1) {
        return {};
    }
    const qint64 outFrames = std::max<qint64>(1, inFrames * outRate / image.sampleRate);
    if (outFrames > kMaxConvertedBytes / format.bytesPerFrame()) {
        return {};
    }
    QByteArray out(outFrames * format.bytesPerFrame(), Qt::Uninitialized);
    const double step = static_cast<double>(image.sampleRate) / outRate;
    for (qint64 j = 0; j < outFrames; ++j) {
        const double pos = j * step;
        const qint64 i0 = std::min(static_cast<qint64>(pos), inFrames - 1);
        const qint64 i1 = std::min(i0 + 1, inFrames - 1);
        const auto frac = static_cast<float>(pos - i0);
        char* frame = out.data() + j * format.bytesPerFrame();
        for (int c = 0; c < outChannels; ++c) {
            const float a = ChannelSample(image, i0, c, outChannels);
            const float b = ChannelSample(image, i1, c, outChannels);
            WriteSample(frame + c * format.bytesPerSample(), format.sampleFormat(),
                        a + (b - a) * frac);
        }
    }
    return out;
}

}  // namespace platform
