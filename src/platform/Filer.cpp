/*
 * Writes and reads a binary form format made of tagged values. A stream starts with "TPF0", then a
 * header (an optional flags byte, then class and name as short strings), a property list ended by
 * vaNull, each owned component with its own header, property list and list of owned components,
 * and a final vaNull. TWriter encodes each value with the smallest tag that holds it, in
 * little-endian order. TReader copies the data and walks it with FPosition, matching each
 * component by name and class among the root's direct children. Each property is offered first to
 * the component's DefineProperties, using FPropName and FPropRead, then to its ReadProperty, and
 * is otherwise skipped. Any overrun, unknown tag or nesting beyond kMaxDepth raises EReadError.
 */
#include "platform/Filer.h"

#include <QBuffer>
#include <QFile>
#include <QIODevice>
#include <QScopeGuard>
#include <QtEndian>
#include <limits>

#include "platform/Component.h"
#include "platform/Exception.h"

namespace {
// The first four bytes of every form resource; ReadRootComponent rejects data that does not start
// with them.
constexpr QByteArrayView kSignature = "TPF0";
// A header byte whose high four bits are all set is a flags byte, not the length of a class name;
// the flag bits are in its low four bits.
constexpr quint8 kPrefixMask = 0xF0;
// Set on a component that has a namesake in the ancestor form.
constexpr quint8 kInherited = 0x01;
// When set, an integer value follows the flags byte; ReadHeader reads it and drops it, and the
// writer never sets it.
constexpr quint8 kChildPos = 0x02;
// Nested lists and components deeper than this are not a form of ours but damage.
constexpr int kMaxDepth = 32;

// Every read failure ends here as EReadError, so a caller catches one type for any damaged
// resource.
[[noreturn]] void Fail(const QString& message) {
    throw EReadError(message);
}
// Raised when the data ends before a value it announced, or when a count is negative.
[[noreturn]] void FailRead() {
    Fail(QStringLiteral("Stream read error"));
}

// True when every UTF-16 code unit fits in one byte, so toLatin1 loses nothing; an empty text
// counts as Latin-1.
bool IsLatin1(const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() > 0xFF) {
            return false;
        }
    }
    return true;
}

// A component of the form itself (not of a component of it) with that name.
TComponent* FindComponent(const QObject& owner, const QByteArray& name) {
    // The name is matched as Latin-1, the same encoding the writer uses for names; nullptr when no
    // direct child has it.
    return owner.findChild<TComponent*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TWriter

TWriter::TWriter(QIODevice& stream) : FStream(stream) {}

// Only owner's direct children are written, in Qt's child order; each one's ancestor is looked up
// by name in ancestorOwner, and a component with no namesake there is written as a plain one.
void TWriter::WriteRootComponent(const QByteArray& className, const QString& name,
                                 const QObject& owner, const QObject* ancestorOwner) {
    // The root's flags byte carries only the inherited flag, so no integer follows it.
    WriteBytes(kSignature);
    if (ancestorOwner) {
        WriteBytes(QByteArray(1, char(kPrefixMask | kInherited)));
    }
    WriteShortString(className);
    // The name goes as Latin-1 and is cut to 255 bytes by WriteShortString.
    WriteShortString(name.toLatin1());
    WriteListEnd();  // the form's own properties live in code
    for (TComponent* component : owner.findChildren<TComponent*>(Qt::FindDirectChildrenOnly)) {
        const TComponent* ancestor =
            ancestorOwner ? FindComponent(*ancestorOwner, component->objectName().toLatin1())
                          : nullptr;
        WriteComponent(*component, ancestor);
    }
    // Closes the list of owned components; this is where the reader's loop in ReadRootComponent
    // stops.
    WriteListEnd();
}

// Each component is a header, its property list and an empty list of owned components, so
// ReadComponentBody sees two list ends.
void TWriter::WriteComponent(TComponent& component, const TComponent* ancestor) {
    if (ancestor) {
        WriteBytes(QByteArray(1, char(kPrefixMask | kInherited)));
    }
    WriteShortString(component.metaObject()->className());
    WriteShortString(component.objectName().toLatin1());
    // Ancestor() returns the namesake only during the two calls below, so the component can
    // compare its values with it and write only the differences; it is reset afterwards so the
    // next component does not see this one's ancestor.
    FAncestor = ancestor;
    component.WriteProperties(*this);
    // Published properties come first and defined ones after; both go into the same list, each as
    // a name and a value.
    component.DefineProperties(*this);
    FAncestor = nullptr;
    WriteListEnd();  // properties
    WriteListEnd();  // owned components: none
}

// The reader proc is ignored. Unless hasData is true and there is a writer, nothing is written,
// not even the name, so an absent property costs no bytes.
void TWriter::DefineProperty(const QByteArray& name, const ReaderProc&, const WriterProc& writeData,
                             bool hasData) {
    if (hasData && writeData) {
        WritePropName(name);
        writeData(*this);
    }
}

void TWriter::DefineBinaryProperty(const QByteArray& name, const StreamProc&,
                                   const StreamProc& writeData, bool hasData) {
    if (!hasData || !writeData) {
        return;
    }
    // The writer proc fills an in-memory buffer first, because a binary value needs its length
    // before its bytes.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    writeData(buffer);
    // The name is written only after writeData returns, so a writer proc that throws leaves no
    // part of this property in the stream.
    WritePropName(name);
    WriteBinary(bytes);
}

void TWriter::WritePropName(const QByteArray& name) {
    WriteShortString(name);
}

// Picks the smallest tag that holds the value: 100 goes as vaInt8 and one byte, 1000 as vaInt16
// and E8 03, and 70000 as vaInt32 and four little-endian bytes.
void TWriter::WriteInteger(qint32 value) {
    if (value >= std::numeric_limits<qint8>::min() && value <= std::numeric_limits<qint8>::max()) {
        WriteValueType(TValueType::vaInt8);
        // qint8 keeps the two's-complement byte, so -1 goes out as FF.
        WriteBytes(QByteArray(1, char(qint8(value))));
    } else if (value >= std::numeric_limits<qint16>::min() &&
               value <= std::numeric_limits<qint16>::max()) {
        WriteValueType(TValueType::vaInt16);
        char bytes[2];
        qToLittleEndian<qint16>(qint16(value), bytes);
        WriteBytes(QByteArrayView(bytes, 2));
    } else {
        WriteValueType(TValueType::vaInt32);
        char bytes[4];
        qToLittleEndian<qint32>(value, bytes);
        WriteBytes(QByteArrayView(bytes, 4));
    }
}

// Picks the tag by content: invalid UTF-16 goes as vaWString, any code unit above U+00FF as
// vaUTF8String, and the rest as Latin-1, short or long by byte count.
void TWriter::WriteString(const QString& value) {
    if (!value.isValidUtf16()) {
        // UTF-8 has no form for a lone surrogate: such a text goes as its UTF-16 code units.
        WriteValueType(TValueType::vaWString);
        // Four bytes of unit count, then two bytes per unit: a text of 3 units takes 4 + 6 = 10
        // bytes.
        QByteArray bytes(4 + 2 * value.size(), Qt::Uninitialized);
        qToLittleEndian<qint32>(qint32(value.size()), bytes.data());
        qToLittleEndian<quint16>(value.utf16(), value.size(), bytes.data() + 4);
        WriteBytes(bytes);
        return;
    }
    if (!IsLatin1(value)) {
        const QByteArray utf8 = value.toUtf8();
        WriteValueType(TValueType::vaUTF8String);
        char size[4];
        // The count is of UTF-8 bytes, not characters: "é€" has 2 characters but 5 bytes.
        qToLittleEndian<qint32>(qint32(utf8.size()), size);
        WriteBytes(QByteArrayView(size, 4));
        WriteBytes(utf8);
        return;
    }
    const QByteArray latin1 = value.toLatin1();
    // Exactly 255 bytes still fits the short form, whose length is one byte; 256 bytes need
    // vaLString with a four-byte length.
    if (latin1.size() <= 255) {
        WriteValueType(TValueType::vaString);
        WriteShortString(latin1);
    } else {
        WriteValueType(TValueType::vaLString);
        char size[4];
        qToLittleEndian<qint32>(qint32(latin1.size()), size);
        WriteBytes(QByteArrayView(size, 4));
        WriteBytes(latin1);
    }
}

// Identifiers have no long form: WriteShortString cuts them at 255 bytes.
void TWriter::WriteIdent(const QByteArray& ident) {
    WriteValueType(TValueType::vaIdent);
    WriteShortString(ident);
}

// The length goes as a little-endian qint32; ReadBinary reads it back as quint32.
void TWriter::WriteBinary(QByteArrayView bytes) {
    WriteValueType(TValueType::vaBinary);
    char size[4];
    qToLittleEndian<qint32>(qint32(bytes.size()), size);
    WriteBytes(QByteArrayView(size, 4));
    WriteBytes(bytes);
}

// vaNull both ends a list and tags a value; the reader tells the two apart by where it stands.
void TWriter::WriteListEnd() {
    WriteValueType(TValueType::vaNull);
}

void TWriter::WriteShortString(QByteArrayView text) {
    // The length is one byte, so a text of 300 bytes writes a length of 255 and only its first 255
    // bytes.
    const QByteArrayView cut = text.first(qMin<qsizetype>(text.size(), 255));
    WriteBytes(QByteArray(1, char(quint8(cut.size()))));
    WriteBytes(cut);
}

void TWriter::WriteValueType(TValueType type) {
    WriteBytes(QByteArray(1, char(type)));
}

void TWriter::WriteBytes(QByteArrayView bytes) {
    // A short write counts as a failure just as a failed one does; this raises plain Exception,
    // not EReadError.
    if (FStream.write(bytes.data(), bytes.size()) != bytes.size()) {
        throw Exception(QStringLiteral("Stream write error"));
    }
}

// ---------------------------------------------------------------------------------------------
// TReader

TReader::TReader(QByteArrayView data) : FData(data.toByteArray()) {}

void TReader::ReadRootComponent(QObject& root) {
    // Data of fewer than four bytes also compares unequal, so an empty resource fails here.
    if (QByteArrayView(FData).first(qMin<qsizetype>(FData.size(), 4)) != kSignature) {
        Fail(QStringLiteral("Invalid stream format"));
    }
    FPosition = 4;
    // Only direct children are flagged as loading; they report IsLoading() while their properties
    // are set.
    const auto components = root.findChildren<TComponent*>(Qt::FindDirectChildrenOnly);
    for (TComponent* c : components) {
        c->FLoading = true;
    }
    // The guard clears the flag on every way out, including an EReadError thrown halfway through.
    const auto loaded = qScopeGuard([&components] {
        for (TComponent* c : components) {
            c->FLoading = false;
        }
    });

    ReadHeader();  // the form's class and name: the form is already there
    // The form's own property list is skipped, not applied; the writer always writes it empty.
    SkipProperties(0);
    // A component in the data that is not already in the form fails the whole read, and the
    // components read before it keep their new values.
    while (!EndOfList()) {
        const Header child = ReadHeader();
        TComponent* component = FindComponent(root, child.name);
        if (!component || child.className != component->metaObject()->className()) {
            Fail(QStringLiteral("Component %1 not found").arg(QString::fromLatin1(child.name)));
        }
        ReadComponentBody(*component);
    }
}

// The flags byte is recognised by its high four bits; the inherited flag is read and dropped,
// since the form already exists.
TReader::Header TReader::ReadHeader() {
    // The bounds check lets an empty tail fall through to ReadShortString, which then fails with a
    // read error.
    if (FPosition < FData.size() && (quint8(FData[FPosition]) & kPrefixMask) == kPrefixMask) {
        const quint8 flags = ReadByte() & ~kPrefixMask;
        if (flags & kChildPos) {
            ReadInteger();
        }
    }
    Header header;
    header.className = ReadShortString();
    header.name = ReadShortString();
    return header;
}

// Properties come first, then owned components; these are skipped at depth 1, since only the
// form's direct children are matched.
void TReader::ReadComponentBody(TComponent& component) {
    while (!EndOfList()) {
        ReadProperty(component);
    }
    while (!EndOfList()) {
        SkipComponent(1);
    }
}

// The name is read first so DefineProperties can offer each defined property against it. When none
// took the value, the component's ReadProperty gets a turn, and a name neither knows is skipped
// whole, so the position still lands on the next property.
void TReader::ReadProperty(TComponent& component) {
    FPropName = ReadShortString();
    FPropRead = false;
    component.DefineProperties(*this);
    if (!FPropRead && !component.ReadProperty(FPropName, *this)) {
        SkipValue();
    }
    FPropName.clear();
}

void TReader::DefineProperty(const QByteArray& name, const ReaderProc& readData, const WriterProc&,
                             bool) {
    // Only the first matching definition reads, because FPropRead is then set. readData must
    // consume exactly one value, since nothing checks the position afterwards.
    if (!FPropRead && readData && name == FPropName) {
        readData(*this);
        FPropRead = true;
    }
}

void TReader::DefineBinaryProperty(const QByteArray& name, const StreamProc& readData,
                                   const StreamProc&, bool) {
    if (FPropRead || !readData || name != FPropName) {
        return;
    }
    // The bytes are copied out of the data first, so readData sees a stream of this value alone.
    QByteArray bytes = ReadBinary();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    readData(buffer);
    FPropRead = true;
}

TValueType TReader::NextValue() const {
    // Peeks without moving FPosition, and fails at the end of the data rather than returning a
    // tag.
    if (FPosition >= FData.size()) {
        FailRead();
    }
    return TValueType(quint8(FData[FPosition]));
}

// Accepts each of the three widths the writer chooses from: the bytes 03 E8 03 read as 1000. Any
// other tag, vaInt64 included, fails.
qint32 TReader::ReadInteger() {
    switch (ReadValueType()) {
        case TValueType::vaInt8:
            // qint8 sign-extends, so FF reads as -1.
            return qint8(ReadByte());
        case TValueType::vaInt16:
            return qFromLittleEndian<qint16>(ReadBytes(2).constData());
        case TValueType::vaInt32:
            return qFromLittleEndian<qint32>(ReadBytes(4).constData());
        default:
            Fail(QStringLiteral("Invalid property value"));
    }
}

QString TReader::ReadString() {
    switch (ReadValueType()) {
        case TValueType::vaString:
            return QString::fromLatin1(ReadShortString());
        case TValueType::vaLString:
            // The length is read unsigned; one larger than the data left makes ReadBytes fail.
            return QString::fromLatin1(
                ReadBytes(qFromLittleEndian<quint32>(ReadBytes(4).constData())));
        case TValueType::vaUTF8String:
            return QString::fromUtf8(
                ReadBytes(qFromLittleEndian<quint32>(ReadBytes(4).constData())));
        case TValueType::vaWString: {
            // Units are set one by one, so a lone surrogate written by WriteString comes back
            // unchanged.
            const qint64 units = qFromLittleEndian<quint32>(ReadBytes(4).constData());
            const QByteArray bytes = ReadBytes(units * 2);
            QString text(units, Qt::Uninitialized);
            for (qint64 i = 0; i < units; ++i) {
                text[i] = QChar(qFromLittleEndian<quint16>(bytes.constData() + 2 * i));
            }
            return text;
        }
        default:
            Fail(QStringLiteral("Invalid property value"));
    }
}

QByteArray TReader::ReadIdent() {
    // The four constant tags read as their identifier spellings, so a caller compares identifiers
    // alone.
    switch (ReadValueType()) {
        case TValueType::vaIdent:
            return ReadShortString();
        case TValueType::vaFalse:
            return "False";
        case TValueType::vaTrue:
            return "True";
        case TValueType::vaNil:
            return "nil";
        case TValueType::vaNull:
            return "Null";
        default:
            Fail(QStringLiteral("Invalid property value"));
    }
}

QByteArray TReader::ReadBinary() {
    if (ReadValueType() != TValueType::vaBinary) {
        Fail(QStringLiteral("Invalid property value"));
    }
    return ReadBytes(qFromLittleEndian<quint32>(ReadBytes(4).constData()));
}

void TReader::SkipValue() {
    SkipValue(0);
}

// Moves past one value of any tag without using it; lists, collections and their items raise
// depth, and beyond kMaxDepth the data counts as damaged.
void TReader::SkipValue(int depth) {
    if (depth > kMaxDepth) {
        Fail(QStringLiteral("Invalid stream format"));
    }
    // Reads a length of one byte or of four little-endian bytes; the caller then skips that many
    // bytes.
    const auto skipSized = [this](int sizeBytes) {
        const QByteArray size = ReadBytes(sizeBytes);
        return sizeBytes == 1 ? quint8(size[0]) : qFromLittleEndian<quint32>(size.constData());
    };
    switch (ReadValueType()) {
        case TValueType::vaNull:
        case TValueType::vaFalse:
        case TValueType::vaTrue:
        case TValueType::vaNil:
            return;
        case TValueType::vaList:
            while (!EndOfList()) {
                SkipValue(depth + 1);
            }
            return;
        case TValueType::vaInt8:
            ReadBytes(1);
            return;
        case TValueType::vaInt16:
            ReadBytes(2);
            return;
        case TValueType::vaInt32:
        case TValueType::vaSingle:
            ReadBytes(4);
            return;
        // vaExtended values are ten bytes long; vaCurrency, vaDate and vaInt64 values are eight.
        case TValueType::vaExtended:
            ReadBytes(10);
            return;
        case TValueType::vaCurrency:
        case TValueType::vaDate:
        case TValueType::vaInt64:
            ReadBytes(8);
            return;
        case TValueType::vaString:
        case TValueType::vaIdent:
            ReadBytes(skipSized(1));
            return;
        case TValueType::vaLString:
        case TValueType::vaBinary:
        case TValueType::vaUTF8String:
            ReadBytes(skipSized(4));
            return;
        case TValueType::vaWString:
            // Wide strings count code units of two bytes each; qint64 keeps the doubled count from
            // wrapping.
            ReadBytes(qint64(skipSized(4)) * 2);
            return;
        case TValueType::vaSet:
            // A set is a run of short strings ended by an empty one.
            while (!ReadShortString().isEmpty()) {
            }
            return;
        // Each item may start with an order value before its vaList of properties: the bytes 02 05
        // 01 00 are an item with order 5 and no properties.
        case TValueType::vaCollection:
            while (!EndOfList()) {
                if (NextValue() != TValueType::vaList) {
                    SkipValue(depth + 1);  // the item's order number
                }
                if (ReadValueType() != TValueType::vaList) {
                    Fail(QStringLiteral("Invalid stream format"));
                }
                SkipProperties(depth + 1);
            }
            return;
    }
    // Reached by a tag byte that names no TValueType, since the switch has no case for it.
    Fail(QStringLiteral("Invalid property value"));
}

// A property list is name and value pairs up to a vaNull; the values keep the caller's depth.
void TReader::SkipProperties(int depth) {
    while (!EndOfList()) {
        ReadShortString();
        SkipValue(depth);
    }
}

// Nested owned components raise depth, and kMaxDepth bounds the recursion on damaged data.
void TReader::SkipComponent(int depth) {
    if (depth > kMaxDepth) {
        Fail(QStringLiteral("Invalid stream format"));
    }
    ReadHeader();
    SkipProperties(depth);
    while (!EndOfList()) {
        SkipComponent(depth + 1);
    }
}

TValueType TReader::ReadValueType() {
    return TValueType(ReadByte());
}

QByteArray TReader::ReadShortString() {
    return ReadBytes(ReadByte());
}

QByteArray TReader::ReadBytes(qint64 count) {
    // The check is written as count > size - position so that a huge count cannot overflow the
    // sum; a negative count fails too.
    if (count < 0 || count > FData.size() - FPosition) {
        FailRead();
    }
    const QByteArray bytes = FData.mid(FPosition, count);
    FPosition += count;
    return bytes;
}

quint8 TReader::ReadByte() {
    return quint8(ReadBytes(1)[0]);
}

bool TReader::EndOfList() {
    // Consumes the vaNull only when it is there; otherwise the position stays on the first byte of
    // the next item.
    if (NextValue() == TValueType::vaNull) {
        ++FPosition;
        return true;
    }
    return false;
}

namespace platform {
// The resource path comes from the class name: a form of class TForm1 reads ":/forms/TForm1".
void ReadFormResource(QObject& form) {
    const QString name =
        QStringLiteral(":/forms/%1").arg(QLatin1String(form.metaObject()->className()));
    QFile resource(name);
    if (!resource.open(QIODevice::ReadOnly)) {
        throw EReadError(QStringLiteral("Resource %1 not found").arg(name));
    }
    // The whole resource is read into memory before parsing starts.
    TReader(resource.readAll()).ReadRootComponent(form);
}
}  // namespace platform
