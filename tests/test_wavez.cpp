/*
 * Tests for the wave component: its defaults, how Play turns pause and loop into a request and in
 * what order it fires OnPlay and raises errors, how SetWaveName keeps only the name and loads only
 * existing files, how LoadFromStream sizes its bytes, and the rules for SameData and for writing
 * Data against an ancestor form. Sound requests are observed through a recorder object, and
 * streaming goes through in-memory buffers. A trivial subclass checks that class identity matters
 * to the comparison rules.
 */
#include <gmock/gmock.h>

#include <QBuffer>
#include <QLocalServer>
#include <QTemporaryDir>
#include <memory>

#include "Seams.h"
#include "Wavez.h"
#include "platform/Filer.h"

using ::testing::ElementsAre;

namespace {
// A wave component of another class, for the class rules of SameData.
class TLoudWaveFile : public TWaveFile {
public:
    using TWaveFile::TWaveFile;
};

// Wraps the bytes in a read-only buffer seeked to `position`, to show that loading depends on the
// stream's size as well as its position.
void Load(TWaveFile& wave, QByteArray bytes, qint64 position = 0) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    buffer.seek(position);
    wave.LoadFromStream(buffer);
}

// Creates the missing parent folders first, so nested relative paths such as
// "sounds/deep/Ding.wav" work.
QString WriteFile(const QTemporaryDir& dir, const QString& relative, const QByteArray& bytes) {
    const QString path = dir.filePath(relative);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

// Whether "Data" is written for wave with the given ancestor.
bool WritesData(TWaveFile& wave, const QObject* ancestorOwner) {
    QObject owner;
    // The component needs an owner to be written as part of a root component, and a name to be
    // matched against the ancestor's child.
    wave.setParent(&owner);
    wave.setObjectName("wve");
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    TWriter(buffer).WriteRootComponent("TForm", "Form", owner, ancestorOwner);
    // Detached before `owner` is destroyed: a QObject deletes its children, and `wave` belongs to
    // the caller.
    wave.setParent(nullptr);
    // The literal is split because "\x04Data" would read the hex digits "Da" into the escape. The
    // 4 is the length of the property name.
    return out.contains(
        "\x04"
        "Data\x0A");
}
}  // namespace

TEST(WaveFile, NewComponentIsEmptyAsyncOnce) {
    const TWaveFile wave;
    EXPECT_TRUE(wave.IsEmpty());
    EXPECT_TRUE(wave.WaveName().isEmpty());
    EXPECT_EQ(wave.WavePause(), wpAsync);
    EXPECT_EQ(wave.WaveLoop(), wlNoLoop);
    EXPECT_FALSE(wave.OnPlay());
    EXPECT_FALSE(wave.OnStop());
}

// The flags follow the table: async adds 1 and looping adds 8, on a base of 4 (5 = 4+1, 13 =
// 4+1+8, 12 = 4+8).
TEST(WaveFile, PlayPassesTheImageWithTheFlagsOfPauseAndLoop) {
    const struct {
        TWavePause pause;
        TWaveLoop loop;
        unsigned flags;
    } cases[] = {{wpAsync, wlNoLoop, 5},
                 {wpAsync, wlLoop, 13},
                 {wpsSync, wlNoLoop, 4},
                 {wpsSync, wlLoop, 12}};
    for (const auto& c : cases) {
        SoundRecorder sound;
        TWaveFile wave;
        Load(wave, "RIFF-image");
        wave.SetWavePause(c.pause);
        wave.SetWaveLoop(c.loop);
        wave.Play();
        ASSERT_EQ(sound.requests.size(), 1u);
        EXPECT_EQ(sound.requests[0].flags, c.flags);
        EXPECT_EQ(sound.requests[0].image, "RIFF-image");
    }
}

// The missing data is caught before OnPlay runs, so the handler count and the request list both
// stay empty.
TEST(WaveFile, PlayWithoutDataFailsBeforeOnPlay) {
    SoundRecorder sound;
    TWaveFile wave;
    int onPlay = 0;
    wave.SetOnPlay([&onPlay](QObject*) { ++onPlay; });
    try {
        wave.Play();
        ADD_FAILURE() << "no error";
    } catch (const EWaveError& e) {
        EXPECT_EQ(e.Message(), "No wave data");
    }
    EXPECT_EQ(onPlay, 0);
    EXPECT_TRUE(sound.requests.empty());
}

TEST(WaveFile, RefusedSoundFailsAfterOnPlay) {
    // Constructed with false, the recorder makes the request fail, which Play reports as "Error
    // playing sound".
    SoundRecorder sound(false);
    TWaveFile wave;
    Load(wave, "bytes");
    std::vector<std::string> events;
    wave.SetOnPlay([&](QObject* sender) {
        EXPECT_EQ(sender, &wave);
        // Recorded inside the handler to prove that OnPlay runs before any request is made.
        events.push_back("OnPlay, requests " + std::to_string(sound.requests.size()));
    });
    try {
        wave.Play();
        ADD_FAILURE() << "no error";
    } catch (const EWaveError& e) {
        EXPECT_EQ(e.Message(), "Error playing sound");
    }
    EXPECT_THAT(events, ElementsAre("OnPlay, requests 0"));
    EXPECT_EQ(sound.requests.size(), 1u);
}

// The 5000-byte image is still intact in the request after the component is destroyed.
TEST(WaveFile, FreeingTheComponentLeavesTheRequestIntact) {
    SoundRecorder sound;
    auto wave = std::make_unique<TWaveFile>();
    Load(*wave, QByteArray(5000, 'w'));
    wave->Play();
    wave.reset();
    ASSERT_EQ(sound.requests.size(), 1u);
    EXPECT_EQ(sound.requests[0].image, QByteArray(5000, 'w'));
}

TEST(WaveFile, SetWaveNameKeepsTheNamePartAndLoadsAnExistingFile) {
    QTemporaryDir dir;
    const QString path = WriteFile(dir, "sounds/deep/Ding.wav", "file bytes");
    // Only the part after the last slash, backslash or drive colon is kept. Bytes are replaced
    // only when the full value names an existing file that is not a folder.
    const struct {
        QString value;
        const char* name;
        QByteArray held;  // after starting from "before"
    } cases[] = {
        {path, "Ding.wav", "file bytes"},
        {"C:\\Windows\\Media\\Chord.wav", "Chord.wav", "before"},  // no such file: only the name
        {"D:Tada.wav", "Tada.wav", "before"},
        {"plain.wav", "plain.wav", "before"},
        {dir.filePath("sounds"), "sounds", "before"},  // a folder is no sound file
    };
    for (const auto& c : cases) {
        TWaveFile wave;
        Load(wave, "before");
        wave.SetWaveName(c.value);
        EXPECT_EQ(wave.WaveName(), c.name) << c.value.toStdString();
        EXPECT_EQ(HeldBytes(wave), c.held) << c.value.toStdString();
    }
}

TEST(WaveFile, EmptyNameEmptiesTheComponent) {
    TWaveFile wave;
    Load(wave, "sound");
    wave.SetWaveName("x.wav");
    wave.SetWaveName("");
    EXPECT_TRUE(wave.WaveName().isEmpty());
    EXPECT_TRUE(wave.IsEmpty());
}

// A listening local socket is a path that exists but cannot be opened as a file, so SetWaveName
// raises the open error and leaves the held bytes untouched.
TEST(WaveFile, FileThatExistsButCannotBeOpenedRaisesTheOpenError) {
    QTemporaryDir dir;
    QLocalServer socket;  // a socket file exists but cannot be opened as a file
    ASSERT_TRUE(socket.listen(dir.filePath("sock.wav")));
    TWaveFile wave;
    Load(wave, "kept");
    try {
        wave.SetWaveName(socket.fullServerName());
        ADD_FAILURE() << "no error";
    } catch (const EFOpenError& e) {
        EXPECT_TRUE(
            e.Message().startsWith("Cannot open file \"" + socket.fullServerName() + "\". "))
            << e.Message().toStdString();
    }
    EXPECT_EQ(HeldBytes(wave), "kept");
}

TEST(WaveFile, LoadFromStreamTakesTheWholeSizeWhateverThePosition) {
    TWaveFile wave;
    Load(wave, "0123456789", 4);
    // The size is the stream's whole size; the bytes come from the position on, the rest is 0.
    EXPECT_EQ(HeldBytes(wave), QByteArray("456789\0\0\0\0", 10));

    // An empty stream gives an empty component, not one that keeps the previous bytes.
    Load(wave, "");
    EXPECT_TRUE(wave.IsEmpty());
    EXPECT_EQ(HeldBytes(wave), "");
}

TEST(WaveFile, SameDataRules) {
    TWaveFile emptyA, emptyB, abc, abc2, abd, longer;
    TLoudWaveFile loudEmpty, loudAbc;
    QObject notAWave;
    Load(abc, "abc");
    Load(abc2, "abc");
    Load(abd, "abd");
    Load(longer, "abcd");
    Load(loudAbc, "abc");
    // Two empty components always match, whatever the other object is; a null or non-wave other
    // counts as empty. A non-empty one matches only the same class with the same bytes.
    const struct {
        const char* what;
        const TWaveFile& self;
        const QObject* other;
        bool same;
    } cases[] = {
        {"both empty", emptyA, &emptyB, true},
        {"both empty, other class", emptyA, &loudEmpty, true},
        {"one empty", emptyA, &abc, false},
        {"other empty", abc, &emptyA, false},
        {"same bytes", abc, &abc2, true},
        {"itself", abc, &abc, true},
        {"other bytes", abc, &abd, false},
        {"other length", abc, &longer, false},
        {"same bytes, other class", abc, &loudAbc, false},
        {"absent other, empty", emptyA, nullptr, true},
        {"absent other", abc, nullptr, false},
        {"no wave component, empty", emptyA, &notAWave, true},
        {"no wave component", abc, &notAWave, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.self.SameData(c.other), c.same) << c.what;
    }
}

TEST(WaveFile, DataIsWrittenByTheAncestorRules) {
    // Each case: this component's bytes, the ancestor form's component (by kind) and its bytes.
    enum class Ancestor { None, Wave, LoudWave, Other };
    const struct {
        const char* what;
        QByteArray bytes;
        Ancestor ancestor;
        QByteArray ancestorBytes;
        bool written;
    } cases[] = {
        {"no ancestor, empty", "", Ancestor::None, "", false},
        {"no ancestor, a sound", "abc", Ancestor::None, "", true},
        {"ancestor with the same sound", "abc", Ancestor::Wave, "abc", false},
        {"ancestor with another sound", "abc", Ancestor::Wave, "xyz", true},
        {"both empty", "", Ancestor::Wave, "", false},
        {"ancestor of a descendant class, same sound", "abc", Ancestor::LoudWave, "abc", true},
        {"ancestor that is no wave component", "", Ancestor::Other, "", true},
    };
    for (const auto& c : cases) {
        QObject ancestorOwner;
        switch (c.ancestor) {
            case Ancestor::None:
                break;
            case Ancestor::Wave:
                // The ancestor's component is owned by `ancestorOwner` and destroyed with it at
                // the end of each iteration.
                Load(*new TWaveFile(&ancestorOwner), c.ancestorBytes);
                break;
            case Ancestor::LoudWave:
                Load(*new TLoudWaveFile(&ancestorOwner), c.ancestorBytes);
                break;
            case Ancestor::Other:
                new TComponent(&ancestorOwner);
                break;
        }
        // Every child gets the name "wve", so the writer pairs it with `wave` by name.
        for (QObject* child : ancestorOwner.children()) {
            child->setObjectName("wve");
        }
        TWaveFile wave;
        Load(wave, c.bytes);
        // Data is skipped only when SameData says the ancestor's component already holds the same
        // bytes. An empty component with no ancestor is never written.
        EXPECT_EQ(WritesData(wave, c.ancestor == Ancestor::None ? nullptr : &ancestorOwner),
                  c.written)
            << c.what;
    }
}
