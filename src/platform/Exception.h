#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

// The one base of the program's own errors: a message and nothing else. An Exception that leaves
// an event handler is shown by TApplication in an error box, and the program goes on.
class Exception : public std::exception {
public:
    explicit Exception(QString message);

    const QString& Message() const { return FMessage; }
    const char* what() const noexcept override { return FUtf8.constData(); }

private:
    QString FMessage;
    QByteArray FUtf8;
};

// A file that exists but cannot be opened for reading.
class EFOpenError : public Exception {
public:
    using Exception::Exception;
};

// A form resource that does not follow the binary form format.
class EReadError : public Exception {
public:
    using Exception::Exception;
};
