#include "platform/IniReader.h"

#include <QStringDecoder>
#include <QStringView>
#include <optional>
#include <vector>

namespace {

bool IsLineSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool IsLineBreak(char c) {
    return c == '\n' || c == '\r';
}

bool IsLineSpecial(char c) {
    return IsLineBreak(c) || c == '"' || c == ';' || c == '=' || c == '\\';
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

int OctalDigit(char c) {
    return c >= '0' && c <= '7' ? c - '0' : -1;
}

// One line of the file. A line break inside quotes or after a backslash does not end it, and a
// ';' outside quotes ends it (the rest is a comment).
struct TLine {
    QByteArrayView Text;
    qsizetype Equals = -1;  // the first '=' outside quotes, in Text
    // Where the line ends: inside quotes or after a backslash that escapes nothing (both only at
    // the end of the data), or after an escaped carriage return that a line feed would join.
    bool InQuotes = false;
    bool DanglingEscape = false;
    bool EscapedReturn = false;
};

class TLineReader {
public:
    explicit TLineReader(QByteArrayView data) : FData(data) {}

    // The next line that holds anything but blanks and comments; false at the end.
    bool Next(TLine& line) {
        const qsizetype size = FData.size();
        qsizetype start = FPos;
        while (start < size && IsLineSpace(FData[start])) {
            ++start;
        }
        line = {};
        bool inQuotes = false;
        qsizetype escape = -1;  // where the last backslash stood
        qsizetype i = start;
        bool ended = false;
        while (i < size && !ended) {
            const char c = FData[i++];
            if (!IsLineSpecial(c)) {
                continue;
            }
            if (c == '=') {
                if (!inQuotes && line.Equals < 0) {
                    line.Equals = i - 1 - start;
                }
            } else if (IsLineBreak(c)) {
                if (i == start + 1) {
                    ++start;
                } else if (!inQuotes) {
                    --i;
                    ended = true;
                }
            } else if (c == '\\') {
                escape = i - 1;
                if (i < size) {
                    const char escaped = FData[i++];
                    if (i < size && IsLineBreak(escaped) && IsLineBreak(FData[i]) &&
                        FData[i] != escaped) {
                        ++i;
                    }
                }
            } else if (c == '"') {
                inQuotes = !inQuotes;
            } else if (i == start + 1) {
                // A comment line: skipped whole, with the blanks after it.
                while (i < size && !IsLineBreak(FData[i])) {
                    ++i;
                }
                while (i < size && IsLineSpace(FData[i])) {
                    ++i;
                }
                start = i;
            } else if (!inQuotes) {
                --i;
                ended = true;
            }
        }
        line.InQuotes = inQuotes;
        line.DanglingEscape = escape == i - 1;
        line.EscapedReturn = escape == i - 2 && FData[i - 1] == '\r';
        FPos = i;
        line.Text = FData.sliced(start, i - start);
        return !line.Text.isEmpty();
    }

private:
    QByteArrayView FData;
    qsizetype FPos = 0;
};

// A key or section name: UTF-8, with '\' for '/' and %XX or %UXXXX for any other code unit.
// A '%' that starts no such escape stands for itself.
QString UnescapedKey(QByteArrayView key) {
    const QString decoded = QString::fromUtf8(key);
    const qsizetype size = decoded.size();
    QString result;
    result.reserve(size);
    qsizetype i = 0;
    while (i < size) {
        const QChar c = decoded[i];
        if (c == u'\\') {
            result += u'/';
            ++i;
            continue;
        }
        if (c != u'%' || i == size - 1) {
            result += c;
            ++i;
            continue;
        }
        qsizetype first = i + 1;
        qsizetype digits = 2;
        if (decoded[first] == u'U') {
            ++first;
            digits = 4;
        }
        bool ok = false;
        const ushort unit = first + digits <= size
                                ? QStringView(decoded).sliced(first, digits).toUShort(&ok, 16)
                                : 0;
        if (!ok) {
            result += u'%';
            ++i;
            continue;
        }
        result += QChar(unit);
        i = first + digits;
    }
    return result;
}

// The keys of a section start with this: empty for [General], else the name and '/'.
QString SectionPrefix(QByteArrayView header) {
    qsizetype end = header.indexOf(']');
    if (end < 0) {
        end = header.size();
    }
    const QByteArrayView name = header.first(end).sliced(1).trimmed();
    if (name.compare("general", Qt::CaseInsensitive) == 0) {
        return {};
    }
    if (name.compare("%general", Qt::CaseInsensitive) == 0) {
        return QString::fromLatin1(name.sliced(1)) + u'/';
    }
    return UnescapedKey(name) + u'/';
}

// A value's text with its quotes and escapes undone; nothing for a list (a comma outside quotes).
// Blanks and tabs end an item that has no quotes only up to the last escape.
class TUnescaper {
public:
    explicit TUnescaper(QByteArrayView raw) : FRaw(raw) {}

    std::optional<QString> Text() {
        SkipBlanks();
        while (FPos < FRaw.size()) {
            const char c = FRaw[FPos];
            if (c == '\\') {
                if (!Escape()) {
                    return FText;  // the end cut the escape short: nothing is trimmed
                }
            } else if (c == '"') {
                ++FPos;
                FQuoted = true;
                FInQuotes = !FInQuotes;
                if (!FInQuotes) {
                    SkipBlanks();
                }
            } else if (c == ',' && !FInQuotes) {
                return std::nullopt;
            } else {
                qsizetype end = FPos + 1;
                while (end < FRaw.size() && FRaw[end] != '\\' && FRaw[end] != '"' &&
                       FRaw[end] != ',') {
                    ++end;
                }
                // One decoder for the whole value: a sequence split by an escape still decodes,
                // and an initial byte order mark is dropped.
                FText += FUtf8(FRaw.sliced(FPos, end - FPos));
                FPos = end;
            }
        }
        if (!FQuoted) {
            while (FText.size() > FTrimLimit && (FText.back() == u' ' || FText.back() == u'\t')) {
                FText.chop(1);
            }
        }
        return FText;
    }

private:
    void SkipBlanks() {
        while (FPos < FRaw.size() && (FRaw[FPos] == ' ' || FRaw[FPos] == '\t')) {
            ++FPos;
        }
        FTrimLimit = FText.size();
    }

    static char16_t ShortEscape(char c) {
        switch (c) {
            case 'a':
                return u'\a';
            case 'b':
                return u'\b';
            case 'f':
                return u'\f';
            case 'n':
                return u'\n';
            case 'r':
                return u'\r';
            case 't':
                return u'\t';
            case 'v':
                return u'\v';
            case '"':
            case '?':
            case '\'':
            case '\\':
                return char16_t(c);
            default:
                return 0;
        }
    }

    // Digits of the given base (16 or 8), as one code unit that keeps the low 16 bits.
    bool Number(int base, char16_t unit) {
        const auto digit = base == 16 ? HexDigit : OctalDigit;
        while (FPos < FRaw.size() && digit(FRaw[FPos]) >= 0) {
            unit = char16_t(unit * base + digit(FRaw[FPos++]));
        }
        FText += QChar(unit);
        return FPos < FRaw.size();
    }

    // The escape at FPos; false when the end of the value cut it short.
    bool Escape() {
        if (++FPos == FRaw.size()) {
            return false;
        }
        const char c = FRaw[FPos++];
        if (const char16_t unit = ShortEscape(c)) {
            FText += QChar(unit);
        } else if (c == 'x') {
            if (FPos == FRaw.size()) {
                return false;
            }
            if (HexDigit(FRaw[FPos]) >= 0 && !Number(16, 0)) {
                return false;
            }
        } else if (const int digit = OctalDigit(c); digit >= 0) {
            if (!Number(8, char16_t(digit))) {
                return false;
            }
        } else if (IsLineBreak(c)) {
            // A line continued: CR LF and LF CR count as one break.
            if (FPos < FRaw.size() && IsLineBreak(FRaw[FPos]) && FRaw[FPos] != c) {
                ++FPos;
            }
        }
        // Any other escaped character is dropped.
        FTrimLimit = FText.size();
        return true;
    }

    const QByteArrayView FRaw;
    qsizetype FPos = 0;
    QString FText;
    QStringDecoder FUtf8{QStringDecoder::Utf8};
    qsizetype FTrimLimit = 0;
    bool FInQuotes = false;
    bool FQuoted = false;
};

// The arguments of "@Rect(1 2 3 4)" and the like, counted as Qt's reader counts them: one per
// blank or ')' after the opening bracket.
qsizetype ArgumentCount(QStringView text, qsizetype bracket) {
    return text.sliced(bracket + 1).count(u' ') + text.sliced(bracket + 1).count(u')');
}

// Whether the string is one of the typed forms, which stand for values other than text.
bool IsTypedForm(QStringView s) {
    if (!s.startsWith(u'@') || !s.endsWith(u')')) {
        return false;
    }
    return s.startsWith(u"@ByteArray(") || s.startsWith(u"@Variant(") ||
           s.startsWith(u"@DateTime(") || s == u"@Invalid()" ||
           (s.startsWith(u"@Rect(") && ArgumentCount(s, 5) == 4) ||
           (s.startsWith(u"@Size(") && ArgumentCount(s, 5) == 2) ||
           (s.startsWith(u"@Point(") && ArgumentCount(s, 6) == 2);
}

platform::TIniValue Value(const TLine& line) {
    const QByteArrayView raw = line.Text.sliced(line.Equals + 1);
    platform::TIniValue value;
    value.Raw = raw.toByteArray();
    // Closed so that the text reads the same with a line break after it.
    if (line.DanglingEscape) {
        value.Raw += 'x';  // "\x" without digits is nothing, as the lone backslash was
    }
    if (line.EscapedReturn) {
        value.Raw += '\n';
    }
    if (line.InQuotes) {
        value.Raw += '"';
    }
    std::optional<QString> text = TUnescaper(raw).Text();
    if (!text) {
        value.Kind = platform::TIniKind::List;
    } else if (IsTypedForm(*text)) {
        value.Kind = platform::TIniKind::Object;
        value.Text = std::move(*text);
    } else if (text->startsWith(u"@String(") && text->endsWith(u')')) {
        value.Text = text->sliced(8).chopped(1);
    } else if (text->startsWith(u"@@")) {
        value.Text = text->sliced(1);
    } else {
        value.Text = std::move(*text);
    }
    return value;
}

}  // namespace

namespace platform {

TIniContents ReadIni(QByteArrayView data) {
    if (data.startsWith("\xEF\xBB\xBF")) {
        data = data.sliced(3);
    }
    TIniContents contents;
    // The lines of each section in the order of the file. Sections are read in the order of
    // their names: where two keys come to the same, the later one there wins.
    QMap<QString, std::vector<TLine>> sections;
    QString prefix;
    TLineReader reader(data);
    TLine line;
    while (reader.Next(line)) {
        if (line.Text.startsWith('[')) {
            prefix = SectionPrefix(line.Text);
            if (prefix.size() > 1) {
                contents.Sections.insert(prefix.chopped(1));
            }
        } else if (line.Equals >= 0) {
            sections[prefix].push_back(line);
        }
    }
    for (auto section = sections.cbegin(); section != sections.cend(); ++section) {
        for (const TLine& entry : section.value()) {
            contents.Values.insert(
                section.key() + UnescapedKey(entry.Text.first(entry.Equals).trimmed()),
                Value(entry));
        }
    }
    return contents;
}

}  // namespace platform
