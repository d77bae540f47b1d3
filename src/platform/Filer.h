#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>

class QIODevice;
class QObject;
class TComponent;
class TReader;
class TWriter;

// The tags of values in the binary form format.
enum class TValueType : quint8 {
    vaNull = 0,
    vaList = 1,
    vaInt8 = 2,
    vaInt16 = 3,
    vaInt32 = 4,
    vaExtended = 5,
    vaString = 6,
    vaIdent = 7,
    vaFalse = 8,
    vaTrue = 9,
    vaBinary = 10,
    vaSet = 11,
    vaLString = 12,
    vaNil = 13,
    vaCollection = 14,
    vaSingle = 15,
    vaCurrency = 16,
    vaDate = 17,
    vaWString = 18,
    vaInt64 = 19,
    vaUTF8String = 20,
};

// What reading and writing a form resource share: the properties a component defines beyond its
// published ones, and the ancestor (the same component of the inherited form) while writing.
class TFiler {
public:
    using ReaderProc = std::function<void(TReader&)>;
    using WriterProc = std::function<void(TWriter&)>;
    using StreamProc = std::function<void(QIODevice&)>;

    virtual ~TFiler() = default;

    const TComponent* Ancestor() const { return FAncestor; }

    // A property with any value. The writer writes it when hasData is true.
    virtual void DefineProperty(const QByteArray& name, const ReaderProc& readData,
                                const WriterProc& writeData, bool hasData) = 0;
    // A property whose value is a block of bytes, read from and written to a stream.
    virtual void DefineBinaryProperty(const QByteArray& name, const StreamProc& readData,
                                      const StreamProc& writeData, bool hasData) = 0;

protected:
    const TComponent* FAncestor = nullptr;
};

// Writes a form resource: "TPF0", then the form's class and name, then each component it owns
// with its class, name, published properties and defined properties.
class TWriter : public TFiler {
public:
    explicit TWriter(QIODevice& stream);

    // A form of the given class and name owning the components among owner's children. When
    // ancestorOwner is given, the form inherits from it: a component with a namesake there is
    // marked inherited and only what differs from the namesake is written.
    void WriteRootComponent(const QByteArray& className, const QString& name, const QObject& owner,
                            const QObject* ancestorOwner = nullptr);

    void DefineProperty(const QByteArray& name, const ReaderProc& readData,
                        const WriterProc& writeData, bool hasData) override;
    void DefineBinaryProperty(const QByteArray& name, const StreamProc& readData,
                              const StreamProc& writeData, bool hasData) override;

    void WritePropName(const QByteArray& name);
    void WriteInteger(qint32 value);
    void WriteString(const QString& value);
    void WriteIdent(const QByteArray& ident);
    void WriteBinary(QByteArrayView bytes);
    void WriteListEnd();

private:
    void WriteComponent(TComponent& component, const TComponent* ancestor);
    void WriteShortString(QByteArrayView text);
    void WriteValueType(TValueType type);
    void WriteBytes(QByteArrayView bytes);

    QIODevice& FStream;
};

// Reads a form resource into an existing form: every component named in it must be a component
// of the form of the same class. While it reads, the components report IsLoading().
class TReader : public TFiler {
public:
    explicit TReader(QByteArrayView data);

    void ReadRootComponent(QObject& root);

    void DefineProperty(const QByteArray& name, const ReaderProc& readData,
                        const WriterProc& writeData, bool hasData) override;
    void DefineBinaryProperty(const QByteArray& name, const StreamProc& readData,
                              const StreamProc& writeData, bool hasData) override;

    TValueType NextValue() const;
    qint32 ReadInteger();
    QString ReadString();
    QByteArray ReadIdent();
    QByteArray ReadBinary();
    void SkipValue();

private:
    struct Header {
        QByteArray className;
        QByteArray name;
    };

    Header ReadHeader();
    void ReadComponentBody(TComponent& component);
    void ReadProperty(TComponent& component);
    void SkipComponent(int depth);
    void SkipProperties(int depth);
    void SkipValue(int depth);
    TValueType ReadValueType();
    QByteArray ReadShortString();
    QByteArray ReadBytes(qint64 count);
    quint8 ReadByte();
    bool EndOfList();

    QByteArray FData;
    qint64 FPosition = 0;
    QByteArray FPropName;  // the property being read, for the Define* calls
    bool FPropRead = false;
};

namespace platform {
// Fills the form's components from the form resource embedded for its class (":/forms/<class>").
void ReadFormResource(QObject& form);
}  // namespace platform
