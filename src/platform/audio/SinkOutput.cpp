// The audio module: plays wave images through a QAudioSink on a thread of its own. The program
// opens it on its first sound (see AudioOutput.h).

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QDeadlineTimer>
#include <QMediaDevices>
#include <QSemaphore>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/AudioOutput.h"
#include "platform/WaveImage.h"
#include "platform/audio/ConvertSamples.h"
#include "platform/audio/SampleSource.h"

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

microseconds PlayTime(qint64 bytes, const QAudioFormat& format) {
    const qint64 frames = bytes / format.bytesPerFrame();
    return microseconds(frames * 1'000'000 / format.sampleRate());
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
        const char silence = format.sampleFormat() == QAudioFormat::UInt8 ? '\x80' : '\0';
        source_ = std::make_unique<SampleSource>(std::move(samples), loop, silence);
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
        const std::unique_ptr<SampleSource> source = std::move(source_);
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

    // What has really been played is the sink's processed time: once it covers the pass, the
    // sound has been heard (the source goes on with silence until the sink is stopped here).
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
    std::unique_ptr<SampleSource> source_;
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

// The default output device, played through the thread above.
class SinkOutput final : public AudioOutput {
public:
    ~SinkOutput() override {
        thread_.reset();
        if (played_) {
            std::this_thread::sleep_for(kSettleBeforeExit);
        }
    }

    bool Play(const WaveImage& image, bool loop, bool waitForPass) override {
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull()) {
            return false;
        }
        const quint64 ticket = thread_->Start(device, image, loop);
        if (ticket == 0) {
            return false;
        }
        played_ = true;
        if (waitForPass) {
            thread_->WaitForPass(ticket, microseconds(image.DurationMs() * 1000) + kGrace);
        }
        return true;
    }

private:
    std::unique_ptr<OutputThread> thread_ = std::make_unique<OutputThread>();
    std::atomic<bool> played_ = false;  // a stream has been opened on the server
};

}  // namespace

}  // namespace platform

// The module's entry point; its name is kCreateAudioOutput.
extern "C" Q_DECL_EXPORT platform::AudioOutput* TumbixCreateAudioOutput() {
    return new platform::SinkOutput;
}
