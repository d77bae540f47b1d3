#include "platform/RegIniFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QVariant>
#include <algorithm>
#include <limits>
#include <utility>

#include "platform/IniText.h"
#include "platform/WholeFile.h"

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <unistd.h>
#endif

namespace {

const QString kSubPath = QStringLiteral("/Zendrel/Tumbix.conf");

QString& Location() {
    static QString directory;
    return directory;
}

// A NUL would turn a registry value into binary data, a lone surrogate has no UTF-8 form, and
// Qt's INI reader, which earlier versions used, dropped a U+FEFF that starts a run of text. Such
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

#ifdef Q_OS_UNIX
// The user's configuration folder: XDG_CONFIG_HOME when it is an absolute path, else .config in
// the home folder. Without HOME (a service, a job of cron) Qt would take "/" for the home folder;
// the user's home is then the one the password database gives.
QString ConfigFolder() {
    if (!QDir::isAbsolutePath(qEnvironmentVariable("XDG_CONFIG_HOME")) &&
        qEnvironmentVariableIsEmpty("HOME")) {
        if (const passwd* user = getpwuid(getuid()); user && user->pw_dir && *user->pw_dir) {
            return QFile::decodeName(user->pw_dir) + QStringLiteral("/.config");
        }
    }
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}
#endif

// Whether the text has more line breaks than the game's file ever holds: parsing each costs far
// more than its bytes.
bool TooManyLines(const QByteArray& bytes) {
    return bytes.count('\n') + bytes.count('\r') > TRegIniFile::kMostLines;
}

// The subkeys below the group the registry is in, those without values too, as paths.
void AddSubkeys(QSettings& registry, QSet<QString>& subkeys) {
    for (const QString& group : registry.childGroups()) {
        registry.beginGroup(group);
        subkeys.insert(registry.group());
        AddSubkeys(registry, subkeys);
        registry.endGroup();
    }
}

// The registry's values and subkeys. Only text values are text to the store.
platform::TIniContents Contents(QSettings& registry) {
    platform::TIniContents contents;
    for (const QString& key : registry.allKeys()) {
        platform::TIniValue value;
        if (const QVariant stored = registry.value(key); stored.typeId() == QMetaType::QString) {
            value.Text = stored.toString();
        } else {
            value.Kind = platform::TIniKind::Object;
        }
        contents.Values.insert(key, value);
    }
    // The marker "RegCleared" is a subkey that may hold no value: found as a subkey, not by its
    // values, so that the one-time wipe never runs again.
    AddSubkeys(registry, contents.Sections);
    return contents;
}

}  // namespace

TRegIniFile::TRegIniFile() : FFileName(FileName()) {
    if (FFileName.isEmpty()) {
        QSettings registry(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Zendrel"),
                           QStringLiteral("Tumbix"));
        // Only our own key, not the organisation's or the machine's.
        registry.setFallbacksEnabled(false);
        FContents = Contents(registry);
        FCanSave = true;
        return;
    }
    const platform::TReadFile file = platform::ReadWholeFile(FFileName, kMostBytes);
    if (file.State == platform::TReadFile::TState::Unreadable || TooManyLines(file.Bytes)) {
        return;
    }
    FCanSave = true;
    FContents = platform::ReadIni(file.Bytes);
}

// What is still unsaved is saved; a failure cannot be reported from here, and one that was
// reported is not tried again.
TRegIniFile::~TRegIniFile() {
    if (!FChanges.empty() && !FFailed) {
        Save();
    }
}

QString TRegIniFile::FileName() {
    if (!Location().isEmpty()) {
        return Location() + kSubPath;
    }
#ifdef Q_OS_WIN
    return {};
#else
    // The file that QSettings(NativeFormat, UserScope, "Zendrel", "Tumbix") would use; opened by
    // name so that no organisation-wide or system file takes part.
    return ConfigFolder() + kSubPath;
#endif
}

QString TRegIniFile::KeyOf(const QString& section, const QString& name) {
    // A value without a name is the section's default value, as in the registry.
    const QString value = name.isEmpty() ? QStringLiteral("Default") : name;
    return section.isEmpty() ? value : section + u'/' + value;
}

// The key is the section's own value or lies in it or in a section below it. Registry names
// ignore case, file names do not.
bool TRegIniFile::IsBelow(const QString& key, const QString& section) const {
    const Qt::CaseSensitivity sensitivity =
        FFileName.isEmpty() ? Qt::CaseInsensitive : Qt::CaseSensitive;
    return key.startsWith(section, sensitivity) &&
           (key.size() == section.size() || key[section.size()] == u'/');
}

std::optional<QString> TRegIniFile::StoredText(const QString& section, const QString& name) const {
    const auto value = FContents.Values.constFind(KeyOf(section, name));
    if (value == FContents.Values.cend()) {
        return std::nullopt;
    }
    if (value->Kind != platform::TIniKind::Text) {
        throw ERegistryException(
            //: %1 is the name of a value in the settings file, which is not translated.
            QCoreApplication::translate("TRegIniFile", "Invalid data type for '%1'").arg(name));
    }
    return Decoded(value->Text);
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

bool TRegIniFile::ValueExists(const QString& section, const QString& name) const {
    return FContents.Values.contains(KeyOf(section, name));
}

void TRegIniFile::Put(const QString& key, const QString& text, const QString& errorOnFailure) {
    if (FFirstChange.isEmpty()) {
        FFirstChange = errorOnFailure;
    }
    FContents.Values.insert(key, platform::IniValue(Encoded(text)));
    FChanges.push_back({key});
}

void TRegIniFile::WriteString(const QString& section, const QString& name, const QString& value) {
    Put(KeyOf(section, name), value,
        //: %1 is the name of a value in the settings file, which is not translated.
        QCoreApplication::translate("TRegIniFile", "Failed to set data for '%1'").arg(name));
}

void TRegIniFile::WriteInteger(const QString& section, const QString& name, int value) {
    WriteString(section, name, QString::number(value));
}

void TRegIniFile::WriteBool(const QString& section, const QString& name, bool value) {
    WriteString(section, name, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void TRegIniFile::EraseSection(const QString& section) {
    // An empty name would erase the whole key.
    if (section.isEmpty()) {
        return;
    }
    const auto erased = FContents.Values.removeIf([&](const auto& entry) {
        return IsBelow(entry.key(), section);
    }) + FContents.Sections.removeIf([&](const QString& name) { return IsBelow(name, section); });
    if (erased > 0 || FFileName.isEmpty()) {
        FChanges.push_back({section, true});
    }
}

bool TRegIniFile::KeyExists(const QString& name) const {
    if (name.isEmpty()) {
        return true;  // the key itself
    }
    const QString path = QString(name).replace(u'\\', u'/');
    return std::any_of(FContents.Sections.cbegin(), FContents.Sections.cend(),
                       [&](const QString& section) { return IsBelow(section, path); }) ||
           std::any_of(
               FContents.Values.keyBegin(), FContents.Values.keyEnd(),
               [&](const QString& key) { return key.size() > path.size() && IsBelow(key, path); });
}

void TRegIniFile::CreateKey(const QString& name) {
    if (KeyExists(name)) {
        return;
    }
    const QString error =
        //: %1 is the name of a section of the settings file, which is not translated.
        QCoreApplication::translate("TRegIniFile", "Failed to create key %1").arg(name);
    Put(KeyOf(name, {}), {}, error);
}

bool TRegIniFile::Save() {
    if (!FCanSave) {
        return false;
    }
    if (!FFileName.isEmpty()) {
        return platform::WriteWholeFile(FFileName, platform::IniText(FContents));
    }
    // The registry is changed value by value, in the order of the changes.
    QSettings registry(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Zendrel"),
                       QStringLiteral("Tumbix"));
    registry.setFallbacksEnabled(false);
    for (const TChange& change : FChanges) {
        if (change.Erased) {
            registry.remove(change.Key);
        } else if (const auto value = FContents.Values.constFind(change.Key);
                   value != FContents.Values.cend()) {
            registry.setValue(change.Key, value->Text);
        }
    }
    registry.sync();
    return registry.status() == QSettings::NoError;
}

void TRegIniFile::UpdateFile() {
    if (FChanges.empty()) {
        return;
    }
    if (!FFirstChange.isEmpty()) {
        FFailure = std::exchange(FFirstChange, QString());
    }
    FFailed = !Save();
    if (!FFailed) {
        FChanges.clear();
        FFailure.clear();
        return;
    }
    // Erasures alone never fail, as in the registry.
    if (!FFailure.isEmpty()) {
        throw ERegistryException(FFailure);
    }
}

namespace platform {

QString DataFolder() {
    const QString subPath = QStringLiteral("/Zendrel/Tumbix");
    if (!Location().isEmpty()) {
        return Location() + subPath;
    }
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + subPath;
}

void SetSettingsLocation(const QString& directory) {
    Location() = directory;
}

QString SettingsLocation() {
    return Location();
}

}  // namespace platform
