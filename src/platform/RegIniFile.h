#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "platform/Exception.h"
#include "platform/IniReader.h"

// An error of the settings store: a value of a type other than text, a key or a value that could
// not be saved.
class ERegistryException : public Exception {
public:
    using Exception::Exception;
};

// The program's key under the current user, laid out as INI-like sections of text values: the
// registry key HKCU\Software\Zendrel\Tumbix on Windows, the file Zendrel/Tumbix.conf in the
// user's configuration directory (XDG_CONFIG_HOME, else ~/.config) elsewhere.
//
// An object reads the key once, when it is made; changes are kept in memory and saved by
// UpdateFile, which raises when they could not be saved. The destructor saves what is still
// unsaved too, but silently, since it must not throw, and not after a failed UpdateFile.
//
// Values are read only as text, exactly as the store writes them. A damaged file yields what can
// be read; a value that is not text raises on reading it, and is kept through a save as it stands
// unless it is written over, like every value the program never reads.
//
// A file that is there but cannot be read as the game's own is never read and never written over:
// one that cannot be opened or fails while it is read, something that is not a regular file (a
// directory, a pipe, a device), and a file far larger than any the game writes (more than
// kMostBytes bytes or kMostLines line breaks), which could cost seconds and gigabytes to parse.
// Then every value reads as missing and UpdateFile fails after any change.
class TRegIniFile {
public:
    // The game writes some kilobytes: four options and thirty entries.
    static constexpr qsizetype kMostBytes = 8 * 1024 * 1024;
    static constexpr qsizetype kMostLines = 65536;

    TRegIniFile();
    ~TRegIniFile();
    TRegIniFile(const TRegIniFile&) = delete;
    TRegIniFile& operator=(const TRegIniFile&) = delete;

    // The value's text, or the default when the section or the value is missing. A value that is
    // not text (a list, or a typed value such as "@Variant(...)" or "@ByteArray(...)", never
    // decoded) raises "Invalid data type for 'name'".
    QString ReadString(const QString& section, const QString& name, const QString& def) const;
    // The text as a decimal integer: an optional sign and the digits 0-9, nothing else (no blanks),
    // within 32 bits. Missing or not such a text gives the default.
    int ReadInteger(const QString& section, const QString& name, int def) const;
    // ReadInteger with 0 or 1 as the default; true when not 0.
    bool ReadBool(const QString& section, const QString& name, bool def) const;
    // Whether the section holds the value, of whatever kind, read or written.
    bool ValueExists(const QString& section, const QString& name) const;

    // Sets the value as text, creating the section when missing. Any text reads back exactly.
    void WriteString(const QString& section, const QString& name, const QString& value);
    void WriteInteger(const QString& section, const QString& name, int value);
    void WriteBool(const QString& section, const QString& name, bool value);

    // Removes the section with its values and the sections below it; a missing one is no error.
    void EraseSection(const QString& section);

    // True when a section of that name exists under the key, with values or without: a line
    // "[name]" alone in the file, a subkey without values in the registry.
    bool KeyExists(const QString& name) const;
    // Creates a section that holds only its default value "Default", with the empty text: in the
    // registry a subkey with an empty default value, and in the file a section that earlier
    // versions of the store, which saw only sections with values, find too.
    void CreateKey(const QString& name);

    // Saves the changes made so far. When they cannot be saved, raises "Failed to set data for
    // 'name'" or "Failed to create key name", naming the first change since the last UpdateFile
    // (where a store that saves each change at once would have failed), or the one it named last
    // when there is none. The changes stay: a later UpdateFile saves them along with its own.
    // Erasures alone report no failure, as in the registry.
    //
    // The file is replaced as a whole: the new text goes to a temporary file beside it, which is
    // checked to hold all of it and flushed to the disk before it takes the file's name. A save
    // that fails at any point (a full disk, a crash) leaves the previous file as it was.
    void UpdateFile();

    // The file behind the store; empty when it is the Windows registry.
    static QString FileName();

private:
    // A change not saved yet: a value set, or a section erased.
    struct TChange {
        QString Key;
        bool Erased = false;
    };

    static QString KeyOf(const QString& section, const QString& name);
    bool IsBelow(const QString& key, const QString& section) const;
    std::optional<QString> StoredText(const QString& section, const QString& name) const;
    void Put(const QString& key, const QString& text, const QString& errorOnFailure);
    bool Save();

    QString FFileName;  // empty for the Windows registry
    // Every value and section under the key as it was read, with the changes made since.
    platform::TIniContents FContents;
    std::vector<TChange> FChanges;
    bool FCanSave = false;  // false when what stands at the file's place is not the game's
    bool FFailed = false;   // the last save failed
    QString FFirstChange;   // the message for the first change since the last UpdateFile
    QString FFailure;       // the message that UpdateFile raises when the save fails
};

namespace platform {

// The folder of the program's own data files (the saved game): Zendrel/Tumbix in the user's data
// folder ($XDG_DATA_HOME, else ~/.local/share; the local application data on Windows), or in the
// directory that SetSettingsLocation gave.
QString DataFolder();

// Test seam: the store keeps its file at <directory>/Zendrel/Tumbix.conf (an INI file on every
// platform) instead of the user's settings, and the program's data files in
// <directory>/Zendrel/Tumbix/. An empty directory restores the user's settings and data.
void SetSettingsLocation(const QString& directory);
// The directory SetSettingsLocation gave; empty while the user's settings are in use.
QString SettingsLocation();

}  // namespace platform
