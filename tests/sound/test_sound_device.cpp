// Real sound through the private server of scripts/with-sound-server: what is played on its null
// sink is recorded from the sink's monitor, and the recording's frame count serves as the clock.

#include <gmock/gmock.h>

#include <QAudioFormat>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>
#include <QThread>
#include <QtEndian>
#if defined(Q_OS_LINUX)
#include <dlfcn.h>
#endif
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "DialogDriver.h"
#include "Seams.h"
#include "SettingsSeam.h"
#include "WaveBytes.h"
#include "platform/PaintBox.h"
#include "platform/RzButton.h"
#include "platform/RzCheckBox.h"
#include "platform/SoundOutput.h"
#include "platform/WaveImage.h"
#include "platform/audio/ConvertSamples.h"
#include "uMain.h"
#include "uOptions.h"

using namespace platform;
using namespace std::chrono_literals;

namespace {

constexpr int kRate = 11025;  // of the recording, mono
constexpr qint64 FramesOf(int ms) {
    return qint64{ms} * kRate / 1000;
}
constexpr qint64 MsOf(qint64 frames) {
    return frames * 1000 / kRate;
}

// Anything louder than this is sound: low, so that quiet fades still count.
constexpr int kThreshold = 24;
constexpr qint64 kTolerance = FramesOf(80);
// How long the recording may lag behind what the server plays, and a stop takes to be heard.
constexpr qint64 kLatency = FramesOf(80);

struct Stretch {
    qint64 begin = 0;
    qint64 end = 0;
    qint64 Length() const { return end - begin; }
};

// From the first to the last loud frame in [from, to), if there is any.
std::optional<Stretch> Sound(const std::vector<qint16>& samples, qint64 from, qint64 to = -1) {
    if (to < 0 || to > qint64(samples.size())) {
        to = samples.size();
    }
    std::optional<Stretch> sound;
    for (qint64 i = std::max<qint64>(from, 0); i < to; ++i) {
        if (std::abs(samples[i]) > kThreshold) {
            if (!sound) {
                sound = Stretch{i, i + 1};
            }
            sound->end = i + 1;
        }
    }
    return sound;
}

std::vector<qint16> Int16Samples(const QByteArray& bytes) {
    std::vector<qint16> samples(bytes.size() / 2);
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] = qFromLittleEndian<qint16>(bytes.constData() + 2 * i);
    }
    return samples;
}

QAudioFormat RecordingFormat() {
    QAudioFormat format;
    format.setSampleRate(kRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

// One of the program's sounds, with the length of its audible part as the recording will see it.
struct ProgramSound {
    QByteArray image;
    qint64 frames = 0;   // its whole length at the recording's rate
    qint64 audible = 0;  // from its first to its last frame above the threshold
};

ProgramSound Load(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    ProgramSound sound;
    sound.image = file.readAll();
    const std::optional<WaveImage> wave = ParseWaveImage(sound.image);
    EXPECT_TRUE(wave.has_value()) << path.toStdString();
    if (wave) {
        const std::vector<qint16> samples = Int16Samples(ConvertSamples(*wave, RecordingFormat()));
        sound.frames = samples.size();
        const std::optional<Stretch> audible = Sound(samples, 0);
        sound.audible = audible ? audible->Length() : 0;
    }
    return sound;
}

// A short silent image, to stop whatever plays.
QByteArray Silence() {
    return wavebytes::PcmWave(wavebytes::Pcm(1, 11025, 8), QByteArray(220, '\x80'));
}

// Records the null sink's monitor, mono 16-bit at kRate, for as long as it lives. Reading goes on
// while the test's thread is held by a synchronous play, so the pipe never fills up.
class Recorder {
public:
    Recorder() : reader_(QThread::create([this] { Read(); })) { reader_->start(); }
    ~Recorder() {
        reader_->requestInterruption();
        reader_->wait();
    }

    // The stream is live once its first bytes arrive.
    bool WaitUntilLive() { return RecordUntil(1); }

    // What has arrived so far, without waiting.
    qint64 Frames() {
        const std::lock_guard lock(mutex_);
        return bytes_.size() / 2;
    }

    // Waits for the recording to reach the frame count.
    bool RecordUntil(qint64 frames) {
        std::unique_lock lock(mutex_);
        return arrived_.wait_for(lock, 20s, [&] {
            return ended_ || bytes_.size() / 2 >= frames;
        }) && bytes_.size() / 2 >= frames;
    }

    std::vector<qint16> Samples() {
        const std::lock_guard lock(mutex_);
        return Int16Samples(bytes_);
    }

private:
    // On the reader thread.
    void Read() {
        QProcess parec;
        parec.start(QStringLiteral("parec"),
                    {"--raw", "--format=s16le", "--channels=1", "--rate=11025", "--latency-msec=10",
                     "-d", "tumbix_null.monitor"});
        parec.waitForStarted(10000);
        while (!QThread::currentThread()->isInterruptionRequested() &&
               parec.state() == QProcess::Running) {
            if (parec.waitForReadyRead(50)) {
                const QByteArray chunk = parec.readAllStandardOutput();
                const std::lock_guard lock(mutex_);
                bytes_ += chunk;
                arrived_.notify_all();
            }
        }
        parec.kill();
        parec.waitForFinished(10000);
        const std::lock_guard lock(mutex_);
        ended_ = true;
        arrived_.notify_all();
    }

    std::mutex mutex_;
    std::condition_variable arrived_;
    QByteArray bytes_;
    bool ended_ = false;
    const std::unique_ptr<QThread> reader_;
};

class SoundDevice : public ::testing::Test {
protected:
    // One recording for the suite: the monitor may take a while to deliver its first bytes.
    static void SetUpTestSuite() { recorder_ = std::make_unique<Recorder>(); }
    static void TearDownTestSuite() { recorder_.reset(); }

    void SetUp() override {
        ASSERT_TRUE(recorder_->WaitUntilLive()) << "no recording from tumbix_null.monitor";
        // Start from silence: nothing is left over from the test before.
        ASSERT_TRUE(PlayWaveImage(Silence(), SND_MEMORY | SND_SYNC));
    }
    void TearDown() override { PlayWaveImage(Silence(), SND_MEMORY | SND_SYNC); }

    static const ProgramSound& Clap() {
        static const ProgramSound sound = Load(":/assets/CLAP.WAV");
        return sound;
    }
    static const ProgramSound& Whoosh() {
        static const ProgramSound sound = Load(":/assets/WHOOSH.WAV");
        return sound;
    }

    static inline std::unique_ptr<Recorder> recorder_;
};

struct Named {
    const char* name;
    const char* path;
    int ms;
};

void PrintTo(const Named& sound, std::ostream* os) {
    *os << sound.path;
}

class ProgramSoundTest : public SoundDevice, public ::testing::WithParamInterface<Named> {};

TEST_P(ProgramSoundTest, SyncPlayIsHeardForItsLengthAndReturnsAtItsEnd) {
    const ProgramSound sound = Load(GetParam().path);
    ASSERT_GT(sound.audible, 0);
    EXPECT_NEAR(MsOf(sound.frames), GetParam().ms, 10);

    const qint64 before = recorder_->Frames();
    ASSERT_TRUE(PlayWaveImage(sound.image, SND_MEMORY | SND_SYNC));
    const qint64 returned = recorder_->Frames();
    ASSERT_TRUE(recorder_->RecordUntil(returned + FramesOf(400)));

    const std::optional<Stretch> heard = Sound(recorder_->Samples(), before);
    ASSERT_TRUE(heard.has_value());
    EXPECT_NEAR(heard->Length(), sound.audible, kTolerance)
        << "heard " << MsOf(heard->Length()) << " ms of " << MsOf(sound.audible) << " ms";
    // Returned once all of it had been played, not when the last bytes were handed over.
    EXPECT_GE(returned - before, sound.audible - kTolerance)
        << "returned after " << MsOf(returned - before) << " ms";
    EXPECT_LE(heard->end, returned + kLatency)
        << "sound went on " << MsOf(heard->end - returned) << " ms after the call returned";
}

INSTANTIATE_TEST_SUITE_P(SoundDevice, ProgramSoundTest,
                         ::testing::Values(Named{"Lowbatt", ":/assets/Lowbatt.wav", 320},
                                           Named{"Whoosh", ":/assets/WHOOSH.WAV", 160},
                                           Named{"Clap", ":/assets/CLAP.WAV", 2910}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoundDevice, AsyncReturnsWhileTheSoundPlaysOn) {
    const qint64 before = recorder_->Frames();
    ASSERT_TRUE(PlayWaveImage(Clap().image, SND_MEMORY | SND_ASYNC));
    const qint64 returned = recorder_->Frames();
    EXPECT_LT(returned - before, Clap().audible / 4);

    ASSERT_TRUE(recorder_->RecordUntil(before + Clap().frames + FramesOf(500)));
    const std::optional<Stretch> heard = Sound(recorder_->Samples(), before);
    ASSERT_TRUE(heard.has_value());
    EXPECT_NEAR(heard->Length(), Clap().audible, kTolerance);
    EXPECT_GT(heard->end, returned + Clap().audible / 2);
}

TEST_F(SoundDevice, NewRequestStopsTheSoundPlaying) {
    const qint64 before = recorder_->Frames();
    ASSERT_TRUE(PlayWaveImage(Clap().image, SND_MEMORY | SND_ASYNC));
    ASSERT_TRUE(recorder_->RecordUntil(before + FramesOf(300)));
    ASSERT_TRUE(PlayWaveImage(Whoosh().image, SND_MEMORY | SND_ASYNC));
    ASSERT_TRUE(recorder_->RecordUntil(before + Clap().frames + FramesOf(500)));

    const std::optional<Stretch> heard = Sound(recorder_->Samples(), before);
    ASSERT_TRUE(heard.has_value());
    EXPECT_GE(heard->Length(), Whoosh().audible);
    EXPECT_LT(heard->Length(), Clap().audible / 2)
        << "heard " << MsOf(heard->Length()) << " ms; the clap alone is " << MsOf(Clap().audible)
        << " ms";
}

// Sound in every stretch of one pass's length from `begin` up to `end`.
void ExpectSoundThroughout(const std::vector<qint16>& samples, qint64 begin, qint64 end,
                           qint64 pass) {
    for (qint64 at = begin; at + pass <= end; at += pass) {
        EXPECT_TRUE(Sound(samples, at, at + pass).has_value())
            << "silence from " << MsOf(at - begin) << " ms into the loop";
    }
}

TEST_F(SoundDevice, LoopGoesOnUntilTheNextRequest) {
    const qint64 pass = Whoosh().frames;
    const qint64 before = recorder_->Frames();
    ASSERT_TRUE(PlayWaveImage(Whoosh().image, SND_MEMORY | SND_ASYNC | SND_LOOP));
    ASSERT_TRUE(recorder_->RecordUntil(before + 4 * pass + kLatency));
    ASSERT_TRUE(PlayWaveImage(Silence(), SND_MEMORY | SND_SYNC));
    const qint64 stopped = recorder_->Frames();
    ASSERT_TRUE(recorder_->RecordUntil(stopped + FramesOf(500)));

    const std::vector<qint16> samples = recorder_->Samples();
    const std::optional<Stretch> heard = Sound(samples, before);
    ASSERT_TRUE(heard.has_value());
    EXPECT_GE(heard->Length(), 3 * pass);
    ExpectSoundThroughout(samples, heard->begin, heard->begin + 3 * pass, pass);
    EXPECT_LE(heard->end, stopped + kLatency)
        << "the loop went on " << MsOf(heard->end - stopped) << " ms after the next request";
}

// Looped and synchronous comes back after the first pass, and the loop goes on.
TEST_F(SoundDevice, LoopedSyncReturnsAfterTheFirstPass) {
    const qint64 pass = Whoosh().frames;
    const qint64 before = recorder_->Frames();
    ASSERT_TRUE(PlayWaveImage(Whoosh().image, SND_MEMORY | SND_SYNC | SND_LOOP));
    const qint64 returned = recorder_->Frames();
    ASSERT_TRUE(recorder_->RecordUntil(returned + 3 * pass));
    ASSERT_TRUE(PlayWaveImage(Silence(), SND_MEMORY | SND_SYNC));

    const std::vector<qint16> samples = recorder_->Samples();
    const std::optional<Stretch> heard = Sound(samples, before);
    ASSERT_TRUE(heard.has_value());
    EXPECT_GE(returned - before, Whoosh().audible - kTolerance);
    EXPECT_LT(returned - heard->begin, 2 * pass);
    ExpectSoundThroughout(samples, returned, returned + 3 * pass, pass);
}

#if defined(Q_OS_LINUX)
// Every drain of a stream that Qt asks of PulseAudio passes through here on its way (this program
// defines the function, so Qt's calls bind to it). When a sink's source comes to an end, Qt 6.4's
// PulseAudio sink asks for a drain with a callback to the sink itself; the callback can arrive
// after the sink has been destroyed and crashes the program.
std::atomic<int> drains{0};
std::atomic<int> drainsCallingBack{0};

extern "C" void* pa_stream_drain(void* stream, void* callback, void* userdata) {
    using Drain = void* (*)(void*, void*, void*);
    // Qt's PulseAudio library came with the audio module, which keeps it out of the global scope.
    static const auto real = reinterpret_cast<Drain>(
        dlsym(dlopen("libpulse.so.0", RTLD_LAZY | RTLD_NOLOAD), "pa_stream_drain"));
    ++drains;
    if (userdata != nullptr) {
        ++drainsCallingBack;
    }
    return real(stream, callback, userdata);
}

// Sounds that end by themselves, each followed by time in which the server runs dry: no drain
// may carry a callback to a sink.
TEST_F(SoundDevice, SoundsThatEndLeaveNoCallbackToTheirSink) {
    const int drainsBefore = drains;
    const int callingBackBefore = drainsCallingBack;
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(PlayWaveImage(Whoosh().image, SND_MEMORY | SND_SYNC));
        ASSERT_TRUE(recorder_->RecordUntil(recorder_->Frames() + FramesOf(200)));
    }
    EXPECT_GT(drains - drainsBefore, 0) << "no drain was seen: the check would see nothing";
    EXPECT_EQ(drainsCallingBack - callingBackBefore, 0);
}
#endif

// Runs one test of this program in a fresh process, where the output has not been set up yet,
// and hands back its output.
QString RunChild(const char* test, const QProcessEnvironment& environment, int* exitCode) {
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_also_run_disabled_tests"),
                 QStringLiteral("--gtest_filter=") + test});
    const bool finished = child.waitForFinished(60000);
    const QString output = QString::fromLocal8Bit(child.readAll());
    if (!finished) {
        child.kill();
        child.waitForFinished();
    }
    *exitCode = finished && child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
    return output;
}

void ExpectChildPassed(const char* test, const QProcessEnvironment& environment) {
    int exitCode = 0;
    const QString output = RunChild(test, environment, &exitCode);
    std::cout << output.toStdString();
    EXPECT_EQ(exitCode, 0) << "the child did not pass or did not finish";
    EXPECT_THAT(output.toStdString(), testing::HasSubstr("[  PASSED  ] 1 test"));
}

TEST(SoundDeviceProcess, FirstAndLaterRequestsInAFreshProcess) {
    ExpectChildPassed("SoundDeviceChild.DISABLED_FirstAndLaterRequests",
                      QProcessEnvironment::systemEnvironment());
}

QProcessEnvironment WithoutServer() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PULSE_SERVER"),
                       QStringLiteral("unix:/nonexistent/tumbix-no-server"));
    return environment;
}

TEST(SoundDeviceProcess, WithoutServerReturnsFalseAndDoesNotHang) {
    ExpectChildPassed("SoundDeviceChild.DISABLED_NoServer", WithoutServer());
}

TEST(SoundDeviceProcess, WithoutServerTheGameShowsTheErrorAndGoesOn) {
    ExpectChildPassed("SoundDeviceChild.DISABLED_NoServerGame", WithoutServer());
}

double MsSince(const QElapsedTimer& timer) {
    return timer.nsecsElapsed() / 1e6;
}

// Only meaningful as the first thing a process does: run through SoundDeviceProcess. The times
// are printed for the record, not checked.
TEST(SoundDeviceChild, DISABLED_FirstAndLaterRequests) {
    ASSERT_EQ(SoundOutputRequestCount(), 0u);
    const QByteArray whoosh = Load(":/assets/WHOOSH.WAV").image;
    QElapsedTimer timer;
    timer.start();
    ASSERT_TRUE(PlayWaveImage(whoosh, SND_MEMORY | SND_ASYNC));
    std::cout << "first request (opens the device), async: " << MsSince(timer) << " ms\n";
    for (const char* path : {":/assets/CLAP.WAV", ":/assets/Lowbatt.wav", ":/assets/WHOOSH.WAV"}) {
        const QByteArray image = Load(path).image;
        timer.start();
        ASSERT_TRUE(PlayWaveImage(image, SND_MEMORY | SND_ASYNC));
        std::cout << "later request, async, " << path << ": " << MsSince(timer) << " ms\n";
    }
    ASSERT_TRUE(PlayWaveImage(Silence(), SND_MEMORY | SND_SYNC));
}

TEST(SoundDeviceChild, DISABLED_NoServer) {
    ASSERT_EQ(qgetenv("PULSE_SERVER"), "unix:/nonexistent/tumbix-no-server");
    const QByteArray whoosh = Load(":/assets/WHOOSH.WAV").image;
    for (const unsigned flags : std::initializer_list<unsigned>{
             SND_ASYNC, SND_SYNC, SND_ASYNC | SND_LOOP, SND_SYNC | SND_LOOP}) {
        QElapsedTimer timer;
        timer.start();
        EXPECT_FALSE(PlayWaveImage(whoosh, SND_MEMORY | flags));
        std::cout << "no server, flags " << flags << ": false after " << MsSince(timer) << " ms\n";
    }
}

// The real main window with sound on and no device: each refused press shows the error box and
// the game goes on; once sound is turned off in Options no box comes any more.
TEST(SoundDeviceChild, DISABLED_NoServerGame) {
    ASSERT_EQ(qgetenv("PULSE_SERVER"), "unix:/nonexistent/tumbix-no-server");
    const TemporarySettings settings;
    MessageRecorder messages;
    TfrmMain frm;
    frm.FSoundOn = true;
    // Nothing selected: a click on an empty cell is refused with the invalid-move sound.
    const auto clickEmptyCell = [&frm] {
        int cell = 0;
        while (frm.FBoard.FCells[cell] >= 0) {
            ++cell;
        }
        const QPoint at = frm.CellCoords(cell);
        QTest::mouseClick(frm.pbGrid, Qt::LeftButton, {},
                          QPoint(27 * at.x() + 13, 27 * at.y() + 13));
    };
    clickEmptyCell();
    clickEmptyCell();
    EXPECT_THAT(messages.TakeErrors(),
                testing::ElementsAre("Error playing sound", "Error playing sound"));

    // The game goes on: a new game deals its balls.
    frm.NewGame();
    EXPECT_EQ(frm.FBoard.FFreeCells, frm.FCellCount - 5);
    EXPECT_THAT(messages.TakeErrors(), testing::IsEmpty());

    WhenActive<TfrmOptions>([](TfrmOptions& dialog) {
        QTest::mouseClick(dialog.chkEnableSound, Qt::LeftButton);
        QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
    });
    frm.Options1->trigger();
    EXPECT_FALSE(frm.FSoundOn);
    EXPECT_EQ(frm.FBoard.FFreeCells, frm.FCellCount - 5);
    clickEmptyCell();
    clickEmptyCell();
    EXPECT_THAT(messages.TakeErrors(), testing::IsEmpty());
}

}  // namespace
