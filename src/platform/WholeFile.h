#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <initializer_list>

namespace platform {

// Writes the file through a temporary one beside it, which takes the file's name only when it
// holds the whole text and is on the disk: a full disk or a crash at any point leaves the previous
// file as it was. Makes the folder when it is missing. False when the file could not be replaced.
bool WriteWholeFile(const QString& fileName, const QByteArray& bytes);
// The same with the text given in parts, written one after the other: a long text that ends as it
// ended before is written without being put together anew.
bool WriteWholeFile(const QString& fileName, std::initializer_list<QByteArrayView> parts);

// A file of the program's own as it was found.
struct TReadFile {
    enum class TState {
        Missing,     // nothing there (also when a folder of the path is missing)
        Read,        // a regular file, read whole into Bytes
        Unreadable,  // something is there, but not a regular file of at most the bytes asked
    };
    TState State = TState::Missing;
    QByteArray Bytes;
};

// Reads the file whole, with a bounded cost whatever stands at its place: a pipe is never waited
// on, a device never read, and no more than maxBytes + 1 bytes are ever read. A file that cannot
// be opened (its permissions), that fails while it is read (an I/O error), that is no regular file
// or that holds more than maxBytes is Unreadable.
TReadFile ReadWholeFile(const QString& fileName, qsizetype maxBytes);

}  // namespace platform
