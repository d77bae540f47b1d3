#include "platform/RegIniFile.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <limits>

namespace {

const QString kSubPath = QStringLiteral("/Zendrel/Tumbix.conf");

QString& Location() {
    static QString directory;
    return directory;
}

// Qt's INI reader drops a U+FEFF that starts a run of text (taking it for a byte order mark), a
// lone surrogate has no UTF-8 form, and a NUL would turn a registry value into binary data. Such
// code units are stored as this noncharacter followed by their four hex digits; the noncharacter
// itself is stored the same way, so every text reads back exactly and any other text is stored
// as it is.
constexpr char16_t kEscape = 0xFDD0;

bool NeedsEscape(char16_t unit) {
    return unit == 0 || unit == kEscape || unit == 0xFEFF || QChar::isSurrogate(unit);
}

QString Encoded(const QString& text) {
    QString stored;
    qsizetype copied = 0;  // text before this index is in stored already
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        if (QChar::isHighSurrogate(unit) && i + 1 < text.size() &&
            QChar::isLowSurrogate(text[i + 1].unicode())) {
            ++i;
            continue;
        }
        if (!NeedsEscape(unit)) {
            continue;
        }
        stored += QStringView(text).sliced(copied, i - copied);
        stored += QChar(kEscape);
        stored += QStringLiteral("%1").arg(uint(unit), 4, 16, QLatin1Char('0')).toUpper();
        copied = i + 1;
    }
    if (copied == 0) {
        return text;
    }
    stored += QStringView(text).sliced(copied);
    return stored;
}

// The code unit of the four uppercase hex digits that start digits, as Encoded writes them.
std::optional<char16_t> EscapedUnit(QStringView digits) {
    if (digits.size() < 4) {
        return std::nullopt;
    }
    char16_t unit = 0;
    for (const QChar digit : digits.first(4)) {
        const char16_t c = digit.unicode();
        if (c >= u'0' && c <= u'9') {
            unit = char16_t(unit * 16 + (c - u'0'));
        } else if (c >= u'A' && c <= u'F') {
            unit = char16_t(unit * 16 + (c - u'A' + 10));
        } else {
            return std::nullopt;
        }
    }
    return unit;
}

QString Decoded(const QString& stored) {
    if (!stored.contains(QChar(kEscape))) {
        return stored;
    }
    QString text;
    text.reserve(stored.size());
    for (qsizetype i = 0; i < stored.size(); ++i) {
        if (stored[i] == QChar(kEscape)) {
            if (const std::optional<char16_t> unit =
                    EscapedUnit(QStringView(stored).sliced(i + 1))) {
                text += QChar(*unit);
                i += 4;
                continue;
            }
        }
        // Not one of ours (an outside edit): kept as it is.
        text += stored[i];
    }
    return text;
}

// Decimal only: an optional sign, then at least one digit 0-9, within 32 bits.
std::optional<int> ParsedInteger(QStringView text) {
    qsizetype i = 0;
    const bool negative = text.startsWith(u'-');
    if (negative || text.startsWith(u'+')) {
        i = 1;
    }
    if (i == text.size()) {
        return std::nullopt;
    }
    const qint64 limit = negative ? -qint64(std::numeric_limits<int>::min())
                                  : qint64(std::numeric_limits<int>::max());
    qint64 magnitude = 0;
    for (; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        if (unit < u'0' || unit > u'9') {
            return std::nullopt;
        }
        magnitude = magnitude * 10 + (unit - u'0');
        if (magnitude > limit) {
            return std::nullopt;
        }
    }
    return int(negative ? -magnitude : magnitude);
}

QSettings::SettingsMap Contents(const QSettings& settings) {
    QSettings::SettingsMap contents;
    for (const QString& key : settings.allKeys()) {
        contents.insert(key, settings.value(key));
    }
    return contents;
}

// Text under a section and a name of plain characters, as the program writes. Entries of a damaged
// file need not survive Qt's writing and reading unchanged, so a save is not judged by them.
bool OurKind(const QString& key, const QVariant& value) {
    return value.typeId() == QMetaType::QString &&
           std::all_of(key.cbegin(), key.cend(), [](QChar c) {
               return c.unicode() < 0x80 &&
                      (c.isLetterOrNumber() || c == u'/' || c == u'_' || c == u'-' || c == u'.');
           });
}

// Qt takes a file cut short by a failed write (a full disk) for saved, and answers from its copy in
// memory while the file keeps the size and time it left. Moving the time on makes it read the
// file again.
bool ReadsBack(const QString& fileName, const QSettings::SettingsMap& intended) {
    if (QFile file(fileName); file.exists()) {
        const QDateTime written = QFileInfo(fileName).lastModified();
        if (!file.open(QIODevice::ReadOnly) ||
            !file.setFileTime(written.addMSecs(1), QFileDevice::FileModificationTime)) {
            return false;
        }
    }
    const QSettings saved(fileName, QSettings::IniFormat);
    for (auto entry = intended.cbegin(); entry != intended.cend(); ++entry) {
        if (OurKind(entry.key(), entry.value()) && saved.value(entry.key()) != entry.value()) {
            return false;
        }
    }
    return true;
}

bool IsRegistry([[maybe_unused]] const QSettings& settings) {
#ifdef Q_OS_WIN
    return settings.format() == QSettings::NativeFormat;
#else
    return false;
#endif
}

}  // namespace

TRegIniFile::TRegIniFile() {
    const QString file = FileName();
    if (file.isEmpty()) {
        FSettings.emplace(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Zendrel"),
                          QStringLiteral("Tumbix"));
        // Only our own key, not the organisation's or the machine's.
        FSettings->setFallbacksEnabled(false);
        FCanSave = true;
        return;
    }
    // Qt would wait forever on a pipe and read a device without end: only a file is opened.
    if (const QFileInfo info(file); info.exists() && !info.isFile()) {
        return;
    }
    FSettings.emplace(file, QSettings::IniFormat);
    // Saving takes Qt's lock file beside the file, and Qt waits forever for one that is not a file.
    const QFileInfo lock(file + QStringLiteral(".lock"));
    FCanSave = !lock.exists() || lock.isFile();
}

// QSettings saves what is still pending when it goes away and swallows any error.
TRegIniFile::~TRegIniFile() = default;

QString TRegIniFile::FileName() {
    if (!Location().isEmpty()) {
        return Location() + kSubPath;
    }
#ifdef Q_OS_WIN
    return {};
#else
    // The file that QSettings(NativeFormat, UserScope, "Zendrel", "Tumbix") would use; opened by
    // name so that no organisation-wide or system file takes part.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + kSubPath;
#endif
}

QString TRegIniFile::KeyOf(const QString& section, const QString& name) {
    // A value without a name is the section's default value, as in the registry.
    const QString value = name.isEmpty() ? QStringLiteral("Default") : name;
    return section.isEmpty() ? value : section + u'/' + value;
}

std::optional<QString> TRegIniFile::StoredText(const QString& section, const QString& name) const {
    const QString key = KeyOf(section, name);
    if (!FSettings || !FSettings->contains(key)) {
        return std::nullopt;
    }
    // A list, binary data, a number or a value Qt cannot decode is not text.
    const QVariant value = FSettings->value(key);
    if (value.typeId() != QMetaType::QString) {
        throw ERegistryException(QStringLiteral("Invalid data type for '") + name + u'\'');
    }
    return Decoded(value.toString());
}

QString TRegIniFile::ReadString(const QString& section, const QString& name,
                                const QString& def) const {
    return StoredText(section, name).value_or(def);
}

int TRegIniFile::ReadInteger(const QString& section, const QString& name, int def) const {
    const std::optional<QString> text = StoredText(section, name);
    if (!text) {
        return def;
    }
    return ParsedInteger(*text).value_or(def);
}

bool TRegIniFile::ReadBool(const QString& section, const QString& name, bool def) const {
    return ReadInteger(section, name, def ? 1 : 0) != 0;
}

void TRegIniFile::Put(const QString& key, const QString& text, const QString& errorOnFailure) {
    if (FUnsavedError.isEmpty()) {
        FUnsavedError = errorOnFailure;
    }
    if (FCanSave) {
        FSettings->setValue(key, Encoded(text));
    }
}

void TRegIniFile::WriteString(const QString& section, const QString& name, const QString& value) {
    Put(KeyOf(section, name), value, QStringLiteral("Failed to set data for '") + name + u'\'');
}

void TRegIniFile::WriteInteger(const QString& section, const QString& name, int value) {
    WriteString(section, name, QString::number(value));
}

void TRegIniFile::WriteBool(const QString& section, const QString& name, bool value) {
    WriteString(section, name, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void TRegIniFile::EraseSection(const QString& section) {
    // An empty name would erase the whole key.
    if (section.isEmpty() || !FCanSave) {
        return;
    }
    FSettings->remove(section);
}

bool TRegIniFile::KeyExists(const QString& name) const {
    if (!FSettings) {
        return false;
    }
    if (name.isEmpty()) {
        return true;  // the key itself
    }
    // Only the last part of a nested name is a child of the group before it.
    const QString path = QString(name).replace(u'\\', u'/');
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash >= 0) {
        FSettings->beginGroup(path.first(slash));
    }
    const Qt::CaseSensitivity sensitivity =
        IsRegistry(*FSettings) ? Qt::CaseInsensitive : Qt::CaseSensitive;
    const bool exists = FSettings->childGroups().contains(path.sliced(slash + 1), sensitivity);
    if (slash >= 0) {
        FSettings->endGroup();
    }
    return exists;
}

void TRegIniFile::CreateKey(const QString& name) {
    if (KeyExists(name)) {
        return;
    }
    Put(KeyOf(name, {}), {}, QStringLiteral("Failed to create key ") + name);
}

bool TRegIniFile::Saved() {
    FSettings->sync();
    if (IsRegistry(*FSettings)) {
        return FSettings->status() != QSettings::AccessError;
    }
    if (FSettings->status() != QSettings::NoError) {
        // The status keeps the first error of the object's life, which may be the parse error of a
        // damaged file read before. A fresh object on the file tries again whatever is still
        // unsaved and reports only that.
        QSettings retry(FSettings->fileName(), QSettings::IniFormat);
        retry.sync();
        if (retry.status() == QSettings::AccessError) {
            return false;
        }
    }
    return ReadsBack(FSettings->fileName(), Contents(*FSettings));
}

void TRegIniFile::UpdateFile() {
    if (FUnsavedError.isEmpty()) {
        // At most erasures, which the registry does not report failing either.
        if (FCanSave) {
            FSettings->sync();
        }
        return;
    }
    if (FFailed || !FCanSave || !Saved()) {
        FFailed = true;
        throw ERegistryException(FUnsavedError);
    }
    FUnsavedError.clear();
}

namespace platform {

void SetSettingsLocation(const QString& directory) {
    Location() = directory;
}

}  // namespace platform
