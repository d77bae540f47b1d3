/*
 * Checks that TWriter turns a tree of TWaveFile components into the binary form resource byte for
 * byte, and that TReader restores such a resource onto components that already exist. Bytes spells
 * out each expected resource, Write serializes an owner through a QBuffer, and AddWave creates a
 * named wave and can preload it with sound bytes. Round trips write one owner and read into a
 * second owner whose waves carry the same names, because the reader fills components it finds and
 * does not create them. Other tests cover damaged input, skipped unknown values, ancestor
 * differences and the embedded form resources.
 */
#include <gmock/gmock.h>

#include <QBuffer>
#include <QTemporaryDir>

#include "Wavez.h"
#include "platform/Exception.h"
#include "platform/Filer.h"

namespace {
// Builds expected resource bytes piece by piece.
class Bytes {
public:
    Bytes& Raw(QByteArrayView raw) {
        FBytes += raw.toByteArray();
        return *this;
    }
    Bytes& Byte(int b) {
        FBytes += char(b);
        return *this;
    }
    // A length byte followed by the text, so "WaveLoop" becomes 8 and then its eight letters; this
    // works only for texts shorter than 256 bytes.
    Bytes& Short(QByteArrayView text) { return Byte(int(text.size())).Raw(text); }
    Bytes& Int32(quint32 v) {
        // Least significant byte first: Int32(300) appends 2C 01 00 00, and Int32(3) appends 03 00
        // 00 00.
        return Byte(v & 0xFF).Byte((v >> 8) & 0xFF).Byte((v >> 16) & 0xFF).Byte(v >> 24);
    }
    const QByteArray& Get() const { return FBytes; }

private:
    QByteArray FBytes;
};

// With ancestorOwner set, the writer compares each component against its counterpart in the
// ancestor; the last test relies on this.
QByteArray Write(const QObject& owner, const QObject* ancestorOwner = nullptr) {
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    // The class and name given here must match FormStart and the 0xF1 header bytes in the tests
    // that build their expected bytes by hand.
    TWriter(buffer).WriteRootComponent("TTestForm", "TestForm", owner, ancestorOwner);
    return out;
}

// The wave gets owner as its Qt parent, so it is destroyed along with the owner on the test's
// stack.
TWaveFile* AddWave(QObject& owner, const QString& name, QByteArrayView data = {}) {
    auto* wave = new TWaveFile(&owner);
    wave->setObjectName(name);
    if (!data.isEmpty()) {
        // QBuffer needs a pointer to a QByteArray it can hold, so the view is copied before it is
        // read.
        QByteArray copy = data.toByteArray();
        QBuffer buffer(&copy);
        buffer.open(QIODevice::ReadOnly);
        wave->LoadFromStream(buffer);
    }
    return wave;
}

// The header of the test form with no properties of its own.
Bytes FormStart() {
    // The chain returns an lvalue reference to the temporary, so std::move is needed to move the
    // bytes into the result rather than copy them.
    return std::move(Bytes().Raw("TPF0").Short("TTestForm").Short("TestForm").Byte(0));
}
}  // namespace

TEST(Filer, WritesAWaveComponentInTheBinaryFormFormat) {
    QObject owner;
    TWaveFile* wave = AddWave(owner, "wveTest", "abc");
    wave->SetWaveLoop(wlLoop);
    wave->SetWavePause(wpsSync);
    wave->SetWaveName("Tst.wav");
    // The two positions pick different integer tags: 16 fits in one byte after tag 2, while 300
    // needs tag 3 and two bytes, 2C 01.
    wave->SetDesignPosition(16, 300);

    const QByteArray expected = FormStart()
                                    .Short("TWaveFile")
                                    .Short("wveTest")
                                    .Short("WaveLoop")
                                    .Byte(7)
                                    .Short("wlLoop")
                                    .Short("WaveName")
                                    .Byte(6)
                                    .Short("Tst.wav")
                                    .Short("WavePause")
                                    .Byte(7)
                                    .Short("wpsSync")
                                    .Short("Left")
                                    .Byte(2)
                                    .Byte(16)
                                    .Short("Top")
                                    .Byte(3)
                                    .Byte(0x2C)
                                    .Byte(0x01)
                                    .Short("Data")
                                    .Byte(10)
                                    .Int32(3)
                                    .Raw("abc")
                                    .Byte(0)  // end of properties
                                    .Byte(0)  // end of its components
                                    .Byte(0)  // end of the form's components
                                    .Get();
    // This equality also fixes the order of the properties: WaveLoop, WaveName, WavePause, Left,
    // Top, then Data.
    EXPECT_EQ(Write(owner), expected);
}

TEST(Filer, EnumerationsAreWrittenEvenAtTheirFirstValueAndEmptyDataIsNot) {
    QObject owner;
    // No sound bytes and no WaveName are set, so the expected bytes have no Data or WaveName
    // entry, while both enums and both zero positions are still written.
    AddWave(owner, "wveEmpty");
    const QByteArray expected = FormStart()
                                    .Short("TWaveFile")
                                    .Short("wveEmpty")
                                    .Short("WaveLoop")
                                    .Byte(7)
                                    .Short("wlNoLoop")
                                    .Short("WavePause")
                                    .Byte(7)
                                    .Short("wpAsync")
                                    .Short("Left")
                                    .Byte(2)
                                    .Byte(0)
                                    .Short("Top")
                                    .Byte(2)
                                    .Byte(0)
                                    .Byte(0)
                                    .Byte(0)
                                    .Byte(0)
                                    .Get();
    EXPECT_EQ(Write(owner), expected);
}

TEST(Filer, RoundTripRestoresEveryProperty) {
    QObject written;
    // A length of 70000 does not fit in 16 bits, so the binary length must be carried in all four
    // bytes.
    TWaveFile* a = AddWave(written, "wveA", QByteArray(70000, 'x'));  // a long count
    a->SetWaveName("Lowbatt.wav");
    // -200 is below the range of a signed byte and 70000 is above 16 bits, so both positions need
    // wider integer tags than the earlier tests.
    a->SetDesignPosition(-200, 70000);
    TWaveFile* b = AddWave(written, "wveB", QByteArray("\x00\x01\x02", 3));
    b->SetWaveLoop(wlLoop);
    b->SetWavePause(wpsSync);
    b->SetWaveName(QStringLiteral("Klänge\u263A.wav"));  // beyond Latin-1

    QObject read;
    TWaveFile* ra = AddWave(read, "wveA");
    // rb already holds "old sound", so comparing HeldBytes shows that reading replaces existing
    // bytes rather than appending to them.
    TWaveFile* rb = AddWave(read, "wveB", "old sound");
    TReader(Write(written)).ReadRootComponent(read);

    for (const auto& [w, r] : {std::pair{a, ra}, std::pair{b, rb}}) {
        EXPECT_EQ(r->WaveName(), w->WaveName());
        EXPECT_EQ(r->WaveLoop(), w->WaveLoop());
        EXPECT_EQ(r->WavePause(), w->WavePause());
        EXPECT_EQ(r->DesignLeft(), w->DesignLeft());
        EXPECT_EQ(r->DesignTop(), w->DesignTop());
        EXPECT_EQ(HeldBytes(*r), HeldBytes(*w));
        // After a completed read, no component may still be marked as loading.
        EXPECT_FALSE(r->IsLoading());
    }
}

// Each kind of text goes in the form that holds it whole: a short or long Latin-1 text, UTF-8
// beyond Latin-1, and UTF-16 code units for a text that UTF-8 cannot carry (a lone surrogate).
TEST(Filer, NamesOfEveryKindReadBackExactly) {
    // Each case pairs a name with the value type the writer must choose for it. The 300 characters
    // are too many for a one-byte length, and a lone surrogate has no UTF-8 form.
    const struct {
        const char* what;
        QString name;
        TValueType written;
    } cases[] = {
        {"short Latin-1", QStringLiteral("Kl\u00e4nge.wav"), TValueType::vaString},
        {"long Latin-1", QString(300, u'a'), TValueType::vaLString},
        {"beyond Latin-1", QStringLiteral("\u263A.wav"), TValueType::vaUTF8String},
        {"lone high surrogate", QString(QChar(0xD800)), TValueType::vaWString},
        {"lone low surrogate", QStringLiteral("a") + QChar(0xDC00) + QStringLiteral("b"),
         TValueType::vaWString},
    };
    for (const auto& c : cases) {
        QObject written;
        AddWave(written, "wve")->SetWaveName(c.name);
        const QByteArray resource = Write(written);
        // 0x08 is the length of "WaveName", so the tag is the property name followed by its
        // value-type byte.
        const QByteArray tag = "\x08WaveName" + QByteArray(1, char(c.written));
        EXPECT_TRUE(resource.contains(tag)) << c.what;

        QObject read;
        TWaveFile* wave = AddWave(read, "wve");
        TReader(resource).ReadRootComponent(read);
        EXPECT_EQ(wave->WaveName(), c.name) << c.what;
    }
}

TEST(Filer, AResourceWithoutDataLeavesTheComponentEmpty) {
    QObject written;
    AddWave(written, "wveQuiet")->SetWaveName("Quiet.wav");
    QObject read;
    TWaveFile* wave = AddWave(read, "wveQuiet");
    TReader(Write(written)).ReadRootComponent(read);
    // Because the resource has no Data entry, the read wave holds no bytes, and playing it must
    // raise EWaveError.
    EXPECT_TRUE(wave->IsEmpty());
    EXPECT_THROW(wave->Play(), EWaveError);
}

TEST(Filer, NameOfAnExistingFileIsOnlyRecordedWhileLoading) {
    QTemporaryDir dir;
    const QString path = dir.filePath("real.wav");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Only the file's existence matters here; its contents are not a usable wave.
        file.write("RIFF....");
    }
    QObject written;
    TWaveFile* source = AddWave(written, "wve");
    source->SetWaveName("x");
    const QByteArray resource = Write(written);
    // Put the whole path in place of "x": the resource names a file that exists.
    QByteArray patched = resource;
    // The 12 bytes are the length 8, the eight letters, tag 6, the length 1 and the single
    // character x.
    const QByteArray old = QByteArray("\x08WaveName\x06\x01x", 12);
    const QByteArray path8 = path.toLatin1();
    // The new length byte is computed from the Latin-1 path, so the patched entry stays a
    // well-formed short string.
    patched.replace(old, QByteArray("\x08WaveName\x06", 10) + char(path8.size()) + path8);
    // Guards against the search bytes being absent, which would make replace leave the resource
    // unchanged.
    ASSERT_NE(patched, resource);

    QObject read;
    TWaveFile* wave = AddWave(read, "wve");
    TReader(patched).ReadRootComponent(read);
    // Only the file-name part of the full path is kept, and the file's bytes are not loaded from
    // disk.
    EXPECT_EQ(wave->WaveName(), "real.wav");
    EXPECT_TRUE(wave->IsEmpty());  // the bytes would have come from "Data"
}

TEST(Filer, UnknownPropertiesAndComponentsAreSkipped) {
    // Each unknown property, including the nested list, set and collection, must consume exactly
    // its own bytes. Only then do the WaveLoop and Data that follow still parse, and the unknown
    // TTimer child with its end markers get passed over.
    const QByteArray resource = FormStart()
                                    .Short("TWaveFile")
                                    .Short("wve")
                                    .Short("Tag")
                                    .Byte(4)
                                    .Int32(7)
                                    .Short("Hint")
                                    .Byte(12)
                                    .Int32(3)
                                    .Raw("abc")
                                    .Short("Wide")
                                    .Byte(18)
                                    .Int32(2)
                                    .Raw(QByteArrayView("h\0i\0", 4))
                                    .Short("Big")
                                    .Byte(19)
                                    .Raw(QByteArrayView("\1\2\3\4\5\6\7\x08", 8))
                                    .Short("Real")
                                    .Byte(5)
                                    .Raw(QByteArrayView("0123456789", 10))
                                    .Short("List")
                                    .Byte(1)
                                    .Byte(2)
                                    .Byte(1)
                                    .Byte(9)
                                    .Byte(0)
                                    .Short("Options")
                                    .Byte(11)
                                    .Short("a")
                                    .Short("b")
                                    .Byte(0)
                                    .Short("Items")
                                    .Byte(14)
                                    .Byte(1)
                                    .Short("X")
                                    .Byte(8)
                                    .Byte(0)
                                    .Byte(2)
                                    .Byte(3)
                                    .Byte(1)
                                    .Byte(0)
                                    .Byte(0)
                                    .Short("OnPlay")
                                    .Byte(7)
                                    .Short("SomeHandler")
                                    .Short("WaveLoop")
                                    .Byte(7)
                                    .Short("wlLoop")
                                    .Short("Data")
                                    .Byte(10)
                                    .Int32(2)
                                    .Raw("hi")
                                    .Byte(0)
                                    .Short("TTimer")
                                    .Short("tmrOwned")
                                    .Short("Interval")
                                    .Byte(3)
                                    .Byte(0xE8)
                                    .Byte(3)
                                    .Byte(0)
                                    .Byte(0)
                                    .Byte(0)
                                    .Byte(0)
                                    .Get();
    QObject read;
    TWaveFile* wave = AddWave(read, "wve");
    TReader(resource).ReadRootComponent(read);
    EXPECT_EQ(wave->WaveLoop(), wlLoop);
    // Both known properties placed after the skipped ones arrive intact.
    EXPECT_EQ(HeldBytes(*wave), "hi");
}

TEST(Filer, DamagedResourcesRaiseReadErrorsAndNeverCrash) {
    QObject written;
    TWaveFile* source = AddWave(written, "wve", "some sound bytes");
    source->SetWaveName("a.wav");
    const QByteArray resource = Write(written);

    // Every cut of a valid resource is refused.
    for (qsizetype length = 0; length < resource.size(); ++length) {
        QObject read;
        AddWave(read, "wve");
        // Length 0 is included, so even an empty stream must raise EReadError rather than return
        // quietly.
        EXPECT_THROW(TReader(resource.first(length)).ReadRootComponent(read), EReadError) << length;
    }

    const struct {
        const char* what;
        QByteArray bytes;
        const char* message;
    } cases[] = {
        {"signature", "TPF1" + resource.mid(4), "Invalid stream format"},
        {"unknown component",
         FormStart().Short("TWaveFile").Short("wveOther").Byte(0).Byte(0).Byte(0).Get(),
         "Component wveOther not found"},
        {"wrong class", FormStart().Short("TTimer").Short("wve").Byte(0).Byte(0).Byte(0).Get(),
         "Component wve not found"},
        {"enum value",
         FormStart()
             .Short("TWaveFile")
             .Short("wve")
             .Short("WaveLoop")
             .Byte(7)
             .Short("wlOften")
             .Get(),
         "Invalid property value"},
        {"value type",
         FormStart().Short("TWaveFile").Short("wve").Short("Data").Byte(6).Short("x").Get(),
         "Invalid property value"},
        {"unknown tag", FormStart().Short("TWaveFile").Short("wve").Short("Odd").Byte(99).Get(),
         "Invalid property value"},
        {"4 GB of data claimed",
         FormStart()
             .Short("TWaveFile")
             .Short("wve")
             .Short("Data")
             .Byte(10)
             .Int32(0xFFFFFFF0)
             .Raw("x")
             .Get(),
         "Stream read error"},
        {"lists nested too deep",
         FormStart().Short("TWaveFile").Short("wve").Short("Deep").Raw(QByteArray(5000, 1)).Get(),
         "Invalid stream format"},
    };
    for (const auto& c : cases) {
        QObject read;
        AddWave(read, "wve");
        try {
            TReader(c.bytes).ReadRootComponent(read);
            ADD_FAILURE() << c.what << ": no error";
        } catch (const EReadError& e) {
            EXPECT_EQ(e.Message(), c.message) << c.what;
        }
        // Even when a read throws, the wave must not be left marked as loading; findChild returns
        // the only wave in the owner.
        EXPECT_FALSE(read.findChild<TWaveFile*>()->IsLoading()) << c.what;
    }
}

TEST(Filer, InheritedComponentsWriteOnlyWhatDiffers) {
    QObject ancestor;
    TWaveFile* base = AddWave(ancestor, "wve", "same");
    base->SetWaveName("a.wav");
    QObject descendant;
    TWaveFile* derived = AddWave(descendant, "wve", "same");
    derived->SetWaveName("a.wav");
    derived->SetWavePause(wpsSync);

    // Only WavePause differs from the ancestor, so the equal name and equal bytes are left out.
    // The 0xF1 bytes appear before the root and before the inherited wave.
    const QByteArray expected = Bytes()
                                    .Raw("TPF0")
                                    .Byte(0xF1)
                                    .Short("TTestForm")
                                    .Short("TestForm")
                                    .Byte(0)
                                    .Byte(0xF1)  // an inherited component
                                    .Short("TWaveFile")
                                    .Short("wve")
                                    .Short("WavePause")
                                    .Byte(7)
                                    .Short("wpsSync")
                                    .Byte(0)
                                    .Byte(0)
                                    .Byte(0)
                                    .Get();
    EXPECT_EQ(Write(descendant, &ancestor), expected);

    // The descendant reads back on top of what the ancestor gave.
    QObject read;
    // The wave is preloaded with the ancestor's bytes, and the read must keep them, since the
    // resource carries no Data.
    TWaveFile* wave = AddWave(read, "wve", "same");
    TReader(expected).ReadRootComponent(read);
    EXPECT_EQ(wave->WavePause(), wpsSync);
    EXPECT_EQ(HeldBytes(*wave), "same");
}

TEST(Filer, EmbeddedFormResourcesCarryTheProgramsSounds) {
    const struct {
        const char* form;
        const char* component;
        const char* waveName;
        const char* asset;
    } cases[] = {
        {"TfrmMain", "wveInvalidMove", "Lowbatt.wav", ":/assets/Lowbatt.wav"},
        {"TfrmMain", "wveRemovedLine", "WHOOSH.WAV", ":/assets/WHOOSH.WAV"},
        {"TfrmHighScore", "wveNewHighScore", "CLAP.WAV", ":/assets/CLAP.WAV"},
    };
    for (const auto& c : cases) {
        QFile resource(QStringLiteral(":/forms/%1").arg(c.form));
        ASSERT_TRUE(resource.open(QIODevice::ReadOnly)) << c.form;
        QFile asset(c.asset);
        ASSERT_TRUE(asset.open(QIODevice::ReadOnly)) << c.asset;

        // All three waves are created in every case, because a name in the resource with no
        // component in the form would abort the read.
        QObject form;
        TWaveFile* wave = AddWave(form, c.component);
        AddWave(form, "wveInvalidMove");
        AddWave(form, "wveRemovedLine");
        AddWave(form, "wveNewHighScore");
        TReader(resource.readAll()).ReadRootComponent(form);
        EXPECT_EQ(wave->WaveName(), c.waveName);
        EXPECT_EQ(wave->WavePause(), wpAsync);
        EXPECT_EQ(wave->WaveLoop(), wlNoLoop);
        // The bytes embedded in the form must equal the separate asset file byte for byte.
        EXPECT_EQ(HeldBytes(*wave), asset.readAll()) << c.component;
    }
}

TEST(Filer, MissingFormResourceIsAnError) {
    QObject form;
    try {
        platform::ReadFormResource(form);
        ADD_FAILURE() << "no error";
    } catch (const EReadError& e) {
        // The message shows the resource path built from the object's class name, QObject.
        EXPECT_EQ(e.Message(), "Resource :/forms/QObject not found");
    }
}
